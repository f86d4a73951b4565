/*
 * Keeps one process-wide list of capture devices and lets each kit instance start entries of it by
 * index. enumerate() fills the list under listLock; name lookups read it, and setupDevice() copies
 * an entry out, starts the device and files it in the instance's own map. Size, pixel and stop
 * calls work on that map alone, which has no lock, so one instance must not be used from two
 * threads at once.
 */
#include "platform/videoinput/VideoInputKit.h"

#include <algorithm>
#include <dirent.h>
#include <mutex>
#include <set>
#include <string>

#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/SimulatedVideoDevice.h"
#include "platform/videoinput/V4l2VideoDevice.h"

namespace {

struct Entry {
    const char* name = nullptr;   // interned
    bool simulated = true;
    simdevices::Device sim;
    std::string path;             // V4L2 node
};

std::mutex listLock;
std::vector<Entry> lastList;
// Tells a list never made from one that came out empty, so that setupDevice() enumerates by itself
// only once.
bool listed = false;

// Names handed out stay valid: every name ever listed is kept once.
const char* intern(const std::string& name)
{
    // A std::set never moves its elements and none is erased here, so the pointers outlast later
    // inserts. The set has no lock of its own: enumerate(), its caller, runs under listLock.
    static std::set<std::string> names;
    return names.insert(name).first->c_str();
}

std::vector<std::string> videoNodes()
{
    std::vector<std::pair<int, std::string>> nodes;
    if (DIR* dir = opendir("/dev")) {
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            // all_of is true for an empty range, so the bare name "video" needs the size check;
            // std::stoi would throw on its empty rest.
            if (name.rfind("video", 0) != 0 || name.size() == 5
                || !std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            nodes.emplace_back(std::stoi(name.substr(5)), "/dev/" + name);
        }
        closedir(dir);
    }
    // Pairs compare by number first, so video2 comes before video10, which sorting the paths as
    // text would reverse.
    std::sort(nodes.begin(), nodes.end());
    std::vector<std::string> paths;
    for (auto& n : nodes)
        paths.push_back(std::move(n.second));
    return paths;
}

// Called with listLock held.
void enumerate()
{
    std::vector<Entry> list;
    for (const simdevices::Device& d : simdevices::devices()) {
        Entry e;
        e.name = intern(d.name);
        e.sim = d;
        list.push_back(e);
    }
    for (const std::string& path : videoNodes()) {
        if (list.size() >= size_t(VideoInputKit::MaxDevices))
            break;
        const std::string card = videoinput::V4l2VideoDevice::captureCardName(path);
        // A node without a card name takes no index, so an index need not match the number in the
        // node's path.
        if (card.empty())
            continue;
        Entry e;
        e.name = intern(card);
        e.simulated = false;
        e.path = path;
        list.push_back(e);
    }
    // The loop over simulated devices has no limit: 25 of them are cut to the first 20 here, and
    // no V4L2 node is then looked at.
    if (list.size() > size_t(VideoInputKit::MaxDevices))
        list.resize(size_t(VideoInputKit::MaxDevices));
    lastList = std::move(list);
    listed = true;
}

} // namespace

VideoInputKit::VideoInputKit() = default;

VideoInputKit::~VideoInputKit()
{
    for (auto& [index, setUp] : m_devices)
        setUp.device->stop();
}

int VideoInputKit::listDevices()
{
    std::lock_guard<std::mutex> lock(listLock);
    enumerate();
    return int(lastList.size());
}

// Never enumerates: before the first listDevices() or setupDevice() the list is empty and every
// index gives null.
const char* VideoInputKit::getDeviceName(int index)
{
    std::lock_guard<std::mutex> lock(listLock);
    if (index < 0 || index >= MaxDevices || index >= int(lastList.size()))
        return nullptr;
    return lastList[size_t(index)].name;
}

bool VideoInputKit::setupDevice(int index)
{
    return setupDevice(index, 0, 0);
}

bool VideoInputKit::setupDevice(int index, int width, int height)
{
    if (index < 0 || index >= MaxDevices || m_devices.count(index))
        return false;
    Entry entry;
    {
        // The entry is copied so that the lock is free again while the device starts, and another
        // thread may renew the list meanwhile.
        std::lock_guard<std::mutex> lock(listLock);
        if (!listed)
            enumerate();
        if (index >= int(lastList.size()))
            return false;
        entry = lastList[size_t(index)];
    }
    std::unique_ptr<videoinput::VideoDevice> device;
    if (entry.simulated)
        device = std::make_unique<videoinput::SimulatedVideoDevice>(entry.sim, index);
    else
        device = std::make_unique<videoinput::V4l2VideoDevice>(entry.path);
    if (!device->start(width, height))
        return false;
    // Filed only after a successful start, so being in the map means started and not yet stopped,
    // and a failed index can be tried again. A later listDevices() leaves the device under this
    // index, even if the index then names another one.
    m_devices[index].device = std::move(device);
    return true;
}

bool VideoInputKit::isDeviceSetup(int index) const
{
    return m_devices.count(index) != 0;
}

int VideoInputKit::getWidth(int index) const
{
    const auto it = m_devices.find(index);
    return it == m_devices.end() ? 0 : it->second.device->width();
}

int VideoInputKit::getHeight(int index) const
{
    const auto it = m_devices.find(index);
    return it == m_devices.end() ? 0 : it->second.device->height();
}

unsigned char* VideoInputKit::getPixels(int index)
{
    const auto it = m_devices.find(index);
    if (it == m_devices.end())
        return nullptr;
    it->second.device->copyLatest(it->second.front);
    // Null also for a device that is set up, as long as the front buffer is still empty after the
    // copy.
    return it->second.front.empty() ? nullptr : it->second.front.data();
}

void VideoInputKit::stopDevice(int index)
{
    const auto it = m_devices.find(index);
    if (it == m_devices.end())
        return;
    it->second.device->stop();
    // Frees the front buffer too, so a pointer from getPixels() for this index is dead from here
    // on.
    m_devices.erase(it);
}

void VideoInputKit::showSettingsWindow(int index)
{
    const auto it = m_devices.find(index);
    if (it != m_devices.end())
        it->second.device->showSettingsWindow();
}

bool VideoInputKit::showCaptureFormatPage(int index)
{
    const auto it = m_devices.find(index);
    return it != m_devices.end() && it->second.device->showCaptureFormatPage();
}
