#pragma once
// Our capture-kit layer for the portable 5 MP device and the analogue converter:
// simulated devices of the shared description, frames made on a kit thread of each grabber.
// Plain C++17, no Qt: the kit thread never touches a Qt object.
#include <stdexcept>
#include <string>

namespace capkit {

// Colour formats.
constexpr int ColourGrey = 7;    // 8-bit grey
constexpr int ColourRgb24 = 2;   // blue, green, red
constexpr int ColourRgb32 = 1;   // blue, green, red, 255

// Listener event bits.
constexpr int FrameReadyEvent = 1;
constexpr int DeviceLostEvent = 2;
constexpr int RegisterMask = FrameReadyEvent | DeviceLostEvent;
constexpr int AllEvents = ~0;

// Media-stream sink modes.
constexpr int SinkRun = 1;
constexpr int SinkPause = 2;

// Frame filter class of a transforming filter.
constexpr int FilterClassTransform = 2;

// A failing property access.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Counted: every InitLibrary wants one ExitLibrary. While the count is 0 no device opens.
bool InitLibrary();
void ExitLibrary();
bool isLibraryInitialised();

} // namespace capkit
