/*
 * Turns the host's checked magnification action into its text, with a null group tolerated.
 */
#include "imaging/scene/MeasurementHost.h"

#include <QAction>
#include <QActionGroup>

QString MeasurementHost::currentMagnificationName() const
{
    QActionGroup* group = magnificationActions();
    if (!group || !group->checkedAction())
        return QString();
    return group->checkedAction()->text();
}
