#include "imaging/scene/InfoOverlay.h"

#include <QCoreApplication>
#include <QFontMetricsF>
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
    auto* group = new QGraphicsItemGroup;
    scene->addItem(group);
    auto* box = new QGraphicsRectItem;
    scene->addItem(box);
    group->addToGroup(box);

    // Lines at least 10 apart in a box of at least 200 x 43, grown to the font and the
    // longest text, so that no line overlaps another or runs past the box.
    QList<QGraphicsSimpleTextItem*> texts;
    double step = 10;
    double widest = 0;
    for (const QString& line : lines) {
        auto* text = new QGraphicsSimpleTextItem;
        text->setText(line);
        // A script drawn in a fallback font may need more than the font's own line.
        step = qMax(step, qMax(QFontMetricsF(text->font()).lineSpacing(), text->boundingRect().height()));
        widest = qMax(widest, text->boundingRect().width());
        texts << text;
    }
    const double width = qMax(200.0, widest + 4);
    const double height = qMax(43.0, step * lines.size() + 3);
    box->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    box->setPen(QPen(QBrush(Qt::lightGray), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    box->setRect(w - width, 3, width, height);
    for (int i = 0; i < texts.size(); ++i) {
        scene->addItem(texts.at(i));
        texts.at(i)->setPos(w - width, i * step + 3);
        group->addToGroup(texts.at(i));
    }
    return group;
}

}
