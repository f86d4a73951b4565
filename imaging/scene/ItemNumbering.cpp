#include "imaging/scene/ItemNumbering.h"

ItemNumbering::~ItemNumbering()
{
    clear();
}

void ItemNumbering::add(SceneItemBase* item)
{
    if (!item || m_listed.contains(item))
        return;
    m_listed.insert(item);
    item->setObserver(this);
    if (item->isVisible())
        ++m_visible[item->getKind()];
}

void ItemNumbering::remove(SceneItemBase* item)
{
    if (!m_listed.remove(item))
        return;
    item->setObserver(nullptr);
    if (item->isVisible())
        --m_visible[item->getKind()];
}

void ItemNumbering::clear()
{
    for (SceneItemBase* item : qAsConst(m_listed))
        item->setObserver(nullptr);
    m_listed.clear();
    m_visible.clear();
}

void ItemNumbering::rebuild(const QList<SceneItemBase*>& items)
{
    clear();
    for (SceneItemBase* item : items)
        add(item);
}

void ItemNumbering::itemChanged(SceneItemBase* item, int oldKind, bool wasVisible)
{
    if (!m_listed.contains(item))
        return;
    if (wasVisible)
        --m_visible[oldKind];
    if (item->isVisible())
        ++m_visible[item->getKind()];
}

void ItemNumbering::itemGone(SceneItemBase* item)
{
    // Called from the item's base destructor: its kind and visibility are still there.
    remove(item);
}
