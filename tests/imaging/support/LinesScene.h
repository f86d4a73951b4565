#pragma once
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"

#include <QRectF>

class QGraphicsView;

// A measuring scene over a picture (2000 x 2000 unless given) holding `count` finished lines
// in red with the program's default label look, in millimetres at 0.01 per pixel, numbered
// 1 to count, with the results table filled. By default the lines are 1700 pixels long, in
// rows 1.9 pixels apart; given `randomWithin`, they run in random directions with random
// lengths inside that part of the picture (see addRandomLines).
struct LinesScene
{
    explicit LinesScene(int count, QSize picture = QSize(2000, 2000), QRectF randomWithin = QRectF());
    // Press, one move, release: one more line from (50, 50) to (900, 60). `settle` runs
    // after each event, as the event loop would.
    void drawOne(const std::function<void()>& settle = {});

    measureData data;
    FakeHost host{&data};
    MeasurementsScene scene{&host, &data};
};

// Adds `count` finished lines to the scene as the line tool draws them (style, number and
// calibration from the scene's record), as a user draws them: each in a random direction,
// 20 to 1000 pixels long (shorter where `area` is too small for it), wholly inside `area`;
// the same `seed` gives the same lines. The results table is not refilled.
void addRandomLines(MeasurementsScene& scene, const measureData& data, int count, QRectF area, quint32 seed = 1);

// Sets a view up as the main window sets up its picture view: see-through and frameless,
// antialiased, black round the picture, no scroll bars.
void lookAsMainView(QGraphicsView& view);
