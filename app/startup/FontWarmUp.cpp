#include "app/startup/FontWarmUp.h"

#include <dlfcn.h>

FontWarmUp::FontWarmUp()
{
    // The library's current configuration is published atomically: whichever thread reads
    // it first, the other uses that one.
    m_thread = std::thread([] {
        void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
            init();
        // Kept open: Qt's platform plugin uses the same library.
    });
}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
