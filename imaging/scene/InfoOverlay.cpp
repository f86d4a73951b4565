#include "imaging/scene/InfoOverlay.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace InfoOverlay {

QStringList lines(const QString& title, const QString& resolution, const QString& device, int magIndex,
    const QString& magnification)
{
    // The overlay belongs to the measuring scene: its texts are translated in that context,
    // written out in full so that the extraction files them there too.
    QStringList l;
    l << QCoreApplication::translate("MeasurementsScene", "Title: \t") + title + QLatin1Char(' ');
    l << QCoreApplication::translate("MeasurementsScene", "Resolution: \t") + resolution + QLatin1Char(' ');
    l << QCoreApplication::translate("MeasurementsScene", "Device: \t") + device + QLatin1Char(' ');
    if (magIndex == -1)
        l << QCoreApplication::translate("MeasurementsScene", "Magnification: \t No magnification");
    else
        l << QCoreApplication::translate("MeasurementsScene", "Magnification: \t") + magnification + QLatin1Char(' ');
    return l;
}

QGraphicsItemGroup* build(QGraphicsScene* scene, double w, double penWidth, const QStringList& lines)
{
    auto* box = new QGraphicsRectItem;
    scene->addItem(box);
    box->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    box->setPen(QPen(QBrush(Qt::lightGray), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    box->setRect(w - 200, 3, 200, 43);

    auto* group = new QGraphicsItemGroup;
    scene->addItem(group);
    group->addToGroup(box);
    for (int i = 0; i < lines.size(); ++i) {
        auto* text = new QGraphicsSimpleTextItem;
        scene->addItem(text);
        text->setPos(w - 200, i * 10 + 3);
        text->setText(lines.at(i));
        group->addToGroup(text);
    }
    return group;
}

}
