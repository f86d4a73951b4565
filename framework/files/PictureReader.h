#pragma once
#include <QImage>
#include <QString>

class QByteArray;
class QImageReader;
class QIODevice;
class QSize;

// Every reader of user pictures (files, case databases, portable devices) decodes through
// here. A few changed header bytes make a small file claim billions of pixels, and decoding
// such a picture holds the reader for minutes while its memory grows by gigabytes: the size
// the header gives is checked before a single row is decoded.
class PictureReader
{
public:
    PictureReader() = delete;

    // The devices make at most 5184 x 1944 (10 megapixels); ten times that leaves room for
    // any picture a user brings.
    static constexpr qint64 MaxPixels = 100000000;

    // Whether a picture of this size may be decoded.
    static bool fits(const QSize& size);
    // Whether the picture `reader` stands at may be decoded: false for a header that tells
    // no size, or one beyond MaxPixels.
    static bool admits(QImageReader& reader);

    // The picture in `device`, its format told by the content; null for anything else and
    // for a refused size.
    static QImage read(QIODevice* device);
    // The same from the regular file at `path` (a FIFO named like a picture is none).
    static QImage read(const QString& path);
    // The same from bytes held in memory (a case database's picture).
    static QImage fromData(const QByteArray& data);
};
