/*
 * Holds the marks that lie over the shown picture and sizes them through BodyMapGeometry from the
 * recorded scene size, so setSceneSize has to come before any mark is drawn. Mole circles and
 * labels pile up until clearHasImage removes them together. The single cursor circle is taken off,
 * restyled and put back for each new point. The zoom rectangle exists from createRectangle to
 * deleteRectangle or the end of the scene. Coordinates are those of the shown picture, which may
 * be a cut from a larger one.
 */
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/bodymap/BodyMapGeometry.h"
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"

namespace {
QPen markPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
}

// The cursor circle is made here but joins the scene only with the first drawPoint or fillPoint.
BodyMapScene::BodyMapScene(QObject* parent)
    : QGraphicsScene(parent)
    , cursorCircle(std::make_unique<BodyMapSceneItem>())
{
    cursorCircle->setBrush(Qt::NoBrush);
    cursorCircle->setPen(markPen(Qt::darkRed, 3.0));
}

BodyMapScene::~BodyMapScene()
{
    // A scene deletes the items still on it; taking the circle off leaves the unique_ptr as its
    // one owner.
    if (cursorCircle->scene())
        removeItem(cursorCircle.get());
    qDeleteAll(moleCircles);
}

// Only records the size. Marks already drawn keep the size they were given.
void BodyMapScene::setSceneSize(int width, int height)
{
    sceneWidth = width;
    sceneHeight = height;
}

int BodyMapScene::span() const
{
    return BodyMapGeometry::span(sceneWidth, sceneHeight);
}

// Adds a circle on every call, also for a spot that already has one. A value without a colour
// gives a circle that is not drawn but is still found when items are looked up at that spot.
void BodyMapScene::hasImage(int x, int y, int flag)
{
    CV_TRACE() << x << y << flag;
    auto* circle = new BodyMapSceneItem();
    moleCircles.prepend(circle);
    addItem(circle);
    const int s = span();
    if (const auto colour = BodyMapGeometry::flagColour(flag))
        circle->setPen(markPen(*colour, BodyMapGeometry::penWidth(s)));
    else
        circle->setPen(Qt::NoPen);
    circle->setBrush(Qt::NoBrush);
    // Keeps the exact point with the item, since the rectangle set below starts up and left of it.
    circle->setData(0, x);
    circle->setData(1, y);
    circle->setRect(BodyMapGeometry::moleCircleRect(x, y, s));
}

void BodyMapScene::clearHasImage()
{
    CV_TRACE() << moleCircles.size() << countLabels.size();
    // A deleted item leaves its scene by itself, but the lists would keep dangling pointers, so
    // they are emptied as well.
    qDeleteAll(moleCircles);
    moleCircles.clear();
    qDeleteAll(countLabels);
    countLabels.clear();
}

void BodyMapScene::addText(int x, int y, int number)
{
    CV_TRACE() << x << y << number;
    auto* label = addSimpleText(QString::number(number));
    countLabels.append(label);
    const int s = span();
    label->setPos(BodyMapGeometry::labelPosition(x, y, s));
    QFont font(QStringLiteral("Verdana"));
    // A point size of 0 (a picture smaller than 35 units) leaves the default size.
    if (BodyMapGeometry::labelPointSize(s) > 0)
        font.setPointSize(BodyMapGeometry::labelPointSize(s));
    font.setWeight(BodyMapGeometry::labelWeight(s));
    font.setItalic(false);
    label->setFont(font);
}

// The circle must be off the scene when this is called, as both callers see to. Height 1 lifts it
// over the other marks, which stay at the default 0.
void BodyMapScene::placeCursor(const QRectF& rect)
{
    cursorCircle->setRect(rect);
    cursorCircle->setZValue(1.0);
    addItem(cursorCircle.get());
}

void BodyMapScene::drawPoint(int x, int y)
{
    CV_TRACE() << x << y;
    if (cursorCircle->scene())
        removeItem(cursorCircle.get());
    const int s = span();
    // Set on every call, because fillPoint leaves the circle without a pen and the width depends
    // on the picture's size.
    cursorCircle->setPen(markPen(Qt::darkRed, BodyMapGeometry::penWidth(s)));
    cursorCircle->setBrush(Qt::NoBrush);
    placeCursor(BodyMapGeometry::cursorOutlineRect(x, y, s));
}

// Restyles the same item that drawPoint uses, so a disc replaces the outline and the other way
// round.
void BodyMapScene::fillPoint(int x, int y)
{
    CV_TRACE() << x << y;
    if (cursorCircle->scene())
        removeItem(cursorCircle.get());
    cursorCircle->setPen(Qt::NoPen);
    // Alpha 120 of 255 lets the picture show through the disc.
    cursorCircle->setBrush(QBrush(QColor(0, 0, 0, 120), Qt::SolidPattern));
    placeCursor(BodyMapGeometry::moleCircleRect(x, y, span()));
}

int BodyMapScene::getCircleSize() const
{
    return BodyMapGeometry::circleRadius(span());
}

// The rectangle starts empty and shows a drag only once drawRectangle gives it a size.
void BodyMapScene::createRectangle()
{
    CV_TRACE();
    zoomRectangle = new QGraphicsRectItem();
    addItem(zoomRectangle);
    zoomRectangle->setPen(markPen(Qt::darkGreen, 3.0));
    zoomRectangle->setBrush(Qt::NoBrush);
}

// The cursor circle leaves the scene as soon as a drag is drawn; the next drawPoint or fillPoint
// brings it back.
void BodyMapScene::drawRectangle(int x, int y, int w, int h)
{
    if (cursorCircle->scene())
        removeItem(cursorCircle.get());
    if (zoomRectangle)
        zoomRectangle->setRect(x, y, w, h);
}

void BodyMapScene::deleteRectangle()
{
    delete zoomRectangle;
    // Cleared so that drawRectangle and a second delete find null instead of a dead item.
    zoomRectangle = nullptr;
}

void BodyMapScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class is not called, so no item on the scene receives the double click.
    event->ignore();
}
