#pragma once
#include <functional>

#include <QByteArray>
#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QTemporaryDir;

// Shared fixtures of the capillaroscopy tests.
namespace capi {

// Points "Capillaroscopy/databaseDir" at the folder, with the trailing separator.
void setDatabaseDir(const QString& folder);
// The open capillaroscopy database's connection, for fixtures that inspect or break it.
QSqlDatabase connection();
// Runs the function on a "QSQLCIPHER" connection to the file without a key, which
// writes a plain SQLite file, and removes the connection again.
void withPlainFile(const QString& path, const std::function<void(QSqlDatabase)>& work);
// The same on a file keyed with the key, as the program writes it.
void withKeyedFile(const QString& path, const std::function<void(QSqlDatabase)>& work,
    const QString& key = QStringLiteral("372946"));
// Executes the statement with the values bound; fails the running test when it fails.
void exec(QSqlDatabase db, const QString& sql, const QVariantList& values = {});
// The first column of the first row, or an invalid variant.
QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& values = {});
// A JPEG of one colour.
QByteArray jpeg(int width, int height, const QColor& colour = Qt::red, int quality = 90);
QByteArray png(int width, int height, const QColor& colour = Qt::green);
// The four case fields.
QStringList person(int n);

}
