#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

// A thumbnail as the strips keep it: compressed (JPEG for an opaque picture, PNG for one
// with transparency), some kilobytes where a decoded one takes tens, so the strip of a folder
// of thousands stays small. It is decoded where it is painted (ThumbnailIconEngine). Copies
// share the bytes; it may be made on any thread.
class Thumbnail
{
public:
    Thumbnail() = default;
    // Null for a null image.
    static Thumbnail fromImage(const QImage& image);

    bool isNull() const { return m_bytes.isEmpty(); }
    QSize size() const { return m_size; }
    // The same for copies of one thumbnail, another for each thumbnail made; 0 for none.
    qint64 key() const { return m_key; }
    QImage image() const;
    // What it holds in memory.
    qint64 byteCount() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
    QSize m_size;
    qint64 m_key = 0;
};
