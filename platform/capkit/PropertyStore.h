#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace capkit {

// One write to a device property, in the order made.
struct PropertyWrite {
    std::string item;
    std::string element;
    double value = 0;   // a switch 0 or 1, a push 1
};

// The property state of one simulated device, shared by every grabber and interface that
// reaches it; thread-safe. Accesses to a removed element or an item made to throw raise
// capkit::Error, as do writes outside the range or to a read-only element.
class PropertyStore
{
public:
    enum class Kind { Switch, Range, Absolute, Button, ReadOnly };
    struct Element {
        std::string item;
        std::string name;
        Kind kind = Kind::Range;
        double value = 0;
        double min = 0;
        double max = 0;
        bool removed = false;
    };

    // The portable device's model, or the converter's (no properties).
    static PropertyStore portableModel();
    static PropertyStore converterModel();

    PropertyStore() = default;
    PropertyStore(const PropertyStore& other);

    // Elements present now, in the model's order.
    std::vector<Element> elements() const;
    bool has(const std::string& item, const std::string& element) const;
    Kind kind(const std::string& item, const std::string& element) const;
    double get(const std::string& item, const std::string& element) const;
    double min(const std::string& item, const std::string& element) const;
    double max(const std::string& item, const std::string& element) const;
    void set(const std::string& item, const std::string& element, double value);
    void push(const std::string& item, const std::string& element);

    // Knobs.
    void remove(const std::string& item, const std::string& element);   // empty element: the whole item
    void setThrowing(const std::string& item, bool on);
    void setGpioLine(int value);
    std::vector<PropertyWrite> log() const;
    void clearLog();

private:
    const Element& find(const std::string& item, const std::string& element) const;   // lock held
    Element& find(const std::string& item, const std::string& element);

    mutable std::mutex m_lock;
    std::vector<Element> m_elements;
    std::map<std::string, bool> m_throwing;
    std::vector<PropertyWrite> m_log;
    int m_gpioLine = 0;
};

} // namespace capkit
