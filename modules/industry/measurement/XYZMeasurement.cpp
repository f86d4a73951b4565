/*
 * Builds the Z-measurement panel and composes the double picture of a measurement from the live
 * view. saveImage() has to run twice: the first call keeps the start picture in startPicture, the
 * second puts it beside the stop picture and emits saveImageSignal(). The live scene is looked up
 * through sceneSlot at each use, so a scene exchanged in the meantime is found. The action button
 * and the space key both lead to getValues(), which is empty here, as are takePicture() and
 * changeCurrentCoordinates().
 */
#include "modules/industry/measurement/XYZMeasurement.h"

#include "capture/live/VideoView.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/MeasureData.h"

#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const int CircleDiameter = 400;

// A font has its size either in points or in pixels; pointSize() is -1 for the latter, so the unit
// in use is the one enlarged. Size 12 becomes 17 and 25 becomes 30, while 26 and above give 29.
QFont captionFontOf(QFont font)
{
    font.setWeight(75);
    font.setUnderline(true);
    if (font.pointSize() > 0)
        font.setPointSize(font.pointSize() + 5 > 30 ? 29 : font.pointSize() + 5);
    else
        font.setPixelSize(font.pixelSize() + 5 > 30 ? 29 : font.pixelSize() + 5);
    return font;
}

int sizeOf(const QFont& font)
{
    return font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
}
}

XYZMeasurement::XYZMeasurement(QWidget* parent, GraphicsScene** sceneSlot, measureData* state)
    : QWidget(parent)
    , sceneSlot(sceneSlot)
    , state(state)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    CV_TRACE();
    setFixedHeight(210);
    outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 5, 0, 5);
    groupBox = new QGroupBox(tr("Z-Measurement"), this);
    groupBox->setContentsMargins(0, 5, 0, 5);
    outerLayout->addWidget(groupBox);
    rowLayout = new QHBoxLayout(groupBox);
    rowLayout->setContentsMargins(0, 5, 0, 5);

    // A QGraphicsView does not own its scene, so the scenes get this widget as parent. The views
    // start without one and pass to the tab widget with addTab().
    startScene = new QGraphicsScene(this);
    stopScene = new QGraphicsScene(this);
    startView = new QGraphicsView(startScene);
    stopView = new QGraphicsView(stopScene);
    for (QGraphicsView* view : {startView, stopView}) {
        view->setFixedWidth(200);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    tabs = new QTabWidget(groupBox);
    tabs->addTab(startView, tr("Start Frame"));
    tabs->addTab(stopView, tr("Stop Frame"));
    // Both tab titles whole, in every language.
    tabs->setFixedWidth(qMax(205, tabs->tabBar()->sizeHint().width() + 4));
    rowLayout->addWidget(tabs);

    rightFrame = new QFrame(groupBox);
    rightFrame->setContentsMargins(0, 0, 0, 0);
    rightLayout = new QVBoxLayout(rightFrame);
    rightLayout->setContentsMargins(0, 0, 5, 0);
    rowLayout->addWidget(rightFrame);

    actionButton = new QPushButton(tr("  Set START Point"), rightFrame);
    actionButton->setFixedSize(140, 31);
    // Both texts are measured now, because noConnection() changes the text later without fitting
    // the button again.
    fitActionButton({tr("  Set START Point"), tr("Connect to device")});
    actionButton->setStyleSheet(QStringLiteral(
        "QPushButton { color: black; border: 2px outset #8f8f91; border-radius: 5px; "
        "background-image: url(:/Icon/GUI/XYZButton.tif); }"
        "QPushButton:hover { border-style: outset; background-image: url(:/Icon/GUI/XYZButtonHoverPress.tif); }"
        "QPushButton:hover:pressed { border-style: inset; "
        "background-image: url(:/Icon/GUI/XYZButtonHoverPress.tif); }"));
    // pressed() fires when the mouse button goes down, not on release, so the values are taken at
    // that moment.
    connect(actionButton, &QPushButton::pressed, this, &XYZMeasurement::getValues);
}

XYZMeasurement::~XYZMeasurement()
{
    CV_TRACE();
}

// The button only grows: it keeps its width when the texts fit. With a widest text of 150 and an
// icon of 16, 182 are needed, and a button of 140 is widened to that.
void XYZMeasurement::fitActionButton(const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, actionButton->fontMetrics().horizontalAdvance(text));
    // Room for the step's icon beside the text, and the border.
    const int need = widest + actionButton->iconSize().width() + 16;
    if (need > actionButton->width())
        actionButton->setFixedWidth(need);
}

void XYZMeasurement::changeCurrentCoordinates(QList<double>)
{
}

void XYZMeasurement::getValues()
{
}

void XYZMeasurement::takePicture(int, QString)
{
}

void XYZMeasurement::noConnection()
{
    CV_TRACE();
    actionButton->setText(tr("Connect to device"));
    actionButton->setIcon(QIcon());
}

void XYZMeasurement::removeStartStopMarking()
{
    CV_TRACE();
    // The slot itself must exist here; the scene in it may be null, and then there is no marking
    // to remove.
    if (GraphicsScene* scene = *sceneSlot)
        scene->removeXyMarking();
}

// Only the scene's first view is asked. Without a scene or a view, or when that view is not a
// VideoView, the null image tells saveImage() to stop.
QImage XYZMeasurement::livePicture() const
{
    GraphicsScene* scene = sceneSlot ? *sceneSlot : nullptr;
    if (!scene || scene->views().isEmpty())
        return QImage();
    auto* live = qobject_cast<VideoView*>(scene->views().first());
    return live ? live->getFreezedImage() : QImage();
}

// The live picture, its marking and the caption are composed at the live picture's size and then
// rendered into the left half of an image twice as wide. x and y place the caption in live picture
// pixels.
void XYZMeasurement::saveImage(QString caption, QString prefix, int x, int y, bool cross, bool second)
{
    CV_TRACE() << x << y << cross << second;
    // The time is read before the picture is fetched and composed, so that work does not delay the
    // time in the file name.
    const QDateTime now = m_clock();
    const QImage live = livePicture();
    if (live.isNull()) {
        CV_TRACE() << "no live picture";
        return;
    }
    const int w = live.width();
    const int h = live.height();
    QGraphicsScene composition;
    composition.addPixmap(QPixmap::fromImage(live));

    if (!cross) {
        QPen pen(Qt::darkGreen, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        // Centres the circle: in a 640 x 480 picture its box starts at 120, 40.
        composition.addEllipse(w / 2 - CircleDiameter / 2, h / 2 - CircleDiameter / 2, CircleDiameter, CircleDiameter,
            pen, Qt::NoBrush);
    } else {
        QPen pen(Qt::darkGreen, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        // The cross leaves a sixth free at each end: at a width of 600 the horizontal line runs
        // from 100 to 500.
        composition.addLine(w / 6.0, h / 2.0, w * 5 / 6.0, h / 2.0, pen);
        composition.addLine(w / 2.0, h / 6.0, w / 2.0, h * 5 / 6.0, pen);
    }

    const QFont textFont = state->textFont;
    const QFont captionFont = captionFontOf(textFont);
    auto addText = [&](const QString& text, const QFont& font, qreal atY) {
        QGraphicsSimpleTextItem* item = composition.addSimpleText(text, font);
        item->setBrush(state->textBrush);
        item->setPos(x, atY);
    };
    if (!second) {
        addText(caption, textFont, y);
    } else {
        // The part after the first line break becomes the underlined heading, the part before it
        // goes below. Without a break the index is -1: the whole caption is the heading, and
        // qMax() keeps left() from returning the full text a second time.
        const int lineBreak = caption.indexOf(QLatin1Char('\n'));
        addText(caption.mid(lineBreak + 1), captionFont, y);
        addText(caption.left(qMax(lineBreak, 0)), textFont, y + sizeOf(captionFont) + 20);
    }

    // Areas the scaled scene leaves free stay black rather than undefined.
    QImage picture(2 * w, h, QImage::Format_RGB888);
    picture.fill(Qt::black);
    {
        // The inner block ends the painter before the picture is copied or emitted.
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The source is the bounds of all items, so a caption reaching beyond the live picture
        // shrinks everything instead of being cut off. Bounds of 1280 x 480 with a width of 640
        // are drawn at half size.
        composition.render(&painter, QRectF(0, 0, w, h), composition.itemsBoundingRect(), Qt::KeepAspectRatio);
        // Takes the left half of the start picture, which is where the first call drew. The
        // rectangle uses the present size, so both live pictures should be equally large.
        if (second)
            painter.drawImage(QPointF(w, 0), startPicture, QRectF(0, 0, w, h));
    }
    // The milliseconds keep names apart within one second: 14:07:09.123 ends in "-T140709123.jpg".
    const QString name = prefix + now.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("-T")
        + now.toString(QStringLiteral("hhmmsszzz")) + QStringLiteral(".jpg");
    if (!second) {
        startPicture = picture;
        return;
    }
    emit saveImageSignal(picture, name);
}

void XYZMeasurement::closeEvent(QCloseEvent*)
{
}

// Keys that a focused child ignores arrive here too. Space does the same as pressing the action
// button.
void XYZMeasurement::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F11:
        emit snapSignal();
        break;
    case Qt::Key_F2:
        emit zoomFitSignal();
        break;
    case Qt::Key_F3:
        emit zoomOutSignal();
        break;
    case Qt::Key_F4:
        emit zoomInSignal();
        break;
    case Qt::Key_F5:
        emit zoomOriginalSignal();
        break;
    case Qt::Key_F6:
        emit zoomFullSignal();
        break;
    case Qt::Key_Escape:
        emit fullEscapeSignal();
        break;
    case Qt::Key_Space:
        getValues();
        break;
    default:
        break;
    }
    // No key goes on to the parent.
    event->accept();
}
