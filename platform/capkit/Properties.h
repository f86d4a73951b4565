/*
 * Declares three ways to one shared property store: browsing items and elements, typed interfaces
 * taken from an element, and direct access by identifier. A collection is built from the store,
 * its items are searched for elements, and an element's getters return the interface fitting its
 * kind. Collections, elements and interfaces each share ownership of the store, so an interface
 * stays usable after the collection is gone.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace capkit {

// Only declared here, which is why an element's kind travels as an int.
class PropertyStore;

// Item identifiers.
inline const std::string VCDID_Exposure = "Exposure";
inline const std::string VCDID_Gain = "Gain";
inline const std::string VCDID_WhiteBalance = "White Balance";
inline const std::string VCDID_GPIO = "GPIO";
inline const std::string VCDID_ColorEnhancement = "Color Enhancement";
// Element identifiers (an element's identifier is its name).
inline const std::string VCDElement_Value = "Value";
// Read and written by getAuto() and setAuto().
inline const std::string VCDElement_Auto = "Auto";
// A button, which holds no value: reading it throws.
inline const std::string VCDElement_OnePush = "One Push";
inline const std::string VCDElement_WhiteBalanceRed = "White Balance Red";
inline const std::string VCDElement_WhiteBalanceBlue = "White Balance Blue";
// Changes when the Read button is pushed, not when the line does.
inline const std::string VCDElement_GPIOIn = "GP In";
inline const std::string VCDElement_GPIORead = "Read";

// The typed interfaces of an element; each access may throw capkit::Error.
class PropertyInterface
{
public:
    // The names are not checked here; a wrong one throws at the first access.
    PropertyInterface(std::shared_ptr<PropertyStore> store, std::string item, std::string element);
    virtual ~PropertyInterface() = default;

protected:
    std::shared_ptr<PropertyStore> m_store;
    std::string m_item;
    std::string m_element;
};

// On and off are stored as 1 and 0; a value other than 0 reads as on.
class SwitchInterface : public PropertyInterface
{
public:
    using PropertyInterface::PropertyInterface;
    bool getSwitch() const;
    void setSwitch(bool on);
};

// Whole-number view of a stored double, also used for read-only elements.
class RangeInterface : public PropertyInterface
{
public:
    using PropertyInterface::PropertyInterface;
    int getValue() const;
    // Throws outside the limits, which are themselves allowed: the portable model's gain takes 0
    // to 63.
    void setValue(int value);
    int getRangeMin() const;
    int getRangeMax() const;
};

// Passes the stored double through unrounded, for values such as an exposure of 0.0333.
class AbsoluteValueInterface : public PropertyInterface
{
public:
    using PropertyInterface::PropertyInterface;
    double getValue() const;
    void setValue(double value);
    double getRangeMin() const;
    double getRangeMax() const;
};

class ButtonInterface : public PropertyInterface
{
public:
    using PropertyInterface::PropertyInterface;
    void push();
};

// One element of an item; an interface getter gives null when the element has none.
class PropertyElement
{
public:
    PropertyElement(std::shared_ptr<PropertyStore> store, std::string item, std::string name, int kind);
    const std::string& getName() const { return m_name; }
    const std::string& getElementID() const { return m_name; }
    std::shared_ptr<SwitchInterface> getSwitchInterface() const;
    std::shared_ptr<RangeInterface> getRangeInterface() const;
    std::shared_ptr<AbsoluteValueInterface> getAbsoluteValueInterface() const;
    std::shared_ptr<ButtonInterface> getButtonInterface() const;

private:
    std::shared_ptr<PropertyStore> m_store;
    std::string m_item;
    std::string m_name;
    // The store's Kind as a number, fixed at construction; the interface getters compare against
    // it.
    int m_kind;
};

class PropertyItem
{
public:
    explicit PropertyItem(std::string name) : m_name(std::move(name)) {}
    const std::string& getName() const { return m_name; }
    const std::string& getItemID() const { return m_name; }
    const std::vector<std::shared_ptr<PropertyElement>>& getElements() const { return m_elements; }
    // Null when the item has no such element; the comparison is exact, case included.
    std::shared_ptr<PropertyElement> findElement(const std::string& elementId) const;

private:
    // Lets the collection fill m_elements, which has no public way to change.
    friend class PropertyItems;
    std::string m_name;
    std::vector<std::shared_ptr<PropertyElement>> m_elements;
};

// The device's property collection, as it stood when the grabber was asked for it.
class PropertyItems
{
public:
    explicit PropertyItems(std::shared_ptr<PropertyStore> store);
    const std::vector<std::shared_ptr<PropertyItem>>& getItems() const { return m_items; }
    std::shared_ptr<PropertyItem> findItem(const std::string& itemId) const;
    const std::shared_ptr<PropertyStore>& store() const { return m_store; }

private:
    std::shared_ptr<PropertyStore> m_store;
    std::vector<std::shared_ptr<PropertyItem>> m_items;
};

using PropertyItemsPtr = std::shared_ptr<PropertyItems>;

// Value, automatic and one-push access by item identifier; every failing access throws.
class SimplePropertyAccess
{
public:
    // Needs init() before use: until then the two availability checks give false and the other
    // accesses throw.
    SimplePropertyAccess() = default;
    explicit SimplePropertyAccess(PropertyItemsPtr items);

    void init(PropertyItemsPtr items) { m_items = std::move(items); }
    bool isAvailable(const std::string& itemId, const std::string& elementId = VCDElement_Value) const;
    int getValue(const std::string& itemId, const std::string& elementId = VCDElement_Value) const;
    void setValue(const std::string& itemId, int value, const std::string& elementId = VCDElement_Value);
    bool getAuto(const std::string& itemId) const;
    void setAuto(const std::string& itemId, bool on);
    bool isOnePushAvailable(const std::string& itemId) const;
    void push(const std::string& itemId);

private:
    // Throws without a collection, so its callers need no null check.
    PropertyStore& store() const;
    PropertyItemsPtr m_items;
};

} // namespace capkit
