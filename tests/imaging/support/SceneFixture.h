#pragma once
#include "imaging/scene/MeasurementsScene.h"

class QGraphicsScene;

// Counts table refreshes instead of filling a results table.
class CountingScene : public MeasurementsScene
{
public:
    using MeasurementsScene::MeasurementsScene;
    void updateTable() override { ++tableUpdates; }
    int tableUpdates = 0;
};

// Gives the scene a 1000 x 800 dark grey picture and a matching scene rect, so drawn
// items have an image under them.
void addBackdrop(QGraphicsScene* scene);
