/*
 * Turns mouse events on the hand picture into signals and draws one flag dot per finger. The
 * Fingers table ties it together: indexOf finds a code's row, the same index picks the dot in
 * m_indicators, and pointToFinger searches the rows' boxes. Each dot carries its flag and finger
 * as item data, written by hasImage and read back by mouseMoveEvent. Press and release share two
 * flags that mute hovering and tell right clicks from others.
 */
#include "modules/capillaroscopy/map/MapScene.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QPixmap>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/resources/CapiResources.h"

// Runs across the picture, unlike the Fingers table below, so an index into one does not fit the
// other.
const QStringList FingerOrder = {QStringLiteral("R5"), QStringLiteral("R4"), QStringLiteral("R3"),
    QStringLiteral("R2"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4"), QStringLiteral("L5")};

namespace {
const char* const HandPicture = ":/Corvane/images/capillaroscopy/Hand_320x230 pixles_1.jpg";

// One map finger, in indicator-index order; boxes are inclusive.
struct MapFinger {
    const char* code;
    QPoint marker;
    int left, right, top, bottom;
    QPoint indicator;
};

// The row order is also the order of m_indicators. Boxes and points count in pixels of the scaled
// picture placed at (0, 0); the point (290, 150) lies in the first box and gives L5.
const MapFinger Fingers[] = {
    {"L5", {300, 150}, 286, 304, 136, 161, {302, 171}},
    {"L4", {270, 190}, 262, 283, 173, 199, {276, 207}},
    {"L3", {240, 200}, 226, 247, 186, 218, {238, 221}},
    {"L2", {200, 200}, 188, 208, 178, 206, {192, 213}},
    {"R5", {15, 150}, 10, 24, 136, 161, {11, 171}},
    {"R4", {40, 180}, 32, 49, 165, 197, {35, 205}},
    {"R3", {70, 200}, 66, 87, 190, 217, {77, 221}},
    {"R2", {110, 190}, 106, 125, 173, 204, {120, 212}},
};

int indexOf(const QString& finger)
{
    for (int i = 0; i < 8; ++i) {
        if (finger == QLatin1String(Fingers[i].code))
            return i;
    }
    return -1;
}

QColor flagColour(int flag)
{
    switch (flag) {
    case FingerFlag::FollowUp:
        return Qt::blue;
    case FingerFlag::Remove:
        return Qt::black;
    case FingerFlag::Carried:
        return Qt::cyan;
    default:
        return Qt::green;
    }
}
}

MapScene::MapScene(QObject* parent)
    : QGraphicsScene(parent)
{
    CV_TRACE();
    // Has to run before the picture is loaded from its resource path below.
    initCapillaroscopyResources();
    m_marker = new QGraphicsEllipseItem;
    m_marker->setPen(QPen(Qt::red));
    m_marker->setBrush(QBrush(Qt::red));
    addItem(m_marker);
    initPoint();
    const QPixmap picture = QPixmap(QString::fromLatin1(HandPicture))
                                .scaled(320, 230, Qt::KeepAspectRatio, Qt::FastTransformation);
    addPixmap(picture)->setPos(0, 0);
    for (int i = 0; i < 8; ++i) {
        // Appended in table order, one per row, because hasImage takes the dot by the row's index.
        auto* indicator = new QGraphicsEllipseItem;
        addItem(indicator);
        m_indicators.append(indicator);
    }
}

MapScene::~MapScene()
{
    CV_TRACE();
}

QPoint MapScene::fingerToPoint(QString finger)
{
    const int i = indexOf(finger);
    return i < 0 ? QPoint(-1, -1) : Fingers[i].marker;
}

QString MapScene::pointToFinger(int x, int y)
{
    // The boxes share no x value, so at most one can match and the search order does not alter the
    // result.
    static const int order[] = {0, 1, 2, 3, 7, 6, 5, 4};   // L5, L4, L3, L2, R2, R3, R4, R5
    for (int i : order) {
        const MapFinger& f = Fingers[i];
        if (x >= f.left && x <= f.right && y >= f.top && y <= f.bottom)
            return QString::fromLatin1(f.code);
    }
    return QStringLiteral("NA");
}

QPoint MapScene::fingerToIndicatorPoint(QString finger)
{
    const int i = indexOf(finger);
    return i < 0 ? QPoint(-1, -1) : Fingers[i].indicator;
}

void MapScene::drawPoint(int x, int y)
{
    CV_TRACE() << x << y;
    const QString finger = pointToFinger(x, y);
    // The marker's top left corner goes to the given point. Outside the boxes it stays where it
    // was, while the signal below is still sent.
    if (finger != QLatin1String("NA"))
        m_marker->setRect(x, y, 10, 10);
    emit sendFinger(finger);
}

void MapScene::hasImage(QString finger, int flag)
{
    const int i = indexOf(finger);
    if (i < 0)
        return;
    QGraphicsEllipseItem* indicator = m_indicators.at(i);
    indicator->setRect(QRectF(Fingers[i].indicator, QSizeF(10, 10)));
    // Key 1 holds the finger and key 0 the flag; mouseMoveEvent relies on these two keys.
    indicator->setData(1, finger);
    indicator->setData(0, flag);
    indicator->setVisible(true);
    if (flag == FingerFlag::None) {
        indicator->setVisible(false);
        return;
    }
    const QColor colour = flagColour(flag);
    indicator->setPen(QPen(colour));
    indicator->setBrush(QBrush(colour));
}

void MapScene::initPoint()
{
    m_marker->setRect(15, 157, 10, 10);
}

void MapScene::resetPoint()
{
    CV_TRACE();
    // Items of equal z stack in the order they were added, so adding the marker again lifts it
    // above the rest.
    removeItem(m_marker);
    addItem(m_marker);
    m_buttonDown = false;
    m_rightPressed = false;
    initPoint();
}

void MapScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_buttonDown = true;
    if (event->button() == Qt::RightButton)
        m_rightPressed = true;
    CV_TRACE() << event->scenePos();
    event->accept();
}

void MapScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // No hover signals while a button is held.
    if (m_buttonDown)
        return;
    QGraphicsItem* top = nullptr;
    const QList<QGraphicsItem*> under
        = items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    for (QGraphicsItem* item : under) {
        if (item->isVisible()) {
            top = item;
            break;
        }
    }
    if (!top) {
        emit hoverEvent(FingerFlag::None, QString());
        return;
    }
    // The picture and the marker carry no data, so their flag is invalid and counts as no finger.
    const QVariant flag = top->data(0);
    if (flag.isValid() && (flag.toInt() == FingerFlag::FollowUp || flag.toInt() == FingerFlag::Carried)) {
        const QString finger = top->data(1).toString();
        emit hoverEvent(flag.toInt(), finger);
        emit hoverEvent(FingerFlag::None, finger);
        emit hoverEvent(FingerFlag::None, finger);
        return;
    }
    // A listener that counts None signals gets two for a move over the picture, but one where no
    // item lies.
    emit hoverEvent(FingerFlag::None, QString());
    emit hoverEvent(FingerFlag::None, QString());
}

void MapScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_buttonDown = false;
    event->accept();
    // Fractions are cut off, so 150.9 becomes 150.
    const int x = int(event->scenePos().x());
    const int y = int(event->scenePos().y());
    // A right press makes the next release a right click, whichever button is let go.
    if (m_rightPressed) {
        m_rightPressed = false;
        emit rightClicked(x, y);
        return;
    }
    emit sendPosition(x, y);
}

void MapScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt sends this in place of the second press, so m_buttonDown stays false; the release that
    // follows still reports its position.
    CV_TRACE() << "double click!";
    event->accept();
}
