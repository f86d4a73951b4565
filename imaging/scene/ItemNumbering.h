#pragma once
#include "imaging/items/SceneItemBase.h"

#include <QHash>
#include <QList>

// How many visible items of each kind the scene's item list holds, kept up to date as
// items are listed, dropped, hidden, shown or finished into another kind: a new item's
// running number then needs no walk over thousands of items. Observes the items it
// lists and lets them go when it forgets them or is destroyed.
class ItemNumbering : public SceneItemBase::Observer
{
public:
    ItemNumbering() = default;
    ItemNumbering(const ItemNumbering&) = delete;
    ItemNumbering& operator=(const ItemNumbering&) = delete;
    ~ItemNumbering();

    void add(SceneItemBase* item);
    void remove(SceneItemBase* item);
    void clear();
    // Counts the list anew: for a list changed without add and remove.
    void rebuild(const QList<SceneItemBase*>& items);

    int listed() const { return m_listed.size(); }
    int visibleOfKind(int kind) const { return m_visible.value(kind); }

    void itemChanged(SceneItemBase* item) override;
    void itemGone(SceneItemBase* item) override;

private:
    // What each listed item was counted as: Qt also reports a visibility that did not
    // change, so a change is always measured against this.
    struct Counted {
        int kind;
        bool visible;
    };
    void count(const Counted& state, int step);

    QHash<SceneItemBase*, Counted> m_listed;
    QHash<int, int> m_visible;
};
