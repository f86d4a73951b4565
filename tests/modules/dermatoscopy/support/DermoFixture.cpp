/*
 * Creates a database in a temporary folder and gives tests direct SQL access to it. The
 * constructor points the module's folder setting at the temporary folder and then opens a
 * DermoDatabase, which finds its place through that setting. The SQL helpers share the named
 * connection of that object, so they work only while it is open. Some helpers fail the running
 * test on an SQL error, others return a marker value that the test's own comparison will catch.
 */
#include "tests/modules/dermatoscopy/support/DermoFixture.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include <QBuffer>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

DermoFixture::DermoFixture()
{
    // The order matters: the driver has to be registered and the folder setting written before the
    // database is opened. The sandbox member already exists here, so the setting goes into it.
    registerSqlCipherDriver();
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder.path() + QLatin1Char('/'));
    database = new DermoDatabase;
    if (!database->open())
        qWarning("DermoFixture: the database did not open");
}

DermoFixture::~DermoFixture()
{
    // Members are destroyed after this body, so the database is deleted while its folder still
    // exists.
    delete database;
}

QString DermoFixture::tempFolder() const
{
    return m_tempFolder.path() + QLatin1Char('/');
}

QSqlDatabase DermoFixture::connection() const
{
    // The false argument fetches the connection without trying to open it.
    return QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
}

int DermoFixture::addCase(const QStringList& examinations, const QString& idNumber, int gender)
{
    const int id = database->addCase({"Anna", "Berg", QString::number(gender), idNumber, "7-03-1984"});
    for (const QString& examination : examinations) {
        QSqlQuery q(connection());
        // The new id is the highest one plus 1, and coalesce makes it 1 in an empty table.
        // Inserting in list order therefore gives the oldest examination the lowest id.
        q.prepare(QStringLiteral("INSERT INTO examinations VALUES ((SELECT coalesce(max(id), 0) + 1 FROM examinations), ?, ?)"));
        q.addBindValue(examination);
        q.addBindValue(id);
        if (!q.exec())
            QTest::qFail(qPrintable(q.lastError().text()), __FILE__, __LINE__);
    }
    return id;
}

void DermoFixture::exec(const QString& sql)
{
    QSqlQuery q(connection());
    if (!q.exec(sql))
        QTest::qFail(qPrintable(sql + QStringLiteral(": ") + q.lastError().text()), __FILE__, __LINE__);
}

int DermoFixture::number(const QString& sql)
{
    QSqlQuery q(connection());
    // A failed statement and an empty result both give -1, while a NULL in the first row reads as
    // 0.
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

QStringList DermoFixture::column(const QString& sql)
{
    QSqlQuery q(connection());
    if (!q.exec(sql))
        return {QStringLiteral("<error>")};
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values;
}

QStringList DermoFixture::viewRows()
{
    QStringList rows;
    for (const QString table : {"views", "images", "files", "flags"}) {
        QSqlQuery query(connection());
        // After a failed query next() returns false, so the table adds just its error row and the
        // loop goes on with the next one.
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
            rows << table + QStringLiteral(": <error>");
        while (query.next()) {
            QStringList row;
            // Hex makes picture data comparable as text: a stored "a" appears as 61. NULL and an
            // empty value look the same, as an empty entry.
            for (int i = 0; i < query.record().count(); ++i)
                row << QString::fromLatin1(query.value(i).toByteArray().toHex());
            rows << table + QStringLiteral(": ") + row.join(QLatin1Char(','));
        }
    }
    return rows;
}

QByteArray DermoFixture::jpeg(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is lossy, so a decoded pixel may differ slightly from the colour given.
    image.save(&buffer, "jpg");
    return data;
}
