#pragma once
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"

class QGraphicsView;

// A measuring scene over a picture (2000 x 2000 unless given) holding `count` finished lines
// in red with the program's default label look, 1700 pixels long in rows 1.9 pixels apart, in millimetres at 0.01 per pixel,
// numbered 1 to count, with the results table filled.
struct LinesScene
{
    explicit LinesScene(int count, QSize picture = QSize(2000, 2000));
    // Press, one move, release: one more line from (50, 50) to (900, 60). `settle` runs
    // after each event, as the event loop would.
    void drawOne(const std::function<void()>& settle = {});

    measureData data;
    FakeHost host{&data};
    MeasurementsScene scene{&host, &data};
};

// Sets a view up as the main window sets up its picture view: see-through and frameless,
// antialiased, black round the picture, no scroll bars.
void lookAsMainView(QGraphicsView& view);
