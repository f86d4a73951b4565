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
// A box in the picture's top-right corner, at y 3, with the lines one under the other,
// grouped: at least 200 x 43 with the lines 10 apart, larger where the font or a text
// needs it. The scene owns the group.
QGraphicsItemGroup* build(QGraphicsScene* scene, double pictureWidth, double penWidth, const QStringList& lines);
}
