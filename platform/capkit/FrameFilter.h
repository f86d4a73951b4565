#pragma once
#include "platform/capkit/Frame.h"

#include <mutex>
#include <string>
#include <vector>

namespace capkit {

struct FilterInfo {
    std::wstring name;
    int filterClass = 0;
};

// A device frame filter; the kit calls transform on its thread for every frame, holding the
// filter's parameter lock, so writers change parameters between beginParamTransfer and
// endParamTransfer only. transform returning false drops the frame.
class FrameFilter
{
public:
    virtual ~FrameFilter() = default;

    virtual FilterInfo getFilterInfo() const = 0;
    virtual void getSupportedInputTypes(std::vector<FrameType>& types) const = 0;
    virtual bool getTransformOutputTypes(const FrameType& in, std::vector<FrameType>& out) const = 0;
    virtual bool transform(const Frame& source, Frame& destination) = 0;

    void beginParamTransfer() { m_paramLock.lock(); }
    void endParamTransfer() { m_paramLock.unlock(); }

private:
    friend class Grabber;
    std::mutex m_paramLock;
};

// Base of a filter class T that gives its description as T::getStaticFilterInfo().
template <class T>
class FrameFilterImpl : public FrameFilter
{
public:
    FilterInfo getFilterInfo() const override { return T::getStaticFilterInfo(); }
};

} // namespace capkit
