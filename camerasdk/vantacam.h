#pragma once
// Vantacam: the RK410 USB camera library. Every function returns an int result:
//   1 success; 0 nothing done; 2 no camera manager (CameraInit not called, failed or undone);
//  -1 no open camera or failure; -2 memory not available or a null destination;
//  -4 a mirror axis other than 0 and 1.
// Out-parameters are written only on success. Calling order: CameraInit, setters and getters,
// CameraPlay, frame reads, CameraStop, CameraUnInit.

#if defined(VANTACAM_BUILD)
#define VANTACAM_API __attribute__((visibility("default")))
#else
#define VANTACAM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Called once per processed frame with its pixels (blue, green, red; rows top to bottom).
typedef int (*VantacamFrameCallback)(unsigned char* rgb24);

VANTACAM_API int CameraGetMultiCameraNumber(unsigned char* count);
VANTACAM_API int CameraInit(VantacamFrameCallback callback, int mode, void* displayWindow, void* messageWindow,
                            int deviceNumber);
VANTACAM_API int CameraUnInit(void);
VANTACAM_API int CameraPlay(void);
VANTACAM_API int CameraStop(void);
VANTACAM_API int CameraSaveCurrentImage(int unused1, int unused2);
VANTACAM_API int CameraCaptureFile(const char* baseName, int flags);
VANTACAM_API int CameraGetImageData(unsigned char* dest);
VANTACAM_API int CameraGetImageDataRGB24(unsigned char* dest);
VANTACAM_API int CameraGetImageSize(int* width, int* height);
VANTACAM_API int CameraSetAeState(int on);
VANTACAM_API int CameraGetAeState(int* on);
VANTACAM_API int CameraSetAWBState(int request);
VANTACAM_API int CameraGetAWBState(int* request);
VANTACAM_API int CameraSetAeTarget(int target);
VANTACAM_API int CameraGetAeTarget(unsigned char* target);
VANTACAM_API int CameraSetExposureTime(int rows);
VANTACAM_API int CameraSetExposureTimeMS(int ms);
VANTACAM_API int CameraGetExposureTime(int* rows);
VANTACAM_API int CameraGetExposureTimeMS(int* ms);
VANTACAM_API int CameraGetMaxExposureTime(int* rows);
VANTACAM_API int CameraGetMaxExposureTimeMS(int* ms);
VANTACAM_API int CameraSetAnalogGain(int gain);
VANTACAM_API int CameraGetAnalogGain(unsigned short* gain);
VANTACAM_API int CameraSetGain(int red, int green, int blue);
VANTACAM_API int CameraGetGain(int* red, int* green, int* blue);
VANTACAM_API int CameraSetGamma(int gamma);
VANTACAM_API int CameraGetGamma(unsigned char* gamma);
VANTACAM_API int CameraSetColorEnhancement(int on);
VANTACAM_API int CameraGetColorEnhancement(int* on);
VANTACAM_API int CameraSetSaturation(int saturation);
VANTACAM_API int CameraGetSaturation(unsigned char* saturation);
VANTACAM_API int CameraSetContrast(int contrast);
VANTACAM_API int CameraGetContrast(unsigned char* contrast);
VANTACAM_API int CameraSetMirror(int axis, int on);
VANTACAM_API int CameraGetMirror(int axis, int* on);
VANTACAM_API int CameraSetMonochrome(int on);
VANTACAM_API int CameraGetMonochrome(int* on);
VANTACAM_API int CameraSetFrameSpeed(int fast);
VANTACAM_API int CameraGetFrameSpeed(unsigned char* fast);
VANTACAM_API int CameraSetLightFrquency(int frequency);
VANTACAM_API int CameraGetLightFrquency(unsigned char* frequency);
VANTACAM_API int CameraSaveParameter(int team);
VANTACAM_API int CameraReadParameter(int team);
VANTACAM_API int CameraGetCurrentParameterTeam(unsigned char* team);
VANTACAM_API int CameraGetRowTime(int* microseconds);
VANTACAM_API int CameraSetFileType(int type);
VANTACAM_API int CameraSetKeyEvent(int action);
VANTACAM_API int CameraDefectCorrectionInit(void);
VANTACAM_API int CameraGetFPS(int* fps);
VANTACAM_API int CameraSetVideoMessage(int message);
VANTACAM_API int CameraDisplayEnable(int on);

#ifdef __cplusplus
}
#endif
