/*
 * Tests an application's Qt translation files and the interface it shows in its languages. One
 * group of tests parses the .ts files into message lists through a shared reader, then compares
 * them with what lupdate extracts from the sources or with rules on placeholders, punctuation and
 * control names. The other group installs a language by its number, 0 being English, and looks at
 * real widgets, dates, captions and glyphs. The reader reports failure through an error string,
 * which the tests check before they use the list, because an empty or partial list would slip
 * through the loops that follow. File paths, the source folder and the lupdate command come from
 * CORVANE_ macros that the build must define.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "app/startup/Startup.h"
#include "app/startup/Translations.h"
#include "framework/cases/BirthDate.h"
#include "framework/cases/FieldCaption.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/ButtonName.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file. An ordinary message leaves `forms` empty; a plural one has its forms
// there and their joined text in `translation`, so a check that counts something per text has to
// go through `forms`.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;   // "unfinished", "obsolete", "vanished" or empty
    QStringList forms;   // a plural message's forms, each whole
};

// A plural message holds its forms as child elements: their texts are joined, without the
// indentation between them, and each is kept in `forms`.
QString translationText(QXmlStreamReader& xml, QStringList* forms)
{
    // The reader must stand on the opening tag of the translation element, which is why depth
    // starts at 1; the loop ends on the matching closing tag. Two forms "%1 file" and "%1 files"
    // give the text "%1 file%1 files" and a list of two.
    QString text;
    int depth = 1;
    bool inForm = false;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            // An entry is added as soon as the form opens, so a form without any text still counts
            // as an empty one.
            inForm = true;
            forms->append(QString());
        } else if (xml.isEndElement()) {
            --depth;
            inForm = false;
        } else if (xml.isCharacters() && (depth == 1 || inForm)) {
            // Directly under the translation element, blank text is taken as the indentation
            // around the forms and dropped. Blank text inside a form is kept.
            if (depth == 1 && xml.isWhitespace())
                continue;
            text += xml.text();
            if (inForm)
                forms->last() += xml.text();
        }
    }
    return text;
}

// Returns the messages in file order. `error` is written only on failure, so the caller has to
// pass it in empty and test it afterwards; after an XML error the messages read up to that point
// are still returned.
QList<Message> readTs(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // Built up over several elements: a context's name stays valid for the messages after it, a
    // new message element clears what the last one left, and the source is filled in next. The
    // entry is stored when its translation element has been read, so the source has to come before
    // the translation in the file.
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            current = Message { context, {}, {}, {} };
        else if (xml.name() == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first, because reading the text moves the reader on to
            // the closing tag.
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = translationText(xml, &current.forms);
            messages << current;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QStringList tsFiles()
{
    return QStringLiteral(CORVANE_TS_FILES).split(QLatin1Char('|'));
}

// Identifies a message by context and source text alone. Entries that share both fall together in
// the sets built from these keys.
QString key(const Message& m)
{
    return m.context + QStringLiteral(" | ") + m.source;
}

// What the extraction finds in the code and forms today, as "context | source".
QSet<QString> extracted(QString* error)
{
    // The folder is deleted when the function returns, so the extracted file is parsed before
    // that. A fresh file also means that the result holds no entries from an earlier run.
    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/extracted.ts");
    QProcess lupdate;
    // Relative paths in the arguments are resolved against the source folder, not against the
    // folder the test was started in.
    lupdate.setWorkingDirectory(QStringLiteral(CORVANE_SOURCE_DIR));
    // Error output is merged into standard output, so that readAll() below can put lupdate's own
    // complaint into the failure text.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = QStringLiteral(CORVANE_LUPDATE_ARGS).split(QLatin1Char('|'));
    args << QStringLiteral("-silent") << QStringLiteral("-ts") << out;
    lupdate.start(QStringLiteral(CORVANE_LUPDATE), args);
    // The wait is limited to 120000 ms, two minutes. It also returns false when the program could
    // not be started, so a wrong lupdate path ends up here as well.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll());
        return {};
    }
    QSet<QString> keys;
    for (const Message& m : readTs(out, error))
        keys.insert(key(m));
    return keys;
}

// Collects the numbered placeholders of a text, a percent sign and one digit, with repeats kept.
// Sorting lets a translation change their order: "%1 of %2" and "%2 / %1" both give %1, %2, while
// a text that uses %1 twice differs from one that uses it once.
QStringList placeholders(const QString& text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// True when every character of the text gets a real glyph from the font or its fallbacks
// (glyph 0 is the empty box).
bool rendersWithGlyphs(const QFont& font, const QString& text, QString* missing)
{
    // Glyph runs exist only after a line has been laid out between beginLayout() and endLayout().
    // The layout starts a new run where the font changes, so the raw font of a run names the
    // fallback that was really used.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) {
                *missing = run.rawFont().familyName();
                return false;
            }
        }
    }
    // A text that produced no glyph runs counts as not rendered; `missing` then stays as the
    // caller passed it.
    return !layout.glyphRuns().isEmpty();
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, so
// the two names must stay in step. A failed QVERIFY or QCOMPARE leaves the slot at once; the
// checks over whole files therefore gather their findings in `problems` first and report them
// together.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Every file holds every text the extraction finds, each translated, and nothing else.
    void completeAgainstTheCode_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : tsFiles())
            QTest::newRow(qPrintable(QFileInfo(file).baseName())) << file;
    }

    void completeAgainstTheCode()
    {
        QFETCH(QString, file);
        QString error;
        // Running lupdate is slow, so its result is kept for all rows. Only the first row's
        // `error` can receive a failure; in later rows that string is empty, and the test for an
        // empty set below is what makes them fail too.
        static const QSet<QString> code = extracted(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!code.isEmpty());

        const QList<Message> messages = readTs(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> inFile;
        QStringList problems;
        for (const Message& m : messages) {
            inFile.insert(key(m));
            // The type is looked at first, so an unfinished message without text is listed once,
            // as unfinished, and not again as empty.
            if (!m.type.isEmpty())
                problems << m.type + QStringLiteral(": ") + key(m);
            else if (m.translation.isEmpty())
                problems << QStringLiteral("empty: ") + key(m);
        }
        // The set differences work in both directions: a key found only in the code lacks an
        // entry, and a key found only in the file is left over. An obsolete entry whose text has
        // gone from the code is thus listed twice, by its type and here.
        for (const QString& k : code - inFile)
            problems << QStringLiteral("missing: ") + k;
        for (const QString& k : inFile - code)
            problems << QStringLiteral("no longer in the code: ") + k;
        // QSet has no fixed order; sorting makes the report the same from run to run.
        problems.sort();
        QVERIFY2(problems.isEmpty(),
            qPrintable(QStringLiteral("run the \"lupdate\" target and translate:\n") + problems.join('\n')));
    }

    // Placeholders, line breaks and the menu accelerator survive translation.
    void translationsKeepTheSourcesStructure()
    {
        QStringList problems;
        for (const QString& file : tsFiles()) {
            QString error;
            const QList<Message> messages = readTs(file, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QString lang = QFileInfo(file).baseName();
            for (const Message& m : messages) {
                const QString& t = m.translation;
                // Each plural form is a whole text of its own.
                for (const QString& form : m.forms.isEmpty() ? QStringList{t} : m.forms) {
                    // Compared form by form, because the joined text of a plural message repeats
                    // the placeholders: "%1 file%1 files" would give two %1 against one in the
                    // source.
                    if (placeholders(form) != placeholders(m.source))
                        problems << lang + QStringLiteral(" placeholders: ") + key(m);
                    if (form.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
                        problems << lang + QStringLiteral(" line breaks: ") + key(m);
                }
                // Only a source with exactly one ampersand is held to this. One with "&&", which
                // Qt shows as a literal ampersand, counts two and is passed over.
                if (m.source.count(QLatin1Char('&')) == 1 && t.count(QLatin1Char('&')) != 1)
                    problems << lang + QStringLiteral(" accelerator: ") + key(m);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Texts that stay in English in every language must not be offered for translation.
    void untranslatedTextsStayOut()
    {
        QString error;
        // One file is enough, since completeAgainstTheCode holds all of them to the same set of
        // texts. The comparison is exact and case-sensitive, which is why one text is listed in
        // two spellings.
        const QList<Message> messages = readTs(tsFiles().first(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const Message& m : messages) {
            for (const char* text : { "Comments:", "wrong source", "Wrong source", "Image name" })
                QVERIFY2(m.source != QLatin1String(text), qPrintable(key(m)));
        }
    }

    // Chinese text takes full-width punctuation: a half-width colon, bracket or straight quote
    // beside a Chinese character is a slip. Menu accelerators "(&F)" and the file filters'
    // "(*.png)" stay half-width: Qt reads them.
    void chineseTextsUseFullWidthPunctuation()
    {
        QString error;
        // value(0) gives an empty path when no file matches, and reading that fails with an error,
        // so a missing language file fails the test instead of passing with no messages.
        const QString file = tsFiles().filter(QStringLiteral("_zh.")).value(0);
        const QList<Message> messages = readTs(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Matches the two exceptions, an accelerator such as "(&F)" and a filter such as "(*.png
        // *.jpg)". They are cut from a copy of the translation before the search, so their
        // brackets are not reported.
        const QRegularExpression kept(QStringLiteral("\\(&.\\)|\\(\\*[^)]*\\)"));
        // The class covers CJK punctuation, the common ideographs and the full-width forms. The
        // pattern below looks on both sides of a mark and allows one space between: "文件:" and "文件
        // (" are reported, "OK:" is not.
        const QString han = QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]");
        const QRegularExpression halfWidth(han + QStringLiteral(" ?[:()\"]|[:()\"] ?") + han);
        QStringList problems;
        for (const Message& m : messages) {
            if (halfWidth.match(QString(m.translation).remove(kept)).hasMatch())
                problems << m.translation;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Names in quotation marks take the language's own marks, the same throughout, never the
    // straight ones of the English text beside them.
    void quotationMarksFollowTheLanguage()
    {
        // Opening and closing mark by language. The keys must equal the last part of the file name
        // after the underscore, as it is cut out below; a new language file needs an entry here or
        // the test fails.
        const QHash<QString, QStringList> marks {
            { "de", { "\u201e", "\u201c" } },
            { "fr", { "\u00ab\u00a0", "\u00a0\u00bb" } },
            { "sv", { "\u201d", "\u201d" } },
            { "ja", { "\u300c", "\u300d" } },
            { "zh", { "\u201c", "\u201d" } },
            { "ko", { "\u201c", "\u201d" } },
            { "ru", { "\u00ab", "\u00bb" } },
            { "sp", { "\u00ab", "\u00bb" } },
        };
        QStringList problems;
        for (const QString& file : tsFiles()) {
            QString error;
            const QList<Message> messages = readTs(file, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QString lang = QFileInfo(file).baseName().section(QLatin1Char('_'), -1);
            // Has to come before the marks are used: for an unknown language value() gives an
            // empty list, and own.at(0) would be out of range.
            QVERIFY2(marks.contains(lang), qPrintable(lang));
            const QStringList& own = marks.value(lang);
            for (const Message& m : messages) {
                // Straight quotes come in pairs, so half their number is the least count of each
                // own mark: a source with four needs two opening and two closing marks. More are
                // accepted.
                const int quoted = m.source.count(QLatin1Char('"'));
                if (quoted == 0)
                    continue;
                const QString& t = m.translation;
                if (t.contains(QLatin1Char('"')) || t.count(own.at(0)) < quoted / 2 || t.count(own.at(1)) < quoted / 2)
                    problems << lang + QStringLiteral(": ") + t;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // French puts a space before ":", ";", "?" and "!": a space that does not break, or the
    // colon before a list wraps onto a line of its own.
    void frenchPunctuationKeepsItsSpace()
    {
        QString error;
        const QString file = tsFiles().filter(QStringLiteral("_fr.")).value(0);
        const QList<Message> messages = readTs(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Matches the ordinary space only; a no-break space (U+00A0) before the mark does not
        // match and so passes.
        const QRegularExpression breaking(QStringLiteral(" [:;?!]"));
        QStringList problems;
        for (const Message& m : messages) {
            if (breaking.match(m.translation).hasMatch())
                problems << m.translation;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A message that tells the user to choose a control names it as the control reads in the
    // language: its translation holds the control's own translation (without its mnemonic).
    // (The closing questions fill their buttons' names in from the buttons themselves.)
    void messagesNameControlsAsTheyRead_data()
    {
        QTest::addColumn<int>("language");
        // Starts at 1 because language 0 is English, the language of the source texts themselves.
        for (int language = 1; language <= 8; ++language)
            QTest::newRow(qPrintable(Translations::programBaseName(language))) << language;
    }
    void messagesNameControlsAsTheyRead()
    {
        QFETCH(int, language);
        // Ties a message, found by the beginning of its source, to the controls it has to name. If
        // a source text here is reworded in the code, its entry must follow, or the lookup comes
        // back empty and the test fails.
        struct Named {
            const char* context;
            const char* start;   // of the message's source
            QList<QPair<const char*, const char*>> controls;   // context, source
        };
        const QList<Named> messages {
            { "Module", "These comments were not stored: %1.", { { "TXTFileInfo", "OK" } } },
            { "XYZModuleBase", "No value could be read from the Measuring Instrument.",
                { { "XYZMeasurement", "Connect to device" } } },
            { "MainWindow", "The capture device is disconnected",
                { { "MainWindow", "Device" }, { "MainWindow", "Input Device" } } },
        };
        QString error;
        // The leading slash ties the match to the start of the file name, so the base name cannot
        // match in the middle of another one.
        const QString file = tsFiles().filter(QStringLiteral("/") + Translations::programBaseName(language)).value(0);
        const QList<Message> all = readTs(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Returns the first match, or an empty string if there is none. Messages are looked up by
        // their beginning, controls by their whole source, since "Device" as a beginning could
        // also hit a longer text of the same context.
        const auto translated = [&all](const QString& context, const QString& source, bool whole) {
            for (const Message& m : all) {
                if (m.context == context && (whole ? m.source == source : m.source.startsWith(source)))
                    return m.translation;
            }
            return QString();
        };
        for (const Named& named : messages) {
            const QString message = translated(named.context, named.start, false);
            QVERIFY2(!message.isEmpty(), named.start);
            for (const auto& control : named.controls) {
                const QString name
                    = ButtonName::withoutMnemonic(translated(control.first, control.second, true)).trimmed();
                // An empty name has to be caught here, because contains() is true for an empty
                // string and the next check would pass without a translation.
                QVERIFY2(!name.isEmpty(), control.second);
                QVERIFY2(message.contains(name), qPrintable(name + QStringLiteral(" is not in: ") + message));
            }
        }
    }

    // Month names are written in lower case in these languages; a date of birth is shown in
    // the language's order from the stored day-month-year, and a stored text that is no whole
    // date is shown as it stands.
    void languageWritesDates_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("march");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("boxes");   // the case dialogs' date boxes, in order
        QTest::newRow("English") << 0 << "March" << "5-03-1990" << "5-03-1990" << "dmy";
        QTest::newRow("Spanish") << 1 << "marzo" << "5-03-1990" << "5-03-1990" << "dmy";
        QTest::newRow("French") << 2 << "mars" << "05-03-1990" << "05-03-1990" << "dmy";
        QTest::newRow("Swedish") << 4 << "mars" << "5-03-1990" << "5-03-1990" << "dmy";
        QTest::newRow("Japanese") << 5 << QString::fromUtf8("3月") << "5-03-1990" << "1990/03/05" << "ymd";
        QTest::newRow("Japanese, untouched") << 5 << QString::fromUtf8("3月") << "DD-MM-YYYY" << "DD-MM-YYYY"
                                             << "ymd";
        QTest::newRow("Japanese, no such day") << 5 << QString::fromUtf8("3月") << "31-02-1990" << "31-02-1990"
                                               << "ymd";
        QTest::newRow("Chinese") << 6 << QString::fromUtf8("三月") << "5-03-1990" << "1990-03-05" << "ymd";
    }

    void languageWritesDates()
    {
        QFETCH(int, language);
        QFETCH(QString, march);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, boxes);
        Translations translations;
        translations.install(language);
        // The list counts from zero, so index 2 is March.
        QCOMPARE(BirthDate::monthNames().at(2), march);
        QCOMPARE(BirthDate::shown(stored), shown);

        // Tab walks the boxes as they stand: before, the day, month and year boxes, after.
        QWidget dialog;
        QWidget before(&dialog);
        QWidget* made[3];
        // The loop variable is a reference to the pointer, so the array itself is filled. A new
        // child joins the end of the window's focus chain, which makes the order at first before,
        // d, m, y, after.
        for (QWidget*& box : made) {
            box = new QWidget(&dialog);
            box->setFocusPolicy(Qt::StrongFocus);
        }
        QWidget after(&dialog);
        before.setFocusPolicy(Qt::StrongFocus);
        after.setFocusPolicy(Qt::StrongFocus);
        made[0]->setObjectName(QStringLiteral("d"));
        made[1]->setObjectName(QStringLiteral("m"));
        made[2]->setObjectName(QStringLiteral("y"));
        QString placed;
        // The returned order is checked first and the focus chain after it, so inShownOrder() must
        // also relink the chain: for "ymd" it has to run from before over y, m and d to after.
        for (QWidget* box : BirthDate::inShownOrder(made[0], made[1], made[2]))
            placed += box->objectName();
        QCOMPARE(placed, boxes);
        QString walked;
        for (QWidget* w = before.nextInFocusChain(); w != &after; w = w->nextInFocusChain())
            walked += w->objectName();
        QCOMPARE(walked, boxes);
    }

    // The field chooser and the additional fields' captions take the language's colon.
    void fieldCaptionsTakeTheLanguagesColon_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        // The French caption has a no-break space before the colon, the Chinese one the full-width
        // colon U+FF1A with no space.
        QTest::newRow("English") << 0 << "Ward:";
        QTest::newRow("French") << 2 << QStringLiteral("Ward\u00a0:");
        QTest::newRow("Chinese") << 6 << QStringLiteral("Ward\uff1a");
    }

    void fieldCaptionsTakeTheLanguagesColon()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        Translations translations;
        translations.install(language);
        QCOMPARE(FieldCaption::of(QStringLiteral("Ward")), caption);
    }

    // The stored language picks the built file beside the program and Qt's own file.
    void mainWindowInTheStoredLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cancel");   // Qt's own button text; empty: not checked
        QTest::newRow("English") << 0 << "Open Image" << "File" << "Cancel";
        QTest::newRow("Spanish") << 1 << QString::fromUtf8("Abrir imagen") << "Archivo"
                                 << QString::fromUtf8("Cancelar");
        QTest::newRow("Swedish") << 4 << QString::fromUtf8("Öppna bild") << "Arkiv" << "Avbryt";
        QTest::newRow("Japanese") << 5 << QString::fromUtf8("画像を開く") << QString::fromUtf8("ファイル") << "";
        QTest::newRow("Chinese") << 6 << QString::fromUtf8("打开图像") << QString::fromUtf8("文件") << "";
        QTest::newRow("Russian") << 8 << QString::fromUtf8("Открыть изображение") << QString::fromUtf8("Файл")
                                 << "";
    }

    void mainWindowInTheStoredLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, open);
        QFETCH(QString, file);
        QFETCH(QString, cancel);
        SettingsSandbox sandbox;
        FakePrompts prompts;
        simdevices::setDescription("");
        // Written before chooseLanguage() is called, which is expected to hand back this stored
        // number.
        AppSettings().setValue(QStringLiteral("Language/Select Language"), language);

        // Set to a value that is no language, so the comparison fails if chooseLanguage() leaves
        // it alone; a start at 0 would hide that for English.
        int index = -1;
        QVERIFY(Startup::chooseLanguage(index));
        QCOMPARE(index, language);
        Translations translations;
        // Installed before the window is built, so that texts it translates while being built are
        // looked up in this language.
        translations.install(index);
        if (language != 0)
            QCOMPARE(translations.programFile(),
                Translations::programFolder() + QLatin1Char('/') + Translations::programBaseName(language)
                    + QStringLiteral(".qm"));
        {
            MainWindow window;
            auto* action = window.findChild<QAction*>(QStringLiteral("actionOpen"));
            auto* menu = window.findChild<QMenu*>(QStringLiteral("menuFile"));
            // findChild() returns null when no object has that name and type; this stops the test
            // before the pointers are used.
            QVERIFY(action && menu);
            QCOMPARE(action->text(), open);
            QCOMPARE(menu->title(), file);
        }
        // A standard button's text is Qt's own, so it shows whether Qt's translation was loaded
        // beside the program's.
        if (!cancel.isEmpty()) {
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
        }
        simdevices::clearDescription();
    }

    // On a 1366 px wide window the numbers a user measures with stay whole in the status bar,
    // whatever the language's captions: zoom, magnification, calibration ratio, resolution.
    void statusBarValuesStayWhole_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language <= 8; ++language)
            QTest::newRow(qPrintable(QString::number(language))) << language;
    }

    void statusBarValuesStayWhole()
    {
        QFETCH(int, language);
        SettingsSandbox sandbox;
        FakePrompts prompts;
        simdevices::setDescription("");
        AppSettings settings;
        // The three entries with index 0 describe one magnification together: its name, its
        // calibration and its unit. They must be stored before readSettings() and AppInit() run,
        // and the expected label texts below repeat the same values.
        settings.setValue(QStringLiteral("MagNames/0"), QStringLiteral("Lens 50x"));
        settings.setValue(QStringLiteral("Calibrations/0"), 0.756208);
        settings.setValue(QStringLiteral("Units/0"), QString::fromUtf8("\u00b5m"));
        Translations translations;
        translations.install(language);
        {
            MainWindow window;
            window.readSettings();
            window.AppInit();
            // Only the size of the image matters, as it gives the resolution "2592x1944"; its
            // pixels are never filled in.
            window.changeLabel(QImage(2592, 1944, QImage::Format_RGB32));
            window.setMag(window.magnificationGroup->actions().last());
            window.resize(1366, 740);
            window.show();
            // Lets the pending layout and resize events run, so the labels have their final widths
            // when their shown text is read.
            QCoreApplication::processEvents();
            // A window cannot be resized below its minimum size. If long captions pushed that
            // above 1366, the labels would get more room than the screen has and the checks below
            // would prove nothing.
            QVERIFY2(window.width() <= 1366, qPrintable(QString::number(window.width())));
            const QList<QPair<ElidedLabel*, QString>> values {
                { window.zoomLabel, QString::number(window.digitalZoom) + QLatin1Char('%') },
                { window.magnificationLabel, QStringLiteral("Lens 50x") },
                { window.ratioLabel,
                    QString::fromUtf8("0.756208 \u00b5m") + QCoreApplication::translate("MainWindow", "/pixels") },
                { window.resolutionLabel, QStringLiteral("2592x1944") } };
            // Only the end of the shown text is compared: a caption in front of the value may be
            // shortened, the value itself may not.
            for (const auto& value : values)
                QVERIFY2(value.first->shownText().endsWith(value.second),
                    qPrintable(value.first->shownText() + QStringLiteral(" cuts ") + value.second));
        }
        simdevices::clearDescription();
    }

    // Japanese, Chinese and Korean texts get real glyphs, not empty boxes.
    void cjkTextsRenderWithGlyphs_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("system");
        // The writing system is stored as an int, which QTest can hold in a column without
        // registering the enum as a type, and is cast back in the test.
        QTest::newRow("Japanese") << 5 << int(QFontDatabase::Japanese);
        QTest::newRow("Chinese") << 6 << int(QFontDatabase::SimplifiedChinese);
        QTest::newRow("Korean") << 7 << int(QFontDatabase::Korean);
    }

    void cjkTextsRenderWithGlyphs()
    {
        QFETCH(int, language);
        QFETCH(int, system);
        // Checked first, so that a machine without fonts for the script gets a message saying so
        // and not a report of empty boxes.
        QVERIFY2(!QFontDatabase().families(QFontDatabase::WritingSystem(system)).isEmpty(),
            "no font for the script: install fonts-noto-cjk");
        Translations translations;
        translations.install(language);
        QVERIFY(!translations.programFile().isEmpty());
        QWidget window;
        for (const char* source : { "Open Image", "Measurement results", "Magnifications" }) {
            const QString text = QCoreApplication::translate("MainWindow", source);
            // translate() returns the source text when it finds no translation, and its Latin
            // letters would render without trouble; this keeps such a text from passing as a CJK
            // one.
            QVERIFY(text != QLatin1String(source));
            QString missing;
            QVERIFY2(rendersWithGlyphs(window.font(), text, &missing),
                qPrintable(text + QStringLiteral(" has empty boxes in ") + missing));
        }
    }
};

// The moc output included below must stay after the class, because it needs the full definition,
// and the class is declared in this source file, not in a header.
CORVANE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
