// The library's exported C functions: thin checks over the camera manager and its device.
#include "camerasdk/vantacam.h"

#include "camerasdk/CameraManager.h"
#include "camerasdk/platform/TimeHooks.h"

// Declares m in the calling function and returns 2 from that function when no manager exists, so
// it belongs at function level, ahead of any use of m.
#define VC_MANAGER                                 \
    CameraManager* m = CameraManager::Instance();  \
    if (!m)                                        \
        return 2;

// Leaves both m and d in scope. The caller can tell the failures apart: 2 means no manager, -1 a
// manager without a device.
#define VC_DEVICE                                  \
    VC_MANAGER                                     \
    CameraDevice* d = m->Device();                 \
    if (!d)                                        \
        return -1;

// Out-parameters are written only on success; a null one is left alone rather than written.
template <typename T, typename V>
static void put(T* out, V value)
{
    // T comes from the caller's pointer, so the value is narrowed to that width: 300 through an
    // unsigned char pointer would arrive as 44.
    if (out)
        *out = T(value);
}

extern "C" {

VANTACAM_API int CameraGetMultiCameraNumber(unsigned char* count)
{
    // Skips the manager check, because counting also has to work while no camera is open.
    return CameraManager::CountCameras(count);
}

VANTACAM_API int CameraInit(VantacamFrameCallback callback, int mode, void* displayWindow, void* messageWindow,
                            int deviceNumber)
{
    CameraManager* m = CameraManager::Create();
    // Init's own code is not passed on: anything but 1 becomes -1, after the manager has been
    // destroyed.
    if (m->Init(callback, mode, displayWindow, messageWindow, deviceNumber) != 1) {
        CameraManager::Destroy();
        return -1;
    }
    return 1;
}

VANTACAM_API int CameraUnInit(void)
{
    VC_MANAGER
    (void)m;
    CameraManager::Destroy();
    return 1;
}

VANTACAM_API int CameraPlay(void)
{
    // Playing needs a device, so its absence is answered with -1 before Play is reached;
    // CameraStop asks for the manager alone.
    VC_DEVICE
    (void)d;
    return m->Play();
}

VANTACAM_API int CameraStop(void)
{
    VC_MANAGER
    return m->Stop();
}

VANTACAM_API int CameraSaveCurrentImage(int unused1, int unused2)
{
    // Despite their names both arguments are used: they are forwarded as the file type and the
    // quality.
    VC_MANAGER
    return m->SaveCurrentImage(unused1, unused2);
}

VANTACAM_API int CameraCaptureFile(const char* baseName, int flags)
{
    VC_MANAGER
    return m->CaptureFile(baseName, flags);
}

VANTACAM_API int CameraGetImageData(unsigned char* dest)
{
    VC_MANAGER
    return m->GetImageData(dest);
}

VANTACAM_API int CameraGetImageDataRGB24(unsigned char* dest)
{
    VC_MANAGER
    return m->GetImageDataRGB24(dest);
}

VANTACAM_API int CameraGetImageSize(int* width, int* height)
{
    VC_DEVICE
    put(width, d->GetWidth());
    put(height, d->GetHeight());
    return 1;
}

VANTACAM_API int CameraSetAeState(int on)
{
    VC_DEVICE
    d->SetAeState(on);
    return 1;
}

VANTACAM_API int CameraGetAeState(int* on)
{
    VC_DEVICE
    put(on, d->GetAeState());
    return 1;
}

VANTACAM_API int CameraSetAWBState(int request)
{
    VC_DEVICE
    d->SetAWBState(request);
    // Holds the calling thread for 200 ms after the request, whatever its value, so avoid calling
    // this where a pause matters.
    camdriver::sleepMs(200);
    return 1;
}

VANTACAM_API int CameraGetAWBState(int* request)
{
    VC_DEVICE
    put(request, d->GetAWBState());
    return 1;
}

VANTACAM_API int CameraSetAeTarget(int target)
{
    // Of the target just the low byte is passed on, so 256 arrives as 0. The gamma, saturation,
    // contrast and light frequency setters narrow their argument the same way.
    VC_DEVICE
    d->SetAeTarget(uint8_t(target));
    return 1;
}

VANTACAM_API int CameraGetAeTarget(unsigned char* target)
{
    VC_DEVICE
    put(target, d->GetAeTarget());
    return 1;
}

VANTACAM_API int CameraSetExposureTime(int rows)
{
    VC_DEVICE
    d->SetExposureRows(rows);
    return 1;
}

VANTACAM_API int CameraSetExposureTimeMS(int ms)
{
    // Read once, so the zero check and the division below work on the same value.
    VC_DEVICE
    const unsigned rt = d->GetRowTime();
    if (rt == 0)
        return -1; // no row time yet: nothing to convert with
    // Rounds up so that the value survives being read back. At 30 us per row, 10 ms gives 10029 /
    // 30 = 334 rows, which CameraGetExposureTimeMS turns into 10020 / 1000 = 10; 333 rows would
    // read back as 9.
    const unsigned rows = (unsigned(ms) * 1000u + rt - 1) / rt;
    d->SetExposureRows(int(rows));
    return 1;
}

VANTACAM_API int CameraGetExposureTime(int* rows)
{
    VC_DEVICE
    put(rows, d->GetExposureRows());
    return 1;
}

VANTACAM_API int CameraGetExposureTimeMS(int* ms)
{
    // Rounds down to whole milliseconds. With a row time of 0 the result is 0 and the call still
    // returns 1, unlike the setter, which returns -1.
    VC_DEVICE
    put(ms, unsigned(d->GetExposureRows()) * d->GetRowTime() / 1000u);
    return 1;
}

VANTACAM_API int CameraGetMaxExposureTime(int* rows)
{
    VC_DEVICE
    put(rows, d->GetMaxExposure());
    return 1;
}

VANTACAM_API int CameraGetMaxExposureTimeMS(int* ms)
{
    // Rounding down keeps the answer usable as a setting: at the same row time, converting it back
    // to rows does not exceed the maximum.
    VC_DEVICE
    put(ms, unsigned(d->GetMaxExposure()) * d->GetRowTime() / 1000u);
    return 1;
}

VANTACAM_API int CameraSetAnalogGain(int gain)
{
    // Gains travel as 16 bits, so higher bits of the argument are dropped; CameraSetGain does the
    // same for each colour.
    VC_DEVICE
    d->SetAnalogGain(uint16_t(gain));
    return 1;
}

VANTACAM_API int CameraGetAnalogGain(unsigned short* gain)
{
    VC_DEVICE
    put(gain, d->GetAnalogGain());
    return 1;
}

VANTACAM_API int CameraSetGain(int red, int green, int blue)
{
    VC_DEVICE
    d->SetGain(uint16_t(red), uint16_t(green), uint16_t(blue));
    return 1;
}

VANTACAM_API int CameraGetGain(int* red, int* green, int* blue)
{
    VC_DEVICE
    int r = 0, g = 0, b = 0;
    // Collects into locals, so the device gets three valid pointers even when the caller passes
    // null for some colours.
    d->GetGain(&r, &g, &b);
    put(red, r);
    put(green, g);
    put(blue, b);
    return 1;
}

VANTACAM_API int CameraSetGamma(int gamma)
{
    VC_DEVICE
    d->SetGamma(uint8_t(gamma));
    return 1;
}

VANTACAM_API int CameraGetGamma(unsigned char* gamma)
{
    VC_DEVICE
    put(gamma, d->GetGamma());
    return 1;
}

VANTACAM_API int CameraSetColorEnhancement(int on)
{
    VC_DEVICE
    d->SetColorEnhancement(on);
    return 1;
}

VANTACAM_API int CameraGetColorEnhancement(int* on)
{
    VC_DEVICE
    put(on, d->GetColorEnhancement());
    return 1;
}

VANTACAM_API int CameraSetSaturation(int saturation)
{
    VC_DEVICE
    d->SetSaturation(uint8_t(saturation));
    return 1;
}

VANTACAM_API int CameraGetSaturation(unsigned char* saturation)
{
    VC_DEVICE
    put(saturation, d->GetSaturation());
    return 1;
}

VANTACAM_API int CameraSetContrast(int contrast)
{
    VC_DEVICE
    d->SetContrast(uint8_t(contrast));
    return 1;
}

VANTACAM_API int CameraGetContrast(unsigned char* contrast)
{
    VC_DEVICE
    put(contrast, d->GetContrast());
    return 1;
}

VANTACAM_API int CameraSetMirror(int axis, int on)
{
    // Axis 0 is horizontal and 1 vertical. Any other axis gives -4 and changes neither flip, but a
    // missing manager or device is reported first.
    VC_DEVICE
    if (axis == 0)
        d->SetHFlip(on);
    else if (axis == 1)
        d->SetVFlip(on);
    else
        return -4;
    return 1;
}

VANTACAM_API int CameraGetMirror(int axis, int* on)
{
    VC_DEVICE
    if (axis == 0)
        put(on, d->GetHFlip());
    else if (axis == 1)
        put(on, d->GetVFlip());
    else
        return -4;
    return 1;
}

VANTACAM_API int CameraSetMonochrome(int on)
{
    VC_DEVICE
    d->SetMonochrome(on);
    return 1;
}

VANTACAM_API int CameraGetMonochrome(int* on)
{
    VC_DEVICE
    put(on, d->GetMonochrome());
    return 1;
}

VANTACAM_API int CameraSetFrameSpeed(int fast)
{
    VC_DEVICE
    d->SetFrameSpeed(fast);
    return 1;
}

VANTACAM_API int CameraGetFrameSpeed(unsigned char* fast)
{
    VC_DEVICE
    put(fast, d->GetFrameSpeed());
    return 1;
}

VANTACAM_API int CameraSetLightFrquency(int frequency)
{
    VC_DEVICE
    d->SetLightFrequency(uint8_t(frequency));
    return 1;
}

VANTACAM_API int CameraGetLightFrquency(unsigned char* frequency)
{
    VC_DEVICE
    put(frequency, d->GetLightFrequency());
    return 1;
}

VANTACAM_API int CameraSaveParameter(int team)
{
    // Returns the device's own result instead of a fixed 1, so callers must check it;
    // CameraReadParameter does likewise.
    VC_DEVICE
    return d->SaveParameterTeam(team);
}

VANTACAM_API int CameraReadParameter(int team)
{
    VC_DEVICE
    return d->ReadParameterTeam(team);
}

VANTACAM_API int CameraGetCurrentParameterTeam(unsigned char* team)
{
    VC_DEVICE
    put(team, d->GetCurrentTeam());
    return 1;
}

VANTACAM_API int CameraGetRowTime(int* microseconds)
{
    VC_DEVICE
    put(microseconds, d->GetRowTime());
    return 1;
}

VANTACAM_API int CameraSetFileType(int type)
{
    // The setting lives in the manager, not the device, so the manager check is enough.
    VC_MANAGER
    m->fileType = uint8_t(type);
    return 1;
}

VANTACAM_API int CameraSetKeyEvent(int action)
{
    VC_MANAGER
    m->keyAction = action;
    return 1;
}

VANTACAM_API int CameraDefectCorrectionInit(void)
{
    // The 1 returned says that the request was passed on, not that any defect was found.
    VC_DEVICE
    d->RequestDefectDetection();
    return 1;
}

VANTACAM_API int CameraGetFPS(int* fps)
{
    // load() yields a plain int; passing the atomic itself would make put try to copy it, which
    // does not compile.
    VC_MANAGER
    put(fps, m->frameRate.load());
    return 1;
}

VANTACAM_API int CameraSetVideoMessage(int message)
{
    // Replaces the manager's initial 0x465. The store is atomic, so it needs no lock against a
    // thread reading the value.
    VC_MANAGER
    m->videoMessage = message;
    return 1;
}

VANTACAM_API int CameraDisplayEnable(int on)
{
    VC_MANAGER
    m->displayFlag = on;
    return 1;
}

} // extern "C"
