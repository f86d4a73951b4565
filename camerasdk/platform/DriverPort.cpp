/*
 * Holds the one DriverPort the process shares. port() builds it from the environment settings on
 * first use and installPort() replaces it, both under g_portMutex, so simultaneous first callers
 * get the same port. Callers share ownership, so a replaced port lives on while one still holds
 * it.
 */
#include "camerasdk/platform/DriverPort.h"
#include "camerasdk/platform/LinuxDriverPort.h"
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/platform/SimulatorConfig.h"

#include <mutex>

namespace camdriver {

namespace {
std::mutex g_portMutex;
std::shared_ptr<DriverPort> g_port;

std::shared_ptr<DriverPort> portFromEnvironment()
{
    const SimulatorConfig& cfg = environmentConfig();
    if (!cfg.enabled)
        return std::make_shared<LinuxDriverPort>();
    auto sim = std::make_shared<SimulatedRk410>(cfg.devices);
    // An unlisted scene name leaves the simulator's initial scene.
    if (cfg.scene == "bars")
        sim->setScene(SimulatedRk410::Scene::Bars);
    else if (cfg.scene == "gradient")
        sim->setScene(SimulatedRk410::Scene::Gradient);
    else if (cfg.scene == "card")
        sim->setScene(SimulatedRk410::Scene::Card);
    // maxFps wins over fps when both are set.
    if (cfg.maxFps)
        sim->setPace(SimulatedRk410::Pace::Max);
    else if (cfg.fps > 0)
        sim->setPace(SimulatedRk410::Pace::Camera, cfg.fps);
    return sim;
}
} // namespace

std::shared_ptr<DriverPort> port()
{
    std::lock_guard<std::mutex> lock(g_portMutex);
    if (!g_port)
        g_port = portFromEnvironment();
    return g_port;
}

void installPort(std::shared_ptr<DriverPort> p)
{
    std::lock_guard<std::mutex> lock(g_portMutex);
    g_port = std::move(p);
}

} // namespace camdriver
