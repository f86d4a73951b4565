#pragma once

// The XYZ module's operations the main window calls beyond ModuleBase; the window finds
// them with dynamic_cast on the open module and skips the call for any other module.
class XYZModuleInterface
{
public:
    virtual ~XYZModuleInterface() = default;

    // Refractive index times (stop reading - start reading).
    virtual double getZValue() = 0;
    virtual void pauseSerial() = 0;
    virtual void resumeSerial() = 0;
    // Passes the "Unit Type" setting on to the Z view.
    virtual void updateUnitType() = 0;
};
