#pragma once

class QMenu;

// What a context menu offers before it is shown: a menu whose every entry is greyed out
// is not shown at all (a disabled popup would not even close on Escape).
class MenuEntries
{
public:
    // True when the menu is enabled and holds at least one visible, enabled entry that is
    // no separator; a submenu entry counts only through such an entry of its own.
    static bool anyEnabled(const QMenu* menu);
};
