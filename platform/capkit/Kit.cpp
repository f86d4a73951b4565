/*
 * Counts library openings in one atomic number, which exits lower in a compare-and-swap loop that
 * stops at 0.
 */
#include "platform/capkit/Kit.h"

#include <atomic>

namespace capkit {
namespace {
std::atomic<int> initCount{ 0 };
}

bool InitLibrary()
{
    ++initCount;
    return true;
}

void ExitLibrary()
{
    int count = initCount.load();
    while (count > 0 && !initCount.compare_exchange_weak(count, count - 1)) {
    }
}

bool isLibraryInitialised()
{
    return initCount.load() > 0;
}

} // namespace capkit
