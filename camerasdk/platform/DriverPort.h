#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace camdriver {

// Control codes of the camera's kernel driver.
constexpr uint32_t kVendorRequestCode = 0x222059;
constexpr uint32_t kOpenControlCode = 0x22208A;
constexpr int kInvalidHandle = -1;
constexpr int kReadSlots = 4;

struct ReadResult {
    bool ok = false;      // the read completed without error
    uint32_t bytes = 0;   // bytes delivered
    bool aborted = false; // completed because of cancel()
};

// The camera library's view of the kernel driver: a device opened by name, synchronous
// control calls, and overlapped reads into four slots that complete in the order they
// were started. Implementations must be thread-safe: control calls come from other
// threads while reads are in flight on the same handle.
class DriverPort {
public:
    virtual ~DriverPort() = default;
    // Opens "\\.\qrt57-N" for reading and writing; returns kInvalidHandle on failure.
    virtual int open(const std::string& name) = 0;
    virtual void close(int handle) = 0;
    // Complete on return. false when the call failed.
    virtual bool control(int handle, uint32_t code, const void* in, uint32_t inLen, void* out,
                         uint32_t outLen, uint32_t* returned) = 0;
    // Starts a read of len bytes (always from offset 0) into buffer. true: pending.
    virtual bool startRead(int handle, int slot, void* buffer, uint32_t len) = 0;
    // Waits until the read of that slot is done and frees the slot.
    virtual ReadResult waitRead(int handle, int slot) = 0;
    // Every pending read of the handle completes as aborted; each must still be waited for.
    virtual void cancel(int handle) = 0;
};

// The process-wide port, chosen once at first use: the simulator when VANTACAM_SIMULATOR
// is set, else the Linux port.
std::shared_ptr<DriverPort> port();
// Replaces the process-wide port (tests). An empty pointer restores the choice by environment.
void installPort(std::shared_ptr<DriverPort> p);

} // namespace camdriver
