/*
 * Searches a menu tree depth first, stopping at the first usable entry.
 */
#include "framework/ui/MenuEntries.h"

#include <QAction>
#include <QMenu>

bool MenuEntries::anyEnabled(const QMenu* menu)
{
    if (!menu || !menu->isEnabled())
        return false;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        // A submenu with nothing usable does not end the search; later siblings still count.
        if (!action->menu() || anyEnabled(action->menu()))
            return true;
    }
    return false;
}
