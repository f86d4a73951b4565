#pragma once
#include <QPoint>

// One mole mark of a body-map view: a circle coloured by the flag at the flag point, and
// the mole's picture count beside the label point. The two halves come from different
// rows (the flag rows and the file groups) and are drawn independently.
struct MoleMarker
{
    QPoint labelPoint;
    int number = 0;
    QPoint flagPoint;
    int flag = 0;
};
