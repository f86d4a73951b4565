#pragma once
#include <QtGlobal>

// A benchmark whose set-up did not store what it measures on would time nothing: it stops.
inline void setUpStored(bool stored, const char* what)
{
    if (!stored)
        qFatal("benchmark set-up not stored: %s", what);
}
