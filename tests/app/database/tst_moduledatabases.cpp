// Every module's case database at sizes a clinic reaches: the case search by an additional
// field past SQLite's limit of bound values, and a file from before the indexes.
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/database/XYZDatabase.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

#include <memory>

namespace {
// What differs between the modules' databases for these tests.
struct Module
{
    QString settingsGroup;   // of the folder and the additional fields
    QString sortColumn;      // a column of its `cases` table
    std::function<PatientDatabase*()> make;
};

Module module(const QString& key)
{
    if (key == QLatin1String("capillaroscopy"))
        return {"Capillaroscopy", "lastname", [] { return new CapiDatabase; }};
    if (key == QLatin1String("combined"))
        return {"Capillaroscopy Perlan", "lastname", [] { return new DermoDatabase; }};
    if (key == QLatin1String("industry"))
        return {"Industry", "caseName", [] { return new IndustryDatabase; }};
    return {"XYZMeasurements", "caseName", [] { return new XYZDatabase; }};
}

void setSetting(const QString& key, const QVariant& value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
    s.setValue(key, value);
}

QSqlDatabase connectionOf(const PatientDatabase& database)
{
    return QSqlDatabase::database(database.name, false);
}

void exec(QSqlQuery& query, const QString& sql, const QVariantList& values = {})
{
    QVERIFY2(query.prepare(sql), qPrintable(sql + ": " + query.lastError().text()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(sql + ": " + query.lastError().text()));
}

QStringList indexNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    q.exec("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_autoindex%' ORDER BY name");
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QByteArray jpeg(int shade)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(shade, 100, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return bytes;
}

const QStringList Examinations = {"01-02-2024 10.00", "05-03-2024 11.30"};
}

class TestModuleDatabases : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Opens the module's database in a fresh folder.
    PatientDatabase* open(const Module& m)
    {
        setSetting(m.settingsGroup + "/databaseDir", m_dir->path() + "/");
        PatientDatabase* database = m.make();
        if (!database->open()) {
            delete database;
            return nullptr;
        }
        return database;
    }

    // Files stored in an order that interleaves examinations and places (fingers, moles),
    // so that any answer in another order than the storage order shows.
    void storeFiles(PatientDatabase* database)
    {
        for (int i = 0; i < 12; ++i) {
            const QString examination = Examinations.at(i % 2);
            const QString name = QString("p%1.jpg").arg(11 - i, 2, 10, QChar('0'));
            if (auto* capi = qobject_cast<CapiDatabase*>(database))
                QVERIFY(capi->writeFileToDatabase(1, {name, examination, i % 3 ? "R3" : "L2"}, jpeg(i * 20)));
            else if (auto* dermo = qobject_cast<DermoDatabase*>(database))
                QVERIFY(dermo->writeFileToDatabase(1, examination, i % 3 ? 2 : 1000, 40, 50 + i % 2, name, jpeg(i * 20)));
            else
                QVERIFY(static_cast<IndustryDatabase*>(database)->writeFileToDatabase(1, {name}, jpeg(i * 20), examination));
        }
    }

    // What the per-examination and per-place readers of the module answer.
    QStringList answers(PatientDatabase* database)
    {
        QStringList result;
        for (const QString& examination : Examinations) {
            result << database->getFileNames(1, examination);
            for (const QByteArray& data : database->getFiles(1, examination))
                result << QString::number(qHash(data));
            if (auto* capi = qobject_cast<CapiDatabase*>(database)) {
                QStringList names;
                QList<QByteArray> thumbnails;
                capi->getThumbnails(1, examination, "R3", &names, &thumbnails);
                result << names << database->getFileNames(1, examination, "L2");
                for (const QByteArray& thumbnail : thumbnails)
                    result << QString::number(qHash(thumbnail));
            } else if (auto* dermo = qobject_cast<DermoDatabase*>(database)) {
                QStringList names;
                QList<QByteArray> thumbnails;
                dermo->getThumbnailsForXY(1, examination, 2, 40, 50, &names, &thumbnails);
                dermo->getFiles(1, examination, 1000, &names, nullptr);
                result << names;
                for (const QByteArray& thumbnail : thumbnails)
                    result << QString::number(qHash(thumbnail));
            }
        }
        return result;
    }

private slots:
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox.reset(new SettingsSandbox);
        m_prompts.reset(new FakePrompts);
        m_dir.reset(new QTemporaryDir);
    }
    void cleanup()
    {
        m_dir.reset();
        m_prompts.reset();
        m_sandbox.reset();
    }

    void searchByAdditionalFieldListsEveryMatch_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("matches");
        for (const char* key : {"capillaroscopy", "combined", "industry", "xyz"}) {
            QTest::addRow("%s, 1500 matches", key) << QString(key) << 1500;
            QTest::addRow("%s, 3000 matches", key) << QString(key) << 3000;
        }
    }
    // Far more matching cases than SQLite takes bound values (999), some matching in two
    // fields, beside cases that do not match.
    void searchByAdditionalFieldListsEveryMatch()
    {
        QFETCH(QString, key);
        QFETCH(int, matches);
        const Module m = module(key);
        setSetting(m.settingsGroup + "/additionalFields/fields/0", "Ward");
        setSetting(m.settingsGroup + "/additionalFields/checkbox/0", true);
        setSetting(m.settingsGroup + "/additionalFields/fields/3", "Referrer");
        setSetting(m.settingsGroup + "/additionalFields/checkbox/3", true);
        std::unique_ptr<PatientDatabase> database(open(m));
        QVERIFY(database);
        QSqlDatabase db = connectionOf(*database);
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        const int cases = matches + 500;
        for (int id = 1; id <= cases; ++id) {
            // Sorted by the sort column, the cases come in descending id order.
            exec(q, QString("INSERT INTO cases (id, %1) VALUES (?, ?)").arg(m.sortColumn),
                {id, QString("Name %1").arg(cases - id, 5, 10, QChar('0'))});
            const bool match = id <= matches;
            const QString referrer = match ? (id % 2 ? "Dr Smith" : "dr Jones") : "Nurse Dr";
            // Every third match holds the title twice, both matching.
            const QString second = match && id % 3 == 0 ? "Referrer" : "Ward";
            exec(q, "INSERT INTO additionalFields (id, caseId, title1, text1, title4, text4) VALUES (?, ?, ?, ?, ?, ?)",
                {id, id, second, "Dr Who", "Referrer", referrer});
        }
        QVERIFY(db.commit());

        const QList<int> ids = modelIds(database->searchModel("Dr", m.sortColumn, "Referrer", true));
        QCOMPARE(ids.size(), matches);
        QCOMPARE(ids.first(), matches);
        QCOMPARE(ids.last(), 1);
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), matches);

        const QList<int> descending = modelIds(database->searchModel("Dr J", m.sortColumn, "Referrer", false));
        QCOMPARE(descending.size(), matches / 2);
        QCOMPARE(descending.first(), 2);
        QVERIFY(modelIds(database->searchModel("Nobody", m.sortColumn, "Referrer", true)).isEmpty());
    }

    void olderFileGainsIndexesAndAnswersAlike_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"capillaroscopy", "combined", "industry", "xyz"})
            QTest::newRow(key) << QString(key);
    }
    void olderFileGainsIndexesAndAnswersAlike()
    {
        QFETCH(QString, key);
        const Module m = module(key);
        QStringList created;
        QStringList before;
        {
            std::unique_ptr<PatientDatabase> database(open(m));
            QVERIFY(database);
            created = indexNames(connectionOf(*database));
            QVERIFY(created.contains("files_examination"));
            // A file written before the indexes existed.
            QSqlQuery q(connectionOf(*database));
            for (const QString& index : created)
                exec(q, "DROP INDEX " + index);
            QVERIFY(indexNames(connectionOf(*database)).isEmpty());
            storeFiles(database.get());
            before = answers(database.get());
        }
        QVERIFY(before.size() > 12);

        std::unique_ptr<PatientDatabase> database(open(m));
        QVERIFY(database);
        QCOMPARE(indexNames(connectionOf(*database)), created);
        QCOMPARE(answers(database.get()), before);
    }
};

CORVANE_TEST_MAIN(TestModuleDatabases)
#include "tst_moduledatabases.moc"
