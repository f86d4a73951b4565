/*
 * Exercises the storage of cases, examinations, files, comments and additional fields, the
 * searches over them, the migration of plain legacy files and the making of thumbnails. Most tests
 * work on one database that is opened in a fresh settings sandbox before each test and deleted
 * before the sandbox is. They write through the database's own methods and read back through
 * others, using raw SQL on the same connection to count rows, move ids or drop a table so that a
 * call has to fail. The migration test works on files of its own and compares the outcome, the
 * message shown and what is left on disk.
 */
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

#include <algorithm>

namespace {
// Filled while tracesHoldNoPersonalData has collect installed, and emptied there first.
QStringList g_trace;
// Keeps messages of every type, since traces are debug messages, and passes none on.
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_trace << message;
}

// The values stand in the order addCase takes and getPatientInfo returns: first name, last name, a
// "0" or "1", id number, birth date.
QStringList person(const QString& first, const QString& idNumber)
{
    return {first, "Last", "1", idNumber, "01-02-1990"};
}

// Reads the first column of the first row, so it serves for single ids as well as counts. A failed
// statement or an empty result gives -99, which no expected value equals.
int count(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    q.exec(sql);
    return q.next() ? q.value(0).toInt() : -99;
}

// Seven titles, one for each field of a row, with the unused ones empty. The tests give fewer
// texts than titles to see the rest filled up.
const QStringList Titles = {"Town", "Job", "Hobby", "", "", "", ""};

// Opens the migration to the test.
class MigratingDatabase : public TestCaseDatabase
{
public:
    using TestCaseDatabase::TestCaseDatabase;
    using PatientDatabase::Migration;
    using PatientDatabase::migrateLegacyFile;
    using PatientDatabase::replaceRow;
};

// A plain (unkeyed) file with one table of two rows.
void writePlainDatabase(const QString& path)
{
    {
        // No key is set, so the file is plain. The block destroys the query and the handle before
        // removeDatabase, which would otherwise warn of a connection in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "plainFixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE cases (id int primary key, name text)"));
        QVERIFY(q.exec("INSERT INTO cases VALUES (1, 'Anna'), (2, 'Bo')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("plainFixture");
}

// One even colour, so that a thumbnail of any size can be checked by a single pixel.
QByteArray jpeg(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return data;
}
}

class TestPatientDatabase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    TestCaseDatabase* m_db = nullptr;

    // Brings about states the database's methods do not offer, such as a missing table. A failure
    // in here ends just this helper, but the test is still marked as failed.
    void exec(const QString& sql)
    {
        QSqlQuery q(m_db->db());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

private slots:
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        // The sandbox comes first because opening the database reads settings, and it goes last in
        // cleanup so that the database closes while its settings are still there.
        m_sandbox = new SettingsSandbox;
        m_db = new TestCaseDatabase;
        QVERIFY(m_db->open());
    }
    void cleanup()
    {
        delete m_db;
        delete m_sandbox;
    }

    void addAndUpdateCases()
    {
        QCOMPARE(m_db->addCase(person("Anna", "A-1")), 1);
        // The id number has to be unique among the cases, so a second A-1 is refused whatever the
        // name.
        QCOMPARE(m_db->addCase(person("Other", "A-1")), -1);
        // Four values in place of five are refused. Neither refusal leaves a row or uses up an id,
        // so the next case gets 2.
        QCOMPARE(m_db->addCase({"Anna", "Last", "1", "A-2"}), -1);
        QCOMPARE(count(m_db->db(), "SELECT count(*) FROM cases"), 1);
        QCOMPARE(m_db->addCase(person("Bo", "B-1")), 2);

        QVERIFY(!m_db->updateCase(1, {"X", "Y", "0", "Z"}));
        QCOMPARE(m_db->getPatientInfo(1), person("Anna", "A-1"));
        QVERIFY(m_db->updateCase(1, {"Anna", "Berg", "0", "A-1", "02-02-1990"}));
        QCOMPARE(m_db->getPatientInfo(1), (QStringList{"Anna", "Berg", "0", "A-1", "02-02-1990"}));
        // Updating an id that does not exist adds the case under that very id; no other case is
        // touched.
        QVERIFY(m_db->updateCase(7, person("Cy", "C-1")));
        QCOMPARE(m_db->getPatientInfo(7), person("Cy", "C-1"));
        // An unknown case gives five empty strings and not an empty list, so callers can index the
        // result.
        QCOMPARE(m_db->getPatientInfo(99), (QStringList{"", "", "", "", ""}));

        // All four values have to match in full: another birth date or a shortened id number gives
        // 0, which stands for no case.
        QCOMPARE(m_db->getId("Cy", "Last", "C-1", "01-02-1990"), 7);
        QCOMPARE(m_db->getId("Cy", "Last", "C-1", "01-02-1991"), 0);
        QCOMPARE(m_db->getId("Cy", "Last", "C-", "01-02-1990"), 0);
    }

    void deleteCases()
    {
        // The ids all begin with the digit 1, so a deletion that compared ids as text prefixes
        // would take 10, 11 and 12 along with case 1.
        for (int id : {1, 10, 11, 12}) {
            QVERIFY(m_db->updateCase(id, person(QString("P%1").arg(id), QString("N%1").arg(id))));
            QVERIFY(!m_db->addExamination(id).isEmpty());
            QVERIFY(m_db->writeFileToDatabase(id, {"a.jpg", "e", "L1"}, "data"));
            QVERIFY(m_db->writeAdditionalFields(id, Titles, {QString("town %1").arg(id)}));
        }
        QVERIFY(m_db->deleteCase(1));
        for (const char* table : {"files", "examinations", "additionalFields"}) {
            QCOMPARE(count(m_db->db(), QString("SELECT count(*) FROM %1 WHERE caseId = 1").arg(table)), 0);
            // Four cases wrote one row each to every table; three must be left.
            QCOMPARE(count(m_db->db(), QString("SELECT count(*) FROM %1").arg(table)), 3);
        }
        QCOMPARE(modelIds(m_db->getModel()), (QList<int>{10, 11, 12}));

        // The freed id goes to the next case, which must not inherit the old fields.
        QVERIFY(m_db->deleteCase(12));
        // With 12 deleted the largest id is 11, so the new case gets 12 again. Rows left over from
        // the old case would now show up as its own.
        QCOMPARE(m_db->addCase(person("New", "N-new")), 12);
        // Filled beforehand, because getAdditionalFields appends: lists that come back unchanged
        // prove that nothing was found.
        QStringList titles{"keep"}, texts{"keep"};
        m_db->getAdditionalFields(12, &titles, &texts);
        QCOMPARE(titles, QStringList{"keep"});
        QCOMPARE(texts, QStringList{"keep"});
    }

    void failedDeleteChangesNothing()
    {
        QCOMPARE(m_db->addCase(person("Anna", "A-1")), 1);
        QVERIFY(m_db->writeFileToDatabase(1, {"a.jpg", "e", "L1"}, "data"));
        // Makes one step of the deletion fail. The case and its file must both still be there,
        // whichever step came before.
        exec("DROP TABLE examinations");
        QVERIFY(!m_db->deleteCase(1));
        QCOMPARE(m_db->getFileNames(1, "e"), QStringList{"a.jpg"});
        QCOMPARE(m_db->getPatientInfo(1).at(0), QStringLiteral("Anna"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QList<int>>("ids");
        // The cases added in search() are 1 Müller, 2 Zander and 3 Mürk. "Mül" sorts before "Mür",
        // which gives 1, 3, 2.
        QTest::newRow("all by last name") << "" << "lastname" << "name" << true << QList<int>{1, 3, 2};
        QTest::newRow("all reversed") << "" << "lastname" << "name" << false << QList<int>{2, 3, 1};
        QTest::newRow("prefix") << QString::fromUtf8("Mü") << "id" << "lastname" << true << QList<int>{1, 3};
        QTest::newRow("ascii case") << "a" << "id" << "name" << true << QList<int>{1};
        // Cases 1 and 2 have a "Town" text starting with "Sto". Case 3 has "Stone", but under
        // "Hobby", so it must stay out.
        QTest::newRow("additional field") << "Sto" << "id" << "Town" << true << QList<int>{1, 2};
        QTest::newRow("field not in use") << "Sto" << "id" << "Hobby" << true << QList<int>{};
        QTest::newRow("additional, none") << "Oslo" << "id" << "Town" << true << QList<int>{};
        // Column names cannot be bound as values in SQL, so an unknown one has to give an empty
        // list and never become part of the statement. The count at the end of search() shows that
        // the table is still whole.
        QTest::newRow("bad order column") << "" << "name; DROP TABLE cases" << "name" << true << QList<int>{};
        QTest::newRow("bad search column") << "" << "id" << "name) OR 1=1 --" << true << QList<int>{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, order);
        QFETCH(QString, column);
        QFETCH(bool, ascending);
        QFETCH(QList<int>, ids);
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
        s.beginGroup("Capillaroscopy");
        for (int i = 0; i < 3; ++i) {
            s.setValue(QString("additionalFields/fields/%1").arg(i), Titles.at(i));
            // The third field, "Hobby", is switched off. Searching it finds nothing although case
            // 3 has a matching text.
            s.setValue(QString("additionalFields/checkbox/%1").arg(i), i != 2);
        }
        // Writes the values out so that the settings objects used by the database read them.
        s.sync();
        QVERIFY(m_db->addCase({"Anna", QString::fromUtf8("Müller"), "0", "1", "x"}) > 0);
        QVERIFY(m_db->addCase({"Bo", "Zander", "1", "2", "x"}) > 0);
        QVERIFY(m_db->addCase({"Cy", QString::fromUtf8("Mürk"), "1", "3", "x"}) > 0);
        // Case 1 matches under "Town" in two fields; it is listed once.
        QVERIFY(m_db->writeAdditionalFields(1, {"Town", "Town"}, {"Stockholm", "Stockton"}));
        QVERIFY(m_db->writeAdditionalFields(2, {"Job", "Town"}, {"Sto", "Stora"}));
        QVERIFY(m_db->writeAdditionalFields(3, {"Hobby"}, {"Stone"}));

        QSqlQueryModel* model = m_db->searchModel(text, order, column, ascending);
        QCOMPARE(model, m_db->model);
        // Holds for empty results too, so a view keeps its columns when nothing is found.
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(modelIds(model), ids);
        QCOMPARE(count(m_db->db(), "SELECT count(*) FROM cases"), 3);
    }

    // Whether few or many field rows match, an additional-field search lists the same
    // cases in the same order (equal sort values by id).
    void searchWithManyMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("ascending");
        // Of the 4000 cases 1333 live in Oslo, so "Sto" matches the other 2667. "Stockholm 7"
        // needs an id that ends in 7 and is no multiple of 3, which leaves 267.
        QTest::newRow("many, by first name") << "Sto" << "name" << true;
        QTest::newRow("many, by last name reversed") << "sto" << "lastname" << false;
        QTest::newRow("few, by first name") << "Stockholm 7" << "name" << true;
        QTest::newRow("none") << "Oslo 1" << "name" << true;
    }
    void searchWithManyMatches()
    {
        QFETCH(QString, text);
        QFETCH(QString, order);
        QFETCH(bool, ascending);
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
        s.setValue("Capillaroscopy/additionalFields/fields/0", "Town");
        s.setValue("Capillaroscopy/additionalFields/checkbox/0", true);
        s.sync();
        // Every third case lives in Oslo; the others in Stockholm, under "Town" in one of
        // three fields. First and last names repeat, so ties are decided by the id.
        struct Case {
            // A copy of each row in memory, from which the expected list is worked out without
            // SQL.
            int id;
            QString name, lastname, town;
        };
        QList<Case> cases;
        QSqlDatabase db = m_db->db();
        // One transaction for all 8000 inserts; otherwise each would be committed to disk by
        // itself.
        QVERIFY(db.transaction());
        QSqlQuery insertCase(db), insertFields(db);
        insertCase.prepare("INSERT INTO cases (id, name, lastname, idNumber, birthDate) VALUES (?, ?, ?, '', '')");
        insertFields.prepare("INSERT INTO additionalFields (id, caseId, title1, text1, title2, text2, title3, text3) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int id = 1; id <= 4000; ++id) {
            // Id 40, for example, becomes N3, L40, "Stockholm 0".
            const Case c{id, QString("N%1").arg(id % 37), QString("L%1").arg(id % 53),
                QString("%1 %2").arg(id % 3 == 0 ? "Oslo" : "Stockholm").arg(id % 10)};
            cases << c;
            for (const QVariant& v : {QVariant(c.id), QVariant(c.name), QVariant(c.lastname)})
                insertCase.addBindValue(v);
            QVERIFY(insertCase.exec());
            QStringList row = {"Job", "x", "Hobby", "y", "Car", "z"};
            // The remainder by 3 picks the pair of title and text to overwrite: id 40 leaves 1, so
            // the second pair becomes "Town" and "Stockholm 0". Oslo thus stands in the first
            // pair, Stockholm in the second or third, and a search has to look at all three.
            row[(id % 3) * 2] = "Town";
            row[(id % 3) * 2 + 1] = c.town;
            // Bound twice because the row's id and its caseId are the same here. After each exec
            // the binding starts again at the first place.
            insertFields.addBindValue(id);
            insertFields.addBindValue(id);
            for (const QString& v : row)
                insertFields.addBindValue(v);
            QVERIFY(insertFields.exec());
        }
        QVERIFY(db.commit());

        QList<Case> expected;
        for (const Case& c : cases) {
            if (c.town.startsWith(text, Qt::CaseInsensitive))
                expected << c;
        }
        // Names compare as text, so N10 comes before N2. Equal names go by rising id even when the
        // order is reversed: cases 1 and 107 are both L1, and 1 comes first either way.
        std::sort(expected.begin(), expected.end(), [&](const Case& a, const Case& b) {
            const QString& x = order == "name" ? a.name : a.lastname;
            const QString& y = order == "name" ? b.name : b.lastname;
            if (x != y)
                return ascending ? x < y : x > y;
            return a.id < b.id;
        });
        QList<int> ids;
        for (const Case& c : expected)
            ids << c.id;
        QCOMPARE(modelIds(m_db->searchModel(text, order, "Town", ascending)), ids);
    }

    void files()
    {
        QVERIFY(m_db->writeFileToDatabase(1, {"a.jpg", "e1", "L1"}, "first"));
        QVERIFY(m_db->writeFileToDatabase(1, {"b.txt", "e2", "L1"}, "other exam"));
        // The same name in the same examination adds a second row; it does not replace the first.
        QVERIFY(m_db->writeFileToDatabase(1, {"a.jpg", "e1", "L1"}, "second"));
        QVERIFY(m_db->writeFileToDatabase(2, {"c.jpg", "e1", "L1"}, "other case"));
        // The length is given because the data starts with a zero byte, at which a plain literal
        // would end.
        QVERIFY(m_db->writeFileToDatabase(1, {"c.avi", "e1", "L1"}, QByteArray("\0\1", 2)));
        QVERIFY(m_db->writeFileToDatabase(1, {"d.jpg", "e1", "R2"}, "right"));
        // Make the storage order differ from the id order.
        exec("UPDATE files SET id = 100 - id");

        // Ids 1 to 6 have become 99 to 94. Sorting by id would now put d.jpg first, yet the names
        // and the data must still come in the order they were written, matching each other entry
        // by entry.
        QCOMPARE(m_db->getFileNames(1, "e1"), (QStringList{"a.jpg", "a.jpg", "c.avi", "d.jpg"}));
        QCOMPARE(m_db->getFiles(1, "e1"),
            (QList<QByteArray>{"first", "second", QByteArray("\0\1", 2), "right"}));
        QCOMPARE(m_db->getFileNames(1, "e1", "L1"), (QStringList{"a.jpg", "a.jpg", "c.avi"}));
        QCOMPARE(m_db->getFiles(1, "e1", "L1"), (QList<QByteArray>{"first", "second", QByteArray("\0\1", 2)}));
        QCOMPARE(m_db->amountOfImages(1, "e1", "L1"), 3);
        QCOMPARE(m_db->amountOfImages(1, "e1", "R5"), 0);

        QVERIFY(m_db->changeDataOfFile(1, "e1", "c.avi", "changed"));
        QCOMPARE(m_db->getFiles(1, "e1", "L1").last(), QByteArray("changed"));
        // Removes both rows named a.jpg, as the name is all that tells files of one examination
        // apart.
        QVERIFY(m_db->deleteFile(1, "e1", "a.jpg"));
        QCOMPARE(m_db->getFileNames(1, "e1"), (QStringList{"c.avi", "d.jpg"}));
        QCOMPARE(m_db->getFileNames(2, "e1"), QStringList{"c.jpg"});

        // Without its table a write reports failure, while the reading calls give an empty list or
        // 0.
        exec("DROP TABLE files");
        QVERIFY(!m_db->writeFileToDatabase(1, {"a.jpg", "e1", "L1"}, "x"));
        QCOMPARE(m_db->getFileNames(1, "e1"), QStringList());
        QCOMPARE(m_db->amountOfImages(1, "e1", "L1"), 0);
    }

    void comments()
    {
        QCOMPARE(m_db->loadText(1, "e"), QString());
        // The bytes hold a zero in the middle; loadText gives the text up to it, "abc".
        QVERIFY(m_db->saveFile(1, "e", QByteArray("abc\0def", 7)));
        // Reports success, but the first text is the one loaded afterwards, and a single
        // report.txt is listed.
        QVERIFY(m_db->saveFile(1, "e", "later"));
        QCOMPARE(m_db->loadText(1, "e"), QStringLiteral("abc"));
        QCOMPARE(m_db->getFileNames(1, "e", "NA"), QStringList{"report.txt"});
        QVERIFY(m_db->saveFile(1, "f", QString::fromUtf8("µm² ok").toUtf8()));
        QCOMPARE(m_db->loadText(1, "f"), QString::fromUtf8("µm² ok"));
        exec("DROP TABLE files");
        QVERIFY(!m_db->saveFile(1, "g", "x"));
    }

    void examinations()
    {
        // A fixed clock makes the examination names predictable; they hold the minute and drop the
        // seconds.
        m_db->setClock([] { return QDateTime(QDate(2023, 12, 1), QTime(9, 5, 30)); });
        QCOMPARE(m_db->addExamination(1), QStringLiteral("01-12-2023 09.05"));
        // 09.05 is already taken for this case, so the name moves on by a minute to stay unique
        // within it.
        QCOMPARE(m_db->addExamination(1), QStringLiteral("01-12-2023 09.06"));
        // Another case has its own names.
        QCOMPARE(m_db->addExamination(2), QStringLiteral("01-12-2023 09.05"));
        const QStringList newestFirst{"01-12-2023 09.06", "01-12-2023 09.05"};
        QCOMPARE(m_db->getPatientCases(1), newestFirst);
        QCOMPARE(m_db->openExamination(1), newestFirst);
        QCOMPARE(m_db->getPatientCases(3), QStringList());
        exec("DROP TABLE examinations");
        QCOMPARE(m_db->addExamination(1), QString());
        QCOMPARE(m_db->getPatientCases(1), QStringList());
    }

    void tracesHoldNoPersonalData()
    {
        // Trace output is switched on for this test and off again below. The cast is needed
        // because lcTrace() gives a const category.
        const_cast<QLoggingCategory&>(lcTrace()).setEnabled(QtDebugMsg, true);
        g_trace.clear();
        QtMessageHandler previous = qInstallMessageHandler(collect);
        QVERIFY(m_db->addCase({"Zelda", "Quist", "0", "870101-9999", "01-01-1987"}) > 0);
        m_db->getPatientInfo(1);
        m_db->searchModel("Zel", "name", "name", true);
        QVERIFY(m_db->writeFileToDatabase(1, {"Zelda_knee.jpg", "e", "L1"}, "data"));
        QVERIFY(m_db->saveFile(1, "e", "Zelda is fine"));
        QVERIFY(m_db->deleteCase(1));
        // The old handler is put back before the checks, so their failures are printed and not
        // collected.
        qInstallMessageHandler(previous);
        const_cast<QLoggingCategory&>(lcTrace()).setEnabled(QtDebugMsg, false);
        const QString all = g_trace.join('\n');
        // Proves that traces were collected at all; with an empty list the search for personal
        // data below would pass without testing anything.
        QVERIFY(all.contains("PatientDatabase::addCase"));
        for (const char* secret : {"Zel", "Quist", "870101", "1987", "372946"})
            QVERIFY2(!all.contains(secret), secret);
    }

    void additionalFields()
    {
        // Two texts for seven titles: the missing five are stored as empty strings.
        QVERIFY(m_db->writeAdditionalFields(1, Titles, {"Oslo", "Smith"}));
        QStringList titles, texts;
        m_db->getAdditionalFields(1, &titles, &texts);
        QCOMPARE(titles, Titles);
        QCOMPARE(texts, (QStringList{"Oslo", "Smith", "", "", "", "", ""}));

        // A made-up id shows that a second write replaces the row in place. It keeps id 4, and the
        // next case gets 4 + 1 = 5.
        exec("UPDATE additionalFields SET id = 4 WHERE caseId = 1");
        QVERIFY(m_db->writeAdditionalFields(1, Titles, {"Bergen"}));
        QCOMPARE(count(m_db->db(), "SELECT id FROM additionalFields WHERE caseId = 1"), 4);
        QCOMPARE(count(m_db->db(), "SELECT count(*) FROM additionalFields"), 1);
        QVERIFY(m_db->writeAdditionalFields(2, Titles, {"Umeå"}));
        QCOMPARE(count(m_db->db(), "SELECT id FROM additionalFields WHERE caseId = 2"), 5);

        titles = QStringList{"a"};
        texts.clear();
        m_db->getAdditionalFields(1, &titles, &texts);
        // One entry was there before and seven are appended. For a case without a row nothing is
        // appended.
        QCOMPARE(titles.size(), 8);
        QCOMPARE(texts.first(), QStringLiteral("Bergen"));
        QStringList none{"x"}, noneTexts;
        m_db->getAdditionalFields(3, &none, &noneTexts);
        QCOMPARE(none, QStringList{"x"});
        QVERIFY(noneTexts.isEmpty());
    }

    void rowsKeptOncePerKey()
    {
        // Has a connection name of its own, since the database opened in init() is still in use.
        MigratingDatabase db(QString(), "rows");
        QVERIFY(db.open());
        QSqlQuery q(db.db());
        QVERIFY(q.exec("CREATE TABLE notes (id int primary key, caseId int, examinationDate text, data text)"));
        const QStringList key = {"caseId", "examinationDate"};
        // The arguments are the table, the key columns with their values, then the data columns
        // with theirs. A row is looked up by the whole key, so case 2 with the same date gets its
        // own.
        QVERIFY(db.replaceRow("notes", key, {1, "a"}, {"data"}, {"first"}));
        QVERIFY(db.replaceRow("notes", key, {2, "a"}, {"data"}, {"other"}));
        QVERIFY(q.exec("UPDATE notes SET id = 7 WHERE caseId = 1"));
        // Replaced in place under its own id; a new key takes the largest id plus one.
        QVERIFY(db.replaceRow("notes", key, {1, "a"}, {"data"}, {"second"}));
        QVERIFY(db.replaceRow("notes", key, {1, "b"}, {"data"}, {"third"}));
        QCOMPARE(count(db.db(), "SELECT count(*) FROM notes"), 3);
        QCOMPARE(count(db.db(), "SELECT id FROM notes WHERE data = 'second'"), 7);
        QCOMPARE(count(db.db(), "SELECT id FROM notes WHERE data = 'third'"), 8);
        // A table that cannot be read gets nothing written.
        QVERIFY(!db.replaceRow("missing", key, {1, "a"}, {"data"}, {"x"}));
    }

    void legacyMigration_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("says");
        using M = MigratingDatabase::Migration;
        // The result is carried as an int, so the test framework can compare and print it without
        // knowing the enum.
        QTest::newRow("plain file") << "plain" << int(M::Done) << "" << "";
        QTest::newRow("stale export file") << "stale" << int(M::Done) << "" << "";
        QTest::newRow("text bytes") << "text" << int(M::Unreadable) << "" << "";
        QTest::newRow("export target a folder") << "folder" << int(M::Failed) << "create"
                                                << "It could not be written to the disk.";
        QTest::newRow("full disk") << "full" << int(M::Failed) << "export" << "The disk that holds it is full.";
    }
    // A failed migration says why in the user's terms, never in SQL's.
    void legacyMigration()
    {
        QFETCH(QString, fixture);
        QFETCH(int, result);
        QFETCH(QString, box);
        QFETCH(QString, says);
        QTemporaryDir tmp;
        TmpfsMount disk(256 * 1024);
        if (fixture == "full" && !disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QDir dir(fixture == "full" ? disk.path() : tmp.path());
        const QString legacy = dir.filePath("old.dbb");
        const QString target = dir.filePath("old.dbb2");
        // The file the migration exports to before the target exists. The fixtures leave a stale
        // one there or put a folder in its place.
        const QString exportFile = dir.filePath("encrypted.db");
        if (fixture == "text")
            writeFile(legacy, QByteArray(4096, 'x'));
        else
            writePlainDatabase(legacy);
        if (fixture == "stale")
            writeFile(exportFile, "half an export");
        if (fixture == "folder")
            QVERIFY(QDir(dir.path()).mkdir("encrypted.db"));
        // Has to follow the writing of the legacy file, which needs room itself; the export is
        // then what runs out of space.
        if (fixture == "full")
            QVERIFY(disk.fill(1024));
        const QByteArray legacyBytes = readAll(legacy);

        FakePrompts prompts;
        // The key contains a single quote, which would end an SQL string too early unless it is
        // escaped on its way into the statement.
        AppSettings().setValue("Database/Key", "37'2946");
        {
            MigratingDatabase migrating(target, "migrating");
            // The three words are the titles for a failure at each step, so the box title tells
            // which step failed.
            QCOMPARE(int(migrating.migrateLegacyFile(legacy, target, {"create", "export", "detach"})), result);
        }
        // The migration reads the legacy file through a second connection, which must be gone
        // whatever the result.
        QVERIFY(!QSqlDatabase::contains("migrating_legacy"));
        // An unreadable legacy file shows no box here; the result alone tells the caller.
        QCOMPARE(prompts.count("critical"), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            const FakePrompts::Asked* told = prompts.last("critical");
            QCOMPARE(told->title, box);
            QVERIFY2(told->text.contains(says), qPrintable(told->text));
            QVERIFY2(told->text.contains(QDir::toNativeSeparators(legacy)), qPrintable(told->text));
            for (const char* sql : {"SQL", "Unable", "database or disk", "unable to open"})
                QVERIFY2(!told->text.contains(QLatin1String(sql)), qPrintable(told->text));
        }

        if (result == int(MigratingDatabase::Migration::Done)) {
            QVERIFY(!QFileInfo::exists(legacy));
            QVERIFY(!QFileInfo::exists(exportFile));
            // Opening the target with the key from the settings and finding both rows shows that
            // the content came over and is encrypted with that key.
            TestCaseDatabase keyed(target, "keyed");
            QVERIFY(keyed.open());
            QCOMPARE(count(keyed.db(), "SELECT count(*) FROM cases WHERE name IN ('Anna', 'Bo')"), 2);
        } else {
            // The legacy file stays for the next opening and nothing half-made is left.
            QCOMPARE(readAll(legacy), legacyBytes);
            QVERIFY(!QFileInfo::exists(target));
            // Asks for a file and not for mere existence, because the folder of the "folder"
            // fixture is still there.
            QVERIFY(!QFileInfo(exportFile).isFile());
        }
    }

    void thumbnails_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");
        QTest::newRow("large landscape") << "a.jpg" << jpeg({1600, 1200}) << QSize(100, 75);
        // Both pictures come out 75 high with the width following: 300 x 600 gives 37.5, cut to
        // 37.
        QTest::newRow("portrait") << "b.jpg" << jpeg({300, 600}) << QSize(37, 75);
        QTest::newRow("text file") << "report.txt" << QByteArray("notes") << QSize();
        // The data is a sound picture, but a name with ".txt" in it gets no thumbnail.
        QTest::newRow("picture named .txt") << "x.txt.jpg" << jpeg({200, 150}) << QSize();
        QTest::newRow("no picture") << "c.jpg" << QByteArray("not a picture") << QSize();
        QTest::newRow("empty") << "d.jpg" << QByteArray() << QSize();
        QTest::newRow("header claims 65500 x 65500") << "e.jpg" << pictureClaiming(QSize(65500, 65500)) << QSize();
    }
    void thumbnails()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        const QByteArray thumbnail = PatientDatabase::makeThumbnail(fileName, data);
        // An invalid size in the data row stands for no thumbnail, and the result must then be
        // empty.
        QCOMPARE(thumbnail.isEmpty(), !size.isValid());
        if (size.isValid()) {
            const QImage decoded = QImage::fromData(thumbnail, "jpg");
            QCOMPARE(decoded.size(), size);
            // JPEG is lossy, so the colour may be slightly off. Dark cyan has a red part of 0, so
            // the pixel's red must stay below 12.
            QVERIFY(qAbs(qRed(decoded.pixel(5, 5)) - qRed(QColor(Qt::darkCyan).rgb())) < 12);
        }
    }
};

CORVANE_TEST_MAIN(TestPatientDatabase)
#include "tst_patientdatabase.moc"
