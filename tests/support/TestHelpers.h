#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class QListWidget;

// The item texts of a list, top to bottom.
QStringList texts(const QListWidget& list);
// Creates or overwrites the file; a failed open fails the running test.
void writeFile(const QString& path, const QByteArray& content = "text");
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray readAll(const QString& path);
