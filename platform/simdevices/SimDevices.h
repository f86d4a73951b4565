#pragma once
// The one description of simulated capture devices, read by every device layer.
// CORVANE_SIM_DEVICES is a ";"-separated list of entries; an entry is a name (exact,
// trimmed at both ends) optionally followed by "|key=value" options:
//   size=WxH (640x480)  fps=N (30)  scene=card|bars|gradient|grey (card)
//   plug=PATH: a capture-kit device is connected only while PATH exists (none: always), so
//   removing the file unplugs it and making it again plugs it back in
// e.g. "Telvaro 2.0MP Camera;Generic Webcam|size=1280x720|fps=15|scene=bars".
// Empty entries are ignored; a bad option is ignored with one stderr line naming the entry.
// Unset or empty: no simulated devices.
#include <cstdint>
#include <string>
#include <vector>

namespace simdevices {

enum class Scene {
    Card,       // grey card, red mark top-left, a white block moving along the lower half
    Bars,       // eight colour bars, the block moving over them
    Gradient,   // a horizontal grey ramp shifting a step a frame
    Grey        // flat mid-grey
};

// Who serves a device of that name.
enum class Server {
    Generic,     // the generic device layer only
    CaptureKit,  // also opened by the capture-kit layer ("5MP Camera", "Telvaro 5MP Cam", "DFG/USB2pro")
    Rk410        // names the RK410, whose frames come from the camera library's simulator
};

struct Device {
    std::string name;
    int width = 640;
    int height = 480;
    int fps = 30;
    Scene scene = Scene::Card;
    std::string plug;   // the file whose presence connects the device; empty: always connected
};

// Whether the device's plug (when it has one) is in.
bool isPlugged(const Device& device);

// warnings (when given) receives one line per option that was not understood.
std::vector<Device> parse(const std::string& text, std::vector<std::string>* warnings = nullptr);

// The description in force: the one set for tests, else CORVANE_SIM_DEVICES (read at every
// call; its warnings go to stderr once per distinct text).
std::vector<Device> devices();
// Overrides the environment (tests); clearDescription returns to it.
void setDescription(const std::string& text);
void clearDescription();

Server serverOf(const std::string& name);

// How a frame lies in memory.
struct PixelLayout {
    int bytesPerPixel = 3;   // 3 or 4 (the fourth byte is 255)
    bool bgr = false;        // blue first
    bool bottomUp = false;   // the first row in memory is the picture's bottom row
    int bytesPerLine = 0;    // 0: width × bytesPerPixel
};

// Draws frame `number` of the scene into `data` (width × height pixels). The frame number
// is written into four pixels of the picture's top row (every channel one byte, lowest
// byte first), from x = width / 2, so readFrameNumber finds it in any channel order.
void renderFrame(Scene scene, uint32_t number, int width, int height, const PixelLayout& layout, uint8_t* data);

// The number in a top row of width pixels of bytesPerPixel bytes (the first channel read).
uint32_t readFrameNumber(const uint8_t* topRow, int width, int bytesPerPixel);

// The card's mark: a red rectangle in the top-left corner.
struct Rect { int x, y, width, height; };
Rect cardMark(int width, int height);

} // namespace simdevices
