/*
 * Turns a language index into translation files that exist on disk and installs them in the
 * application. install() takes base names from the table, joins them with a folder and loads the
 * first file found, once for the program's texts and once for Qt's, so either can be missing
 * without stopping the other. The translators are members: the object must live as long as the
 * texts are to be shown.
 */
#include "app/startup/Translations.h"

#include <QFileInfo>
#include <QLibraryInfo>

namespace {
// Base names without folder or ".qm", which firstExisting() adds.
struct LanguageFiles {
    const char* program;
    const char* qt;
};
// By language index; 0 is English, with no translation.
const LanguageFiles Table[] = {
    { nullptr, nullptr },
    { "corvane_sp", "qt_es" },
    { "corvane_fr", "qt_fr" },
    { "corvane_de", "qt_de" },
    { "corvane_sv", "qt_sv" },
    { "corvane_ja", "qt_ja" },
    { "corvane_zh", "qt_zh" },
    { "corvane_ko", "qt_ko" },
    { "corvane_ru", "qt_ru" },
};
// Taken from the table, so a new row at its end widens the accepted range by itself.
constexpr int TableSize = int(sizeof(Table) / sizeof(Table[0]));

// Qt's texts of the standard buttons. The platform's Qt translation lacks them for some
// languages (Swedish's is of an older Qt): listed here, lupdate puts them in the program's
// own files, and Qt's own file, searched first, still wins where it has them.
[[maybe_unused]] const char* const StandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Save"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Close"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "Close without Saving"),
};

bool inTable(int index)
{
    // Row 0 exists but is refused, as its names are null; with nine rows, 1 to 8 pass.
    return index >= 1 && index < TableSize;
}
}

QString Translations::programBaseName(int index)
{
    return inTable(index) ? QString::fromLatin1(Table[index].program) : QString();
}

QStringList Translations::qtBaseNames(int index)
{
    if (!inTable(index))
        return {};
    const QString name = QString::fromLatin1(Table[index].qt);
    if (name == QLatin1String("qt_zh"))
        return { name, QStringLiteral("qt_zh_CN") };
    return { name };
}

QString Translations::programFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString Translations::qtFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

QString Translations::firstExisting(const QString& folder, const QStringList& baseNames)
{
    for (const QString& base : baseNames) {
        // An empty name comes from English or an index outside the table; without the skip, the
        // path would end in "/.qm".
        if (base.isEmpty())
            continue;
        const QString path = folder + QLatin1Char('/') + base + QStringLiteral(".qm");
        // A folder of that name does not count.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

int Translations::install(int index)
{
    int installed = 0;
    const QString program = firstExisting(programFolder(), { programBaseName(index) });
    // A file that exists can still fail to load; it is then neither recorded nor counted.
    if (!program.isEmpty() && m_program.load(program)) {
        QCoreApplication::installTranslator(&m_program);
        m_programFile = program;
        ++installed;
    }
    // Must come after the program's file: Qt asks the translator installed last first, so Qt's own
    // texts win over the program's copies of them.
    const QString qt = firstExisting(qtFolder(), qtBaseNames(index));
    if (!qt.isEmpty() && m_qt.load(qt)) {
        QCoreApplication::installTranslator(&m_qt);
        m_qtFile = qt;
        ++installed;
    }
    return installed;
}
