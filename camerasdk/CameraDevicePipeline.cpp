#include "camerasdk/CameraDevice.h"

#include "camerasdk/ImagePipeline.h"

#include <cstring>

// The pipeline on the device's parameters. Runs may overlap on several threads: each takes
// the parameters once at its start and holds the tables it started with (they are published
// whole), and the white-balance request is taken with an exchange so exactly one run serves it.
void CameraDevice::ProcessFrame(uint8_t* raw, uint8_t* out, int width, int height)
{
    if (!raw || !out || width <= 0 || height <= 0)
        return;

    CorrectDefects(raw, width, height);

    PipelineFrame frame;
    frame.monochrome = m_monochrome != 0;
    frame.colorCorrection = m_colorCorrection != 0;
    frame.hflip = m_hflip != 0;
    frame.vflip = m_vflip != 0;
    frame.saturation = m_saturation;
    std::memcpy(frame.colorMatrix.m, m_colorMatrix, sizeof frame.colorMatrix.m);
    frame.callback = CurrentFrameCallback();
    const std::shared_ptr<const ToneLut> tone = ToneTable();
    frame.tone = tone->data();

    // In grey mode a pending request waits for the first colour frame.
    bool demosaiced = false;
    if (!frame.monochrome && m_wbRequest.exchange(0) != 0) {
        Demosaic(raw, out, width, height);
        demosaiced = true;
        WhiteBalanceGains gains{m_gainRed, m_gainGreen, m_gainBlue};
        if (ComputeWhiteBalance(out, width, height, gains)) {
            m_gainRed = gains.red;
            m_gainGreen = gains.green;
            m_gainBlue = gains.blue;
            BuildWhiteBalanceLuts(gains.red, gains.green, gains.blue);
        }
    }
    const std::shared_ptr<const WhiteBalanceTables> wb = CurrentWhiteBalanceTables();
    frame.wb = wb.get();

    RunPipeline(raw, out, width, height, frame, demosaiced);
}

int CameraDevice::OpenDisplay(void* window, uint8_t* buffer)
{
    (void)buffer; // frames for the window are rendered into the device's own display buffer
    m_display.open(window, m_width, m_height);
    return 1;
}

uint8_t* CameraDevice::RenderDisplayFrame(uint8_t* raw)
{
    ProcessFrame(raw, m_display.buffer(), m_width, m_height);
    return m_display.buffer();
}

void CameraDevice::DrawDisplayFrame(const uint8_t* frame)
{
    m_display.draw(frame);
}
