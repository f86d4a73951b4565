#pragma once
#include <string>
#include <vector>

namespace camdriver {

// The settings of VANTACAM_SIMULATOR: empty or "1" is one camera at index 0; otherwise
// ";"-separated "key=value" items: devices=0,2  scene=grey|bars|gradient|card  fps=<n>|max
// waits=<percent>. Unknown keys are ignored with a warning.
struct SimulatorConfig {
    bool enabled = false;           // the variable is set
    std::vector<int> devices{0};    // driver indices present, 0 to 3
    std::string scene = "grey";
    bool maxFps = false;            // serve reads as fast as they are made
    unsigned fps = 0;               // 0: the camera's own pace
    unsigned waitsPercent = 100;    // scales fixed waits longer than 1 ms
};

// warnings receives one line per item that was not understood.
SimulatorConfig parseSimulatorConfig(const std::string& text, std::vector<std::string>* warnings = nullptr);

// VANTACAM_SIMULATOR, parsed once per process (warnings go to stderr).
const SimulatorConfig& environmentConfig();

} // namespace camdriver
