#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

// Rules for the pictures of an examination's view slots: the size a received photo is
// stored at, its name, and where a point goes when a view is turned a quarter left.
namespace ViewPictures {

// Pictures of 4 000 000 pixels and more ((width x height) / 1000000 above 3, in integers)
// are scaled to fit 2000 x 1500, keeping their aspect ratio; smaller ones stay as they are.
QSize storedSize(const QSize& size);
QImage scaledForView(const QImage& picture);
// The picture file read at its stored size. A large JPEG is decoded at a half, a quarter or
// an eighth of its size where that is still no smaller than the stored size (the decoder
// does that at a fraction of the cost of a whole decode), then fitted smoothly; other
// pictures are read whole and fitted. Null when the file is no picture.
QImage readForView(const QString& path);
// A stored view decoded, pixel for pixel what QImage::fromData gives. A large colour picture
// goes into memory the system may back with 2 MB pages: on some virtual machines first
// touching a 12 MB picture 4 KB at a time costs more than decoding it.
QImage decode(const QByteArray& data);
// "yyyy-MM-dd" + "-T" + "hhmmsszzz" + ".jpg" from one reading of the clock.
QString pictureName(const QDateTime& now);
// A point of a picture of the given width after a quarter turn to the left: (y, width - x).
QPoint rotatedLeft(QPoint point, int width);
// The picture as JPEG; empty for a null picture.
QByteArray jpeg(const QImage& picture, int quality = 100);

}
