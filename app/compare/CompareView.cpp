/*
 * Shows one scene with zoom and rotation that are held by two sliders. Buttons only move the
 * sliders, and each slider change makes setupMatrix() rebuild the view's transform from both
 * values and baseScale. Fitting works the other way round: it lets the view choose a transform and
 * reads baseScale from it, so the sliders should be at their rest values, 250 and 0, before a fit.
 */
#include "app/compare/CompareView.h"

#include "framework/ui/ElidedLabel.h"
#include "framework/ui/Trace.h"

#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
QToolButton* iconButton(const char* icon, const QString& tip, bool repeat)
{
    auto* button = new QToolButton;
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tip);
    if (repeat) {
        // A held button steps about 30 times a second. For zoom, 50 steps double the scale, which
        // takes about 1.7 seconds.
        button->setAutoRepeat(true);
        button->setAutoRepeatInterval(33);
        button->setAutoRepeatDelay(0);
    }
    return button;
}

QSlider* verticalSlider(int minimum, int maximum, int value, int ticks)
{
    auto* slider = new QSlider(Qt::Vertical);
    // The range must come before the value: a new slider ends at 99 and would cut 250 down to
    // that.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickPosition(QSlider::TicksRight);
    slider->setTickInterval(ticks);
    slider->setMaximumWidth(16);
    return slider;
}
}

CompareView::CompareView(bool controlsLeft, bool labelTop, const QString& title, QWidget* parent)
    : QFrame(parent)
    , imageView(new QGraphicsView)
    , titleLabel(new ElidedLabel)
    , resetButton(new QToolButton)
    , zoomInButton(iconButton(":/Corvane/images/file/Zoom-in-blue.png", tr("Zoom In"), true))
    , zoomOutButton(iconButton(":/Corvane/images/file/Zoom-out-blue.png", tr("Zoom Out"), true))
    , zoomSlider(verticalSlider(0, 500, 250, 50))
    , rotateLeftButton(iconButton(":/Corvane/images/Rotate-left.png", tr("Rotate Left"), false))
    , rotateRightButton(iconButton(":/Corvane/images/Rotate-right.png", tr("Rotate Right"), false))
    , rotateSlider(verticalSlider(-180, 180, 0, 90))
{
    imageView->setRenderHint(QPainter::Antialiasing, false);
    imageView->setOptimizationFlags(QGraphicsView::DontSavePainterState);
    imageView->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    imageView->setBackgroundBrush(Qt::black);
    imageView->setFrameShape(QFrame::NoFrame);
    imageView->setAcceptDrops(true);
    resetButton->setText(QStringLiteral("0"));
    resetButton->setToolTip(tr("Restore"));
    setTitle(title);

    auto* controls = new QVBoxLayout;
    controls->addWidget(zoomInButton);
    controls->addWidget(zoomSlider);
    controls->addWidget(zoomOutButton);
    controls->addSpacing(10);
    controls->addWidget(rotateLeftButton);
    controls->addWidget(rotateSlider);
    controls->addWidget(rotateRightButton);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(2, 2, 2, 2);
    titleRow->setSpacing(2);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(0, 0, 0, 0);
    pictureRow->setSpacing(0);
    if (controlsLeft) {
        titleRow->addWidget(resetButton);
        titleRow->addWidget(titleLabel);
        pictureRow->addLayout(controls);
        pictureRow->addWidget(imageView);
    } else {
        titleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titleRow->addWidget(titleLabel);
        titleRow->addWidget(resetButton);
        pictureRow->addWidget(imageView);
        pictureRow->addLayout(controls);
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(2);
    // The title row and the picture row swap grid rows, so the title stands above or below the
    // picture.
    grid->addLayout(titleRow, labelTop ? 0 : 1, 0);
    grid->addLayout(pictureRow, labelTop ? 1 : 0, 0);

    connect(resetButton, &QToolButton::clicked, this, &CompareView::resetView);
    connect(zoomSlider, &QSlider::valueChanged, this, &CompareView::setupMatrix);
    connect(rotateSlider, &QSlider::valueChanged, this, &CompareView::setupMatrix);
    connect(zoomInButton, &QToolButton::clicked, this, &CompareView::zoomIn);
    connect(zoomOutButton, &QToolButton::clicked, this, &CompareView::zoomOut);
    connect(rotateLeftButton, &QToolButton::clicked, this, &CompareView::rotateLeft);
    connect(rotateRightButton, &QToolButton::clicked, this, &CompareView::rotateRight);
    // The sliders got their values before they were connected, so the first transform is set by
    // hand.
    setupMatrix();
}

void CompareView::resetView()
{
    zoomSlider->setValue(250);
    rotateSlider->setValue(0);
    // A slider already at its rest value emits nothing, yet baseScale may have changed, so the
    // transform is rebuilt in any case.
    setupMatrix();
    imageView->ensureVisible(QRectF(0, 0, 0, 0));
}

void CompareView::setResetButtonEnabled()
{
}

// The transform is built anew from the sliders each time, so rounding errors do not add up. At
// base 1 the zoom value 300 gives 2^1 = 2, 200 gives 0.5, and the ends 0 and 500 give 1/32 and 32.
void CompareView::setupMatrix()
{
    const double scale = baseScale * std::pow(2.0, (zoomSlider->value() - 250) / 50.0);
    QTransform transform;
    transform.scale(scale, scale);
    transform.rotate(rotateSlider->value());
    imageView->setTransform(transform);
}

void CompareView::zoomIn()
{
    // One step is a factor of 2^(1/50), about 1.4 percent. The slider stops at its ends, and its
    // valueChanged signal applies the new scale.
    zoomSlider->setValue(zoomSlider->value() + 1);
}

void CompareView::zoomOut()
{
    zoomSlider->setValue(zoomSlider->value() - 1);
}

void CompareView::rotateLeft()
{
    // The slider stops at -180 and does not wrap: from -120 a click gives -180, and a further
    // click changes nothing.
    rotateSlider->setValue(rotateSlider->value() - 90);
}

void CompareView::rotateRight()
{
    rotateSlider->setValue(rotateSlider->value() + 90);
}

void CompareView::applyZoom()
{
}

void CompareView::applyRotation()
{
}

void CompareView::fitInView()
{
    CV_TRACE();
    // An empty view keeps its scale for the next picture.
    if (!imageView->scene() || imageView->scene()->items().isEmpty())
        return;
    imageView->fitInView(imageView->scene()->sceneRect(), Qt::KeepAspectRatio);
    // m11 equals the scale only while the rotation is 0, so callers reset the view first. A 1000 x
    // 500 scene in a 500 x 500 view gives a base of about 0.5.
    baseScale = imageView->transform().m11();
    CV_TRACE() << "Scaled W" << QString::number(baseScale, 'g', 6);
}

void CompareView::originalSize()
{
    CV_TRACE();
    // Nothing changes on screen until setupMatrix() runs next.
    baseScale = 1.0;
}

void CompareView::setSizeMode(int mode)
{
    // The order differs on purpose of the base scale: a fit needs the sliders at rest before it
    // measures, while 100 % must set the base before resetView() applies it. A mode other than 0
    // counts as 100 %.
    if (mode == 0) {
        resetView();
        fitInView();
    } else {
        originalSize();
        resetView();
    }
}

void CompareView::setTitle(const QString& text)
{
    titleLabel->setText(QStringLiteral("  ") + text + QStringLiteral("  "));
}
