/*
 * Keeps a count of visible items per kind by remembering how each listed item was last counted.
 * Listing an item makes this object its observer, and each later notice replaces the old
 * contribution with the new one.
 */
#include "imaging/scene/ItemNumbering.h"

ItemNumbering::~ItemNumbering()
{
    clear();
}

void ItemNumbering::count(const Counted& state, int step)
{
    if (state.visible)
        m_visible[state.kind] += step;
}

void ItemNumbering::add(SceneItemBase* item)
{
    if (!item || m_listed.contains(item))
        return;
    const Counted state {item->getKind(), item->isVisible()};
    m_listed.insert(item, state);
    item->setObserver(this);
    count(state, 1);
}

void ItemNumbering::remove(SceneItemBase* item)
{
    const auto found = m_listed.constFind(item);
    if (found == m_listed.constEnd())
        return;
    // Takes back what was counted, without asking the item for its present state.
    count(*found, -1);
    m_listed.erase(found);
    item->setObserver(nullptr);
}

void ItemNumbering::clear()
{
    for (auto listed = m_listed.cbegin(); listed != m_listed.cend(); ++listed)
        listed.key()->setObserver(nullptr);
    m_listed.clear();
    m_visible.clear();
}

void ItemNumbering::rebuild(const QList<SceneItemBase*>& items)
{
    clear();
    for (SceneItemBase* item : items)
        add(item);
}

void ItemNumbering::itemChanged(SceneItemBase* item)
{
    const auto found = m_listed.find(item);
    if (found == m_listed.end())
        return;
    const Counted now {item->getKind(), item->isVisible()};
    // A visible item going from kind 1 to 2 lowers one count and raises the other; an unchanged
    // state cancels out.
    count(*found, -1);
    count(now, 1);
    *found = now;
}

void ItemNumbering::itemGone(SceneItemBase* item)
{
    remove(item);
}
