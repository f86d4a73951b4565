#pragma once
#include <QString>
#include <QStringList>

class QGraphicsItemGroup;
class QGraphicsScene;

// The light-grey box with the picture's title, resolution, device and magnification in the
// top-right corner of the picture.
namespace InfoOverlay {
// The four lines; magnification is ignored when magIndex is -1.
QStringList lines(const QString& title, const QString& resolution, const QString& device, int magIndex,
    const QString& magnification);
// A 200 x 43 box at (pictureWidth - 200, 3) and the lines at y 3, 13, 23, 33, grouped.
// The scene owns the group.
QGraphicsItemGroup* build(QGraphicsScene* scene, double pictureWidth, double penWidth, const QStringList& lines);
}
