/*
 * Tests the store that keeps typed texts in a JSON file, each under a key of module, database,
 * case, examination, kind, place and file name. keep() records a text with what the database held
 * at the time. At an opening, offer() compares that with what the database holds now, and shown()
 * acts on it: it returns the kept text, asks the user, or sets the text apart. A new KeptTexts on
 * the same path plays the next program start, so many checks go through a fresh object to prove
 * that the file, not memory, holds the answer.
 */
#include "framework/module/KeptTextChoice.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/KeptTextsList.h"

#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

// addColumn() and QFETCH need these types known to Qt's meta-type system, and the macro has to
// stand outside a namespace.
Q_DECLARE_METATYPE(KeptTexts::Offer)
Q_DECLARE_METATYPE(KeptTexts::Apart)
Q_DECLARE_METATYPE(KeptTextChoice::Choice)

namespace {
// find() gives an optional, and QCOMPARE wants the same type on both sides. No entry and an entry
// with an empty list remain different results.
std::optional<QStringList> texts(const QStringList& list)
{
    return list;
}

// Five fields in a set order, that of the titles in aChangedDatabaseAsks(): notes first, printed
// name last.
const QStringList Stored {"stored notes", "", "", "", "Dr. X"};

// Kind, place and file name stay at their defaults: the notes kind, with no place or file. The
// case's name and number serve for messages; they are not compared.
KeptTexts::Key notesKey()
{
    KeptTexts::Key key;
    key.module = "Capillaroscopy";
    key.database = "/data/CorvaneData.dbb2";
    key.caseId = 3;
    key.examination = "05-03-2014 14.22";
    key.caseName = "John Doe";
    key.caseIdNumber = "ID-7";
    return key;
}

KeptTexts::Key commentsKey()
{
    KeptTexts::Key key = notesKey();
    key.kind = KeptTexts::Kind::Comments;
    key.place = "R4";
    key.fileName = "a.txt";
    return key;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The choice box's answer, and what it showed.
struct Chooser {
    FakePrompts& prompts;
    QString storedShown;
    QString keptShown;
    // Must be called before the code that opens the box, and this object must live until then
    // because the handler captures it. Clicking the box's own button tests its wiring too. With
    // another dialog the handler rejects, and the two texts stay empty and fail the test's
    // comparison.
    void answer(KeptTextChoice::Choice choice)
    {
        prompts.onDialog([this, choice](QDialog* dialog) {
            auto* box = qobject_cast<KeptTextChoice*>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            storedShown = box->storedView()->toPlainText();
            keptShown = box->keptView()->toPlainText();
            QPushButton* button = choice == KeptTextChoice::Choice::Kept ? box->keptButton()
                : choice == KeptTextChoice::Choice::Stored                ? box->storedButton()
                                                                          : box->laterButton();
            button->click();
            return box->result();
        });
    }
};
}

class TestKeptTexts : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QString m_path;

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_path = m_sandbox->path() + "/profile/kept.json";
    }
    void cleanup() { delete m_sandbox; }

    void theProfileFolderHoldsThem()
    {
        QCOMPARE(QFileInfo(KeptTexts::profileFile()).absolutePath(),
            QFileInfo(m_sandbox->settingsFile()).absolutePath());
        QVERIFY(KeptTexts::ofProfile().keep(notesKey(), {"typed"}, Stored));
        QVERIFY(QFile::exists(KeptTexts::profileFile()));
    }

    // What one run kept, the next reads back, key by key, with what the database held and
    // the case's name; the file is the owner's alone and goes once nothing is kept.
    void keptTextsSurviveARestart()
    {
        {
            KeptTexts kept(m_path);
            QVERIFY(kept.keep(notesKey(), {"notes", "", "anamnesis", "", "Dr. X"}, Stored));
            QVERIFY(kept.keep(commentsKey(), {QString::fromUtf8("Kommentar \xc3\xa4\n zwei")}, QStringList {"c"},
                "picture-1"));
            // Typed again with nothing known of the database: the text is replaced, but the
            // earlier note of what was stored must remain, or the offer below would be Changed
            // instead of Kept.
            QVERIFY(kept.keep(notesKey(), {"notes, changed", "", "anamnesis", "", "Dr. X"}, std::nullopt));
        }
        // The mask 0x0077 covers the group and other bits of QFileDevice::Permissions: group
        // 0x0070, other 0x0007.
        QCOMPARE(QFile::permissions(m_path) & 0x0077, QFileDevice::Permissions());
        {
            KeptTexts next(m_path);
            QCOMPARE(next.find(notesKey()), texts({"notes, changed", "", "anamnesis", "", "Dr. X"}));
            QCOMPARE(next.offer(notesKey(), Stored), KeptTexts::Offer::Kept);
            QCOMPARE(next.offer(commentsKey(), {"c"}, "picture-1"), KeptTexts::Offer::Kept);
            // Texts read from the file belong to earlier runs, not to this one.
            QCOMPARE(next.keptThisRun(), QList<KeptTexts::Key>());
            QCOMPARE(next.listed().value(0).key.caseName, QString("John Doe"));
            QVERIFY(next.forget(notesKey()));
        }
        KeptTexts last(m_path);
        QVERIFY(!last.find(notesKey()));
        QVERIFY(last.find(commentsKey()));
        QVERIFY(last.forget(commentsKey()));
        QVERIFY(!QFile::exists(m_path));
    }

    // A text is found only by its whole key; the case's name is no part of it.
    void keysAreWhole_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("module") << 0;
        QTest::newRow("case database") << 1;
        QTest::newRow("case") << 2;
        QTest::newRow("examination") << 3;
        QTest::newRow("kind") << 4;
        QTest::newRow("finger") << 5;
        QTest::newRow("file name") << 6;
    }
    void keysAreWhole()
    {
        QFETCH(int, part);
        // The comments key is the base because its place and file name are filled, so each row
        // changes just one part.
        KeptTexts::Key other = commentsKey();
        switch (part) {
        case 0: other.module = "Capillaroscopy Perlan"; break;
        case 1: other.database = "/other/CorvaneData.dbb2"; break;
        case 2: other.caseId = 4; break;
        case 3: other.examination = "05-03-2014 14.23"; break;
        case 4: other.kind = KeptTexts::Kind::Notes; break;
        case 5: other.place = "R5"; break;
        case 6: other.fileName = "b.txt"; break;
        }
        KeptTexts kept(m_path);
        QVERIFY(kept.keep(commentsKey(), {"first"}, QStringList {""}));
        // A miss is checked first, then that keeping and dropping the neighbour leaves the first
        // text alone; an entry matched by part of its key would be overwritten or removed here.
        QVERIFY(!kept.find(other));
        QVERIFY(kept.keep(other, {"second"}, QStringList {""}));
        QVERIFY(kept.forget(other));
        KeptTexts::Key renamed = commentsKey();
        renamed.caseName = "John Smith";
        QCOMPARE(KeptTexts(m_path).find(renamed), texts({"first"}));
    }

    // What an opening does with a kept text, from what the database holds in its place.
    void offers_data()
    {
        QTest::addColumn<QStringList>("storedWhenKept");   // empty: not known
        QTest::addColumn<QString>("pictureWhenKept");
        QTest::addColumn<QStringList>("storedNow");
        QTest::addColumn<QString>("pictureNow");
        QTest::addColumn<KeptTexts::Offer>("offer");
        const QStringList typed {"typed"};
        QTest::newRow("kept over what is stored") << Stored << "" << Stored << "" << KeptTexts::Offer::Kept;
        // The database now holds neither the kept text nor what was stored when it was kept, so
        // the user has to choose.
        QTest::newRow("the database changed since") << Stored << "" << QStringList {"changed"} << ""
                                                     << KeptTexts::Offer::Changed;
        // Without a known former state a change cannot be ruled out, so the text is not put back
        // unasked.
        QTest::newRow("not known what it held") << QStringList() << "" << Stored << "" << KeptTexts::Offer::Changed;
        // The database holds the very text already, so it does not matter that it also differs
        // from the former state.
        QTest::newRow("stored already") << Stored << "" << typed << "" << KeptTexts::Offer::StoredAlready;
        QTest::newRow("the same picture") << Stored << "p1" << Stored << "p1" << KeptTexts::Offer::Kept;
        QTest::newRow("another picture of the name") << Stored << "p1" << Stored << "p2"
                                                     << KeptTexts::Offer::OtherPicture;
        QTest::newRow("the picture cannot be read") << Stored << "p1" << Stored << "" << KeptTexts::Offer::OtherPicture;
    }
    void offers()
    {
        QFETCH(QStringList, storedWhenKept);
        QFETCH(QString, pictureWhenKept);
        QFETCH(QStringList, storedNow);
        QFETCH(QString, pictureNow);
        QFETCH(KeptTexts::Offer, offer);
        KeptTexts kept(m_path);
        QCOMPARE(kept.offer(notesKey(), storedNow, pictureNow), KeptTexts::Offer::Nothing);
        const std::optional<QStringList> base
            = storedWhenKept.isEmpty() ? std::nullopt : std::optional<QStringList>(storedWhenKept);
        QVERIFY(kept.keep(notesKey(), {"typed"}, base, pictureWhenKept));
        QCOMPARE(KeptTexts(m_path).offer(notesKey(), storedNow, pictureNow), offer);
    }

    // The database changed behind the program: both are shown, and only the user's choice
    // replaces or discards anything. Deciding later sets the kept text apart: never offered
    // again, listed to copy or discard.
    void aChangedDatabaseAsks_data()
    {
        QTest::addColumn<KeptTextChoice::Choice>("choice");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("keptAfterwards");
        QTest::addColumn<KeptTexts::Apart>("apart");
        const QStringList typed {"typed notes", "", "", "", "Dr. X"};
        QTest::newRow("use the kept") << KeptTextChoice::Choice::Kept << typed << true << KeptTexts::Apart::None;
        QTest::newRow("keep the stored") << KeptTextChoice::Choice::Stored << QStringList {"changed elsewhere"}
                                         << false << KeptTexts::Apart::None;
        QTest::newRow("decide later") << KeptTextChoice::Choice::Later << QStringList {"changed elsewhere"} << true
                                      << KeptTexts::Apart::Later;
    }
    void aChangedDatabaseAsks()
    {
        QFETCH(KeptTextChoice::Choice, choice);
        QFETCH(QStringList, shown);
        QFETCH(bool, keptAfterwards);
        QFETCH(KeptTexts::Apart, apart);
        const QStringList typed {"typed notes", "", "", "", "Dr. X"};
        QVERIFY(KeptTexts(m_path).keep(notesKey(), typed, Stored));
        FakePrompts prompts;
        Chooser chooser {prompts};
        chooser.answer(choice);
        KeptTexts kept(m_path);
        KeptTexts::Opening opening;
        opening.titles = QStringList {"Notes", "Anamnesis", "Status", "Actions", "Printed name"};
        QCOMPARE(kept.shown(notesKey(), {"changed elsewhere"}, opening), shown);
        QCOMPARE(chooser.storedShown, QString("Notes\nchanged elsewhere"));
        // Blank fields are left out: two of the five remain, each under its title and parted by an
        // empty line.
        QCOMPARE(chooser.keptShown, QString("Notes\ntyped notes\n\nPrinted name\nDr. X"));
        QCOMPARE(prompts.count("dialog"), 1);
        // Asked once: the same opening again asks nothing.
        QCOMPARE(kept.shown(notesKey(), {"changed elsewhere"}), shown);
        QCOMPARE(prompts.count("dialog"), 1);
        // The kept text chosen replaces what is stored now, also after a restart.
        KeptTexts next(m_path);
        QCOMPARE(next.listed().size(), keptAfterwards ? 1 : 0);
        if (apart != KeptTexts::Apart::None)
            QCOMPARE(next.listed().first().apart, apart);
        // Choosing the kept text also records "changed elsewhere" as the new former state.
        // Otherwise the offer would be Changed again and the box would return at the next start. A
        // text put off is listed but gives Nothing, the same as a discarded one.
        QCOMPARE(next.offer(notesKey(), {"changed elsewhere"}),
            keptAfterwards && apart == KeptTexts::Apart::None ? KeptTexts::Offer::Kept : KeptTexts::Offer::Nothing);
    }

    // Kept texts that cannot go back are set apart, and the user is told once.
    void setApartAtTheOpening_data()
    {
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<KeptTexts::Apart>("apart");
        // The picture is the same here, so the lock alone sets the text apart; the next row
        // changes the picture and leaves the lock off.
        QTest::newRow("a signed examination") << true << "p1" << KeptTexts::Apart::Signed;
        QTest::newRow("another picture of the name") << false << "p2" << KeptTexts::Apart::OtherPicture;
    }
    void setApartAtTheOpening()
    {
        QFETCH(bool, isSigned);
        QFETCH(QString, picture);
        QFETCH(KeptTexts::Apart, apart);
        FakePrompts prompts;
        KeptTexts kept(m_path);
        QVERIFY(kept.keep(commentsKey(), {"typed"}, QStringList {"stored"}, "p1"));
        KeptTexts::Opening opening;
        opening.belongsTo = picture;
        opening.locked = isSigned;
        QCOMPARE(kept.shown(commentsKey(), {"stored"}, opening), QStringList {"stored"});
        // The second opening must find the text already set apart and give no further warning.
        QCOMPARE(kept.shown(commentsKey(), {"stored"}, opening), QStringList {"stored"});
        QCOMPARE(prompts.count("warning"), 1);
        QVERIFY2(prompts.last("warning")->text.contains(
                     "the comments of \"a.txt\" in examination 05-03-2014 14.22 of John Doe (ID ID-7)")
                && prompts.last("warning")->text.contains(KeptTexts::apartText(apart)),
            qPrintable(prompts.last("warning")->text));
        // A fresh store shows that the state was written. The entry is listed as unreachable, but
        // find() passes over it.
        QCOMPARE(KeptTexts(m_path).unreachable().value(0).apart, apart);
        QVERIFY(!KeptTexts(m_path).find(commentsKey()));
        // A new refusal for the key is kept beside it, not over it.
        QVERIFY(kept.keep(commentsKey(), {"typed again"}, QStringList {"stored"}, picture));
        QCOMPARE(KeptTexts(m_path).listed().size(), 2);
    }

    // A text the opening stored could not leave the file (its folder read-only): the next
    // start does not apply it over what was stored since.
    void aStoredTextTheFileCouldNotLetGo()
    {
        TmpfsMount profile(256 * 1024);
        if (!profile.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString path = profile.path() + "/kept.json";
        const QStringList typed {"typed on a full disk"};
        QVERIFY(KeptTexts(path).keep(notesKey(), typed, Stored));
        QVERIFY(profile.makeReadOnly());
        {
            KeptTexts opening(path);
            // The database is as it was when the text was kept, so the text comes back without a
            // question.
            QCOMPARE(opening.shown(notesKey(), Stored), typed);
            // Stored by the module: its entry cannot go.
            QVERIFY(!opening.forget(notesKey()));
            // forget() returned false because the file still has the entry, but for this run the
            // text is gone.
            QVERIFY(!opening.find(notesKey()));
        }
        FakePrompts prompts;
        KeptTexts next(path);
        // The file's entry still names Stored as the former state. The database now holds "typed
        // later", so the offer is Changed and the user is asked; putting the old text back
        // silently would overwrite newer typing.
        QCOMPARE(next.offer(notesKey(), {"typed later"}), KeptTexts::Offer::Changed);
        QCOMPARE(next.shown(notesKey(), {"typed later"}), QStringList {"typed later"});
        QCOMPARE(prompts.count("dialog"), 1);
        QVERIFY(profile.makeWritable());
    }

    // A file of the version before, without what the database held: read as before, every
    // text asked about unless it is stored already; written back in this version.
    void anOlderFile()
    {
        writeFile(m_path,
            R"({"format": "Corvane kept texts", "version": 1, "texts": [
                {"module": "Capillaroscopy", "database": "/data/CorvaneData.dbb2", "case": 3,
                 "examination": "05-03-2014 14.22", "kind": "notes", "place": "", "file": "",
                 "texts": ["old notes", "", "", "", ""]},
                {"module": "Capillaroscopy", "database": "/data/CorvaneData.dbb2", "case": 3,
                 "examination": "05-03-2014 14.22", "kind": "comments", "place": "R4", "file": "a.txt",
                 "texts": ["c"]}]})");
        KeptTexts kept(m_path);
        QCOMPARE(kept.find(notesKey()), texts({"old notes", "", "", "", ""}));
        // This layout has no record of what was stored, which counts as not known and so as
        // Changed; a text equal to the stored one needs no such record.
        QCOMPARE(kept.offer(notesKey(), Stored), KeptTexts::Offer::Changed);
        QCOMPARE(kept.offer(commentsKey(), {"c"}, "p1"), KeptTexts::Offer::StoredAlready);
        // The entry carries no case name, so the description falls back to the case number.
        QCOMPARE(KeptTexts::describe(kept.listed().first().key),
            QString("the notes of examination 05-03-2014 14.22 of case 3"));
        // Forgetting one of the two texts forces a write, while the other keeps the file in being.
        QVERIFY(kept.forget(commentsKey()));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"version\": 2"));
    }

    // Exit asks about this run's texts only; discarding them leaves the earlier runs' kept,
    // and what the closing stores would keep afterwards is dropped too.
    void discardingThisRun()
    {
        KeptTexts::Key earlier = notesKey();
        earlier.examination = "01-01-2014 08.00";
        QVERIFY(KeptTexts(m_path).keep(earlier, {"from the run before"}, Stored));
        KeptTexts kept(m_path);
        QVERIFY(kept.keep(notesKey(), {"typed now"}, Stored));
        QVERIFY(kept.keep(earlier, {"from the run before", "changed now"}, Stored));
        // The earlier examination comes first though it was kept second in this run: replacing a
        // text keeps its place in the list.
        QCOMPARE(kept.keptThisRun(), (QList<KeptTexts::Key> {earlier, notesKey()}));

        KeptTexts again(m_path);
        // Both texts are from earlier runs for this store; keeping one again makes it this run's,
        // so the discard takes its whole entry and leaves the other.
        QVERIFY(again.keep(notesKey(), {"typed now"}, Stored));
        QVERIFY(again.discardThisRun());
        // After the discard keep() still reports success but must hold nothing, as the lines below
        // check.
        QVERIFY(again.keep(commentsKey(), {"while closing"}, Stored));
        QVERIFY(again.keptThisRun().isEmpty());
        KeptTexts next(m_path);
        QVERIFY(!next.find(notesKey()));
        QVERIFY(!next.find(commentsKey()));
        QCOMPARE(next.find(earlier), texts({"from the run before", "changed now"}));
    }

    void deletedExaminationsAndCasesTakeTheirTexts()
    {
        KeptTexts kept(m_path);
        KeptTexts::Key otherCase = notesKey();
        otherCase.caseId = 9;
        QVERIFY(kept.keep(notesKey(), {"n"}, Stored));
        QVERIFY(kept.keep(commentsKey(), {"c"}, Stored));
        QVERIFY(kept.keep(otherCase, {"o"}, Stored));
        // An examination without texts is no failure: the call returns true and the three entries
        // stay.
        QVERIFY(kept.forgetExamination(notesKey().database, notesKey().caseId, "another examination"));
        QCOMPARE(kept.keptThisRun().size(), 3);
        QVERIFY(kept.forgetExamination(notesKey().database, notesKey().caseId, notesKey().examination));
        // The other case has an examination of the same name, so the case number must count in the
        // match.
        QCOMPARE(kept.keptThisRun(), (QList<KeptTexts::Key> {otherCase}));
        QVERIFY(kept.forgetCase("/other/CorvaneData.dbb2", 9));
        QVERIFY(kept.forgetCase(otherCase.database, 9));
        QVERIFY(!QFile::exists(m_path));
    }

    // Texts whose database or case cannot be found are listed (once the case database says
    // so), each with its case's name, to copy or discard; Edit Case names them anew.
    void textsThatCannotGoBackAreListed()
    {
        // listUnreachable() takes no path and reads the profile's file, so the entries have to be
        // put there.
        m_path = KeptTexts::profileFile();
        const QString database = m_sandbox->path() + "/CorvaneData.dbb2";
        // The file need only exist: its content is not a case database, and whether a case is
        // there is answered by the callback further down.
        writeFile(database, "a case database");
        // Three situations come of this: notesKey() names a database that is not there, here a
        // case that still exists, deletedCase one that is gone from an existing database.
        KeptTexts::Key here = notesKey();
        here.database = database;
        KeptTexts::Key deletedCase = here;
        deletedCase.caseId = 4;
        deletedCase.caseName = "Jane Roe";
        {
            KeptTexts kept(m_path);
            QVERIFY(kept.keep(notesKey(), {"of a database moved away"}, Stored));
            QVERIFY(kept.keep(here, {"of a case still there"}, Stored));
            QVERIFY(kept.keep(deletedCase, {"of a case deleted elsewhere"}, Stored));
            QVERIFY(kept.renameCase(database, 3, "John Smith", "ID-8"));
        }
        KeptTexts kept(m_path);
        // A missing database file is noticed without help. The deleted case shows only once the
        // callback has been asked, which raises the count to two.
        QCOMPARE(kept.unreachable().size(), 1);
        QCOMPARE(kept.unreachable().first().apart, KeptTexts::Apart::DatabaseGone);
        // The callback says true for a case that exists, false for one that is gone and nullopt
        // where it cannot tell; false sets the texts apart.
        const QList<int> apart = kept.setApartWithoutCase(database, [](int caseId) -> std::optional<bool> {
            return caseId == 3 ? std::optional<bool>(true) : caseId == 4 ? std::optional<bool>(false) : std::nullopt;
        });
        QCOMPARE(apart.size(), 1);
        QCOMPARE(kept.unreachable().size(), 2);
        QVERIFY(!kept.find(deletedCase));
        QCOMPARE(kept.find(here), texts({"of a case still there"}));
        QCOMPARE(KeptTexts::describe(kept.listed().at(1).key),
            QString("the notes of examination 05-03-2014 14.22 of John Smith (ID ID-8)"));

        FakePrompts prompts;
        // Must be set up before listUnreachable(), which runs the dialog. Row 0 is the text of the
        // moved database, row 1 that of the deleted case; copying comes first because discarding
        // row 0 moves the other up.
        prompts.onDialog([](QDialog* dialog) {
            auto* list = qobject_cast<KeptTextsList*>(dialog);
            if (!list || list->list()->count() != 2)
                return int(QDialog::Rejected);
            list->list()->setCurrentRow(1);
            list->copyButton()->click();
            list->list()->setCurrentRow(0);
            list->discardButton()->click();
            return int(QDialog::Rejected);
        });
        prompts.answer(int(QMessageBox::Discard));
        KeptTextsList::listUnreachable(nullptr);
        QCOMPARE(prompts.count("dialog"), 1);
        QCOMPARE(QApplication::clipboard()->text(),
            QString("The notes of examination 05-03-2014 14.22 of Jane Roe (ID ID-7)\n\nof a case deleted elsewhere"));
        // Of three texts one was discarded: the deleted case's stays unreachable, the other is
        // still live.
        QCOMPARE(KeptTexts(m_path).listed().size(), 2);
        QCOMPARE(KeptTexts(m_path).unreachable().size(), 1);
    }

    // A kill during a write leaves the whole new file beside the old one: the start takes
    // it when it is whole and newer, and leaves no copy behind.
    void anInterruptedWrite_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QString>("found");
        const QByteArray whole = R"({"format": "Corvane kept texts", "version": 2, "texts": [
            {"module": "Capillaroscopy", "database": "/data/CorvaneData.dbb2", "case": 3,
             "examination": "05-03-2014 14.22", "kind": "notes", "texts": ["newer"]}]})";
        QTest::newRow("whole and newer") << whole << true << "newer";
        QTest::newRow("whole but older") << whole << false << "older";
        // Cutting at 60 bytes leaves JSON without its end, which cannot be parsed, so being newer
        // does not help it.
        QTest::newRow("cut short") << whole.left(60) << true << "older";
    }
    void anInterruptedWrite()
    {
        QFETCH(QByteArray, copy);
        QFETCH(bool, newer);
        QFETCH(QString, found);
        // A dot and six characters after the name, the pattern by which QTemporaryFile and
        // QSaveFile name theirs.
        const QString leftover = m_path + ".aB3xYz";
        QVERIFY(KeptTexts(m_path).keep(notesKey(), {"older"}, Stored));
        // Puts a gap between the two file times, so that the copy is plainly the newer one.
        QThread::msleep(20);
        writeFile(leftover, copy);
        if (!newer) {
            QFile file(leftover);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QFileInfo(m_path).lastModified().addSecs(-60), QFileDevice::FileModificationTime));
        }
        // Starts with the same name but is no leftover of a write; clearing leftovers must spare
        // it.
        writeFile(m_path + ".unreadable-20240101000000", "put aside by an earlier start");
        QCOMPARE(KeptTexts(m_path).find(notesKey()), texts({found}));
        // The leftover must be gone in all three rows, whether it was taken over or dropped.
        const QStringList left = QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files);
        QCOMPARE(left, (QStringList {"kept.json", "kept.json.unreadable-20240101000000"}));
    }

    // A file this version cannot read is put aside, never written over.
    void anUnreadableFileIsPutAside()
    {
        writeFile(m_path, "{\"format\": \"something else\"}");
        KeptTexts kept(m_path);
        QVERIFY(kept.keptThisRun().isEmpty());
        QVERIFY(kept.keep(notesKey(), {"typed"}, Stored));
        // The end of the name varies, hence the wildcard; one match shows that the file was put
        // aside once.
        const QStringList aside = QDir(QFileInfo(m_path).absolutePath()).entryList({"kept.json.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        QFile putAside(QFileInfo(m_path).absolutePath() + "/" + aside.first());
        QVERIFY(putAside.open(QIODevice::ReadOnly));
        QCOMPARE(putAside.readAll(), QByteArray("{\"format\": \"something else\"}"));
        QVERIFY(KeptTexts(m_path).find(notesKey()));
    }

    // A full disk under the profile: the texts stay kept while the program runs, the boxes
    // say so, and once there is room the file takes them.
    void aFileTheDiskRefuses()
    {
        TmpfsMount disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString path = disk.path() + "/kept.json";
        KeptTexts kept(path);
        QVERIFY(kept.keptSentence().startsWith("They are kept until they are stored, also when"));
        QVERIFY(disk.fill());
        // False says that the file was not written, not that the text is lost: find() and
        // keptThisRun() still have it.
        QVERIFY(!kept.keep(notesKey(), {"typed"}, Stored));
        QVERIFY(!kept.isWritten());
        QCOMPARE(kept.find(notesKey()), texts({"typed"}));
        QCOMPARE(kept.keptThisRun(), (QList<KeptTexts::Key> {notesKey()}));
        QVERIFY2(kept.keptSentence().startsWith("They are kept only while the program runs: ")
                && kept.keptSentence().contains(QDir::toNativeSeparators(path))
                && kept.keptSentence().endsWith(StorageProblem::sentence(StorageProblem::Kind::Full)),
            qPrintable(kept.keptSentence()));
        QVERIFY(!kept.writeAgain());
        // filler is the file by which fill() took up the room; removing it lets the next write
        // succeed.
        QVERIFY(QFile::remove(disk.path() + "/filler"));
        QVERIFY(kept.writeAgain());
        QVERIFY(kept.isWritten());
        QCOMPARE(KeptTexts(path).find(notesKey()), texts({"typed"}));
    }
};

CORVANE_TEST_MAIN(TestKeptTexts)
#include "tst_kepttexts.moc"
