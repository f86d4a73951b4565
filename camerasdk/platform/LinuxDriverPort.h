#pragma once
#include "camerasdk/platform/DriverPort.h"

namespace camdriver {

// Maps "\\.\qrt57-N" to "/dev/qrt57-N". There is no Linux protocol for this camera, so on a
// node that does exist, control calls and reads report failure; normally no node exists and
// the library finds no camera.
class LinuxDriverPort : public DriverPort {
public:
    // "/dev/qrt57-N" for a name "\\.\qrt57-N" (N one character); empty for any other name.
    static std::string devicePath(const std::string& name);

    int open(const std::string& name) override;
    void close(int handle) override;
    bool control(int handle, uint32_t code, const void* in, uint32_t inLen, void* out,
                 uint32_t outLen, uint32_t* returned) override;
    bool startRead(int handle, int slot, void* buffer, uint32_t len) override;
    ReadResult waitRead(int handle, int slot) override;
    void cancel(int handle) override;
};

} // namespace camdriver
