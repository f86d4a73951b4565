/*
 * Checks the reading and writing of rows on a CapiDatabase that init() creates and opens anew for
 * each test. The tests write through m_db and compare either with its own getters or with raw SQL
 * over the same named connection, which also serves to drop tables and so force failures. The
 * deletion tests fill whole cases with fillCase() first and then count what is left in each table.
 * cleanup() closes the database and requires that no prompt was shown, which holds for the tests
 * with failing operations too.
 */
#include "modules/capillaroscopy/database/CapiDatabase.h"

#include <QImage>
#include <QSqlQuery>
#include <QSqlQueryModel>

#include "framework/database/sql/SqlCipherDriver.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

using namespace capi;

namespace {
// Examinations are known by this text, day first and with a dot in the time. It is the form
// addExamination() gives for 5 March 2014, 14:22.
const QString E1 = QStringLiteral("05-03-2014 14.22");
const QString E2 = QStringLiteral("06-03-2014 09.10");
// The tables that refer to a case by caseId. The cases table is missing because its own key is id.
const char* const CaseTables[] = {"files", "flags", "report", "examinations", "summary", "additionalFields"};
}

class TestCapiDatabaseRows : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_dir = nullptr;
    // Created and opened in init(), deleted in cleanup(); the tests only borrow it.
    CapiDatabase* m_db = nullptr;

    QSqlDatabase db() const { return QSqlDatabase::database("CorvaneData", false); }
    // The condition is put into the statement as it is, with its values bound to the question
    // marks. Without a condition the seed rows of report and summary are counted too.
    int rows(const QString& table, const QString& where = QString(), const QVariantList& values = {}) const
    {
        return scalar(db(), QString("SELECT count(*) FROM %1 %2").arg(table, where), values).toInt();
    }
    int caseRows(const char* table, int caseId) const
    {
        return rows(table, "WHERE caseId = ?", {caseId});
    }
    // A row in each of the seven tables of the case, in one or two examinations.
    void fillCase(int caseId, const QStringList& examinations = {E1})
    {
        // Inserted directly because the tests need ids of their own choice, while addCase() picks
        // the id itself.
        exec(db(), "INSERT INTO cases VALUES (?, ?, ?, ?, ?, '')",
            {caseId, "F", "L", QString("ID-%1").arg(caseId), "1-01-1970"});
        for (const QString& exam : examinations) {
            // The id column does not count up by itself. On an empty table max(id) is null, so
            // ifnull makes the first id 0 + 1 = 1.
            exec(db(), "INSERT INTO examinations VALUES ((SELECT ifnull(max(id), 0) + 1 FROM examinations), ?, ?)",
                {exam, caseId});
            // A failing QVERIFY leaves only this helper, not the test that called it. The failure
            // is still recorded.
            QVERIFY(m_db->writeFileToDatabase(caseId, {"a.txt", exam, "R3"}, "x"));
            QVERIFY(m_db->writeFlags(caseId, exam, "R3", 0));
            QVERIFY(m_db->writeNotes(caseId, exam, {"n", "a", "s", "c", "p"}, {false}));
            QVERIFY(m_db->writeSummary(caseId, exam, "<ui/>"));
        }
        // Outside the loop, since these fields belong to the case and not to an examination: two
        // examinations still give one row.
        QVERIFY(m_db->writeAdditionalFields(caseId, {"t", "", "", "", "", "", ""}, {"v", "", "", "", "", "", ""}));
    }

private slots:
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_dir = new QTemporaryDir;
        setDatabaseDir(m_dir->path());
        m_db = new CapiDatabase;
        QVERIFY(m_db->open());
    }
    void cleanup()
    {
        // The database goes first, so that its file is closed when the temporary directory is
        // removed.
        delete m_db;
        delete m_dir;
        // Has to run while the prompts object still exists. It makes every test here also a test
        // that nothing was asked or reported.
        QCOMPARE(m_prompts->asked.size(), 0);
        delete m_prompts;
        delete m_sandbox;
    }

    void addAndUpdateCases()
    {
        QCOMPARE(m_db->addCase(person(1)), 1);
        QCOMPARE(m_db->addCase(person(2)), 2);
        QStringList duplicate = person(3);
        // Entry 2 is the ID number. Taking the one of the first person makes addCase() refuse the
        // case although the names differ.
        duplicate[2] = "ID-1";
        QCOMPARE(m_db->addCase(duplicate), -1);
        QCOMPARE(rows("cases"), 2);
        // Only three of the four values; an incomplete person is refused and adds no row.
        QCOMPARE(m_db->addCase(person(3).mid(0, 3)), -1);
        QCOMPARE(rows("cases"), 2);
        QVERIFY(m_db->deleteCase(2));
        // The id of a deleted case is given out again, so an old id may later mean another person.
        // That is why a deletion must leave no rows behind.
        QCOMPARE(m_db->addCase(person(4)), 2);

        QVERIFY(!m_db->updateCase(1, {"X", "Y", "Z"}));
        // The refused update changed nothing. getPatientInfo() returns one value more than a
        // person has, the case folder, which is empty here.
        QCOMPARE(m_db->getPatientInfo(1), person(1) << "");
        QVERIFY(m_db->updateCase(1, {"Anna", "Berg", "A-9", "7-01-1890"}));
        QCOMPARE(m_db->getPatientInfo(1), (QStringList{"Anna", "Berg", "A-9", "7-01-1890", ""}));
        QCOMPARE(m_db->getId("Anna", "Berg", "A-9", "7-01-1890"), 1);
        QCOMPARE(rows("cases"), 2);
        QCOMPARE(m_db->getModel()->rowCount(), 2);
    }

    void deletingACaseTouchesOnlyItsRows()
    {
        // Every id starts with the digit 1. A deletion that compared ids as text by their
        // beginning would take 10 to 19 and 100 along with case 1.
        QList<int> ids = {1, 100};
        for (int id = 10; id <= 19; ++id)
            ids << id;
        for (int id : ids)
            fillCase(id);
        QVERIFY(m_db->deleteCase(1));
        for (const char* table : CaseTables) {
            QCOMPARE(caseRows(table, 1), 0);
            for (int id : ids.mid(1))
                QVERIFY2(caseRows(table, id) > 0, table);
        }
        QCOMPARE(rows("cases", "WHERE id = 1"), 0);
        // Twelve cases were filled and one was deleted.
        QCOMPARE(rows("cases"), 11);
        // The seed rows belong to no case.
        QCOMPARE(rows("summary", "WHERE caseId = 0"), 1);
        QCOMPARE(rows("report", "WHERE caseId = 0"), 1);
    }

    void failedDeletionsDeleteNothing()
    {
        fillCase(10, {E1, E2});
        // With one table missing, a part of the deletion must fail. Whatever was deleted before
        // that point has to come back, so all the counts below are the same as before.
        exec(db(), "DROP TABLE summary");
        QVERIFY(!m_db->deleteCase(10));
        for (const char* table : {"files", "flags", "report", "examinations"})
            QCOMPARE(caseRows(table, 10), 2);
        QCOMPARE(caseRows("additionalFields", 10), 1);
        QCOMPARE(rows("cases"), 1);
        QVERIFY(!m_db->deleteExamination(10, E1));
        QCOMPARE(caseRows("files", 10), 2);
        // 0 is the flag fillCase() wrote. A deleted flag would read as 1000.
        QCOMPARE(m_db->getFlag(10, E1, "R3"), 0);
    }

    void deletingAnExaminationKeepsTheOther()
    {
        fillCase(3, {E1, E2});
        QVERIFY(m_db->deleteExamination(3, E1));
        for (const char* table : {"files", "flags", "report", "summary"}) {
            QCOMPARE(rows(table, "WHERE caseId = 3 AND examinationDate = ?", {E1}), 0);
            QCOMPARE(rows(table, "WHERE caseId = 3 AND examinationDate = ?", {E2}), 1);
        }
        // The examinations table is checked through this call, which lists the examinations a case
        // still has.
        QCOMPARE(m_db->getPatientCases(3), QStringList{E2});
        QCOMPARE(caseRows("additionalFields", 3), 1);
    }

    void flags()
    {
        // 1000 is the answer for "no flag stored", so that it differs from a stored 0.
        QCOMPARE(m_db->getFlag(1, E1, "L3"), 1000);
        QVERIFY(m_db->writeFlags(1, E1, "L3", 1));
        QCOMPARE(m_db->getFlag(1, E1, "L3"), 1);
        QVERIFY(m_db->writeFlags(1, E1, "L3", 4));
        QCOMPARE(m_db->getFlag(1, E1, "L3"), 4);
        // Writing the same case, examination and finger again changes the row instead of adding
        // one.
        QCOMPARE(rows("flags"), 1);
        QVERIFY(m_db->writeFlags(1, E2, "L3", 2));
        QVERIFY(m_db->writeFlags(1, E1, "R3", 0));
        QCOMPARE(rows("flags"), 3);
        // Five writes are not needed to see it: two writes shared id 1, and the two new
        // combinations got 2 and 3.
        QCOMPARE(scalar(db(), "SELECT max(id) FROM flags").toInt(), 3);
        QVERIFY(m_db->deleteFlag(1, E1, "L3"));
        QCOMPARE(m_db->getFlag(1, E1, "L3"), 1000);
        QCOMPARE(m_db->getFlag(1, E2, "L3"), 2);
        QCOMPARE(m_db->getFlag(1, E1, "R3"), 0);
    }

    void notesRecord()
    {
        // The lists start with an entry of their own to show that getNotes() appends. Without a
        // record it still adds five empty notes and one false state, so a caller can rely on their
        // number.
        QStringList notes = {"before"};
        QList<bool> states = {true};
        m_db->getNotes(1, E1, &notes, &states);
        QCOMPARE(notes, (QStringList{"before", "", "", "", "", ""}));
        QCOMPARE(states, (QList<bool>{true, false}));
        QVERIFY(!m_db->getSigned(1, E1));

        QVERIFY(m_db->writeNotes(1, E1, {"n1", "a1", "s1", "c1", "p1"}, {false}));
        const int id = scalar(db(), "SELECT id FROM report WHERE caseId = 1").toInt();
        // The seed row has id 1.
        QCOMPARE(id, 2);
        // Written as UTF-8 bytes, so the test does not depend on the encoding of the source file.
        const QString cyrillic = QString::fromUtf8("\xd0\x97\xd0\xb0\xd0\xbc\xd0\xb5\xd1\x82\xd0\xba\xd0\xb8");
        QVERIFY(m_db->writeNotes(1, E1, {cyrillic, "a2", "s2", "c2", "p2"}, {true}));
        QCOMPARE(caseRows("report", 1), 1);
        // The same id shows that the record was updated in place.
        QCOMPARE(scalar(db(), "SELECT id FROM report WHERE caseId = 1").toInt(), id);
        notes.clear();
        states.clear();
        m_db->getNotes(1, E1, &notes, &states);
        QCOMPARE(notes, (QStringList{cyrillic, "a2", "s2", "c2", "p2"}));
        QCOMPARE(states, QList<bool>{true});
        QVERIFY(m_db->getSigned(1, E1));
        QVERIFY(!m_db->getSigned(1, E2));
    }

    void summary()
    {
        // The seed row belongs to case 0 and must not answer for case 1.
        QVERIFY(m_db->getSummary(1, E1).isEmpty());
        QVERIFY(m_db->writeSummary(1, E1, "first"));
        QVERIFY(m_db->writeSummary(1, E1, "second"));
        QVERIFY(m_db->writeSummary(1, E2, "other"));
        // Three writes but two rows, as the second write for E1 replaced the first.
        QCOMPARE(caseRows("summary", 1), 2);
        QCOMPARE(scalar(db(), "SELECT id FROM summary WHERE examinationDate = ?", {E1}).toInt(), 2);
        QCOMPARE(m_db->getSummary(1, E1), QByteArray("second"));
        QCOMPARE(m_db->getSummary(1, E2), QByteArray("other"));
    }

    void files()
    {
        QVERIFY(m_db->writeFileToDatabase(1, {"r.txt", E1, "R3"}, "results"));
        QVERIFY(m_db->writeFileToDatabase(1, {"a.jpg", E1, "R3"}, jpeg(1600, 1200)));
        QVERIFY(m_db->writeFileToDatabase(1, {"b.png", E1, "R3"}, png(1000, 200)));
        QVERIFY(m_db->writeFileToDatabase(1, {"x.jpg", E1, "R3"}, "not a picture"));
        // A second file of the same name is stored beside the first. Files are not replaced as
        // flags and summaries are.
        QVERIFY(m_db->writeFileToDatabase(1, {"a.jpg", E1, "R3"}, jpeg(400, 300, Qt::blue)));
        QVERIFY(m_db->writeFileToDatabase(1, {"other.jpg", E1, "L2"}, jpeg(40, 30)));
        QCOMPARE(rows("files"), 6);

        QStringList names = {"kept"};
        QList<QByteArray> thumbnails = {"kept"};
        m_db->getThumbnails(1, E1, "R3", &names, &thumbnails);
        // Names and thumbnails are appended in step, one pair per file in the order of writing. A
        // file without a thumbnail still gets an empty entry, or the indexes would drift apart.
        // The L2 file is left out.
        QCOMPARE(names, (QStringList{"kept", "r.txt", "a.jpg", "b.png", "x.jpg", "a.jpg"}));
        QCOMPARE(thumbnails.size(), names.size());
        QVERIFY(thumbnails.at(1).isEmpty());
        QCOMPARE(QImage::fromData(thumbnails.at(2)).size(), QSize(100, 75));
        QCOMPARE(QImage::fromData(thumbnails.at(3)).size(), QSize(100, 20));
        QVERIFY(thumbnails.at(4).isEmpty());
        QVERIFY(QColor(QImage::fromData(thumbnails.at(5)).pixel(50, 37)).blue() > 200);

        // The first row of a name answers; a change reaches every row of it and keeps the thumbnails.
        QCOMPARE(m_db->getFile(1, E1, "R3", "a.jpg"), jpeg(1600, 1200));
        QVERIFY(m_db->getFile(1, E1, "L3", "a.jpg").isEmpty());
        QVERIFY(m_db->changeDataOfFile(1, E1, "R3", "r.txt", "changed"));
        QCOMPARE(m_db->getFile(1, E1, "R3", "r.txt"), QByteArray("changed"));
        QVERIFY(m_db->changeDataOfFile(1, E1, "R3", "b.png", "replaced"));
        QCOMPARE(m_db->getFile(1, E1, "R3", "b.png"), QByteArray("replaced"));
        names.clear();
        thumbnails.clear();
        m_db->getThumbnails(1, E1, "R3", &names, &thumbnails);
        // The new data is no picture, yet the old 100x20 thumbnail is still there. It is at index
        // 2 now and not 3, because the lists were cleared first.
        QCOMPARE(QImage::fromData(thumbnails.at(2)).size(), QSize(100, 20));

        // The inherited operations on this schema.
        QCOMPARE(m_db->getFileNames(1, E1, "R3").size(), 5);
        QCOMPARE(m_db->getFileNames(1, E1).size(), 6);
        QCOMPARE(m_db->amountOfImages(1, E1, "L2"), 1);
        // No finger is given, and both rows named a.jpg go: five names for R3 become three.
        QVERIFY(m_db->deleteFile(1, E1, "a.jpg"));
        QCOMPARE(m_db->getFileNames(1, E1, "R3"), (QStringList{"r.txt", "b.png", "x.jpg"}));
        QVERIFY(m_db->saveFile(1, E1, "comments"));
        QCOMPARE(m_db->loadText(1, E1), QStringLiteral("comments"));
    }

    void failedEmptinessTestWritesNothing()
    {
        // With the table gone, the query before the insert fails. That must not be taken for an
        // empty table; the call has to report failure.
        exec(db(), "DROP TABLE files");
        QVERIFY(!m_db->writeFileToDatabase(1, {"a.jpg", E1, "R3"}, "x"));
        exec(db(), "DROP TABLE cases");
        QCOMPARE(m_db->addCase(person(1)), -1);
        exec(db(), "DROP TABLE flags");
        QVERIFY(!m_db->writeFlags(1, E1, "R3", 1));
        // A failed read gives the same answer as a missing flag.
        QCOMPARE(m_db->getFlag(1, E1, "R3"), 1000);
    }

    void inheritedCaseOperations()
    {
        QCOMPARE(m_db->addCase(person(1)), 1);
        // A fixed clock makes the examination dates predictable and puts both calls below into the
        // same minute.
        m_db->setClock([] { return QDateTime(QDate(2014, 3, 5), QTime(14, 22)); });
        QCOMPARE(m_db->addExamination(1), E1);
        // 14.22 is already taken for this case, so the next minute is used. Dates must differ,
        // since rows are found by case and date.
        QCOMPARE(m_db->addExamination(1), QStringLiteral("05-03-2014 14.23"));
        // The latest examination comes first.
        QCOMPARE(m_db->openExamination(1), (QStringList{"05-03-2014 14.23", E1}));
        QVERIFY(m_db->writeAdditionalFields(1, {"Ward", "", "", "", "", "", ""}, {"W1", "", "", "", "", "", ""}));
        QStringList titles, texts;
        m_db->getAdditionalFields(1, &titles, &texts);
        QCOMPARE(titles.first(), QStringLiteral("Ward"));
        QCOMPARE(texts.first(), QStringLiteral("W1"));
        QCOMPARE(m_db->searchModel("First", "name", "name", true)->rowCount(), 1);
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a .cpp file.
CORVANE_TEST_MAIN(TestCapiDatabaseRows)
#include "tst_capidatabaserows.moc"
