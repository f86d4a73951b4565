/*
 * Holds one device's property values in a flat list of elements and applies the rules for reading,
 * writing and pushing them. Reads, writes and pushes take the lock and look the element up with
 * find(), which throws for a failing item or a missing element; kind and range checks follow
 * before anything changes. Accepted writes and pushes go to a log in order. Removal and forced
 * failures are flags, so the list keeps its rows.
 */
#include "platform/capkit/PropertyStore.h"

#include "platform/capkit/Kit.h"
#include "platform/capkit/Properties.h"

namespace capkit {

PropertyStore PropertyStore::portableModel()
{
    PropertyStore s;
    // Rows give item, element and kind, then the starting value, minimum and maximum: gain starts
    // at 8 within 0 to 63. Buttons carry zeros because they hold no value.
    s.m_elements = {
        { VCDID_Exposure, VCDElement_Value, Kind::Absolute, 0.0333, 0.0001, 2.0 },
        { VCDID_Exposure, VCDElement_Auto, Kind::Switch, 1, 0, 1 },
        { VCDID_Exposure, "Auto Reference", Kind::Range, 128, 0, 255 },
        { VCDID_Gain, VCDElement_Value, Kind::Range, 8, 0, 63 },
        { VCDID_Gain, VCDElement_Auto, Kind::Switch, 0, 0, 1 },
        { VCDID_WhiteBalance, VCDElement_Auto, Kind::Switch, 1, 0, 1 },
        { VCDID_WhiteBalance, VCDElement_OnePush, Kind::Button, 0, 0, 0 },
        { VCDID_WhiteBalance, VCDElement_WhiteBalanceRed, Kind::Range, 64, 0, 255 },
        { VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue, Kind::Range, 64, 0, 255 },
        { VCDID_WhiteBalance, "White Balance Green", Kind::Range, 64, 0, 255 },
        { VCDID_ColorEnhancement, VCDElement_Value, Kind::Switch, 0, 0, 1 },
        { VCDID_GPIO, VCDElement_GPIOIn, Kind::ReadOnly, 0, 0, 1 },
        { VCDID_GPIO, VCDElement_GPIORead, Kind::Button, 0, 0, 0 },
    };
    return s;
}

PropertyStore PropertyStore::converterModel()
{
    return {};
}

// Written out because a mutex cannot be copied: the data is taken under the source's lock and the
// copy gets its own mutex.
PropertyStore::PropertyStore(const PropertyStore& other)
{
    std::lock_guard<std::mutex> lock(other.m_lock);
    m_elements = other.m_elements;
    m_throwing = other.m_throwing;
    m_log = other.m_log;
    m_gpioLine = other.m_gpioLine;
}

std::vector<PropertyStore::Element> PropertyStore::elements() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<Element> present;
    for (const Element& e : m_elements)
        if (!e.removed)
            present.push_back(e);
    return present;
}

// The caller must hold m_lock, and use the reference only while holding it. The lock is not taken
// here because one thread must not lock a std::mutex twice.
const PropertyStore::Element& PropertyStore::find(const std::string& item, const std::string& element) const
{
    const auto throwing = m_throwing.find(item);
    // Checked first, so a failing item throws the same error even for a missing element.
    if (throwing != m_throwing.end() && throwing->second)
        throw Error("property item \"" + item + "\" failed");
    for (const Element& e : m_elements)
        if (e.item == item && e.name == element && !e.removed)
            return e;
    throw Error("property \"" + item + "/" + element + "\" not available");
}

PropertyStore::Element& PropertyStore::find(const std::string& item, const std::string& element)
{
    return const_cast<Element&>(static_cast<const PropertyStore*>(this)->find(item, element));
}

bool PropertyStore::has(const std::string& item, const std::string& element) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Does not go through find(), since this must neither throw nor heed a forced failure.
    for (const Element& e : m_elements)
        if (e.item == item && e.name == element && !e.removed)
            return true;
    return false;
}

PropertyStore::Kind PropertyStore::kind(const std::string& item, const std::string& element) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return find(item, element).kind;
}

double PropertyStore::get(const std::string& item, const std::string& element) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const Element& e = find(item, element);
    if (e.kind == Kind::Button)
        throw Error("property \"" + item + "/" + element + "\" has no value");
    return e.value;
}

double PropertyStore::min(const std::string& item, const std::string& element) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return find(item, element).min;
}

double PropertyStore::max(const std::string& item, const std::string& element) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return find(item, element).max;
}

void PropertyStore::set(const std::string& item, const std::string& element, double value)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Element& e = find(item, element);
    if (e.kind == Kind::Button || e.kind == Kind::ReadOnly)
        throw Error("property \"" + item + "/" + element + "\" cannot be written");
    // Both limits are allowed: a gain of 63 is stored, 64 throws and leaves value and log
    // untouched.
    if (value < e.min || value > e.max)
        throw Error("property \"" + item + "/" + element + "\" out of range");
    e.value = value;
    m_log.push_back({ item, element, value });
}

void PropertyStore::push(const std::string& item, const std::string& element)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Element& button = find(item, element);
    if (button.kind != Kind::Button)
        throw Error("property \"" + item + "/" + element + "\" is no button");
    // Logged as 1, since a button has no value of its own.
    m_log.push_back({ item, element, 1 });
    if (item == VCDID_WhiteBalance && element == VCDElement_OnePush) {
        // Red and blue take fixed results and green keeps its value. They are set directly, so the
        // log shows the push but not these changes.
        for (Element& e : m_elements) {
            if (e.item == VCDID_WhiteBalance && e.name == VCDElement_WhiteBalanceRed)
                e.value = 80;
            if (e.item == VCDID_WhiteBalance && e.name == VCDElement_WhiteBalanceBlue)
                e.value = 48;
        }
    } else if (item == VCDID_GPIO && element == VCDElement_GPIORead) {
        // The line is copied into the element only here, and directly, because set() refuses
        // read-only elements.
        for (Element& e : m_elements)
            if (e.item == VCDID_GPIO && e.name == VCDElement_GPIOIn)
                e.value = m_gpioLine;
    }
}

void PropertyStore::remove(const std::string& item, const std::string& element)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Flagged rather than erased; no call here clears the flag, so getting the element back takes
    // a fresh store.
    for (Element& e : m_elements)
        if (e.item == item && (element.empty() || e.name == element))
            e.removed = true;
}

void PropertyStore::setThrowing(const std::string& item, bool on)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Switching off leaves a false entry, which find() treats like none.
    m_throwing[item] = on;
}

void PropertyStore::setGpioLine(int value)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_gpioLine = value;
}

std::vector<PropertyWrite> PropertyStore::log() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_log;
}

void PropertyStore::clearLog()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_log.clear();
}

} // namespace capkit
