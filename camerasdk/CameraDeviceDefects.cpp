/*
 * Keeps the hot-pixel list: a request makes the next processed frame rebuild it from its own
 * pixels and store it through the link's EEPROM words, and frames are then repaired from it. The
 * list and its count are shared under m_defectLock. Scans, repairs and EEPROM transfers work on
 * stack copies, so the lock is held just for short copies.
 */
#include "camerasdk/CameraDevice.h"

namespace {

// The camera's EEPROM words through the link.
class LinkEeprom : public DefectEeprom
{
public:
    explicit LinkEeprom(UsbLink& link) : m_link(link) {}
    bool writeWord(uint16_t address, uint16_t word) override { return m_link.WriteEepromWord(address, word) != 0; }
    bool readWord(uint16_t address, uint16_t& word) override { return m_link.ReadEepromWord(address, &word) != 0; }

private:
    UsbLink& m_link;
};

} // namespace

void CameraDevice::RequestDefectDetection()
{
    m_defectRequest = 1;
}

void CameraDevice::CorrectDefects(uint8_t* raw, int width, int height)
{
    // The exchange lets exactly one of several overlapping runs serve a request. Detection comes
    // before the copy below, so this same frame is already repaired with the new list.
    if (m_defectRequest.exchange(0) != 0) {
        DetectDefects(raw, width, height, kMaxDefects);
        StoreDefectTable(m_mode);
    }
    Defect list[kMaxDefects];
    int count;
    {
        std::lock_guard<std::mutex> lock(m_defectLock);
        count = m_defectCount;
        std::copy(m_defects, m_defects + count, list);
    }
    RepairDefects(raw, width, height, list, count);
}

void CameraDevice::DetectDefects(const uint8_t* raw, int width, int height, int limit)
{
    Defect found[kMaxDefects];
    const int count = FindDefects(raw, width, height, limit, found);
    std::lock_guard<std::mutex> lock(m_defectLock);
    // Both arrays hold kMaxDefects (50) entries, so count must not exceed that.
    std::copy(found, found + count, m_defects);
    m_defectCount = count;
}

int CameraDevice::StoreDefectTable(int mode)
{
    if (!m_link)
        return 0;
    Defect list[kMaxDefects];
    int count;
    {
        std::lock_guard<std::mutex> lock(m_defectLock);
        count = m_defectCount;
        std::copy(m_defects, m_defects + count, list);
    }
    LinkEeprom eeprom(*m_link);
    return StoreDefectList(eeprom, mode, list, count);
}

int CameraDevice::LoadDefectTable(int mode)
{
    if (!m_link)
        return 0;
    LinkEeprom eeprom(*m_link);
    Defect list[kMaxDefects];
    int count;
    {
        std::lock_guard<std::mutex> lock(m_defectLock);
        count = m_defectCount;
        std::copy(m_defects, m_defects + count, list);
    }
    // The current list goes in with its count, so whatever LoadDefectList leaves unchanged is
    // written back as it was.
    const int result = LoadDefectList(eeprom, mode, list, count);
    std::lock_guard<std::mutex> lock(m_defectLock);
    std::copy(list, list + count, m_defects);
    m_defectCount = count;
    return result;
}

int CameraDevice::DefectCount() const
{
    std::lock_guard<std::mutex> lock(m_defectLock);
    return m_defectCount;
}
