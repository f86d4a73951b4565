#pragma once
#include "platform/capkit/FrameFilter.h"

// The capture kit's live-contrast filter for the portable device and the analogue converter:
// every byte of the frame through the contrast formula (the fourth byte of RGB32 too), or a
// plain copy when disabled. transform runs on the kit thread under the kit's parameter lock;
// writers change the parameters between beginParamTransfer and endParamTransfer.
class ContrastFilter : public capkit::FrameFilterImpl<ContrastFilter>
{
public:
    ContrastFilter() = default;

    static capkit::FilterInfo getStaticFilterInfo();
    void getSupportedInputTypes(std::vector<capkit::FrameType>& types) const override;
    bool getTransformOutputTypes(const capkit::FrameType& in, std::vector<capkit::FrameType>& out) const override;
    bool transform(const capkit::Frame& source, capkit::Frame& destination) override;

    void setContrast(int c) { contrast = c; }
    void setEnabled(bool on) { enabled = on; }
    int getContrast() const { return contrast; }
    bool isEnabled() const { return enabled; }

private:
    int contrast = 100;
    bool enabled = true;
};
