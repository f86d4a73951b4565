/*
 * Fills a scene with many finished lines, in a regular grid or at random, for tests that need a
 * crowded picture. Lines are added directly to the scene, and the table is updated once at the
 * end. drawOne then draws a further line through real mouse events, on top of that crowd.
 */
#include "tests/imaging/support/LinesScene.h"

#include "imaging/items/LineMeasurement.h"
#include "tests/imaging/support/SceneEvents.h"

#include <QGraphicsView>
#include <QPixmap>
#include <QRandomGenerator>
#include <QtMath>

namespace {
// Made as the line tool makes them, without the events' hit tests, which would make ten
// thousand lines take minutes.
void addLine(MeasurementsScene& scene, const measureData& data, QPointF from, QPointF to)
{
    const int number = scene.nextNumber(ItemKind::Line);
    auto* line = new LineMeasurement(scene.newItemPen(), data.textFont, data.textBrush, number, &scene);
    // addCurrentItem takes no argument and works on this pointer, so it is set first and cleared
    // at the end, when the line is no longer being drawn.
    scene.currentItem = line;
    scene.addCurrentItem();
    line->setCalibration(data.unit, data.calibration);
    line->startDraw(from);
    line->draw((from + to) / 2);
    line->draw(to);
    line->endDraw(to);
    scene.currentItem = nullptr;
}
}

LinesScene::LinesScene(int count, QSize pictureSize, QRectF randomWithin)
{
    // The program's default look: labels solid, in an 18 point font, lines 2.5 wide.
    data.itemColor = Qt::red;
    data.penWidth = 2.5;
    data.textFont.setPointSize(18);
    data.textFont.setFamily(QStringLiteral("Verdana"));
    data.textBrush = QBrush(QColor(85, 0, 255), Qt::SolidPattern);
    data.unit = "mm";
    data.calibration = 0.01;
    QPixmap picture(pictureSize);
    picture.fill(Qt::darkGray);
    scene.addPixmap(picture);
    scene.setSceneRect(QRectF(QPointF(0, 0), pictureSize));
    if (!randomWithin.isEmpty()) {
        addRandomLines(scene, data, count, randomWithin);
    } else {
        for (int i = 0; i < count; ++i) {
            const QPointF from(100 + (i / 1000) * 10, 1 + (i % 1000) * 1.9);
            addLine(scene, data, from, from + QPointF(1700, 0));
        }
    }
    scene.updateTable();
}

void addRandomLines(MeasurementsScene& scene, const measureData& data, int count, QRectF area, quint32 seed)
{
    // The same seed gives the same lines, so runs can be compared.
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        const double angle = random.bounded(2 * M_PI);
        const QPointF direction(qCos(angle), qSin(angle));
        // The longest line of that direction that fits.
        const double fits = qMin(qAbs(direction.x()) > 1e-9 ? area.width() / qAbs(direction.x()) : 1e9,
            qAbs(direction.y()) > 1e-9 ? area.height() / qAbs(direction.y()) : 1e9);
        // Between 20 and 1000 long, cut to what fits the area in that direction.
        const double length = qMin(20 + random.bounded(980.0), fits);
        const QPointF span = direction * length;
        // A line running left or up starts further in, so its end stays inside: with a width of
        // 1000 and a span of -300, x starts 300 to 1000 from the left edge.
        const QPointF from(area.left() + qMax(0.0, -span.x()) + random.bounded(qMax(1e-9, area.width() - qAbs(span.x()))),
            area.top() + qMax(0.0, -span.y()) + random.bounded(qMax(1e-9, area.height() - qAbs(span.y()))));
        addLine(scene, data, from, from + span);
    }
}

void LinesScene::drawOne(const std::function<void()>& settle)
{
    // Runs after each of the three events, and an empty function is skipped.
    auto then = [&settle] {
        if (settle)
            settle();
    };
    data.mode = MeasurementType::Line;
    SceneEvents::press(&scene, {50, 50});
    then();
    SceneEvents::move(&scene, {900, 60});
    then();
    SceneEvents::release(&scene, {900, 60});
    then();
}

void lookAsMainView(QGraphicsView& view)
{
    view.setStyleSheet(QStringLiteral(" background-color: rgba(255, 255, 255, 0); border: 0px"));
    view.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view.setBackgroundBrush(QBrush(Qt::black, Qt::SolidPattern));
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
