/*
 * Drives the industry inspection module end to end against a real case database and a temporary
 * folder, with message boxes and the desktop opener replaced by fakes that record what was asked.
 * The tests store rows through the database, open a case in the module, act on its widgets, then
 * compare the window, the report table, the database and the folder on disk. Failures are produced
 * with SQL triggers that abort a statement or with a small mounted disk that is filled or made
 * read-only. Answers to dialogs are queued before the action that asks for them. The module uses
 * the fixture's database, so it is destroyed before that database whenever either is replaced.
 */
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "modules/industry/data/IndustryModuleData.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/module/IndustryModuleIndustry.h"
#include "modules/industry/report/IndustryCreateReportBase.h"
#include "modules/industry/report/IndustryCreateReportTable.h"
#include "modules/industry/window/IndustryModuleGUI.h"
#include "framework/report/CreateReportImageView.h"
#include "tests/modules/industry/support/IndustryFixture.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTextEdit>

namespace {
// Inspection dates in the text form the database uses, day first. Both lie before the clock that
// init() sets, so an inspection created in a test comes out newer than these two.
const QString Older = "01-03-2026 09.00";
const QString Newer = "02-03-2026 10.15";

// Keeps the order of the box, so a comparison with a list also checks how the inspections are
// sorted.
QStringList boxTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Encodes a small picture in memory, so the tests need no image files. Different colours give
// pictures that can be told apart by content.
QByteArray jpeg(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}
}

// Qt Test runs init() before and cleanup() after each test function and each of its data rows, so
// no case, folder or queued state is carried over through these members.
class TestIndustryModule : public QObject
{
    Q_OBJECT
    IndustryFixture* m_fx = nullptr;
    // Holds the module's private folder and removes it from the disk when deleted, so the module
    // has to go first.
    QTemporaryDir* m_folder = nullptr;
    // Its list of opened files lets files() check which recordings reached the desktop without a
    // player being started.
    FakeDesktopOpener* m_opener = nullptr;
    // May be null at the end of a test: storeFailureSaysWhy() deletes the module itself and leaves
    // the pointer null for cleanup().
    IndustryModuleIndustry* m_module = nullptr;

    // Ends in a slash because the callers append file names directly.
    QString folder() const { return m_folder->path() + "/"; }
    // Looked up through m_module on each call, as is table(). Several tests replace the module,
    // and a pointer saved before that would dangle.
    IndustryModuleGUI* window() const { return m_module->window(); }
    IndustryCreateReportTable* table() const { return m_module->reportPage()->table(); }
    // The condition is appended as it stands, so it must begin with a space, as in " WHERE
    // examinationDate = ''". A query that yields no row gives -1, which keeps a failed query from
    // passing as an empty table.
    int reportRows(const QString& where = QString())
    {
        QSqlQuery q(m_fx->connection());
        q.exec("SELECT count(*) FROM report" + where);
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Writes to the database behind the module's back: the file reaches the module's folder once
    // the module lays out that inspection. A failed QVERIFY here marks the test as failed but
    // returns from this helper alone, so the calling test runs on.
    void store(int id, const QString& date, const QString& name, const QByteArray& data)
    {
        QVERIFY(m_fx->db->writeFileToDatabase(id, {name}, data, date));
    }
    // The module again, its private folder at that path (made here).
    void useFolder(const QString& path)
    {
        // Checked before the old module is deleted, so a path that cannot be made leaves m_module
        // valid.
        QVERIFY(QDir().mkpath(path));
        // Pending notes are written while the old module still exists. The new one starts with no
        // case, so the caller has to open one again.
        m_module->flushPendingWrites();
        delete m_module;
        m_module = new IndustryModuleIndustry(nullptr, m_fx->db, path);
    }
    // Leaves out hidden rows, which count() and item() still include. That is how a test sees a
    // file the module has taken out of view while its copy is still in the folder.
    static QStringList shownNames(const QListWidget& list)
    {
        QStringList names;
        for (int i = 0; i < list.count(); ++i) {
            if (!list.item(i)->isHidden())
                names << list.item(i)->text();
        }
        return names;
    }
    // Finds the comments editor among the application's top-level windows, since the tests hold no
    // pointer to it. Visibility is checked because a closed editor can live on as a hidden widget.
    // Returns null when none is on screen.
    static TXTFileInfo* shownEditor()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* top : windows) {
            auto* editor = qobject_cast<TXTFileInfo*>(top);
            if (editor && editor->isVisible())
                return editor;
        }
        return nullptr;
    }

private slots:
    // Runs once before the first init(), because the fixture's database needs the driver to be
    // registered.
    void initTestCase() { registerSqlCipherDriver(); }
    // The fixture comes first because the module is built on its database.
    void init()
    {
        m_fx = new IndustryFixture;
        m_folder = new QTemporaryDir;
        m_opener = new FakeDesktopOpener;
        // A fixed clock makes the names of new inspections predictable: the first one created is
        // "05-03-2026 08.00".
        m_fx->db->setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(8, 0)); });
        m_module = new IndustryModuleIndustry(nullptr, m_fx->db, folder());
    }
    // Takes things down in reverse order: the module may still write to the database and the
    // folder, so both outlive it.
    void cleanup()
    {
        // Flushing writes notes whose typing pause has not run out. The check is for the test that
        // has already deleted the module.
        if (m_module)
            m_module->flushPendingWrites();
        delete m_module;
        delete m_opener;
        delete m_folder;
        delete m_fx;
    }

    // Asked of a module with no case open, which must still be able to answer.
    void interface()
    {
        QCOMPARE(m_module->getType(), 3);
        QCOMPARE(m_module->getName(), QString("Industry"));
        QCOMPARE(m_module->getHelpFileName(), QString("CorvaneXYZMeasurementHelp.chm"));
        QVERIFY(!m_module->isExaminationSigned());
    }

    // Follows the inspection list through opening, switching, deleting and adding. The folder
    // shows which inspection is laid out, because the two have differently named pictures.
    void openingAndInspections()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        store(id, Newer, "new.jpg", jpeg(Qt::red));
        store(id, Older, "old.jpg", jpeg(Qt::blue));
        m_module->openCase(id);
        QCOMPARE(window()->label1->text(), QString("Pump"));
        QCOMPARE(window()->label2->text(), QString("P-7"));
        QCOMPARE(window()->label3->text(), QString("Company A"));
        QCOMPARE(window()->label4->text(), QString("Operator 1"));
        // The dates were added oldest first, but the box lists the newest first and opens on it.
        QCOMPARE(boxTexts(window()->examinationBox), (QStringList {Newer, Older}));
        QVERIFY(QFile::exists(folder() + "new.jpg"));

        // Index 1 is the older inspection. Switching replaces the folder's content, so the picture
        // of the inspection that was left must be gone.
        window()->examinationBox->setCurrentIndex(1);
        QVERIFY(QFile::exists(folder() + "old.jpg"));
        QVERIFY(!QFile::exists(folder() + "new.jpg"));
        // Queued before the call because the confirmation is asked inside deleteExaminationFunc().
        m_fx->prompts.answer(int(QMessageBox::Ok));
        m_module->deleteExaminationFunc();
        QCOMPARE(m_fx->prompts.last("dialog")->kind, QString("dialog"));
        QCOMPARE(m_fx->db->getExaminations(id), QStringList {Newer});
        QCOMPARE(boxTexts(window()->examinationBox), QStringList {Newer});
        QCOMPARE(m_module->data()->getCurrentExamination(), Newer);
        QVERIFY(QFile::exists(folder() + "new.jpg"));

        // One inspection is left, so this call ends in a warning instead of a deletion and needs
        // no queued answer.
        m_module->deleteExaminationFunc();
        QCOMPARE(m_fx->prompts.last("warning")->text, QString("You cannot delete the last examination"));
        QCOMPARE(m_fx->db->getExaminations(id), QStringList {Newer});

        // These notes are still waiting for the typing pause when the new inspection is made, so
        // creating it has to store them under the inspection being left.
        window()->notesEdit->setPlainText("old notes");
        m_module->newExaminationTriggered();
        // The clock stands still at 08:00, so the second inspection would get the same name as the
        // first. It takes the next free minute, 08.01, and sorts to the top.
        m_module->newExaminationTriggered();
        const QStringList dates = boxTexts(window()->examinationBox);
        QCOMPARE(dates, (QStringList {"05-03-2026 08.01", "05-03-2026 08.00", Newer}));
        QCOMPARE(m_module->data()->getCurrentExamination(), dates.first());
        QCOMPARE(window()->notesEdit->toPlainText(), QString());
        QVERIFY(!QFile::exists(folder() + "new.jpg"));
        // The table's values begin with name, ID, company and date, so index 3 is the inspection
        // date.
        QCOMPARE(table()->values().value(3), dates.first());
        QCOMPARE(m_fx->db->loadText(id, Newer), QString("old notes"));
        // Refilling the box must not make the module save notes under an empty date while no
        // inspection is selected.
        QCOMPARE(reportRows(" WHERE examinationDate = ''"), 0);
    }

    // When the database refuses an insert or a delete, the box, the current inspection and the
    // stored list must all remain as they were.
    void failedInspectionChangesAreTold()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        m_module->openCase(id);
        // RAISE(ABORT) makes SQLite fail this one kind of statement while the rest of the database
        // works. The triggers are added after addCase(), whose own inspections they would refuse.
        QVERIFY(m_fx->exec("CREATE TRIGGER refuse BEFORE INSERT ON examinations BEGIN SELECT RAISE(ABORT, 'full'); END"));
        QVERIFY(m_fx->exec("CREATE TRIGGER keep BEFORE DELETE ON examinations BEGIN SELECT RAISE(ABORT, 'full'); END"));
        window()->newExaminationAction->trigger();
        QVERIFY(m_fx->prompts.last("warning")->text.startsWith("The new inspection could not be stored.\n\n"));
        m_fx->prompts.answer(int(QMessageBox::Ok));
        window()->deleteExaminationAction->trigger();
        QVERIFY(m_fx->prompts.last("warning")->text.startsWith("The inspection could not be deleted.\n\n"));
        QCOMPARE(boxTexts(window()->examinationBox), (QStringList {Newer, Older}));
        QCOMPARE(m_module->data()->getCurrentExamination(), Newer);
        QCOMPARE(m_fx->db->getExaminations(id), (QStringList {Newer, Older}));
    }

    // Covers the delayed saving of notes: after a pause in typing, on a switch of inspection and
    // on an explicit flush.
    void notesAfterAPause()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        m_module->openCase(id);
        // Long enough for a save to run if loading the notes had been mistaken for typing.
        QTest::qWait(150);
        // The loaded notes are not written again.
        QCOMPARE(reportRows(), 0);
        // Each key restarts the pause. Five keys 50 ms apart leave about 250 ms after the first
        // one with nothing stored; a timer that was not restarted would have fired in between.
        for (const char* key : {"a", "b", "c", "d", "e"}) {
            QTest::keyClicks(window()->notesEdit, key);
            QTest::qWait(50);
            QCOMPARE(m_fx->db->loadText(id, Newer), QString());
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->db->loadText(id, Newer), QString("abcde"), 2000);
        // The notes are the last value of the report table, which follows once they are stored.
        QCOMPARE(table()->values().last(), QString("abcde"));

        // Typed, then at once another inspection: the text belongs to the first one.
        QTest::keyClicks(window()->notesEdit, "f");
        // Switches before the pause has run out, so the save has to happen on leaving. The older
        // inspection must not receive the text.
        window()->examinationBox->setCurrentIndex(1);
        QCOMPARE(m_fx->db->loadText(id, Newer), QString("abcdef"));
        QCOMPARE(m_fx->db->loadText(id, Older), QString());

        // Closing the module: the main window flushes before it deletes the database.
        QTest::keyClicks(window()->notesEdit, "z");
        m_module->flushPendingWrites();
        QCOMPARE(m_fx->db->loadText(id, Older), QString("z"));
        QCOMPARE(reportRows(" WHERE examinationDate = ''"), 0);
    }

    // Notes the database does not take stay in the field with their inspection: leaving it is
    // refused with one box saying why, until they are stored or the user drops them.
    void notesNotStoredStay()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        // Gives the inspection a stored text, so the checks below can tell the stored notes
        // ("stored") from those in the field ("stored typed").
        QVERIFY(m_fx->db->saveFile(id, Newer, "stored"));
        m_module->openCase(id);
        const QString refuse = "CREATE TRIGGER refuse BEFORE INSERT ON report BEGIN SELECT RAISE(ABORT, 'full'); END";
        QVERIFY(m_fx->exec(refuse));
        // Without this the keys would go in front of the loaded text, since the cursor starts at
        // the beginning.
        window()->notesEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(window()->notesEdit, " typed");
        // Lets the pause run out, so the background save has been tried and refused before the
        // count is checked.
        QTest::qWait(200);
        QCOMPARE(m_fx->prompts.count("warning"), 0);   // told when the inspection is left

        // Two ways of leaving the inspection must be refused alike. The null entry stands for
        // choosing another one in the box, the other for creating a new one.
        for (QAction* leave : {static_cast<QAction*>(nullptr), window()->newExaminationAction}) {
            // Cleared so that the count of one warning holds for each way of leaving by itself.
            m_fx->prompts.asked.clear();
            if (leave)
                leave->trigger();
            else
                window()->examinationBox->setCurrentIndex(1);
            QCOMPARE(m_fx->prompts.count("warning"), 1);
            QCOMPARE(m_fx->prompts.last("warning")->text,
                "These notes could not be stored: the notes of inspection " + Newer
                    + " of Pump (ID P-7).\n\nIt could not be written to the disk.\n\nThey stay in the notes field "
                      "and the inspection stays open, unless you discard them.");
            QCOMPARE(window()->notesEdit->toPlainText(), QString("stored typed"));
            QCOMPARE(window()->examinationBox->currentText(), Newer);
            QCOMPARE(m_module->data()->getCurrentExamination(), Newer);
            QCOMPARE(m_fx->db->getExaminations(id), (QStringList {Newer, Older}));
            // The report table shows what is stored, not the refused text that is still in the
            // field.
            QCOMPARE(table()->values().last(), QString("stored"));
        }
        // Another case waits too.
        const int other = m_fx->addCase("Valve", "V-1", {Older});
        // The refusal covers opening a case as well: the call returns with the first case still
        // open.
        m_module->openCase(other);
        QCOMPARE(m_module->data()->getCaseId(), id);

        // With room again the switch stores them first.
        QVERIFY(m_fx->exec("DROP TRIGGER refuse"));
        window()->examinationBox->setCurrentIndex(1);
        QCOMPARE(m_fx->db->loadText(id, Newer), QString("stored typed"));
        QCOMPARE(m_module->data()->getCurrentExamination(), Older);

        // Dropped on the user's word: the switch goes on, the stored notes stay as they were.
        QVERIFY(m_fx->exec(refuse));
        // Typed into the older inspection, which has no stored notes, so its text in the database
        // must still be empty after the discard.
        QTest::keyClicks(window()->notesEdit, "lost");
        m_fx->prompts.answer(int(QMessageBox::Discard));
        window()->examinationBox->setCurrentIndex(0);
        QCOMPARE(m_module->data()->getCurrentExamination(), Newer);
        QCOMPARE(window()->notesEdit->toPlainText(), QString("stored typed"));
        QCOMPARE(m_fx->db->loadText(id, Older), QString());
    }

    // Refused notes are kept in the profile's file as well: the module opened again offers
    // them at their inspection and stores them once the database takes them; notes the user
    // discards leave the file at once.
    void refusedNotesAreKept()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        m_module->openCase(id);
        const QString refuse = "CREATE TRIGGER refuse BEFORE INSERT ON report BEGIN SELECT RAISE(ABORT, 'full'); END";
        QVERIFY(m_fx->exec(refuse));
        QTest::keyClicks(window()->notesEdit, "typed");
        QTest::qWait(200);
        // Kept texts are found by module, database file, case, inspection and kind together, so
        // the test has to build the same key as the module.
        KeptTexts::Key key;
        key.module = "Industry";
        key.database = KeptTexts::databaseFile(m_fx->db);
        key.caseId = id;
        key.examination = Newer;
        key.kind = KeptTexts::Kind::InspectionNotes;
        QCOMPARE(KeptTexts(KeptTexts::profileFile()).find(key), std::optional<QStringList>(QStringList {"typed"}));
        // With no Discard answer queued the text is kept, and the box must say that it survives
        // closing the program.
        m_module->flushPendingWrites();
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        QVERIFY2(m_fx->prompts.last("warning")->text.endsWith(
                     "\n\nThey are kept until they are stored, also when the program is closed meanwhile. The inspection "
                     "shows them again when it is opened, and stores them once the case database can be written to."),
            qPrintable(m_fx->prompts.last("warning")->text));

        // Stands for closing and restarting the program: the new module can know the text from the
        // profile's file alone, as the database has refused it.
        delete m_module;
        m_module = new IndustryModuleIndustry(nullptr, m_fx->db, folder());
        // Removed before the case is opened, so the offered text can be stored after the usual
        // pause without a further key press.
        QVERIFY(m_fx->exec("DROP TRIGGER refuse"));
        m_module->openCase(id);
        QCOMPARE(window()->notesEdit->toPlainText(), QString("typed"));
        QTest::qWait(200);
        QCOMPARE(m_fx->db->loadText(id, Newer), QString("typed"));
        // The kept text was the last one in the file, so storing it removes the file itself.
        QVERIFY(!QFile::exists(KeptTexts::profileFile()));
        // Away and back again: the notes must now come from the database, as the kept copy is
        // gone.
        window()->examinationBox->setCurrentIndex(1);
        window()->examinationBox->setCurrentIndex(0);
        QCOMPARE(window()->notesEdit->toPlainText(), QString("typed"));

        QVERIFY(m_fx->exec(refuse));
        // A notes row exists by now, so updates are refused as well as inserts. The replacements
        // work on a copy and turn the statement into "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON
        // report ...".
        QVERIFY(m_fx->exec(QString(refuse).replace("refuse", "refuseUpdate").replace("INSERT", "UPDATE")));
        QTest::keyClicks(window()->notesEdit, " more");
        QTest::qWait(200);
        QVERIFY(KeptTexts(KeptTexts::profileFile()).find(key));
        m_fx->prompts.answer(int(QMessageBox::Discard));
        window()->examinationBox->setCurrentIndex(1);
        QCOMPARE(m_module->data()->getCurrentExamination(), Older);
        QVERIFY(!QFile::exists(KeptTexts::profileFile()));
        QCOMPARE(m_fx->db->loadText(id, Newer), QString("typed"));
    }

    // Checks what the report receives: selected pictures with their text files, the case's
    // additional fields and the notes.
    void reportFeed()
    {
        setSetting("Industry/additionalFields/fields/0", "Serial");
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        store(id, Newer, "X.jpg", jpeg(Qt::red));
        // The micro sign takes two bytes in UTF-8, so the comparisons below also check that the
        // text is decoded correctly.
        store(id, Newer, "X.txt", QString("12 µm").toUtf8());
        store(id, Newer, "Y.JPG", jpeg(Qt::green));
        // A name with a dot inside: its text is a.b.txt, so pairing may cut off the last suffix
        // alone.
        store(id, Newer, "a.b.jpg", jpeg(Qt::blue));
        store(id, Newer, "a.b.txt", "dotted");
        m_module->openCase(id);
        m_module->selectImage(folder() + "X.jpg");   // report hidden: nothing
        QVERIFY(!m_module->reportPage()->cells().isEmpty());
        m_module->createReportTriggered();
        // X.jpg is selected a second time, now with the report open. Had the first selection
        // counted, it would fill two cells and push a.b.jpg out of the second.
        m_module->selectImage(folder() + "X.jpg");
        m_module->selectImage(folder() + "Y.JPG");
        m_module->selectImage(folder() + "a.b.jpg");
        const QList<CreateReportImageView*> cells = m_module->reportPage()->cells();
        QCOMPARE(cells.at(0)->getTitle(), QString("X.jpg"));
        QCOMPARE(cells.at(0)->getTextFile(), QString("12 µm"));
        QVERIFY(!cells.at(0)->getImage().isNull());
        // Y.JPG, selected in between, takes no cell: a.b.jpg follows X.jpg directly and the third
        // cell stays empty.
        QCOMPARE(cells.at(1)->getTitle(), QString("a.b.jpg"));
        QCOMPARE(cells.at(1)->getTextFile(), QString("dotted"));
        QVERIFY(!cells.at(2)->isImage());
        QCOMPARE(m_module->getTextData("X.txt"), QString("12 µm"));

        // The second field has no label, so its value "ignored" must not show up in the table.
        QVERIFY(m_fx->db->writeAdditionalFields(id, {"Serial", "", "Batch"}, {"S-1", "ignored", "B-2"}));
        window()->notesEdit->setPlainText("notes");
        // Four fixed values, two fields and the notes make seven. The table follows when the notes
        // are saved after the pause, so the comparison is retried.
        QTRY_COMPARE(table()->values(), (QStringList {"Pump", "P-7", "Company A", Newer, "S-1", "B-2", "notes"}));
        QCOMPARE(table()->labels().mid(4, 2), (QStringList {"Serial", "Batch"}));
        QVERIFY(m_fx->db->writeAdditionalFields(id, {"Serial", "Batch", "Line"}, {"S-1", "B-2", "L-3"}));
        // Reads the fields again at once, so no retry is needed. With three fields an empty entry
        // precedes the notes: 4 + 3 + 1 + 1 = 9 values, against seven with two fields.
        m_module->writeToReport();
        QCOMPARE(table()->values(), (QStringList {"Pump", "P-7", "Company A", Newer, "S-1", "B-2", "L-3", "", "notes"}));
        QCOMPARE(m_module->reportPage()->printedNameItem()->text(), QString("Operator 1"));
        // The report window was opened by createReportTriggered() and is closed here so that it
        // does not stay on screen.
        m_module->reportPage()->parentWidget()->close();
    }

    // Saving, deleting and opening files through the module, then a save that the database cannot
    // take.
    void files()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        m_module->openCase(id);
        QVERIFY(m_module->saveFile("s.jpg", jpeg(Qt::red)));
        QCOMPARE(m_fx->db->getFileNames(id, Newer), QStringList {"s.jpg"});
        QVERIFY(QFile::exists(folder() + "s.jpg"));
        // The list picks up the new file a little after saveFile() returns, so it is polled.
        QTRY_COMPARE(texts(*window()->picFolder), QStringList {"s.jpg"});
        // The signal has to carry the full path in the module's folder, not the bare file name
        // passed to deleteFile().
        QSignalSpy removed(m_module, &IndustryModuleBase::removeThumbnail);
        QVERIFY(m_module->deleteFile("s.jpg"));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().first().toString(), folder() + "s.jpg");

        // A recording opens from its stored path, only from the recordings folder.
        QVERIFY(QDir().mkpath(m_fx->path("Videos")));
        writeFile(m_fx->path("Videos/V1.avi"), "video");
        // For a recording the database holds the path of the video as its data, not the video
        // itself.
        store(id, Newer, "V1.avi", m_fx->path("Videos/V1.avi").toUtf8());
        // This path lies outside the recordings folder, so the double click on it must open
        // nothing and the count stays at one.
        store(id, Newer, "V2.avi", "/etc/hostname");
        // The rows were added past the module, so the folder has to be laid out again before they
        // can be clicked.
        m_module->getFiles();
        m_module->doubleClickedOnOtherFile(folder() + "V1.avi");
        m_module->doubleClickedOnOtherFile(folder() + "V2.avi");
        QCOMPARE(m_opener->opened.size(), 1);
        // Canonical because the temporary directory may be reached through a symbolic link, which
        // would make equal files compare as different paths.
        QCOMPARE(m_opener->opened.first().toLocalFile(), QFileInfo(m_fx->path("Videos/V1.avi")).canonicalFilePath());

        // With the table renamed, statements on "files" fail. The save must then leave no copy in
        // the folder, and the files already there must stay.
        QVERIFY(m_fx->exec("ALTER TABLE files RENAME TO gone"));
        QFile::remove(folder() + "V1.avi");
        QVERIFY(!m_module->saveFile("t.jpg", jpeg(Qt::red)));
        QVERIFY(m_fx->prompts.last("warning")->text.startsWith(
            "Nothing was stored in the case: the case database could not take \"t.jpg\"."));
        QVERIFY(!QFile::exists(folder() + "t.jpg"));
        QVERIFY(QFile::exists(folder() + "V2.avi"));
    }

    // The second column is the part of the message that names the cause and must differ between
    // the two kinds of disk.
    void storeFailureSaysWhy_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("says");
        QTest::newRow("full disk") << false << "The disk that holds it is full.";
        QTest::newRow("read-only disk") << true << "cannot be written to (it is read-only).";
    }

    // A picture, notes or comments the database cannot take are named with the cause the user
    // can act on, and a database on a disk that takes no writes says so as it opens.
    void storeFailureSaysWhy()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, says);
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // The module goes before the database it uses. The pointer is set to null so that
        // cleanup() does not delete it again if a check below ends the test early.
        delete m_module;
        m_module = nullptr;
        delete m_fx->db;
        // Has to be set before the new database object is made, so that it opens on the small
        // disk.
        setSetting("Industry/databaseDir", disk.path() + "/");
        m_fx->db = new IndustryDatabase;
        QVERIFY(m_fx->db->open());
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        store(id, Newer, "X.txt", "Comments:");
        // The case is stored while the disk still takes writes. Closing and opening again
        // afterwards makes the database meet the changed disk at opening.
        delete m_fx->db;
        QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());

        m_fx->db = new IndustryDatabase;
        QVERIFY(m_fx->db->open());
        // A read-only disk is reported on opening. A full one can still be opened and read, so it
        // stays silent until something has to be written.
        QCOMPARE(m_fx->prompts.count("warning"), readOnly ? 1 : 0);
        if (readOnly) {
            QCOMPARE(m_fx->prompts.last("warning")->title, QString("Read-only database"));
            QVERIFY(m_fx->prompts.last("warning")->text.contains(QDir::toNativeSeparators(disk.path())));
        }
        m_module = new IndustryModuleIndustry(nullptr, m_fx->db, folder());
        m_module->openCase(id);
        // Large enough that it cannot fit into what room the database file may still have on the
        // full disk.
        QVERIFY(!m_module->saveFile("s.jpg", QByteArray(300 * 1024, 'j')));
        const FakePrompts::Asked* told = m_fx->prompts.last("warning");
        QVERIFY(told);
        QVERIFY2(told->text.startsWith("Nothing was stored in the case: the case database could not take \"s.jpg\".")
                && told->text.endsWith(says),
            qPrintable(told->text));

        QTest::keyClicks(window()->notesEdit, "typed");
        window()->examinationBox->setCurrentIndex(1);
        told = m_fx->prompts.last("warning");
        // The cause is looked for inside the text rather than at its end, because advice about the
        // notes follows it.
        QVERIFY2(told->text.startsWith("These notes could not be stored: the notes of inspection " + Newer + " of Pump (ID P-7).\n\n")
                && told->text.contains(says),
            qPrintable(told->text));
        QCOMPARE(window()->notesEdit->toPlainText(), QString("typed"));

        m_module->txtFileChanged("X.txt", "Comments:\nnew words");
        told = m_fx->prompts.last("warning");
        QVERIFY2(told->text.startsWith("These comments were not stored: the comments of \"X.txt\" in examination "
                                       + Newer + " of Pump (ID P-7). The case database could not take them.\n\n")
                && told->text.contains(says),
            qPrintable(told->text));
        // The refused comment must not show as stored: the text read back is still the old one.
        QCOMPARE(m_module->getTextData("X.txt"), QString("Comments:"));
        // The comments editor comes back with what was typed.
        QVERIFY(shownEditor());
        QCOMPARE(shownEditor()->editor()->toPlainText(), QString("new words"));
        // The database lies on the disk that the local variable holds, so module and database are
        // closed before it goes out of scope. Null pointers leave cleanup() nothing to delete
        // twice.
        delete m_module;
        m_module = nullptr;
        delete m_fx->db;
        m_fx->db = nullptr;
    }

    // A refused comment comes back in the editor over the stored text, and its OK stores it
    // once the database takes it again: once, and the folder's copy shows it.
    void commentsRetry()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        store(id, Newer, "X.jpg", jpeg(Qt::red));
        // Lines end in CR LF here, which the checks at the end use to see what becomes of line
        // ends. The editor shows the part after the "Comments:" line.
        store(id, Newer, "X.txt", "Length\t3 mm\r\nComments:\r\nold words");
        m_module->openCase(id);
        m_module->selectImage(folder() + "X.txt");
        TXTFileInfo* editor = shownEditor();
        QVERIFY(editor);
        QCOMPARE(editor->editor()->toPlainText(), QString("old words"));
        // A comment on an existing file is stored as an update of its row, so that is the
        // statement to refuse.
        QVERIFY(m_fx->exec("CREATE TRIGGER refuse BEFORE UPDATE ON files BEGIN SELECT RAISE(ABORT, 'full'); END"));
        editor->editor()->setPlainText("new words");
        editor->okButton()->click();
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        // The same editor object is back on screen, still with the typed words, while the database
        // keeps the old text.
        QCOMPARE(shownEditor(), editor);
        QCOMPARE(editor->editor()->toPlainText(), QString("new words"));
        QCOMPARE(m_module->getTextData("X.txt"), QString("Length\t3 mm\r\nComments:\r\nold words"));

        QVERIFY(m_fx->exec("DROP TRIGGER refuse"));
        editor->okButton()->click();
        // Still one: the second OK succeeds and adds no box.
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        QVERIFY(!shownEditor());
        // The measured part keeps its CR LF, while the edited part is stored with a plain LF after
        // "Comments:".
        QCOMPARE(m_module->getTextData("X.txt"), QString("Length\t3 mm\r\nComments:\nnew words"));
        QCOMPARE(m_fx->db->getFileNames(id, Newer), (QStringList {"X.jpg", "X.txt"}));
        // The folder's copy has CR LF throughout: the lone LF is extended, and the CR LF already
        // there is not doubled.
        QCOMPARE(readAll(folder() + "X.txt"), QByteArray("Length\t3 mm\r\nComments:\r\nnew words"));
    }

    void storedCommentsInTheFolder_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("room") << false;
        QTest::newRow("full disk") << true;
    }
    // The main view reads a picture's results from the module's folder: a stored comment is
    // there at once, also when that disk is full.
    void storedCommentsInTheFolder()
    {
        QFETCH(bool, full);
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // Puts the module's folder alone on the small disk. The database stays where it was, so
        // the comment can still be stored when the disk is full.
        useFolder(disk.path() + "/Industry/");
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        store(id, Newer, "X.jpg", jpeg(Qt::red));
        store(id, Newer, "X.txt", "Comments:\nold");
        m_module->openCase(id);
        // Stored with LF, laid out with CR LF.
        QCOMPARE(readAll(disk.path() + "/Industry/X.txt"), QByteArray("Comments:\r\nold"));
        if (full)
            QVERIFY(disk.fill());
        m_module->selectImage(disk.path() + "/Industry/X.txt");
        QVERIFY(shownEditor());
        // The new text has to be longer than the old one: the file grows from 14 to 56 bytes,
        // which must work on a full disk too.
        shownEditor()->editor()->setPlainText("a longer comment than before,\nover two lines");
        shownEditor()->okButton()->click();
        QCOMPARE(m_fx->prompts.count("warning"), 0);
        QCOMPARE(readAll(disk.path() + "/Industry/X.txt"),
            QByteArray("Comments:\r\na longer comment than before,\r\nover two lines"));
        QTRY_COMPARE(texts(*window()->picFolder), (QStringList {"X.jpg", "X.txt"}));
    }

    // With the module's folder read-only, Delete takes the pair out of the case and out of the
    // list, and one box says why the folder keeps its copies; the next lay-out of the folder,
    // once it takes writes again, removes them.
    void deleteWithTheFolderReadOnly()
    {
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString moduleFolder = disk.path() + "/Industry/";
        useFolder(moduleFolder);
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        store(id, Newer, "X.jpg", jpeg(Qt::red));
        store(id, Newer, "X.txt", "Comments:\nx");
        store(id, Newer, "Y.jpg", jpeg(Qt::green));
        m_module->openCase(id);
        PicFolderModule* list = window()->picFolder;
        // The file stored last comes first, and a picture is followed by its text.
        QTRY_COMPARE(texts(*list), (QStringList {"Y.jpg", "X.jpg", "X.txt"}));
        // Done after the list is filled, since laying out the folder needs to write to it.
        QVERIFY(disk.makeReadOnly());

        list->setCurrentItem(list->findItems("X.jpg", Qt::MatchExactly).first());
        m_fx->prompts.answer(int(QMessageBox::Ok));
        // Delete on the picture takes its text file along: X.txt leaves the case as well.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(m_fx->db->getFileNames(id, Newer), QStringList {"Y.jpg"});
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        const QString told = m_fx->prompts.last("warning")->text;
        QVERIFY2(told.startsWith("\"X.jpg\" is deleted from the case, but its copy in the module's folder \""
                     + moduleFolder + "\" could not be removed. ")
                && told.contains("read-only"),
            qPrintable(told));
        QTRY_COMPARE(shownNames(*list), QStringList {"Y.jpg"});
        // Gives a late refresh of the list time to run. X.jpg is still on the disk, so a plain
        // reading of the folder would bring it back.
        QTest::qWait(300);
        QCOMPARE(shownNames(*list), QStringList {"Y.jpg"});
        QVERIFY(QFile::exists(moduleFolder + "X.jpg"));

        // Writable again: the next lay-out tries the folder afresh.
        QVERIFY(disk.makeWritable());
        // Leaving the inspection and coming back lays the folder out anew, and that clears away
        // the copies left behind.
        window()->examinationBox->setCurrentIndex(1);
        window()->examinationBox->setCurrentIndex(0);
        QTRY_COMPARE(texts(*list), QStringList {"Y.jpg"});
        QCOMPARE(shownNames(*list), QStringList {"Y.jpg"});
        QVERIFY(!QFile::exists(moduleFolder + "X.jpg"));
        // The successful clean-up adds no box to the one shown at the delete.
        QCOMPARE(m_fx->prompts.count("warning"), 1);
    }

    void deleteInspectionWithUnstoredNotes_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("kept by the database") << false;
    }
    // Notes the database refused do not add a box to Delete Inspection: they go with the
    // inspection, or stay in the field when the inspection stays (told when it is left).
    void deleteInspectionWithUnstoredNotes()
    {
        QFETCH(bool, deleted);
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        m_module->openCase(id);
        QVERIFY(m_fx->exec("CREATE TRIGGER refuse BEFORE INSERT ON report BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // In this row the database refuses the deletion too, so the inspection and its unsaved
        // notes have to stay.
        if (!deleted)
            QVERIFY(m_fx->exec("CREATE TRIGGER keep BEFORE DELETE ON examinations BEGIN SELECT RAISE(ABORT, 'full'); END"));
        QTest::keyClicks(window()->notesEdit, "typed");
        QTest::qWait(200);
        m_fx->prompts.answer(int(QMessageBox::Ok));
        window()->deleteExaminationAction->trigger();
        QCOMPARE(m_fx->prompts.count("dialog"), 1);
        // The refused notes add nothing to the count; the one warning in the second row is about
        // the failed deletion.
        QCOMPARE(m_fx->prompts.count("warning"), deleted ? 0 : 1);
        if (deleted) {
            QCOMPARE(m_fx->db->getExaminations(id), QStringList {Older});
            QCOMPARE(m_module->data()->getCurrentExamination(), Older);
            QCOMPARE(window()->notesEdit->toPlainText(), QString());
        } else {
            QVERIFY(m_fx->prompts.last("warning")->text.startsWith("The inspection could not be deleted."));
            QCOMPARE(m_module->data()->getCurrentExamination(), Newer);
            QCOMPARE(window()->notesEdit->toPlainText(), QString("typed"));
            // The notes are still waiting here. With the trigger gone, the flush in cleanup() can
            // store them instead of meeting the refusal again.
            QVERIFY(m_fx->exec("DROP TRIGGER refuse"));
        }
    }

    // Edit Case on the open case: header, report table and export folder follow at once,
    // on the inspection shown; an edit of another case changes nothing here.
    void editedCaseShowsAtOnce()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        const int other = m_fx->addCase("Valve", "V-1", {Newer});
        store(id, Older, "p.jpg", jpeg(Qt::red));
        m_module->openCase(id);
        // Shows the older inspection, so a reload that falls back to the newest one would be
        // noticed.
        window()->examinationBox->setCurrentIndex(1);
        // The edit goes straight to the database, and caseEdited() then tells the module which
        // case changed. Here it is not the open one, so the header must not move.
        QVERIFY(m_fx->db->updateCase(other, {"Valve 2", "V-2", "Company C", "Operator 3"}));
        m_module->caseEdited(other);
        QCOMPARE(window()->label1->text(), QString("Pump"));

        QVERIFY(m_fx->db->updateCase(id, {"Pump 2", "P-8", "Company B", "Operator 2"}));
        m_module->caseEdited(id);
        QCOMPARE(window()->label1->text(), QString("Pump 2"));
        QCOMPARE(window()->label2->text(), QString("P-8"));
        QCOMPARE(window()->label3->text(), QString("Company B"));
        QCOMPARE(window()->label4->text(), QString("Operator 2"));
        QCOMPARE(m_module->data()->getCurrentExamination(), Older);
        QCOMPARE(table()->values().mid(0, 4), (QStringList {"Pump 2", "P-8", "Company B", Older}));
        QCOMPARE(m_module->reportPage()->printedNameItem()->text(), QString("Operator 2"));
        QTemporaryDir target;
        // Answers are used in the order asked: first the target directory, then the box with the
        // number of files.
        m_fx->prompts.answer(target.path());
        m_fx->prompts.answer(int(QMessageBox::Ok));
        m_module->exportCaseTriggered();
        // The export makes a folder "name_ID" with one subfolder per inspection, and must use the
        // edited name and ID.
        QVERIFY(QFile::exists(target.filePath("Pump 2_P-8/" + Older + "/p.jpg")));
        QVERIFY(!QDir(target.filePath("Pump_P-7")).exists());
    }

    void exportCase()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        m_module->openCase(id);
        QTemporaryDir target;
        m_fx->prompts.answer(target.path());
        m_module->exportCaseTriggered();
        QCOMPARE(m_fx->prompts.last("information")->text, QString("There are no files to export"));
        QVERIFY(QDir(target.path()).isEmpty());

        store(id, Newer, "p.jpg", jpeg(Qt::red));
        // The row names a recording that does not exist. It counts among the files to write but
        // fails to copy, which makes the export a partial one.
        store(id, Newer, "gone.avi", m_fx->path("Videos/gone.avi").toUtf8());
        const int asked = m_fx->prompts.asked.size();
        m_module->exportCaseTriggered();   // the directory dialog cancelled
        // One more question than before: after a cancelled directory dialog nothing else is asked
        // and nothing is written.
        QCOMPARE(m_fx->prompts.asked.size(), asked + 1);
        QVERIFY(QDir(target.path()).isEmpty());

        m_fx->prompts.answer(target.path());
        m_fx->prompts.answer(int(QMessageBox::Ok));
        m_module->exportCaseTriggered();
        QCOMPARE(m_fx->prompts.last("information")->text,
            QString("Exporting an examination may take several minutes.\nNumber of Files to write: 2 files"));
        QVERIFY(QFile::exists(target.filePath("Pump_P-7/" + Newer + "/p.jpg")));
        // The export goes on after the call returns. last() gives null until a warning exists, so
        // it can be polled.
        QTRY_VERIFY(m_fx->prompts.last("warning"));
        QCOMPARE(m_fx->prompts.last("warning")->text,
            "The case was exported only in part to: " + target.filePath("Pump_P-7") + "\n1 file(s) written."
                + "\nRecordings that could not be copied: 1");
    }

    // A file that does not fit is named in the closing word, with the cause.
    void exportToAFullDisk()
    {
        TmpfsMount disk(2 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        m_module->openCase(id);
        store(id, Newer, "big.jpg", QByteArray(600 * 1024, 'b'));
        store(id, Newer, "small.jpg", jpeg(Qt::red));
        // Leaves about 300 KiB free: big.jpg with its 600 KiB cannot fit, the small picture can.
        QVERIFY(disk.fill(300 * 1024));
        m_fx->prompts.answer(disk.path());
        m_fx->prompts.answer(int(QMessageBox::Ok));
        m_module->exportCaseTriggered();
        QTRY_VERIFY(m_fx->prompts.last("warning"));
        const QString inspection = disk.path() + "/Pump_P-7/" + Newer + "/";
        // One file that fails does not end the export; the other is still written and counted.
        QVERIFY(QFile::exists(inspection + "small.jpg"));
        QCOMPARE(m_fx->prompts.last("warning")->text,
            "The case was exported only in part to: " + disk.path()
                + "/Pump_P-7\n1 file(s) written.\n1 file(s) could not be written.\n\""
                + inspection + "big.jpg\" could not be written. The disk that holds it is full.");
    }

    // Another case opened while the module's folder is read-only or full: nothing of the
    // case before is listed, and one box says why, though the box refills twice.
    void caseChangeWithAFolderThatTakesNoWrites_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only") << true;
        QTest::newRow("full") << false;
    }
    void caseChangeWithAFolderThatTakesNoWrites()
    {
        QFETCH(bool, readOnly);
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        delete m_module;
        QVERIFY(QDir(disk.path()).mkdir("inspections"));
        m_module = new IndustryModuleIndustry(nullptr, m_fx->db, disk.path() + "/inspections/");
        const int pump = m_fx->addCase("Pump", "P-7", {Newer});
        const int valve = m_fx->addCase("Valve", "V-2", {Older});
        store(pump, Newer, "pump.jpg", jpeg(Qt::red));
        // The padding makes the file too large for a disk that has just been filled, and bytes
        // after the end of a JPEG do not spoil the picture.
        store(valve, Older, "valve.jpg", jpeg(Qt::blue) + QByteArray(64 * 1024, 'v'));
        m_module->openCase(pump);
        QTRY_COMPARE(texts(*window()->picFolder), QStringList{"pump.jpg"});
        QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());
        // The first case's picture may still lie in the folder, which cannot be cleared on a
        // read-only disk. It must not be listed under the second case.
        m_module->openCase(valve);
        QCOMPARE(window()->picFolder->count(), 0);
        QTRY_COMPARE(m_fx->prompts.count("warning"), 1);
        QVERIFY2(m_fx->prompts.last("warning")->text.startsWith("The pictures of the open case are not listed."),
            qPrintable(m_fx->prompts.last("warning")->text));
        // Time for the second refill to raise another box, if it were going to.
        QTest::qWait(50);
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        QCOMPARE(window()->picFolder->count(), 0);
    }
};

// Supplies the program's main(). The .moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp file; without it the meta-object code would be missing at link time.
CORVANE_TEST_MAIN(TestIndustryModule)
#include "tst_industrymodule.moc"
