#pragma once
#include <QPixmap>

// One view slot as the data layer hands it to the window: the slot (0 front and 1 back
// body picture, 2 to 11 photo views), the number of moles marked on it, and its picture.
struct ViewEntry
{
    int imageId = 0;
    int count = 0;
    QPixmap picture;
};

// The data layer's name for the same entry.
using ViewRecord = ViewEntry;
