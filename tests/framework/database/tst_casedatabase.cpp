#include "framework/database/sql/SqlCipherDriver.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestMain.h"

#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg)
        g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

QStringList person(int n)
{
    return {QString("First%1").arg(n), QString("Last%1").arg(n), "1", QString("ID-%1").arg(n), "01-02-1990"};
}

int scalar(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    q.exec(sql);
    return q.next() ? q.value(0).toInt() : -99;
}
}

class TestCaseDatabaseBase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void initTestCase()
    {
        registerSqlCipherDriver();
        g_previous = qInstallMessageHandler(collect);
    }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        g_messages.clear();
    }
    void cleanup() { delete m_sandbox; }

    void baseOpenReadsTheFolderOnly()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane").setValue("Database/dir", "/data/x");
        PatientDatabase db;
        QVERIFY(db.dir.isEmpty() && db.name.isEmpty() && !db.model);
        db.name = "plainBase";
        QVERIFY(db.open());
        QCOMPARE(db.dir, QStringLiteral("/data/x"));
        QVERIFY(!QSqlDatabase::contains("plainBase"));
        QVERIFY(!db.model);
        DatabaseManager manager;
        QVERIFY(!manager.open());
        QCOMPARE(manager.addCase(person(1)), -1);
        QVERIFY(!manager.deleteCase(1));
    }

    void rebuildSameNameWithoutWarnings()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("again.dbb2");
        for (int round = 1; round <= 3; ++round) {
            TestCaseDatabase db(path);
            QVERIFY(db.open());
            QCOMPARE(db.addCase(person(round)), round);
            // Leave a model row fetched and a file read, as the case manager would.
            QCOMPARE(db.getModel()->rowCount(), round);
            QVERIFY(db.writeFileToDatabase(round, {"a.jpg", "01-01-2020 10.00", "L1"}, "x"));
        }
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
        QVERIFY(!QSqlDatabase::contains("testDatabase"));
    }

    void neverOpenedLeavesOthersAlone()
    {
        TestCaseDatabase owner;
        QVERIFY(owner.open());
        QCOMPARE(owner.addCase(person(1)), 1);
        delete new TestCaseDatabase;  // same name, never opened
        QVERIFY(QSqlDatabase::contains("testDatabase"));
        QCOMPARE(owner.addCase(person(2)), 2);
        QCOMPARE(owner.getModel()->rowCount(), 2);
    }

    void modelKeepsItsTitles()
    {
        TestCaseDatabase db;
        QVERIFY(db.open());
        db.addCase(person(1));
        QCOMPARE(db.getModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("First Name"));
        QSqlQueryModel* found = db.searchModel("", "name", "name", true);
        QCOMPARE(found, db.model);
        QCOMPARE(found->headerData(1, Qt::Horizontal).toString(), QStringLiteral("First Name"));
    }

    void idRule()
    {
        TestCaseDatabase db;
        QVERIFY(db.open());
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(db.addCase(person(n)), n);
            QCOMPARE(db.addExamination(n).isEmpty(), false);
            QVERIFY(db.writeFileToDatabase(n, {"a.jpg", "e", "L1"}, "x"));
            db.writeAdditionalFields(n, {"t"}, {"v"});
        }
        for (const char* table : {"cases", "examinations", "files", "additionalFields"}) {
            QSqlQuery q(db.db());
            QVERIFY(q.exec(QString("SELECT id FROM %1 ORDER BY id").arg(table)));
            QList<int> ids;
            while (q.next())
                ids << q.value(0).toInt();
            QCOMPARE(ids, (QList<int>{1, 2, 3}));
        }
        // A freed largest id is given out again.
        QSqlQuery q(db.db());
        QVERIFY(q.exec("DELETE FROM cases WHERE id = 3"));
        QCOMPARE(db.addCase(person(4)), 3);
        QVERIFY(q.exec("DELETE FROM files WHERE id = 3"));
        QVERIFY(db.writeFileToDatabase(1, {"b.jpg", "e", "L1"}, "y"));
        QCOMPARE(scalar(db.db(), "SELECT id FROM files WHERE filename = 'b.jpg'"), 3);
    }
};

CORVANE_TEST_MAIN(TestCaseDatabaseBase)
#include "tst_casedatabase.moc"
