/*
 * Helpers that read widgets, models and files back as plain values a test can compare, and that
 * make picture bytes with unusual headers. pictureClaiming() encodes a small real picture in
 * memory and passes it to claimingSize(), which overwrites just the dimension fields and leaves
 * the pixel data alone. topDownBitmap() lets Qt write an ordinary bitmap, then reorders its rows.
 */
#include "tests/support/TestHelpers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QtEndian>
#include <QSqlQueryModel>
#include <QTest>

QStringList texts(const QListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

// On failure the macros return from this helper, hence the void return type; the calling test
// function still runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), qint64(content.size()));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QList<int> modelIds(QSqlQueryModel* model)
{
    // rowCount() covers only the rows fetched so far, so a long result would be cut short without
    // this loop.
    while (model->canFetchMore())
        model->fetchMore();
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->data(model->index(row, 0)).toInt();
    return ids;
}

QByteArray claimingSize(QByteArray picture, QSize claimed)
{
    if (picture.startsWith("BM")) {
        QByteArray size(8, '\0');
        qToLittleEndian<qint32>(claimed.width(), size.data());
        qToLittleEndian<qint32>(claimed.height(), size.data() + 4);
        return picture.replace(18, 8, size);
    }
    // A baseline frame header: length, precision, then height and width.
    const int frame = picture.indexOf("\xff\xc0");
    // A progressive JPEG, whose frame starts with FF C2, normally ends here with an empty result.
    if (frame < 0)
        return QByteArray();
    QByteArray size(4, '\0');
    qToBigEndian<quint16>(quint16(claimed.height()), size.data());
    qToBigEndian<quint16>(quint16(claimed.width()), size.data() + 2);
    // Two marker bytes, two of length and one of precision put the height at frame + 5. Claiming
    // 300 x 200 writes 00 C8 01 2C.
    return picture.replace(frame + 5, 4, size);
}

QByteArray pictureClaiming(QSize claimed, const char* format)
{
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return claimingSize(bytes, claimed);
}

QByteArray topDownBitmap(const QImage& picture)
{
    QByteArray bottomUp;
    QBuffer buffer(&bottomUp);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    // File header: the pixels' offset at 10; information header: the height at 22.
    const quint32 offset = qFromLittleEndian<quint32>(bottomUp.constData() + 10);
    const qint32 height = qFromLittleEndian<qint32>(bottomUp.constData() + 22);
    // Rows are padded, so the stride comes from the data: 24 pixel bytes over 2 rows give 12.
    const int stride = int((bottomUp.size() - offset) / quint32(height));
    QByteArray topDown = bottomUp.left(int(offset));
    for (int row = height - 1; row >= 0; --row)
        topDown += bottomUp.mid(int(offset) + row * stride, stride);
    qToLittleEndian<qint32>(-height, topDown.data() + 22);
    return topDown;
}
