/*
 * Checks the data object of the dermatoscopy module against a working database: where a stored
 * file lands, how follow-ups pass to a new examination, what a signed examination refuses and what
 * is handed on for display and export. Before each test function or data row, init() builds a
 * fresh fixture and a data object on its database, and openWith() then adds a case and opens its
 * current examination. Steps mostly go through the data object and results are often read back
 * from the database itself, so that state kept in memory cannot hide a missing or extra row.
 */
#include "modules/dermatoscopy/data/DermoModuleData.h"

#include "framework/database/PatientDatabase.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "tests/modules/dermatoscopy/support/DermoFixture.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString First = QStringLiteral("01-02-2024 10.00");
const QString Second = QStringLiteral("01-03-2024 10.00");

// The data object with its current view and point set directly, as the body tab does.
class Data : public DermoModuleData
{
public:
    using DermoModuleData::DermoModuleData;
    // Writes the inherited members straight away, with no lookup of the view or point, so a test
    // can stand on a view that has no row and at a point where there is no mole yet.
    void at(int view, int x, int y)
    {
        currentViewId = view;
        currentX = x;
        currentY = y;
    }
};
}

// Holds one fixture and one data object per test; caseId stays 0 until openWith() has run, so
// helpers that use it must come after that call.
class TestDermoModuleData : public QObject
{
    Q_OBJECT
    DermoFixture* f = nullptr;
    // Borrowed from the fixture, which keeps ownership; cleanup() must not delete it.
    DermoDatabase* db = nullptr;
    Data* data = nullptr;
    int caseId = 0;

    // openCase() has to come first, because it settles which examination is current, and that name
    // is what openExamination() is then given. With First and Second the later one, Second, is
    // opened.
    void openWith(const QStringList& examinations)
    {
        caseId = f->addCase(examinations);
        data->openCase(caseId);
        data->openExamination(data->getCurrentExamination());
    }
    // Gives one string per row with its columns joined by '|', for example "3|10|10|4" for view,
    // x, y and flag. A statement that fails gives an empty list, just as a query without rows
    // does, so compare with a list that has entries where the difference matters.
    QStringList rows(const QString& sql)
    {
        QStringList result;
        QSqlQuery q(f->connection());
        if (q.exec(sql)) {
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i)
                    values << q.value(i).toString();
                result << values.join('|');
            }
        }
        return result;
    }
    // Writes through the database, past the data object and its checks. A failing QVERIFY returns
    // from this helper alone: the test is marked as failed, but the caller runs on to its next
    // line.
    void flag(const QString& exam, int view, QPoint p, int value)
    {
        QVERIFY(db->writeFlags(caseId, exam, view, p.x(), p.y(), value));
    }

private slots:
    void init()
    {
        // The fixture comes first, since the data object is built on its database and its
        // temporary folder.
        f = new DermoFixture;
        db = f->database;
        data = new Data(db, f->tempFolder());
    }
    void cleanup()
    {
        // Reverse order of init(): the data object points into the fixture and must be gone before
        // it.
        delete data;
        delete f;
    }

    void openCaseAndExamination()
    {
        openWith({First, Second});
        QCOMPARE(data->getFirstName(), QStringLiteral("Anna"));
        QCOMPARE(data->getLastName(), QStringLiteral("Berg"));
        QCOMPARE(data->getCurrentIdNumber(), QStringLiteral("512"));
        QCOMPARE(data->getBirthDate(), QStringLiteral("7-03-1984"));
        // The examinations were given oldest first and come back newest first; the first entry is
        // also the current one.
        QCOMPARE(data->getExaminations(), (QStringList{Second, First}));
        QCOMPARE(data->getCurrentExamination(), Second);
        QCOMPARE(data->getGender(), 0);
        QCOMPARE(data->getName(), QStringLiteral("Capillaroscopy Perlan"));
        // Finger R5 of the hand map is current.
        QCOMPARE(data->currentView(), 1000);
        QCOMPARE(data->currentPoint(), QPoint(15, 150));
        QCOMPARE(db->moleTolerance, 1);
        QVERIFY(!data->isSigned());
        // Eight empty notes and two states. The second state is the one that signs: {false, true}
        // makes an examination signed, while {true, false} further down leaves it open.
        QVERIFY(db->writeNotes(caseId, First, QVector<QString>(8).toList(), {false, true}));
        data->openExamination(First);
        QVERIFY(data->isSigned());
    }

    void writeFile_data()
    {
        QTest::addColumn<int>("existing");   // flag of a mole at (100, 100); -1 none
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<int>("flagAfter");
        // In these rows the picture is placed at (103, 97), 3 off the mole on both axes and so
        // within the tolerance of 4. The file takes the mole's own point (100, 100), not the
        // clicked one. Storing resets flag 2 to 0 and leaves 0, 1 and 4 as they are.
        QTest::newRow("mole flag 0") << 0 << QPoint(103, 97) << QPoint(100, 100) << 0;
        QTest::newRow("mole flag 1 stays") << 1 << QPoint(103, 97) << QPoint(100, 100) << 1;
        QTest::newRow("mole flag 2 becomes 0") << 2 << QPoint(103, 97) << QPoint(100, 100) << 0;
        QTest::newRow("mole flag 4 stays") << 4 << QPoint(103, 97) << QPoint(100, 100) << 4;
        QTest::newRow("no mole") << -1 << QPoint(103, 97) << QPoint(103, 97) << 0;
        // The window is a square with its border included: (104, 96) is 4 off on both axes and
        // still counts, although the straight distance is about 5.7. In the next row x is 5 off,
        // which is enough for a mole of its own.
        QTest::newRow("on the window's corner") << 1 << QPoint(104, 96) << QPoint(100, 100) << 1;
        QTest::newRow("outside the window") << 1 << QPoint(105, 100) << QPoint(105, 100) << 0;
    }
    void writeFile()
    {
        QFETCH(int, existing);
        QFETCH(QPoint, at);
        QFETCH(QPoint, stored);
        QFETCH(int, flagAfter);
        openWith({First});
        // With -1 no flag row is written, so the picture has to create the mole itself.
        if (existing >= 0)
            flag(First, 3, QPoint(100, 100), existing);
        data->at(3, at.x(), at.y());
        // Set after openWith(), because a case just opened works with a tolerance of 1, as the
        // first test checks; with 1 the point (103, 97) would miss the mole.
        db->moleTolerance = 4;
        QCOMPARE(data->writeFile("m.jpg", "picture"), 3);
        QCOMPARE(db->getFileXY(caseId, First, 3, "m.jpg"), QPointF(stored));
        QCOMPARE(db->getFlag(caseId, First, 3, stored.x(), stored.y()).value(0), flagAfter);
        // The number counts moles, not files. One file is stored in every row, yet "outside the
        // window" expects 2: the existing mole at (100, 100) and the new one at (105, 100).
        QCOMPARE(db->getFileNumbers(caseId, First, 3), existing >= 0 && stored != QPoint(100, 100) ? 2 : 1);
    }

    void signedExaminationStoresNothing()
    {
        openWith({First});
        QVERIFY(db->writeNotes(caseId, First, QVector<QString>(8).toList(), {false, true}));
        data->openExamination(First);
        data->at(3, 10, 10);
        QList<int> results;
        // The answers to a refused write alternate between 0 and 2, so the data object keeps
        // something from one call to the next; four calls show the pattern twice.
        for (int i = 0; i < 4; ++i)
            results << data->writeFile("s.jpg", "picture");
        QCOMPARE(results, (QList<int>{0, 2, 0, 2}));
        QCOMPARE(f->number("SELECT count(*) FROM files"), 0);
        QCOMPARE(f->number("SELECT count(*) FROM flags"), 0);
    }

    // A picture, its results and the mole are stored together or not at all.
    void fileNotStoredGetsNoMole_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no files table") << "ALTER TABLE files RENAME TO filesAway";
        // This trigger lets the picture in and stops the text. RAISE(ABORT) undoes the failing
        // statement alone and leaves an open transaction standing, so the picture row disappears
        // only if the code under test rolls back the whole step. The next row does the same one
        // stage later, when both files are in and the mole is not.
        QTest::newRow("the results refused")
            << "CREATE TEMP TRIGGER refuse BEFORE INSERT ON files WHEN NEW.filename LIKE '%.txt' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("the mole refused")
            << "CREATE TEMP TRIGGER refuse BEFORE INSERT ON flags BEGIN SELECT RAISE(ABORT, 'refused'); END";
    }
    void fileNotStoredGetsNoMole()
    {
        QFETCH(QString, refusal);
        openWith({First});
        f->exec(refusal);
        data->at(3, 10, 10);
        QCOMPARE(data->writeFiles({"m.jpg", "m.txt"}, {"picture", "results"}, false), int(ModuleDataBase::WriteFailed));
        QCOMPARE(f->number("SELECT count(*) FROM flags"), 0);
        // In the first case the table has been renamed, so there is no "files" left to count.
        if (!refusal.startsWith("ALTER"))
            QCOMPARE(f->number("SELECT count(*) FROM files"), 0);
    }

    void fingersOnTheHandMap()
    {
        openWith({First});
        // 1000 here is the answer for "no flag" on each of the ten fingers. The same number is
        // also the view id of the hand map, so the two uses must not be mixed up.
        QCOMPARE(data->getExaminationFlags(), QVector<int>(10, 1000).toList());
        data->setCurrentFinger("L3");
        QCOMPARE(data->writeFile("l3.jpg", "picture"), 3);
        // The menu finger is separate from the current finger: the flag goes to R2 although the
        // picture before was stored for L3.
        data->setMenuFinger("R2");
        QVERIFY(data->setMenuFingerFlag(1));
        // L1, R1, L2, R2, L3, R3, L4, R4, L5, R5
        QCOMPARE(data->getExaminationFlags(), (QList<int>{1000, 1000, 1000, 1, 0, 1000, 1000, 1000, 1000, 1000}));
        QCOMPARE(data->getFlagForExamAndFinger(First, "L3"), 0);
        QCOMPARE(data->getFingerFiles(First, "L3"), QStringList{"l3.jpg"});
        QCOMPARE(data->getFileData("l3.jpg"), QByteArray("picture"));
        QCOMPARE(data->getMenuFingerFlag(), 1);
        QVERIFY(data->deleteMenuFingerFlag());
        // Deleting removes the flag altogether, so the answer is 1000 again and not 0, which would
        // mean a finger with a picture and no mark.
        QCOMPARE(data->getMenuFingerFlag(), 1000);
        // Thumbs are not on the map: no flag, no files.
        QCOMPARE(data->getFlagForExamAndFinger(First, "L1"), 1000);
        QVERIFY(data->getFingerFiles(First, "R1").isEmpty());
    }

    void sharedTolerance()
    {
        openWith({First});
        data->setCurrentFinger("R5");
        QCOMPARE(data->writeFile("r5.jpg", "picture"), 3);
        data->setCurrentFinger("R4");
        // The body tab sets its circle size meanwhile.
        db->moleTolerance = 30;
        // R5 lies at (15, 150) and R4 at (40, 180), 25 and 30 apart. With the tolerance of 30 left
        // by the other tab, R5 would fall inside R4's window and the picture could land on the
        // wrong finger, so finger calls must not rely on the value they find.
        QCOMPARE(data->writeFile("r4.jpg", "picture"), 3);
        QCOMPARE(db->getFileXY(caseId, First, 1000, "r4.jpg"), QPointF(MapScene::fingerToPoint("R4")));
        // Set once more so that the lookups start from the wide value too, whatever the write left
        // behind.
        db->moleTolerance = 30;
        QCOMPARE(data->getFingerFiles(First, "R4"), QStringList{"r4.jpg"});
        QCOMPARE(data->getFlagForExamAndFinger(First, "R4"), 0);
        QCOMPARE(data->getFlagForExamAndFinger(First, "R5"), 0);
    }

    void newExaminationCarriesFollowUps()
    {
        openWith({First});
        data->setCurrentFinger("R2");
        // Storing gives R2 a picture and flag 0 before it is marked 4. L3 and L2 get flags without
        // a picture, and that difference decides what stays in the old examination.
        QCOMPARE(data->writeFile("r2.jpg", "picture"), 3);
        QVERIFY(data->writeFingerFlag(First, "R2", 4));
        QVERIFY(data->writeFingerFlag(First, "L3", 1));
        QVERIFY(data->writeFingerFlag(First, "L2", 4));
        db->moleTolerance = 4;
        flag(First, 0, QPoint(100, 100), 1);
        flag(First, 1, QPoint(100, 100), 4);
        QVERIFY(db->writeViewsToDatabase(caseId, First, 3, "photo 3"));
        flag(First, 3, QPoint(10, 10), 1);
        flag(First, 3, QPoint(300, 300), 1);
        QVERIFY(db->writeViewsToDatabase(caseId, First, 5, "photo 5"));
        flag(First, 5, QPoint(10, 10), 0);
        // Body rows of the old examination as they are now; unlike the finger flags they must come
        // through the step unchanged.
        const QStringList bodyBefore = rows("SELECT imageId, x, y, flag FROM flags WHERE imageId < 1000 ORDER BY id");

        // The name is made from the clock, day first and to the minute: 1 March 2024 at 10:00
        // gives "01-03-2024 10.00", which is Second.
        db->setClock([] { return QDateTime(QDate(2024, 3, 1), QTime(10, 0)); });
        QVERIFY(data->newExamination());
        QCOMPARE(data->getCurrentExamination(), Second);
        QCOMPARE(data->getExaminations(), (QStringList{Second, First}));
        // For fingers both 1 (L3) and 4 (R2, L2) are carried over, and they arrive as 4.
        for (const char* finger : {"L3", "R2", "L2"})
            QCOMPARE(data->getFlagForExamAndFinger(Second, finger), 4);
        // A finger that had a carried 4 is settled in the old examination: R2 has a picture and
        // becomes 1, L2 has none and loses its flag.
        QCOMPARE(data->getFlagForExamAndFinger(First, "R2"), 1);
        QCOMPARE(data->getFlagForExamAndFinger(First, "L2"), 1000);
        // On the body, flag 1 is carried and arrives as 4. The flag 4 on view 1 and the flag 0 on
        // view 5 stay behind, so three rows remain, in the order in which they were written.
        QCOMPARE(rows(QString("SELECT imageId, x, y, flag FROM flags WHERE examinationDate = '%1' AND imageId < 1000 "
                              "ORDER BY id")
                          .arg(Second)),
            (QStringList{"0|100|100|4", "3|10|10|4", "3|300|300|4"}));
        // View 3 comes along with its photo because its moles are followed up; view 5 has none to
        // follow up and is not copied.
        QCOMPARE(db->getViewIds(caseId, Second), QList<int>{3});
        QCOMPARE(db->getView(caseId, Second, 3), QByteArray("photo 3"));
        QCOMPARE(rows("SELECT imageId, x, y, flag FROM flags WHERE imageId < 1000 AND examinationDate = '" + First
                 + "' ORDER BY id"),
            bodyBefore);

        // Another one in the same minute gets a name of its own.
        QVERIFY(data->newExamination());
        QCOMPARE(data->getExaminations().size(), 3);
        QVERIFY(data->getCurrentExamination() != Second);
        QCOMPARE(data->getExaminations().first(), data->getCurrentExamination());
    }

    void failedNewExaminationChangesNothing_data()
    {
        // SQL that breaks one stage of the step, and SQL that repairs the tables so that the
        // checks afterwards can read them.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("undo");
        QTest::newRow("examination") << "ALTER TABLE examinations RENAME TO examinationsAway"
                                     << "ALTER TABLE examinationsAway RENAME TO examinations";
        // The examination and the finger flags are written, then the followed-up view is not.
        QTest::newRow("carried view") << "CREATE TRIGGER refuse BEFORE INSERT ON views BEGIN SELECT RAISE(ABORT, 'full'); END"
                                      << "DROP TRIGGER refuse";
    }

    void failedNewExaminationChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, undo);
        openWith({First});
        QVERIFY(data->writeFingerFlag(First, "L3", 1));
        QVERIFY(db->writeViewsToDatabase(caseId, First, 3, "photo 3"));
        flag(First, 3, QPoint(10, 10), 1);
        const QString flags = "SELECT examinationDate, imageId, x, y, flag FROM flags ORDER BY id";
        const QStringList before = rows(flags);
        f->exec(fault);
        QVERIFY(!data->newExamination());
        f->exec(undo);
        QCOMPARE(data->getCurrentExamination(), First);
        // The list held in memory and the rows in the database are checked apart, since rolling
        // back a transaction does not restore the former.
        QCOMPARE(data->getExaminations(), QStringList{First});
        QCOMPARE(db->getPatientCases(caseId), QStringList{First});
        QCOMPARE(rows(flags), before);
        QCOMPARE(db->getViewIds(caseId, First), QList<int>{3});
    }

    void signedGuardsAndDeletion()
    {
        openWith({First, Second, "01-04-2024 10.00"});
        const QString newest = data->getCurrentExamination();
        QVERIFY(db->writeSummary(caseId, newest, "form"));
        data->setMenuFinger("L3");
        QVERIFY(data->setMenuFingerFlag(1));
        QStringList notes = QVector<QString>(8, "n").toList();
        // Signs through the data object, and isSigned() follows at once without opening the
        // examination again. The summary and the flag had to be written before this line.
        QVERIFY(data->writeNotes(notes, {true, true}));
        QVERIFY(data->isSigned());

        QVERIFY(!data->saveSummary("changed"));
        QCOMPARE(db->getSummary(caseId, newest), QByteArray("form"));
        QVERIFY(!data->setMenuFingerFlag(2));
        QVERIFY(!data->deleteMenuFingerFlag());
        QCOMPARE(data->getMenuFingerFlag(), 1);
        QVERIFY(!data->deleteCurrentExamination());
        QCOMPARE(data->getExaminations().size(), 3);
        QStringList changed = notes;
        changed[3] = "changed";
        // Once signed, neither another text nor a withdrawn signature is accepted. Saving the very
        // same notes and states still succeeds below, so saving without a change is no error.
        QVERIFY(!data->writeNotes(changed, {true, true}));
        QVERIFY(!data->writeNotes(notes, {false, false}));
        QStringList stored;
        QList<bool> states;
        data->getNotes(&stored, &states);
        QCOMPARE(stored, notes);
        QCOMPARE(states, (QList<bool>{true, true}));
        QVERIFY(data->writeNotes(notes, {true, true}));
        QVERIFY(data->isSigned());

        // An unsigned newest examination goes, and with it its place in the list and export.
        QVERIFY(db->writeNotes(caseId, newest, notes, {true, false}));
        data->openExamination(newest);
        data->setCurrentFinger("L3");
        QCOMPARE(data->writeFile("l3.jpg", "p"), 3);
        const int before = data->amountOfFilesToExport();
        QVERIFY(data->deleteCurrentExamination());
        QCOMPARE(data->getExaminations(), (QStringList{Second, First}));
        // The deleted examination held one file, so the count for the whole case falls by exactly
        // one.
        QCOMPARE(data->amountOfFilesToExport(), before - 1);
    }

    void notesAndSummaryPassThrough()
    {
        openWith({First});
        QStringList notes;
        for (int i = 0; i < 8; ++i)
            notes << QString("text %1").arg(i);
        QVERIFY(data->writeNotes(notes, {true, false}));
        QStringList read;
        QList<bool> states;
        QStringList titles, texts;
        QVERIFY(db->writeAdditionalFields(caseId, {"Town"}, {"Oslo"}));
        data->getReportNotes(&read, &states, &titles, &texts);
        QCOMPARE(read, notes);
        QCOMPARE(states, (QList<bool>{true, false}));
        QCOMPARE(titles.first(), QStringLiteral("Town"));
        QVERIFY(data->saveSummary("form"));
        QCOMPARE(data->getSummary(), QByteArray("form"));
        QVERIFY(data->writeNotes(notes, {true, true}));
        QVERIFY(data->isSigned());
    }

    void exportCount()
    {
        openWith({First, Second});
        data->at(3, 10, 10);
        QCOMPARE(data->writeFile("a.jpg", "p"), 3);
        QCOMPARE(data->writeFile("a.txt", "t"), 3);
        QVERIFY(db->writeImagesToDatabase(caseId, Second, 3, "view.jpg", "v"));
        QVERIFY(db->writeViewsToDatabase(caseId, Second, 3, "v"));
        QVERIFY(db->writeViewsToDatabase(caseId, First, 4, "v"));
        // Two files, one view image and two views make 5. The view of First counts although Second
        // is open, and the built-in maps do not.
        QCOMPARE(data->amountOfFilesToExport(), 5);
    }

    void folderFiles()
    {
        openWith({First});
        data->at(3, 10, 10);
        QCOMPARE(data->writeFile("a.jpg", "p"), 3);
        data->at(3, 200, 200);
        QCOMPARE(data->writeFile("b.jpg", "q"), 3);
        QVERIFY(db->writeImagesToDatabase(caseId, First, 3, "view.jpg", "v"));
        // One off the mole at (10, 10) on both axes, so getFiles() finds a.jpg, while b.jpg at
        // (200, 200) is left out of the folder.
        data->at(3, 11, 9);
        db->moleTolerance = 4;
        QVERIFY(data->getFiles());
        QCOMPARE(QDir(f->tempFolder()).entryList(QDir::Files), QStringList{"a.jpg"});
        QVERIFY(data->getViewFiles());
        QVERIFY(data->getViewImages());
        QCOMPARE(QDir(f->tempFolder()).entryList(QDir::Files), (QStringList{"a.jpg", "b.jpg", "view.jpg"}));
        QStringList names;
        // The point is passed in, so the current point plays no part: (198, 203) is 2 and 3 off
        // the mole at (200, 200). The last pointer may be null when the contents are not wanted.
        data->getFiles(198, 203, &names, nullptr);
        QCOMPARE(names, QStringList{"b.jpg"});
        QCOMPARE(data->getFlagXY(198, 203), QPoint(200, 200));
        QCOMPARE(data->getFlagForExamAndXY(First, 198, 203), 0);
        QCOMPARE(data->getFlagForExamAndXY(First, 150, 150), 1000);
    }

    void generatePrefix_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QStringList>("prefixes");
        QTest::addColumn<QStringList>("labels");
        const QPoint a(10, 10), b(20, 20);
        // Prefixes are grouped by mole, labels follow the order of the points. Each point gives
        // its label twice, so the third point, the second picture at A, adds "a2", "a2" after the
        // pair for B.
        QTest::newRow("A, B, A, A") << QList<QPoint>{a, b, a, a} << QStringList{"a, a2, a3", "b"}
                                    << QStringList{"a", "a", "b", "b", "a2", "a2", "a3", "a3"};
        QTest::newRow("A, A") << QList<QPoint>{a, a} << QStringList{"a, a2"} << QStringList{"a", "a", "a2", "a2"};
        QTest::newRow("none") << QList<QPoint>() << QStringList() << QStringList();
    }
    void generatePrefix()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(QStringList, prefixes);
        QFETCH(QStringList, labels);
        // The output lists start with old entries, so a call that appends without clearing them
        // first would fail.
        QList<QPoint> moles{QPoint(1, 1)};
        QStringList gotPrefixes{"old"};
        QStringList gotLabels{"old"};
        data->generatePrefix(points, &moles, &gotPrefixes, &gotLabels);
        QCOMPARE(gotPrefixes, prefixes);
        QCOMPARE(gotLabels, labels);
        QCOMPARE(moles.size(), prefixes.size());
    }

    void manyMoles()
    {
        QList<QPoint> points;
        // Points 0 to 27 are separate moles: number 25 is "z", 26 goes on with "aa" and 27 is
        // "ab". The extra point repeats number 26 and becomes "aa2".
        for (int i = 0; i < 28; ++i)
            points << QPoint(i, 0);
        points << QPoint(26, 0);
        QList<QPoint> moles;
        QStringList prefixes, labels;
        data->generatePrefix(points, &moles, &prefixes, &labels);
        QCOMPARE(prefixes.at(25), QStringLiteral("z"));
        QCOMPARE(prefixes.at(26), QStringLiteral("aa, aa2"));
        QCOMPARE(prefixes.at(27), QStringLiteral("ab"));
    }

    void createImage()
    {
        QVERIFY(data->createImage({}, {}, QByteArray()).isNull());
        const QImage plain = data->createImage({}, {}, DermoFixture::jpeg(400, 300, Qt::blue));
        QCOMPARE(plain.size(), QSize(400, 300));
        QCOMPARE(plain.format(), QImage::Format_ARGB32_Premultiplied);
        // JPEG is lossy, so colours are compared with a threshold and not for equality.
        QVERIFY(plain.pixelColor(200, 150).blue() > 200);
        // A label near the edge does not shrink the picture.
        const QImage marked = data->createImage({QPoint(100, 100), QPoint(395, 295)}, {"a", "b"},
            DermoFixture::jpeg(400, 300, Qt::blue));
        QCOMPARE(marked.size(), QSize(400, 300));
        // Whole-number division makes 700 / 300 equal 2, so the pixel looked at is (95, 100), 5
        // left of the first marker's centre, where its ring runs.
        const QColor ring = marked.pixelColor(100 - 700 / 300 - 3, 100);
        QVERIFY2(ring.green() > 150 && ring.blue() < 100, qPrintable(ring.name()));
        QVERIFY(marked.pixelColor(250, 20).blue() > 200);
    }

    void withoutADermoDatabase()
    {
        // A plain patient database, not a DermoDatabase. The calls must then answer with failure,
        // with emptiness or with 1000 for the flags, and must not use a database that is not
        // there.
        PatientDatabase other;
        DermoModuleData orphan(&other, f->tempFolder());
        orphan.openCase(1);
        orphan.openExamination("x");
        QVERIFY(!orphan.newExamination());
        QVERIFY(!orphan.deleteCurrentExamination());
        QCOMPARE(orphan.writeFile("a.jpg", "p"), int(ModuleDataBase::WriteFailed));
        QCOMPARE(orphan.getExaminationFlags(), QVector<int>(10, 1000).toList());
        QCOMPARE(orphan.getCurrentFingerFlag(), 1000);
        QVERIFY(orphan.getFileData("a.jpg").isEmpty());
        QVERIFY(orphan.getMenuFingerFiles().isEmpty());
        QCOMPARE(orphan.amountOfFilesToExport(), 0);
        QVERIFY(orphan.getSummary().isEmpty());
        QVERIFY(!orphan.isSigned());
    }
};

CORVANE_TEST_MAIN(TestDermoModuleData)
#include "tst_dermomoduledata.moc"
