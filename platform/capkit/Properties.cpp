/*
 * Gives typed access to the values in a property store. A collection is built once from the
 * store's present elements and grouped by item; each element then makes small interface objects on
 * request, chosen by its kind. These hold only the store and two names, so each access is a fresh
 * lookup under the store's lock, and its errors pass through to the caller. Simple access skips
 * the element objects and addresses the store by name.
 */
#include "platform/capkit/Properties.h"

#include <cmath>

#include "platform/capkit/Kit.h"
#include "platform/capkit/PropertyStore.h"

namespace capkit {

PropertyInterface::PropertyInterface(std::shared_ptr<PropertyStore> store, std::string item, std::string element)
    : m_store(std::move(store))
    , m_item(std::move(item))
    , m_element(std::move(element))
{
}

bool SwitchInterface::getSwitch() const
{
    return m_store->get(m_item, m_element) != 0;
}

void SwitchInterface::setSwitch(bool on)
{
    m_store->set(m_item, m_element, on ? 1 : 0);
}

int RangeInterface::getValue() const
{
    // Rounded to the nearest whole number, not cut: 7.6 would read as 8.
    return int(std::lround(m_store->get(m_item, m_element)));
}

void RangeInterface::setValue(int value)
{
    m_store->set(m_item, m_element, value);
}

int RangeInterface::getRangeMin() const
{
    return int(m_store->min(m_item, m_element));
}

int RangeInterface::getRangeMax() const
{
    return int(m_store->max(m_item, m_element));
}

double AbsoluteValueInterface::getValue() const
{
    return m_store->get(m_item, m_element);
}

void AbsoluteValueInterface::setValue(double value)
{
    m_store->set(m_item, m_element, value);
}

double AbsoluteValueInterface::getRangeMin() const
{
    return m_store->min(m_item, m_element);
}

double AbsoluteValueInterface::getRangeMax() const
{
    return m_store->max(m_item, m_element);
}

void ButtonInterface::push()
{
    m_store->push(m_item, m_element);
}

PropertyElement::PropertyElement(std::shared_ptr<PropertyStore> store, std::string item, std::string name, int kind)
    : m_store(std::move(store))
    , m_item(std::move(item))
    , m_name(std::move(name))
    , m_kind(kind)
{
}

std::shared_ptr<SwitchInterface> PropertyElement::getSwitchInterface() const
{
    // Each call makes a new object; it shares the store, so it can outlive this element.
    if (m_kind != int(PropertyStore::Kind::Switch))
        return nullptr;
    return std::make_shared<SwitchInterface>(m_store, m_item, m_name);
}

std::shared_ptr<RangeInterface> PropertyElement::getRangeInterface() const
{
    // A read-only element is given the range interface so that it can be read; its setValue()
    // throws in the store.
    if (m_kind != int(PropertyStore::Kind::Range) && m_kind != int(PropertyStore::Kind::ReadOnly))
        return nullptr;
    return std::make_shared<RangeInterface>(m_store, m_item, m_name);
}

std::shared_ptr<AbsoluteValueInterface> PropertyElement::getAbsoluteValueInterface() const
{
    if (m_kind != int(PropertyStore::Kind::Absolute))
        return nullptr;
    return std::make_shared<AbsoluteValueInterface>(m_store, m_item, m_name);
}

std::shared_ptr<ButtonInterface> PropertyElement::getButtonInterface() const
{
    if (m_kind != int(PropertyStore::Kind::Button))
        return nullptr;
    return std::make_shared<ButtonInterface>(m_store, m_item, m_name);
}

std::shared_ptr<PropertyElement> PropertyItem::findElement(const std::string& elementId) const
{
    for (const auto& e : m_elements)
        if (e->getElementID() == elementId)
            return e;
    return nullptr;
}

PropertyItems::PropertyItems(std::shared_ptr<PropertyStore> store)
    : m_store(std::move(store))
{
    // The list is a snapshot: an element removed later is still listed, but using it throws.
    for (const PropertyStore::Element& e : m_store->elements()) {
        // Items are made at their first element and keep that order; the portable model's 13
        // elements give 5 items.
        auto item = findItem(e.item);
        if (!item) {
            item = std::make_shared<PropertyItem>(e.item);
            m_items.push_back(item);
        }
        item->m_elements.push_back(std::make_shared<PropertyElement>(m_store, e.item, e.name, int(e.kind)));
    }
}

std::shared_ptr<PropertyItem> PropertyItems::findItem(const std::string& itemId) const
{
    for (const auto& item : m_items)
        if (item->getItemID() == itemId)
            return item;
    return nullptr;
}

SimplePropertyAccess::SimplePropertyAccess(PropertyItemsPtr items)
    : m_items(std::move(items))
{
}

PropertyStore& SimplePropertyAccess::store() const
{
    // Turns an access before init() into the same error type as a failing property.
    if (!m_items)
        throw Error("no property collection");
    return *m_items->store();
}

bool SimplePropertyAccess::isAvailable(const std::string& itemId, const std::string& elementId) const
{
    // Asks the live store, not the snapshot, and answers false without a collection. An item set
    // to throw still counts as available.
    return m_items && m_items->store()->has(itemId, elementId);
}

int SimplePropertyAccess::getValue(const std::string& itemId, const std::string& elementId) const
{
    // Absolute values are rounded as well, so an exposure of 0.0333 reads as 0.
    return int(std::lround(store().get(itemId, elementId)));
}

void SimplePropertyAccess::setValue(const std::string& itemId, int value, const std::string& elementId)
{
    store().set(itemId, elementId, value);
}

bool SimplePropertyAccess::getAuto(const std::string& itemId) const
{
    // Works on the item's Auto element; an item without one throws.
    return store().get(itemId, VCDElement_Auto) != 0;
}

void SimplePropertyAccess::setAuto(const std::string& itemId, bool on)
{
    store().set(itemId, VCDElement_Auto, on ? 1 : 0);
}

bool SimplePropertyAccess::isOnePushAvailable(const std::string& itemId) const
{
    return isAvailable(itemId, VCDElement_OnePush);
}

void SimplePropertyAccess::push(const std::string& itemId)
{
    store().push(itemId, VCDElement_OnePush);
}

} // namespace capkit
