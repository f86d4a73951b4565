/*
 * Helpers that prepare and inspect the databases, settings, pictures and case data used by tests.
 * File helpers open a temporary named connection, run the caller's work and drop the connection;
 * the statement helpers run on whichever connection they are given. Pictures are encoded in
 * memory, so no image files are needed.
 */
#include "tests/modules/capillaroscopy/CapiFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "framework/settings/AppSettings.h"

namespace capi {

void setDatabaseDir(const QString& folder)
{
    AppSettings s;
    // Both "/tmp/a" and "/tmp/a/" are stored as "/tmp/a/".
    s.setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder.endsWith('/') ? folder : folder + '/');
}

QSqlDatabase connection()
{
    // False means the connection is not opened here, so a test sees it in the state the program
    // left it.
    return QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
}

void withPlainFile(const QString& path, const std::function<void(QSqlDatabase)>& work)
{
    {
        // The inner block ends this handle's life before removeDatabase; a handle or query still
        // alive there would make Qt warn that the connection is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

void withKeyedFile(const QString& path, const std::function<void(QSqlDatabase)>& work, const QString& key)
{
    withPlainFile(path, [&](QSqlDatabase db) {
        QSqlQuery q(db);
        // The key has to be given before the first access to the file's content, so it precedes
        // the caller's work.
        QVERIFY(q.exec(QStringLiteral("pragma key = '%1'").arg(key)));
        work(db);
    });
}

void exec(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    QVERIFY2(q.prepare(sql), qPrintable(sql + ": " + q.lastError().text()));
    for (const QVariant& v : values)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(sql + ": " + q.lastError().text()));
}

QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    // A failed statement and an empty result both give an invalid variant, whose toInt() is 0.
    if (!q.exec() || !q.next())
        return QVariant();
    return q.value(0);
}

static QByteArray encoded(int width, int height, const QColor& colour, const char* format, int quality)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

QByteArray jpeg(int width, int height, const QColor& colour, int quality)
{
    return encoded(width, height, colour, "jpg", quality);
}

QByteArray png(int width, int height, const QColor& colour)
{
    // A quality of -1 selects the format's default.
    return encoded(width, height, colour, "png", -1);
}

// person(3) gives First3, Last3, ID-3 and the fixed birth date, so different numbers give distinct
// people.
QStringList person(int n)
{
    return {QStringLiteral("First%1").arg(n), QStringLiteral("Last%1").arg(n), QStringLiteral("ID-%1").arg(n),
        QStringLiteral("5-03-1970")};
}

}
