#pragma once
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QImage;
class QListWidget;
class QSqlQueryModel;

// The item texts of a list, top to bottom.
QStringList texts(const QListWidget& list);
// Creates or overwrites the file; a failed open or short write fails the running test.
void writeFile(const QString& path, const QByteArray& content = "text");
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray readAll(const QString& path);
// The first column of every row of the model, all of them fetched.
QList<int> modelIds(QSqlQueryModel* model);
// The picture's bytes (a JPEG or a bitmap) with a header that claims `claimed` pixels: what
// four changed bytes make of any picture.
QByteArray claimingSize(QByteArray picture, QSize claimed);
// A small picture in `format` ("jpg" or "bmp") whose header claims `claimed` pixels.
QByteArray pictureClaiming(QSize claimed, const char* format = "jpg");
// The picture as a bitmap stored top row first, as many Windows programs write it: its
// header tells the height negative.
QByteArray topDownBitmap(const QImage& picture);
