#include "CameraDevice.h"

// Hot-pixel detection and the camera's EEPROM table. Until the table is built, opening
// loads an empty list.

void CameraDevice::RequestDefectDetection()
{
    m_defectRequest = 1;
}

int CameraDevice::LoadDefectTable(int)
{
    m_defectCount = 0;
    return 0;
}
