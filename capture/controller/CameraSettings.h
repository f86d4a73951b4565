#pragma once

// Exposure, gain and white-balance settings for the portable device (a preset), passed by
// value to TrackController::setCameraSettings.
struct CameraSettings {
    bool wbAuto = false;     // automatic white balance
    bool aeAuto = false;     // automatic exposure
    bool autoGain = false;   // automatic gain
    int gain = 0;            // in the device's units
    int exposureTime = 0;    // milliseconds
    int aeTarget = 0;        // target brightness of the automatic exposure ("Auto Reference")
};
