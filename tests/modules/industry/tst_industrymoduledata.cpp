/*
 * Runs the data layer of an industry case against a fixture database, a Videos folder and a
 * temporary working folder, all made anew before a test or data row. Tests on a case add it
 * through the fixture, open it by its id, plant rows in it and then check the module's own calls.
 * Pictures, results and sounds are rows holding their bytes, while a recording is a file in Videos
 * whose row holds a path, so results are read back from the database, the disk or both. openCase
 * has to come before rows are planted, because the open case decides where they go.
 */
#include "app/folders/FileNameCodec.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/industry/data/IndustryModuleData.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "tests/modules/industry/support/IndustryFixture.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>

namespace {
// Both dates have the day-month-year hour.minute form in which the database names an inspection,
// so they serve as keys as well as expected texts.
const QString Newer = "02-03-2026 10.15";
const QString Older = "01-03-2026 09.00";

// Hidden files are listed too, so a stray dot file left in a folder makes the comparison fail.
QStringList folderFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
}

class TestIndustryModuleData : public QObject
{
    Q_OBJECT
    IndustryFixture* m_fx = nullptr;
    QTemporaryDir* m_temp = nullptr;
    IndustryModuleData* m_data = nullptr;

    // Without a name this gives the Videos folder itself, with a slash at the end.
    QString videos(const QString& name = QString()) const { return m_fx->path("Videos/" + name); }
    // Writes straight to the database instead of through writeFile, so a test can plant names and
    // paths under a date of its choice, the current inspection or another. A failed QVERIFY in
    // here returns from this helper alone; the calling test runs on.
    void store(const QString& name, const QByteArray& data, const QString& date)
    {
        QVERIFY(m_fx->db->writeFileToDatabase(m_data->getCaseId(), {name}, data, date));
    }

private slots:
    void initTestCase()
    {
        // As the program: a folder named in another encoding is reached by its bytes.
        FileNameCodec::install();
        // The fixture opens its database in init, so the driver has to be registered before the
        // first test.
        registerSqlCipherDriver();
    }
    void init()
    {
        m_fx = new IndustryFixture;
        m_temp = new QTemporaryDir;
        QVERIFY(QDir().mkpath(videos()));
        // QTemporaryDir gives its path without a final slash; the module gets it with one.
        m_data = new IndustryModuleData(m_fx->db, m_temp->path() + "/");
    }
    void cleanup()
    {
        // The module goes first, as it was given the fixture's database and the temporary folder's
        // path.
        delete m_data;
        delete m_temp;
        delete m_fx;
    }

    void openCaseAndInspections()
    {
        // The dates go in oldest first and come out newest first, and the newest becomes the
        // current inspection.
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        m_fx->addCase("Empty", "E-1", {});
        m_data->openCase(id);
        QCOMPARE(m_data->getCaseName(), QString("Pump"));
        QCOMPARE(m_data->getCurrentIdNumber(), QString("P-7"));
        QCOMPARE(m_data->getCompanyName(), QString("Company A"));
        QCOMPARE(m_data->getOperatorName(), QString("Operator 1"));
        QCOMPARE(m_data->getExaminations(), (QStringList {Newer, Older}));
        QCOMPARE(m_data->getCurrentExamination(), Newer);
        QCOMPARE(m_data->getName(), QString("Industry"));

        // The clock stands on the very minute of Newer. Dates tell inspections of a case apart, so
        // the new one takes the next free minute, 10.16 instead of 10.15.
        m_fx->db->setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 15)); });
        QVERIFY(m_data->newExamination());
        QCOMPARE(m_data->getCurrentExamination(), QString("02-03-2026 10.16"));
        QCOMPARE(m_data->getExaminations().size(), 3);

        QVERIFY(m_data->saveNotes("first notes"));
        QCOMPARE(m_data->getNotes(), QString("first notes"));
        // The inspection made at 10.16 is still the current one, so it is the one removed and the
        // two from the fixture remain.
        QVERIFY(m_data->deleteCurrentExamination());
        QCOMPARE(m_fx->db->getExaminations(id), (QStringList {Newer, Older}));

        // The literal 2 relies on ids counting up from 1 in the order the cases were added, which
        // makes this the case without inspections.
        m_data->openCase(2);
        QCOMPARE(m_data->getCurrentExamination(), QString());
        QVERIFY(!m_data->saveNotes("nowhere"));
        QSqlQuery q(m_fx->connection());
        // Refusing the notes is not enough: no report row with an empty date may be left behind
        // either.
        QVERIFY(q.exec("SELECT count(*) FROM report WHERE examinationDate = ''") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void deleteFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("left");

        // Kept in the order QStringList::sort gives, capitals before small letters, because the
        // test sorts the names it reads before comparing the lists.
        const QStringList all = {"D.JPG", "D.txt", "a.jpg", "a.txt", "b.wav", "c.avi", "etc.avi", "link.avi", "up.avi"};
        auto without = [&all](const QStringList& gone) {
            QStringList rest = all;
            for (const QString& name : gone)
                rest.removeAll(name);
            return rest;
        };
        QTest::newRow("recording") << "c.avi" << 3 << without({"c.avi"});
        QTest::newRow("sound note") << "b.wav" << 4 << without({"b.wav"});
        // Deleting a picture takes its results file along, also with an upper-case suffix: nine
        // names lose D.JPG and D.txt and seven are left. The other way round does not hold, as the
        // row for a.txt alone leaves a.jpg in place.
        QTest::newRow("picture in capitals") << "D.JPG" << 5 << without({"D.JPG", "D.txt"});
        QTest::newRow("results file alone") << "a.txt" << 4 << without({"a.txt"});
        // In this row and the next two the recording's row points outside Videos. The row itself
        // is deleted, but the file it leads to has to stay.
        QTest::newRow("recording row naming /etc/hostname") << "etc.avi" << 3 << without({"etc.avi"});
        QTest::newRow("recording row with a relative path") << "up.avi" << 3 << without({"up.avi"});
        QTest::newRow("recording linked outside") << "link.avi" << 3 << without({"link.avi"});
    }
    void deleteFile()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(QStringList, left);
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        m_data->openCase(id);
        writeFile(videos("c.avi"), "video");
        QTemporaryDir outside;
        writeFile(outside.filePath("x.avi"), "not ours");
        QVERIFY(QFile::link(outside.filePath("x.avi"), videos("link.avi")));
        // Checked beforehand, so that a failure of the same check at the end points to the
        // deletion and not to a machine that lacks the file.
        QVERIFY(QFileInfo::exists("/etc/hostname"));
        // These files carry their own name as contents; the rows for the .avi names below carry a
        // path instead.
        for (const QString& file : {"a.jpg", "a.txt", "b.wav", "D.JPG", "D.txt"})
            store(file, file.toUtf8(), Newer);
        store("c.avi", videos("c.avi").toUtf8(), Newer);
        store("etc.avi", "/etc/hostname", Newer);
        store("up.avi", "../x.avi", Newer);
        store("link.avi", videos("link.avi").toUtf8(), Newer);

        QCOMPARE(m_data->deleteFile(name), result);
        QStringList names = m_fx->db->getFileNames(id, Newer);
        names.sort();
        QCOMPARE(names, left);
        // The recording on disk disappears in the one data row that deletes c.avi and survives in
        // the other six.
        QCOMPARE(QFile::exists(videos("c.avi")), name != "c.avi");
        QCOMPARE(readAll(outside.filePath("x.avi")), QByteArray("not ours"));
        QVERIFY(QFileInfo::exists("/etc/hostname"));
    }

    // Save Image over a stored name replaces the picture and its results in one step; a full
    // database keeps the old ones, a name stored again without replacing is refused, and a
    // deletion the database refuses deletes nothing.
    void replacingAndRefusals()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Newer});
        m_data->openCase(id);
        store("p.jpg", "old picture", Newer);
        store("p.txt", "old results", Newer);
        // At 2 MiB the picture cannot fit into free space of the existing pages; with pages of
        // 4096 bytes, for example, it needs about 512 of them.
        const QByteArray picture(2 * 1024 * 1024, 'n');
        QSqlQuery pages(m_fx->connection());
        QVERIFY(pages.exec("PRAGMA page_count") && pages.next());
        // Capping the database at its present page count makes the next write that needs a new
        // page fail as on a full disk. SQLite keeps this limit per connection, so it has to be set
        // on the one the module writes through.
        QVERIFY(m_fx->exec("PRAGMA max_page_count = " + pages.value(0).toString()));
        QCOMPARE(m_data->writeFiles({"p.jpg", "p.txt"}, {picture, "new results"}, true),
            int(ModuleDataBase::WriteFailed));
        // The replacement had to remove the old rows and write the new ones as a unit; both old
        // contents are still there after the failure.
        QCOMPARE(m_data->getFileWithName("p.jpg"), QByteArray("old picture"));
        QCOMPARE(m_data->getFileWithName("p.txt"), QByteArray("old results"));

        // Lifts the cap again, so the same call with the same data now goes through.
        QVERIFY(m_fx->exec("PRAGMA max_page_count = 1073741823"));
        QCOMPARE(m_data->writeFiles({"p.jpg", "p.txt"}, {picture, "new results"}, true), 3);
        QCOMPARE(m_fx->db->getFileNames(id, Newer), (QStringList {"p.jpg", "p.txt"}));
        QCOMPARE(m_data->getFileWithName("p.jpg"), picture);
        QVERIFY(m_data->storedName("p.txt").here);
        // With false as last argument stored names are not replaced. Both names are taken, and the
        // message starts with the first of them.
        QCOMPARE(m_data->writeFiles({"p.jpg", "p.txt"}, {"again", "again"}, false), int(ModuleDataBase::WriteFailed));
        QVERIFY(m_data->writeFailureText().startsWith("\"p.jpg\" is stored already in this examination.\n"));
        QCOMPARE(m_fx->db->getFileNames(id, Newer), (QStringList {"p.jpg", "p.txt"}));

        // A temporary trigger belongs to the connection that made it and ends with it. ABORT
        // undoes the DELETE statement it interrupts, so deleteFile reports 0 and neither the
        // picture nor its results are lost.
        QVERIFY(m_fx->exec("CREATE TEMP TRIGGER refuse BEFORE DELETE ON files BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QCOMPARE(m_data->deleteFile("p.jpg"), 0);
        QCOMPARE(m_fx->db->getFileNames(id, Newer), (QStringList {"p.jpg", "p.txt"}));
    }

    void recordingPathRule_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("inside, UTF-8") << QByteArray("Videos/Prüfung.avi") << true;
        // The literal is split because a hex escape takes in all hex digits that follow: unsplit,
        // the f of "fung" would become part of the escape.
        QTest::newRow("inside, Latin-1") << QByteArray("Videos/Pr\xfc" "fung.avi") << true;
        QTest::newRow("a name in another encoding") << QByteArray("Videos/K\xe4se.avi") << true;
        QTest::newRow("upper-case suffix") << QByteArray("Videos/V.AVI") << true;
        QTest::newRow("other suffix") << QByteArray("Videos/v.avi.txt") << false;
        QTest::newRow("folder named .avi") << QByteArray("Videos/dir.avi") << false;
        // outside.avi exists and has the right suffix, so its place outside Videos is the one
        // reason to refuse it.
        QTest::newRow("dot-dot out of Videos") << QByteArray("Videos/../outside.avi") << false;
        QTest::newRow("missing") << QByteArray("Videos/gone.avi") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void recordingPathRule()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, accepted);
        writeFile(videos("Prüfung.avi"));
        writeFile(videos("V.AVI"));
        // Made from raw bytes that are not valid UTF-8; the codec installed in initTestCase lets
        // such a name go through QString and back.
        writeFile(videos(QFile::decodeName("K\xe4se.avi")));
        writeFile(videos("v.avi.txt"));
        writeFile(m_fx->path("outside.avi"));
        QVERIFY(QDir().mkpath(videos("dir.avi")));
        const QString folder = m_fx->folder.path() + "/";
        // An empty path stays empty; with the folder put in front it would test the folder's path
        // instead.
        const QByteArray absolute = stored.isEmpty() ? stored : folder.toUtf8() + stored;
        const QByteArray latin1 = stored.isEmpty() ? stored : folder.toLatin1() + stored;
        const QByteArray bytes = QFile::encodeName(folder) + stored;
        // The folder part has to be in the same encoding as the stored name. Byte FC picks the
        // Latin-1 path and E4 the path in file name bytes; the UTF-8 form of the same ü is C3 BC,
        // holds neither, and falls through to the UTF-8 path.
        const QString found = IndustryModuleData::recordingOnDisk(
            stored.contains('\xfc') ? latin1 : stored.contains('\xe4') ? bytes : absolute, folder);
        QCOMPARE(!found.isEmpty(), accepted);
        // The result is compared with the canonical folder, as links in the temporary path may be
        // resolved. The final slash keeps a neighbour whose name merely begins with Videos from
        // matching.
        if (accepted)
            QVERIFY(found.startsWith(QFileInfo(videos()).canonicalFilePath() + "/"));
    }

    void filesOfTheInspection()
    {
        const int id = m_fx->addCase("Pump", "P-7", {Older, Newer});
        m_data->openCase(id);
        store("a.jpg", "jpeg", Newer);
        store("a.txt", "line 1\nline 2\r\nline 3", Newer);
        // Neither this name nor the one with a path in it may reach the working folder, although
        // both are rows of the inspection.
        store("report.txt", "never", Newer);
        store("../escape.jpg", "never", Newer);
        store("old.jpg", "other inspection", Older);
        // A leftover from before; getFiles has to clear it away, or it would pass for a file of
        // this inspection.
        writeFile(m_temp->filePath("stale.jpg"));

        QCOMPARE(m_data->writeFile("b.wav", "wave"), 3);
        QVERIFY(m_data->getFiles());
        QCOMPARE(folderFiles(m_temp->path()), (QStringList {"a.jpg", "a.txt", "b.wav"}));
        // Bare line feeds become CR LF, while the one that already had its CR is not given a
        // second.
        QCOMPARE(readAll(m_temp->filePath("a.txt")), QByteArray("line 1\r\nline 2\r\nline 3"));
        QVERIFY(!QFile::exists(m_temp->filePath("../escape.jpg")));

        m_data->openExamination(Older);
        QVERIFY(m_data->getFiles());
        QCOMPARE(folderFiles(m_temp->path()), QStringList {"old.jpg"});
        QCOMPARE(m_data->getFileWithName("old.jpg"), QByteArray("other inspection"));
        QVERIFY(m_data->changeFileWithData("old.jpg", "changed"));
        QCOMPARE(m_data->getFileWithName("old.jpg"), QByteArray("changed"));

        // With the table renamed the insert has nowhere to go, which brings about a database error
        // without closing the connection.
        QVERIFY(m_fx->exec("ALTER TABLE files RENAME TO gone"));
        QCOMPARE(m_data->writeFile("c.jpg", "x"), int(ModuleDataBase::WriteFailed));
    }

    void exportCase()
    {
        // The slash and the dots are there to be cleaned. Name and ID are joined first, giving
        // "Pump/7_..", so the dots are no longer leading and stay; the ID cleaned by itself would
        // be "_".
        const int id = m_fx->addCase("Pump/7", "..", {Older, Newer});
        m_data->openCase(id);
        writeFile(videos("V1.avi"), QByteArray(300000, 'v'));
        for (const QString& date : {Older, Newer}) {
            store("p.jpg", "jpeg " + date.toUtf8(), date);
            store("p.txt", "12 µm\nComments:", date);
            store("s.wav", "wave", date);
            QVERIFY(m_fx->db->saveFile(id, date, QString("Prüfung 検査\nline 2 " + date).toUtf8()));
        }
        store("V1.avi", videos("V1.avi").toUtf8(), Newer);
        // Two inspections with three files each make 6, and the recording makes 7. Notes are not
        // counted.
        QCOMPARE(m_data->amountOfFilesToExport(), 7);

        QTemporaryDir target;
        // The recording is copied after exportCaseToDir has returned, so the spy has to listen
        // before the call. The signal's argument is 0 when the recording arrived and 1 below,
        // where it is gone.
        QSignalSpy copies(m_data, &IndustryModuleData::exportCopiesFinished);
        const QString caseFolder = m_data->exportCaseToDir(target.path());
        QCOMPARE(caseFolder, target.filePath("Pump_7_.."));
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"Pump_7_.."});
        QCOMPARE(QDir(caseFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList {Older, Newer}));
        const QString newer = caseFolder + "/" + Newer + "/";
        QCOMPARE(readAll(newer + "notes.txt"), QString("Prüfung 検査\r\nline 2 " + Newer).toUtf8());
        QCOMPARE(readAll(newer + "p.txt"), QString("12 µm\r\nComments:").toUtf8());
        QCOMPARE(readAll(newer + "p.jpg"), "jpeg " + Newer.toUtf8());
        QCOMPARE(folderFiles(caseFolder + "/" + Older), (QStringList {"notes.txt", "p.jpg", "p.txt", "s.wav"}));
        QVERIFY(copies.wait(10000));
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.first().first().toInt(), 0);
        QCOMPARE(readAll(newer + "V1.avi"), QByteArray(300000, 'v'));

        // Again, over shorter notes and with the recording gone.
        QVERIFY(m_fx->db->saveFile(id, Newer, "short"));
        QVERIFY(QFile::remove(videos("V1.avi")));
        copies.clear();
        // The second export goes into the same folder. The notes must read "short" and nothing
        // more, so the longer old text has to be cut off and not just written over at its start.
        QCOMPARE(m_data->exportCaseToDir(target.path()), caseFolder);
        QCOMPARE(readAll(newer + "notes.txt"), QByteArray("short"));
        QVERIFY(copies.wait(10000));
        QCOMPARE(copies.first().first().toInt(), 1);
    }

    void safeFolderNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Pump_P-7" << "Pump_P-7";
        QTest::newRow("separators and drive") << "a/b\\c:d" << "a_b_c_d";
        QTest::newRow("control characters") << QString("a\tb\nc") << "a_b_c";
        // Leading dots are dropped and the slash becomes an underscore, so "../x" turns into "_x".
        QTest::newRow("leading dots") << "../x" << "_x";
        // Nothing is left once the dots are dropped, and an underscore stands in so that the name
        // is never empty.
        QTest::newRow("dots only") << ".." << "_";
        QTest::newRow("empty") << "" << "_";
        // Dots inside a name are kept, so the folder of an inspection bears exactly its date.
        QTest::newRow("date") << Newer << Newer;
    }
    void safeFolderNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(IndustryModuleData::safeFolderName(text), name);
    }
};

CORVANE_TEST_MAIN(TestIndustryModuleData)
#include "tst_industrymoduledata.moc"
