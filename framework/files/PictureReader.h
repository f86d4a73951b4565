#pragma once
#include <QCoreApplication>
#include <QImage>
#include <QString>

class QByteArray;
class QImageReader;
class QIODevice;
class QSize;

// Every reader of user pictures (files, case databases, portable devices) decodes through
// here. A few changed header bytes make a small file claim billions of pixels, and decoding
// such a picture holds the reader for minutes while its memory grows by gigabytes: the size
// the header gives is checked before a single row is decoded. Pictures keep the orientation
// they are stored in (a camera's rotation tag is not applied), so that measurements refer
// to the stored pixels.
class PictureReader
{
    Q_DECLARE_TR_FUNCTIONS(PictureReader)

public:
    PictureReader() = delete;

    // The devices make at most 5184 x 1944 (10 megapixels); ten times that leaves room for
    // any picture a user brings.
    static constexpr qint64 MaxPixels = 100000000;

    // Whether a picture of this size may be decoded: its area counts, whatever the signs
    // (a bitmap stored top row first tells its height negative); no size, or an empty one,
    // is refused.
    static bool fits(const QSize& size);
    // Whether the picture `reader` stands at may be decoded: false for a header that tells
    // no size, or one beyond MaxPixels. Sets the reader to keep the stored orientation.
    static bool admits(QImageReader& reader);
    // The size the reader's header tells, without signs; QSize() when it tells none.
    static QSize sizeOf(QImageReader& reader);

    // The picture in `device`, its format told by the content; null for anything else and
    // for a refused size.
    static QImage read(QIODevice* device);
    // The same from the regular file at `path` (a FIFO named like a picture is none).
    static QImage read(const QString& path);
    // The same from bytes held in memory (a case database's picture).
    static QImage fromData(const QByteArray& data);
    // Why the file at `path` gives no picture, in one sentence for the user: missing, not a
    // plain file, not to be read, larger than MaxPixels, or damaged (or no picture).
    static QString whyUnreadable(const QString& path);
};
