/*
 * Stores files, flags and pictures through DermoDatabase and checks what its lookups, moves and
 * deletions do with them. A new fixture is built before each test; store() then writes a file and
 * its flag, and moleFixture() adds rows in other views and in a second examination that must stay
 * out of the results. Some lookups accept a small window around a point, while moves and deletions
 * that are given a point need the exact one. Within a test, later steps count on the rows left by
 * earlier ones.
 */
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "tests/modules/dermatoscopy/support/DermoFixture.h"
#include "tests/support/TestMain.h"

namespace {
// The two examinations differ only in their last digit, so a lookup that compares loosely would
// return rows of the other one.
const QString Exam = QStringLiteral("01-02-2024 10.00");
const QString OtherExam = QStringLiteral("01-02-2024 10.01");
constexpr int Case = 1;
}

class TestDermoDatabaseMoles : public QObject
{
    Q_OBJECT
    DermoFixture* f = nullptr;
    DermoDatabase* m_db = nullptr;

    // A file at a point, then its flag, as the data layer stores them.
    void store(int view, int x, int y, const QString& name, const QString& exam = Exam, int flag = 0)
    {
        // A failed QVERIFY leaves store() only: the test is marked as failed, but the caller goes
        // on. The content is the file's own name, so checking data also shows that it came with
        // the right name.
        QVERIFY(m_db->writeFileToDatabase(Case, exam, view, x, y, name, name.toUtf8()));
        QVERIFY(m_db->writeFlags(Case, exam, view, x, y, flag));
    }
    // One mole at (100, 100) of view 2 and rows elsewhere that no view-2 lookup may see.
    void moleFixture()
    {
        // Three files at one point give three file rows but one flag. Exam ends up with five
        // files: three in view 2, one in view 3 and one in view 1000.
        store(2, 100, 100, "m.jpg");
        store(2, 100, 100, "m.txt");
        store(2, 100, 100, "n.wav");
        store(3, 100, 100, "v3.jpg");
        store(1000, 15, 150, "finger.jpg");
        store(2, 100, 100, "other.jpg", OtherExam);
    }

private slots:
    void init()
    {
        f = new DermoFixture;
        m_db = f->database;
    }
    void cleanup() { delete f; }

    void moleOfThreeFiles()
    {
        moleFixture();
        // The result has one point per listed file, not per mole: m.jpg and m.txt each give (100,
        // 100), and n.wav is left out.
        QCOMPARE(m_db->amountOfMoles(Case, Exam, 2), (QList<QPoint>{{100, 100}, {100, 100}}));
        QStringList names;
        QList<QByteArray> data;
        m_db->getFilesSortedByY(Case, Exam, 2, &names, &data);
        QCOMPARE(names, (QStringList{"m.jpg", "m.txt"}));
        QCOMPARE(data, (QList<QByteArray>{"m.jpg", "m.txt"}));
        // Lookups append to the lists passed in, so without this the two earlier names would still
        // stand before n.wav.
        names.clear();
        m_db->getRecordedFiles(Case, Exam, 2, &names, nullptr);
        QCOMPARE(names, QStringList{"n.wav"});
        // This counts flags rather than files: three files share (100, 100), so the answer is 1.
        QCOMPARE(m_db->getFileNumbers(Case, Exam, 2), 1);
        QCOMPARE(m_db->getAmountOfFiles(Case, Exam), 5);
        QCOMPARE(m_db->getAmountOfFiles(Case, "02-02-2024 10.00"), 0);
        QCOMPARE(m_db->getFile(Case, Exam, 2, "m.txt", 100, 100), QByteArray("m.txt"));
        QCOMPARE(m_db->getFileXY(Case, Exam, 2, "n.wav"), QPointF(100, 100));
    }

    void sortedByYKeepsStorageOrderOnTies()
    {
        store(2, 10, 50, "low.jpg");
        store(2, 90, 20, "high.jpg");
        store(2, 50, 50, "second.jpg");
        store(2, 30, 20, "high.avi");
        QStringList names;
        m_db->getFilesSortedByY(Case, Exam, 2, &names, nullptr);
        QCOMPARE(names, (QStringList{"high.jpg", "low.jpg", "second.jpg"}));
        QCOMPARE(m_db->amountOfMoles(Case, Exam, 2), (QList<QPoint>{{90, 20}, {10, 50}, {50, 50}}));
        names.clear();
        // getFilesXY() neither sorts by y nor filters, so the names come in storage order with
        // high.avi among them.
        m_db->getFilesXY(Case, Exam, 2, &names, nullptr);
        QCOMPARE(names, (QStringList{"low.jpg", "high.jpg", "second.jpg", "high.avi"}));
    }

    void nothingMatches()
    {
        moleFixture();
        QCOMPARE(m_db->getFile(Case, Exam, 2, "m.jpg", 101, 100), QByteArray());
        // Point lookups answer (0, 0) when nothing matches, the same value an entry at the origin
        // would give.
        QCOMPARE(m_db->getFileXY(Case, Exam, 2, "unknown.jpg"), QPointF(0, 0));
        QCOMPARE(m_db->getFlagXY(Case, Exam, 2, 200, 200), QPoint(0, 0));
        QCOMPARE(m_db->getFlag(Case, Exam, 2, 200, 200), QList<int>());

        QList<int> flags{7, 8};
        QCOMPARE(m_db->getFlags(Case, Exam, 5, &flags), QList<QPoint>());
        QCOMPARE(flags, (QList<int>{7, 8}));

        // Lists that hold entries keep them; rows come after them.
        QStringList names{"kept"};
        QList<QByteArray> data{"kept"};
        m_db->getFilesForXY(Case, Exam, 2, 100, 100, &names, &data);
        QCOMPARE(names, (QStringList{"kept", "m.jpg", "m.txt", "n.wav"}));
        QCOMPARE(data.size(), 4);
        QCOMPARE(m_db->getFlags(Case, Exam, 2, &flags), QList<QPoint>{QPoint(100, 100)});
        QCOMPARE(flags, (QList<int>{7, 8, 0}));
        // names already holds four entries and positions one, so the new file lands at index 4 in
        // the first and index 1 in the second. Indexes agree only if both lists start at the same
        // length.
        QList<QPointF> positions{{1, 1}};
        m_db->getFilesXY(Case, Exam, 3, &names, &positions);
        QCOMPARE(positions, (QList<QPointF>{{1, 1}, {100, 100}}));
        QCOMPARE(names.last(), QStringLiteral("v3.jpg"));
    }

    void windowLookups()
    {
        // The moles are 6 apart and x = 103 lies 3 from each, so both are in the window. getFlag()
        // returns both flags, getFlagXY() a single point, here that of the mole stored first.
        store(2, 100, 100, "a.jpg", Exam, 1);
        store(2, 106, 100, "b.jpg", Exam, 2);
        QCOMPARE(m_db->getFlag(Case, Exam, 2, 103, 100), (QList<int>{1, 2}));
        QCOMPARE(m_db->getFlagXY(Case, Exam, 2, 103, 100), QPoint(100, 100));
        QStringList names;
        // getFiles() searches the window, while getFilesForXY() needs the exact point and finds
        // nothing at 103.
        m_db->getFiles(Case, Exam, 2, 103, 100, &names, nullptr);
        QCOMPARE(names, (QStringList{"a.jpg", "b.jpg"}));
        names.clear();
        m_db->getFilesForXY(Case, Exam, 2, 103, 100, &names, nullptr);
        QVERIFY(names.isEmpty());
        // The window's bounds belong to it.
        QCOMPARE(m_db->getFlag(Case, Exam, 2, 110, 104), QList<int>{2});
        // Above, (110, 104) is 4 away from (106, 100) on both axes and still matches. At x = 111
        // the distance is 5 and nothing is found, so the window reaches 4 to each side.
        QCOMPARE(m_db->getFlag(Case, Exam, 2, 111, 100), QList<int>());

        // With no picture on show (-1) a mole is still found at its own point.
        m_db->moleTolerance = -1;
        // A range computed plainly from -1 would run from 101 to 99 and hold nothing, so the exact
        // point has to match in spite of the tolerance.
        QCOMPARE(m_db->getFlag(Case, Exam, 2, 100, 100), QList<int>{1});
        QCOMPARE(m_db->getFlagXY(Case, Exam, 2, 106, 100), QPoint(106, 100));
        QCOMPARE(m_db->getFlag(Case, Exam, 2, 103, 100), QList<int>());
    }

    void thumbnailsAtAPoint()
    {
        store(2, 100, 100, "m.txt");
        QVERIFY(m_db->writeFileToDatabase(Case, Exam, 2, 100, 100, "m.jpg", QByteArray()));
        QStringList names;
        QList<QByteArray> thumbnails;
        // Neither the text file nor the empty picture has a thumbnail, yet each adds an empty
        // array, which keeps both lists aligned by index.
        m_db->getThumbnailsForXY(Case, Exam, 2, 100, 100, &names, &thumbnails);
        QCOMPARE(names, (QStringList{"m.txt", "m.jpg"}));
        QCOMPARE(thumbnails, (QList<QByteArray>{QByteArray(), QByteArray()}));
    }

    void changersAndDeleters()
    {
        moleFixture();
        store(2, 101, 110, "a.jpg");
        // An image name may occur twice in a view. Deleting a.jpg removes both rows, and "*"
        // removes whatever is left in view 2 but not c.jpg in view 3.
        for (const char* name : {"a.jpg", "a.jpg", "b.jpg"})
            QVERIFY(m_db->writeImagesToDatabase(Case, Exam, 2, name, "p"));
        QVERIFY(m_db->writeImagesToDatabase(Case, Exam, 3, "c.jpg", "p"));

        QVERIFY(m_db->deleteImage(Case, Exam, 2, "a.jpg"));
        QCOMPARE(f->column("SELECT filename FROM images ORDER BY id"), (QStringList{"b.jpg", "c.jpg"}));
        QVERIFY(m_db->deleteImage(Case, Exam, 2, "*"));
        QCOMPARE(f->column("SELECT filename FROM images"), QStringList{"c.jpg"});

        // Exact positions: the flag one pixel away stays.
        QVERIFY(m_db->deleteFlag(Case, Exam, 2, 101, 100));
        // Deleting at a point without a flag still returned true, so success means that the
        // statement ran, not that a row was removed.
        QCOMPARE(m_db->getFileNumbers(Case, Exam, 2), 2);
        QVERIFY(m_db->deleteFlag(Case, Exam, 2, 101, 110));
        QCOMPARE(m_db->getFlags(Case, Exam, 2, nullptr), QList<QPoint>{QPoint(100, 100)});

        // The new position is passed first, the old one second. No flag lies at (50, 50), so
        // nothing moves; the next call takes the one at (100, 100) to (5, 6).
        QVERIFY(m_db->changeFlagsXY(Case, Exam, 2, 5, 5, 50, 50));
        QCOMPARE(m_db->getFlags(Case, Exam, 2, nullptr), QList<QPoint>{QPoint(100, 100)});
        QVERIFY(m_db->changeFlagsXY(Case, Exam, 2, 5, 6, 100, 100));
        QCOMPARE(m_db->getFlags(Case, Exam, 2, nullptr), QList<QPoint>{QPoint(5, 6)});
        QCOMPARE(m_db->getFlags(Case, OtherExam, 2, nullptr), QList<QPoint>{QPoint(100, 100)});

        QVERIFY(m_db->changeFilesXY(Case, Exam, 2, 5, 6, 100, 100, "m.jpg"));
        // At another position nothing of that name moves.
        QVERIFY(m_db->changeFilesXY(Case, Exam, 2, 7, 7, 50, 50, "a.jpg"));
        QCOMPARE(m_db->getFileXY(Case, Exam, 2, "a.jpg"), QPointF(101, 110));
        QCOMPARE(m_db->getFileXY(Case, Exam, 2, "m.jpg"), QPointF(5, 6));
        QCOMPARE(m_db->getFileXY(Case, Exam, 2, "m.txt"), QPointF(100, 100));
        QCOMPARE(m_db->getFileXY(Case, OtherExam, 2, "other.jpg"), QPointF(100, 100));

        // A file is chosen by its exact position too: at another one nothing of that name changes.
        QVERIFY(m_db->changeDataOfFile(Case, Exam, 2, 100, 100, "m.txt", "new results"));
        QVERIFY(m_db->changeDataOfFile(Case, Exam, 2, 101, 100, "m.txt", "elsewhere"));
        QCOMPARE(m_db->getFile(Case, Exam, 2, "m.txt", 100, 100), QByteArray("new results"));
        // (103, 97) is 3 away on each axis and matches. A missing result would become (0, 0)
        // through value_or() and fail the comparison.
        QCOMPARE(m_db->fileXYNear(Case, Exam, 2, "m.txt", 103, 97).value_or(QPoint()), QPoint(100, 100));
        QVERIFY(!m_db->fileXYNear(Case, Exam, 2, "m.txt", 105, 100));

        QVERIFY(m_db->deleteFile(Case, Exam, 2, 101, 100, "m.txt"));
        QCOMPARE(m_db->getFile(Case, Exam, 2, "m.txt", 100, 100), QByteArray("new results"));
        QVERIFY(m_db->deleteFile(Case, Exam, 2, 100, 100, "m.txt"));
        // The query does not filter by examination, so other.jpg is listed too. Moving m.jpg kept
        // its row id, which is why it still comes first.
        QCOMPARE(f->column("SELECT filename FROM files WHERE caseId = 1 AND imageId = 2 ORDER BY id"),
            (QStringList{"m.jpg", "n.wav", "other.jpg", "a.jpg"}));
        QVERIFY(m_db->deleteFiles(Case, Exam, 2));
        QVERIFY(m_db->deleteFlags(Case, Exam, 2));
        QCOMPARE(m_db->getAmountOfFiles(Case, Exam), 2);
        QCOMPARE(m_db->getFileNumbers(Case, Exam, 2), 0);
        QCOMPARE(m_db->getFileNumbers(Case, OtherExam, 2), 1);
        // The base's operations stay callable beside the view forms.
        QVERIFY(m_db->deleteFile(Case, Exam, "finger.jpg"));
        QCOMPARE(m_db->getAmountOfFiles(Case, Exam), 1);
    }

    void imageRowsAndFailures()
    {
        // A second write under the same name adds a row instead of replacing the first, and both
        // contents are read back in storage order.
        QVERIFY(m_db->writeImagesToDatabase(Case, Exam, 2, "a.jpg", "first"));
        QVERIFY(m_db->writeImagesToDatabase(Case, Exam, 2, "a.jpg", "second"));
        QCOMPARE(f->column("SELECT id FROM images"), (QStringList{"1", "2"}));
        QStringList names;
        QList<QByteArray> data;
        m_db->getImages(Case, Exam, 2, &names, &data);
        QCOMPARE(data, (QList<QByteArray>{"first", "second"}));
        QCOMPARE(m_db->getAmountOfImages(Case, Exam), 2);

        // Renaming makes statements on the old names fail but keeps the rows, so the count below
        // can show that the failed write stored nothing.
        f->exec("ALTER TABLE images RENAME TO imagesAway");
        f->exec("ALTER TABLE files RENAME TO filesAway");
        f->exec("ALTER TABLE flags RENAME TO flagsAway");
        QVERIFY(!m_db->writeImagesToDatabase(Case, Exam, 2, "b.jpg", "third"));
        QCOMPARE(f->column("SELECT count(*) FROM imagesAway"), QStringList{"2"});
        QVERIFY(!m_db->deleteImage(Case, Exam, 2, "*"));
        QVERIFY(!m_db->deleteFile(Case, Exam, 2, 1, 1, "a.jpg"));
        QVERIFY(!m_db->deleteFiles(Case, Exam, 2));
        QVERIFY(!m_db->changeDataOfFile(Case, Exam, 2, 1, 1, "a.jpg", "x"));
        QVERIFY(!m_db->changeFilesXY(Case, Exam, 2, 1, 1, 2, 2, "a.jpg"));
        QVERIFY(!m_db->deleteFlag(Case, Exam, 2, 1, 1));
        QVERIFY(!m_db->deleteFlags(Case, Exam, 2));
        QVERIFY(!m_db->changeFlagsXY(Case, Exam, 2, 1, 1, 2, 2));
        // A failed count comes back as 0, just as for an empty table, although imagesAway still
        // holds two rows.
        QCOMPARE(m_db->getAmountOfImages(Case, Exam), 0);
        QCOMPARE(m_db->getFileNumbers(Case, Exam, 2), 0);
    }

    // The orders in which the data layer calls these, end to end.
    void rotatingAndDeletingAView()
    {
        store(4, 10, 20, "a.jpg", Exam, 1);
        store(4, 10, 20, "a.txt", Exam, 1);
        store(4, 300, 40, "b.jpg", Exam, 0);
        QVERIFY(m_db->writeImagesToDatabase(Case, Exam, 4, "view.jpg", "p"));

        // Rotating a 400 x 300 view to the left: (x, y) becomes (y, 400 - x).
        QStringList names;
        QList<QPointF> positions;
        // Files and flags are read into lists before the first change, so the loops work from the
        // old points while the rows move.
        m_db->getFilesXY(Case, Exam, 4, &names, &positions);
        QList<int> flags;
        const QList<QPoint> moles = m_db->getFlags(Case, Exam, 4, &flags);
        // (10, 20) becomes (20, 390) and (300, 40) becomes (40, 100). Both files at (10, 20) need
        // their own call, because the name is part of the match.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(m_db->changeFilesXY(Case, Exam, 4, int(positions[i].y()), 400 - int(positions[i].x()),
                int(positions[i].x()), int(positions[i].y()), names[i]));
        // Moving files and moving flags are separate calls, so both loops must use the same
        // formula or a mole's files and flag would part.
        for (const QPoint& p : moles)
            QVERIFY(m_db->changeFlagsXY(Case, Exam, 4, p.y(), 400 - p.x(), p.x(), p.y()));
        QCOMPARE(m_db->getFlags(Case, Exam, 4, nullptr), (QList<QPoint>{{20, 390}, {40, 100}}));
        names.clear();
        m_db->getFilesForXY(Case, Exam, 4, 20, 390, &names, nullptr);
        QCOMPARE(names, (QStringList{"a.jpg", "a.txt"}));

        QVERIFY(m_db->deleteImage(Case, Exam, 4, "*"));
        QVERIFY(m_db->deleteFiles(Case, Exam, 4));
        QVERIFY(m_db->deleteFlags(Case, Exam, 4));
        QCOMPARE(m_db->getAmountOfFiles(Case, Exam), 0);
        QCOMPARE(m_db->getAmountOfImages(Case, Exam), 0);
        QCOMPARE(m_db->getFileNumbers(Case, Exam, 4), 0);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp, and it must
// follow the class.
CORVANE_TEST_MAIN(TestDermoDatabaseMoles)
#include "tst_dermodatabasemoles.moc"
