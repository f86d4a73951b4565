/*
 * Turns the text of VANTACAM_SIMULATOR into a SimulatorConfig. The parser starts from the struct's
 * defaults and overwrites a field only when an item is understood, so a bad item costs a warning
 * and leaves its field as it was. Items are taken left to right, and a repeated devices, scene or
 * waits item replaces the earlier one. environmentConfig runs the parser on the first call and
 * hands out the same object afterwards.
 */
#include "camerasdk/platform/SimulatorConfig.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace camdriver {

namespace {
bool parseUnsigned(const std::string& s, unsigned& out)
{
    // Nine digits give at most 999999999, so the sum below cannot overflow a 32-bit unsigned.
    // Signs and spaces are refused as well, and out is written only on success.
    if (s.empty() || s.size() > 9)
        return false;
    unsigned v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + unsigned(c - '0');
    }
    out = v;
    return true;
}
} // namespace

SimulatorConfig parseSimulatorConfig(const std::string& text, std::vector<std::string>* warnings)
{
    SimulatorConfig cfg;
    cfg.enabled = true;
    if (text.empty() || text == "1")
        return cfg;
    auto warn = [&](const std::string& w) {
        if (warnings)
            warnings->push_back(w);
    };
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ';')) {
        if (item.empty())
            continue;
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq);
        // Without a '=' the whole item becomes the key and the value is empty, so a bare "fps"
        // ends in the bad fps warning.
        const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        if (key == "devices") {
            std::vector<int> devs;
            std::stringstream list(value);
            std::string d;
            bool good = true;
            while (std::getline(list, d, ',')) {
                unsigned n = 0;
                // One bad entry rejects the whole list: "0,2" gives {0, 2}, while "0,4" keeps the
                // devices set before.
                if (!parseUnsigned(d, n) || n > 3) {
                    good = false;
                    break;
                }
                devs.push_back(int(n));
            }
            if (good)
                cfg.devices = devs;
            else
                warn("VANTACAM_SIMULATOR: bad devices list \"" + value + "\"");
        } else if (key == "scene") {
            if (value == "grey" || value == "bars" || value == "gradient" || value == "card")
                cfg.scene = value;
            else
                warn("VANTACAM_SIMULATOR: unknown scene \"" + value + "\"");
        } else if (key == "fps") {
            unsigned n = 0;
            // A plain 0 is refused, since 0 in cfg.fps already means the camera's own pace.
            if (value == "max")
                cfg.maxFps = true;
            else if (parseUnsigned(value, n) && n > 0)
                cfg.fps = n;
            else
                warn("VANTACAM_SIMULATOR: bad fps \"" + value + "\"");
        } else if (key == "waits") {
            unsigned n = 0;
            // 0 is accepted here: it makes the default sleep skip every wait longer than 1 ms.
            if (parseUnsigned(value, n))
                cfg.waitsPercent = n;
            else
                warn("VANTACAM_SIMULATOR: bad waits \"" + value + "\"");
        } else {
            warn("VANTACAM_SIMULATOR: unknown key \"" + key + "\" ignored");
        }
    }
    return cfg;
}

const SimulatorConfig& environmentConfig()
{
    // Initialising a local static is thread-safe, so concurrent first calls parse and print the
    // warnings once. Changes to the environment after that are not seen.
    static const SimulatorConfig cfg = [] {
        const char* env = std::getenv("VANTACAM_SIMULATOR");
        if (!env)
            return SimulatorConfig{};
        std::vector<std::string> warnings;
        SimulatorConfig c = parseSimulatorConfig(env, &warnings);
        for (const auto& w : warnings)
            std::fprintf(stderr, "%s\n", w.c_str());
        return c;
    }();
    return cfg;
}

} // namespace camdriver
