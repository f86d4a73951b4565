/*
 * Describes simulated cameras by text and paints their frames. devices() takes the text from an
 * override or the environment on each call and parses it into devices. renderFrame() paints a
 * picture that depends only on its arguments, with the frame number stored in the top row for
 * readFrameNumber() to get back. The override text and the record of warnings already printed are
 * the state kept between calls, each under its own mutex.
 */
#include "platform/simdevices/SimDevices.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>

#include <sys/stat.h>

namespace simdevices {
namespace {

std::mutex descriptionMutex;
std::optional<std::string> overrideText;

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Empty parts are kept, and even an empty text gives one part, so parts.front() in parse() is
// always there.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// A whole positive decimal number, or nothing.
std::optional<int> positive(const std::string& s)
{
    // Six digits at most keep atoi within int. "007" gives 7, "0" and "-5" nothing.
    if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int v = std::atoi(s.c_str());
    return v > 0 ? std::optional<int>(v) : std::nullopt;
}

bool applyOption(Device& device, const std::string& option)
{
    const auto eq = option.find('=');
    if (eq == std::string::npos)
        return false;
    const std::string key = trimmed(option.substr(0, eq));
    const std::string value = trimmed(option.substr(eq + 1));
    if (key == "size") {
        const auto x = value.find('x');
        if (x == std::string::npos)
            return false;
        const auto w = positive(value.substr(0, x));
        const auto h = positive(value.substr(x + 1));
        // Both numbers are checked before either is stored, so "640x0" leaves the size as it was.
        if (!w || !h)
            return false;
        device.width = *w;
        device.height = *h;
        return true;
    }
    if (key == "fps") {
        const auto f = positive(value);
        if (!f || *f > 1000)
            return false;
        device.fps = *f;
        return true;
    }
    if (key == "plug") {
        device.plug = value;
        return !value.empty();
    }
    if (key == "scene") {
        static const std::pair<const char*, Scene> scenes[] = {
            { "card", Scene::Card }, { "bars", Scene::Bars }, { "gradient", Scene::Gradient }, { "grey", Scene::Grey } };
        for (const auto& [name, scene] : scenes)
            if (value == name) {
                device.scene = scene;
                return true;
            }
    }
    return false;
}

void putPixel(uint8_t* p, const PixelLayout& layout, uint8_t r, uint8_t g, uint8_t b)
{
    p[0] = layout.bgr ? b : r;
    p[1] = g;
    p[2] = layout.bgr ? r : b;
    if (layout.bytesPerPixel == 4)
        p[3] = 255;
}

struct Rgb { uint8_t r, g, b; };

Rgb background(Scene scene, uint32_t number, int x, int width)
{
    switch (scene) {
    case Scene::Bars: {
        static const Rgb bars[8] = { { 235, 235, 235 }, { 235, 235, 16 }, { 16, 235, 235 }, { 16, 235, 16 },
            { 235, 16, 235 }, { 235, 16, 16 }, { 16, 16, 235 }, { 16, 16, 16 } };
        // At width 640 a bar is 80 pixels wide: x = 100 gives 800 / 640 = 1, the second bar.
        return bars[std::min(7, x * 8 / std::max(1, width))];
    }
    case Scene::Gradient: {
        // A ramp from 0 to 255 that moves up one level a frame and wraps: width 256, x = 10 and
        // number 250 give 260 & 255 = 4.
        const auto v = uint8_t((uint32_t(x) * 255u / uint32_t(std::max(1, width - 1)) + number) & 0xFF);
        return { v, v, v };
    }
    case Scene::Card:
    case Scene::Grey:
        break;
    }
    return { 128, 128, 128 };
}

} // namespace

// Asks the file system each time, so creating or deleting the plug path plugs or unplugs a device
// while the program runs; without a path it is always plugged in.
bool isPlugged(const Device& device)
{
    struct stat info {};
    return device.plug.empty() || ::stat(device.plug.c_str(), &info) == 0;
}

std::vector<Device> parse(const std::string& text, std::vector<std::string>* warnings)
{
    std::vector<Device> result;
    for (const std::string& rawEntry : split(text, ';')) {
        const std::vector<std::string> parts = split(rawEntry, '|');
        Device device;
        device.name = trimmed(parts.front());
        if (device.name.empty())
            continue;
        // A bad option costs only itself: "Cam|fps=0|size=640x480" still gives a device of that
        // size, with one warning if the caller collects them.
        for (size_t i = 1; i < parts.size(); ++i)
            if (!applyOption(device, parts[i]) && warnings)
                warnings->push_back("CORVANE_SIM_DEVICES: option \"" + trimmed(parts[i]) + "\" of \"" + device.name
                    + "\" ignored");
        result.push_back(device);
    }
    return result;
}

std::vector<Device> devices()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(descriptionMutex);
        if (overrideText)
            return parse(*overrideText);
        const char* env = std::getenv("CORVANE_SIM_DEVICES");
        if (!env)
            return {};
        text = env;
    }
    std::vector<std::string> warnings;
    std::vector<Device> result = parse(text, &warnings);
    static std::mutex warnedMutex;
    static std::set<std::string> warned;
    std::lock_guard<std::mutex> lock(warnedMutex);
    // insert() reports whether the text is new, so devices() can be called again and again without
    // repeating a text's warnings.
    if (!warnings.empty() && warned.insert(text).second)
        for (const auto& line : warnings)
            std::cerr << line << '\n';
    return result;
}

void setDescription(const std::string& text)
{
    std::lock_guard<std::mutex> lock(descriptionMutex);
    overrideText = text;
}

void clearDescription()
{
    std::lock_guard<std::mutex> lock(descriptionMutex);
    overrideText.reset();
}

Server serverOf(const std::string& name)
{
    if (name == "5MP Camera" || name == "Telvaro 5MP Cam" || name == "DFG/USB2pro")
        return Server::CaptureKit;
    if (name == "Telvaro 2.0MP Camera")
        return Server::Rk410;
    return Server::Generic;
}

Rect cardMark(int width, int height)
{
    // 640 x 480 gives x 20, y 17, 80 wide and 60 high. The extra 2 keeps the mark below row 0,
    // which carries the frame number.
    return { width / 32, height / 32 + 2, std::max(1, width / 8), std::max(1, height / 8) };
}

void renderFrame(Scene scene, uint32_t number, int width, int height, const PixelLayout& layout, uint8_t* data)
{
    if (width <= 0 || height <= 0 || !data)
        return;
    const int bpp = layout.bytesPerPixel;
    const int stride = layout.bytesPerLine > 0 ? layout.bytesPerLine : width * bpp;
    const Rect mark = cardMark(width, height);
    // The moving block: a square in the lower half, a step of 4 pixels a frame.
    const int block = std::max(2, height / 8);
    const int span = std::max(1, width - block);
    // For 640 x 480 the block is 60 and the span 580, so frame 150 puts it at 600 % 580 = 20.
    const int blockX = int((number * 4u) % uint32_t(span));
    const int blockY = height * 5 / 8;
    std::vector<Rgb> row(size_t(width), Rgb{});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[size_t(x)] = background(scene, number, x, width);
        if (scene == Scene::Card && y >= mark.y && y < mark.y + mark.height)
            for (int x = mark.x; x < std::min(width, mark.x + mark.width); ++x)
                row[size_t(x)] = { 255, 0, 0 };
        if ((scene == Scene::Card || scene == Scene::Bars) && y >= blockY && y < blockY + block)
            for (int x = blockX; x < std::min(width, blockX + block); ++x)
                row[size_t(x)] = { 255, 255, 255 };
        // Painted last, so nothing covers the number: four grey pixels from the middle, low byte
        // first, 258 becoming 2, 1, 0, 0.
        if (y == 0)
            for (int i = 0; i < 4 && width / 2 + i < width; ++i) {
                const auto v = uint8_t((number >> (8 * i)) & 0xFF);
                row[size_t(width / 2 + i)] = { v, v, v };
            }
        // Row 0 of the picture is the last line in memory when bottomUp is set; padding after the
        // pixels is left untouched.
        uint8_t* line = data + size_t(layout.bottomUp ? height - 1 - y : y) * size_t(stride);
        for (int x = 0; x < width; ++x)
            putPixel(line + size_t(x) * size_t(bpp), layout, row[size_t(x)].r, row[size_t(x)].g, row[size_t(x)].b);
    }
}

// topRow is the top row of the picture, so the last line of a bottom-up buffer. The first byte of
// each pixel is enough in either channel order, as the pixels are grey. Below 7 pixels of width
// the upper bytes are missing, in painting as in reading.
uint32_t readFrameNumber(const uint8_t* topRow, int width, int bytesPerPixel)
{
    uint32_t n = 0;
    for (int i = 0; i < 4 && width / 2 + i < width; ++i)
        n |= uint32_t(topRow[size_t(width / 2 + i) * size_t(bytesPerPixel)]) << (8 * i);
    return n;
}

} // namespace simdevices
