#include "tests/imaging/support/LinesScene.h"

#include "imaging/items/LineMeasurement.h"
#include "tests/imaging/support/SceneEvents.h"

#include <QGraphicsView>
#include <QPixmap>

LinesScene::LinesScene(int count, QSize pictureSize)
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
    // Made as the line tool makes them, without the events' hit tests, which would make
    // ten thousand lines take minutes.
    for (int i = 0; i < count; ++i) {
        const QPointF from(100 + (i / 1000) * 10, 1 + (i % 1000) * 1.9);
        const QPointF to = from + QPointF(1700, 0);
        auto* line = new LineMeasurement(scene.newItemPen(), data.textFont, data.textBrush, i + 1, &scene);
        scene.items.append(line);
        line->setCalibration(data.unit, data.calibration);
        line->startDraw(from);
        line->draw((from + to) / 2);
        line->draw(to);
        line->endDraw(to);
    }
    scene.updateTable();
}

void LinesScene::drawOne(const std::function<void()>& settle)
{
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
