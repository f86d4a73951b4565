/*
 * Turns gauge readings in millimetres into a height: the difference between a stop and a start
 * reading, multiplied by the refractive index in the box. Readings come in through
 * changeCurrentCoordinates and button presses through getValues; both end in takePoint, at once
 * when a fresh reading exists, otherwise when the next usable one arrives before the wait runs
 * out. The members step and points move together, so points holds step + 1 entries, and reset puts
 * both back. The button's text doubles as the connection state, so the code that sets it also
 * decides what a press does.
 */
#include "modules/industry/measurement/ZMeasurement.h"

#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/MeasureData.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLCDNumber>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
const int Thumbnail = 192;
// The least number of digits; showHeight widens the display for longer texts.
const int DisplayDigits = 6;
const char* const StartIcon = ":/Icon/GUI/startpoint.png";
const char* const StopIcon = ":/Icon/GUI/stoppoint.png";
const char* const NewMeasureIcon = ":/Icon/GUI/newmeasure.png";
const char* const Prefix = "ZMeasurement-";
}

ZMeasurement::ZMeasurement(QWidget* parent, GraphicsScene** sceneSlot, measureData* state)
    : XYZMeasurement(parent, sceneSlot, state)
    , m_displayStyle(new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))))
    , m_waitTimer(new QTimer(this))
{
    CV_TRACE();
    m_waitTimer->setSingleShot(true);
    m_waitTimer->setTimerType(Qt::PreciseTimer);
    connect(m_waitTimer, &QTimer::timeout, this, &ZMeasurement::waitOver);
    QFont labelFont = font();
    labelFont.setPointSize(10);

    zLabel = new QLabel(rightFrame);
    zLabel->setFont(labelFont);
    // The text has to be set before the height is fixed below, because the size hint is measured
    // from it.
    updateUnitType();
    // Scripts with taller glyphs need more than the 20 pixels.
    zLabel->setFixedHeight(qMax(20, zLabel->sizeHint().height()));

    display = new QLCDNumber(DisplayDigits, rightFrame);
    display->setSegmentStyle(QLCDNumber::Filled);
    display->setFixedHeight(35);
    display->display(0);
    display->setStyle(m_displayStyle);
    // Without this the Window colour of the palette below would not be painted behind the digits.
    display->setAutoFillBackground(true);
    QPalette palette = display->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, QColor(169, 210, 225));
    palette.setColor(QPalette::Light, Qt::lightGray);
    palette.setColor(QPalette::Dark, Qt::black);
    display->setPalette(palette);

    indexLabel = new QLabel(tr("Refractive Index:"), rightFrame);
    indexLabel->setFont(labelFont);
    indexBox = new QDoubleSpinBox(rightFrame);
    indexBox->setDecimals(2);
    indexBox->setRange(0.0, 99.99);
    indexBox->setSingleStep(0.01);
    indexBox->setValue(1.0);
    indexBox->setAlignment(Qt::AlignRight);

    rightLayout->addWidget(zLabel);
    rightLayout->addWidget(display);
    rightLayout->addWidget(indexLabel);
    rightLayout->addWidget(indexBox);
    rightLayout->addSpacing(20);
    rightLayout->addWidget(actionButton);
    // Measured over the texts in advance, so the button need not change width as the steps go by.
    fitActionButton({tr("  Set START Point"), tr("  Set STOP Point"), tr("  New measure"), tr("Connecting...")});
}

ZMeasurement::~ZMeasurement()
{
    CV_TRACE();
    // The display goes with the widget; the style it used only afterwards.
    delete display;
    // QWidget::setStyle takes no ownership, so the style is deleted here; the proxy in turn
    // deletes the fusion style it wraps.
    delete m_displayStyle;
}

HeightUnit ZMeasurement::currentUnit()
{
    // Read from the settings at each call, so a changed unit counts from the next reading or press
    // without any notification.
    return HeightUnit(AppSettings().value(QStringLiteral("Unit Type"), 0).toInt());
}

ZMeasurement::PointTexts ZMeasurement::startTexts(double start, const HeightUnit& unit)
{
    const QString value = unit.shown(start) + QStringLiteral(" [") + unit.text() + QLatin1Char(']');
    return {tr("Start z:") + value, tr("Z-Measurment: Start z:") + value};
}

// The height appears in the caption alone; the thumbnail text depends on the stop reading and the
// unit.
ZMeasurement::PointTexts ZMeasurement::stopTexts(double stop, double height, const HeightUnit& unit)
{
    const QString bracket = QStringLiteral(" [") + unit.text() + QLatin1Char(']');
    const QString value = unit.shown(stop) + bracket;
    return {tr("Stop z: ") + value,
        tr("Z-Measurment: Stop z:") + value + QLatin1Char('\n') + tr("Z-Measurment: From Start:")
            + unit.shown(height) + bracket};
}

void ZMeasurement::updateUnitType()
{
    CV_TRACE();
    zLabel->setText(QStringLiteral("<b>Z</b> ") + currentUnit().text() + tr(" from start:"));
}

bool ZMeasurement::isConnectionText() const
{
    const QString text = actionButton->text();
    return text == tr("Connect to device") || text == tr("Connecting...");
}

// Overwrites whatever the button says, a connection text included; callers that must keep that
// text check isConnectionText first.
void ZMeasurement::showNextStep()
{
    if (step == 0) {
        actionButton->setText(tr("  Set STOP Point"));
        actionButton->setIcon(QIcon(QString::fromLatin1(StopIcon)));
    } else if (step == 1) {
        actionButton->setText(tr("  New measure"));
        actionButton->setIcon(QIcon(QString::fromLatin1(NewMeasureIcon)));
    } else {
        actionButton->setText(tr("  Set START Point"));
        actionButton->setIcon(QIcon(QString::fromLatin1(StartIcon)));
    }
}

// Leaves step and points alone, so a start point already taken survives and the measurement goes
// on with the next reading.
void ZMeasurement::setConnecting()
{
    CV_TRACE();
    actionButton->setText(tr("Connecting..."));
    forgetReadings();
}

void ZMeasurement::forgetReadings()
{
    stopWaiting();
    m_reading.forget();
}

void ZMeasurement::noConnection()
{
    forgetReadings();
    XYZMeasurement::noConnection();
}

bool ZMeasurement::givesFiniteTexts(double reading, const HeightUnit& unit) const
{
    // Finite input is not enough, since converting or multiplying can overflow: a difference of
    // 1e308 times an index of 99.99 is infinite.
    if (!std::isfinite(unit.of(reading)))
        return false;
    // A height follows from a reading only between start and stop; before the start and after the
    // stop the reading alone is checked.
    if (step != 0 || points.isEmpty())
        return true;
    return std::isfinite(unit.of(indexBox->value() * (reading - points.first())));
}

void ZMeasurement::changeCurrentCoordinates(QList<double> values)
{
    if (values.isEmpty())
        return;
    const HeightUnit unit = currentUnit();
    // Connected again, in the middle of a measurement too: the press goes on from there.
    if (isConnectionText())
        showNextStep();
    const double reading = values.first();
    if (!givesFiniteTexts(reading, unit)) {
        CV_TRACE() << "reading out of range" << reading;
        m_reading.refused();
        return;
    }
    // The live height, signed: start 2.0, reading 5.0 and index 1.5 show 4.5. After the stop point
    // the display is left alone, so the result stays readable.
    if (step == 0 && !points.isEmpty())
        showHeight(indexBox->value() * (reading - points.first()), unit);
    if (const std::optional<double> waited = m_reading.arrived(reading)) {
        // The wait ends before the point is taken, or the timer could still report a missing
        // reading for a press already served.
        stopWaiting();
        takePoint(*waited);
    }
}

void ZMeasurement::getValues()
{
    CV_TRACE() << step;
    const QString text = actionButton->text();
    if (text == tr("Connect to device")) {
        emit connectSignal(false);
        return;
    }
    if (text == tr("Connecting...")) {
        // The link asks nothing until what the gauge still had to say before has come in.
        Prompts::instance().information(this, QString(),
            tr("Waiting for the gauge: a point can be taken once it answers again."));
        return;
    }
    // A second press during the wait is dropped, so one wait yields at most one point.
    if (m_reading.isWaiting())
        return;
    // Directly connected slots run inside this emit and may change the button's text, hence the
    // second check after it.
    emit playVideoSignal();
    // The module is connecting again: the press waits for the button.
    if (isConnectionText())
        return;
    // This press just clears the finished measurement; the start point needs another one.
    if (step >= 1) {
        reset();
        return;
    }
    // A point takes the instrument's reading as it is now, never the last one it gave before
    // it stopped answering: a fresh one, or the next.
    std::optional<double> reading = m_reading.fresh();
    // Checked again although it passed on arrival: the unit, the index or the step may have
    // changed since.
    if (reading && !givesFiniteTexts(*reading, currentUnit()))
        reading.reset();
    if (reading)
        takePoint(*reading);
    else
        waitForReading();
}

void ZMeasurement::takePoint(double reading)
{
    // Tested before step and points change, so a refused point leaves the measurement as it was.
    if (livePicture().isNull()) {
        Prompts::instance().warning(this, QString(), tr("There is no live image to capture!"));
        return;
    }
    ++step;
    points.append(reading);
    const HeightUnit unit = currentUnit();
    if (step == 0) {
        showHeight(0, unit);
        showNextStep();
        const PointTexts texts = startTexts(points.at(0), unit);
        takePicture(0, texts.thumbnail);
        saveImage(texts.caption, QString::fromLatin1(Prefix), 10, 10, false, false);
    } else {
        // The thumbnail ignores the height, so 0 does here; calcDistance below supplies the real
        // one and also puts it on the display.
        const QString thumbnail = stopTexts(points.at(1), 0, unit).thumbnail;
        takePicture(1, thumbnail);
        const PointTexts texts = stopTexts(points.at(1), calcDistance(), unit);
        saveImage(texts.caption, QString::fromLatin1(Prefix), 10, 10, false, true);
        showNextStep();
    }
}

void ZMeasurement::waitForReading()
{
    CV_TRACE() << "waiting for a reading";
    m_reading.startWaiting();
    m_waitTimer->start(m_reading.waitLeft());
}

void ZMeasurement::waitOver()
{
    // The reading clock decides, not the timer: if it fires with 15 ms left, it is started again
    // for those 15 ms.
    if (m_reading.waitLeft() > 0) {
        m_waitTimer->start(m_reading.waitLeft());
        return;
    }
    CV_TRACE() << "no reading";
    // Ended before the signal, so a slot that presses again can start a new wait.
    stopWaiting();
    emit noFreshReading();
}

void ZMeasurement::stopWaiting()
{
    m_reading.stopWaiting();
    m_waitTimer->stop();
}

void ZMeasurement::takePicture(int index, QString text)
{
    CV_TRACE() << index;
    const QImage live = livePicture();
    if (live.isNull())
        return;
    QGraphicsScene* scene = index == 0 ? startScene : stopScene;
    scene->clear();
    // Fits the picture into the square without distortion: 640 x 480 becomes 192 x 144.
    scene->addPixmap(QPixmap::fromImage(live.scaled(Thumbnail, Thumbnail, Qt::KeepAspectRatio, Qt::FastTransformation)));
    QGraphicsSimpleTextItem* caption = scene->addSimpleText(text);
    caption->setPos(10, 10);
    caption->setBrush(state->textBrush);
    tabs->setCurrentIndex(index);
    // A new start point makes the previous stop thumbnail obsolete.
    if (index == 0)
        stopScene->clear();
}

double ZMeasurement::calcDistance()
{
    CV_TRACE();
    // Uses the index as it stands now, not as it was when the points were taken. Points 1.0 and
    // 3.5 with index 1.33 give 3.325; a stop below the start gives a negative height.
    const double height = points.size() < 2 ? 0.0 : indexBox->value() * (points.at(1) - points.at(0));
    showHeight(height, currentUnit());
    return height;
}

void ZMeasurement::showHeight(double millimetres, const HeightUnit& unit)
{
    // As the captions and the values file give it; the sign and the point take a place of
    // their own on the display, as every digit does.
    const QString text = unit.shown(millimetres);
    // "-123.456" has eight characters and gets eight digits; "1.25" keeps the minimum of six.
    display->setDigitCount(qMax(DisplayDigits, text.size()));
    display->display(text);
}

// The same height as calcDistance, but without touching the display; 0 until both points are
// taken.
double ZMeasurement::getZValue()
{
    CV_TRACE();
    return points.size() < 2 ? 0.0 : indexBox->value() * (points.at(1) - points.at(0));
}

void ZMeasurement::reset()
{
    CV_TRACE();
    stopWaiting();
    points.clear();
    step = -1;
    // While the link is down or being made, the button keeps saying so; the next reading brings
    // back the step's text.
    if (!isConnectionText())
        showNextStep();
    tabs->setCurrentIndex(0);
    startScene->clear();
    stopScene->clear();
    showHeight(0, currentUnit());
}

void ZMeasurement::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    // Closing discards the points and ends a waiting press, so the view starts from the beginning
    // when shown again.
    reset();
    event->accept();
}
