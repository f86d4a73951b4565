#pragma once
// Hot pixels: finding them in a raw frame, repairing them, and their table in the camera's
// EEPROM. CameraDevice keeps the list and calls these with its link.

#include <cstdint>

struct DefectPixel
{
    int16_t x;
    int16_t y;
};

constexpr int kMaxDefects = 50;

// EEPROM table layout (byte addresses of 16-bit words).
constexpr uint16_t kDefectSignatureAddress = 0x24C0;
constexpr uint16_t kDefectSignature = 0xAA55;
constexpr uint16_t kDefectProbeWord = 0xAA56;
constexpr uint16_t defectTagAddress(int mode) { return static_cast<uint16_t>(0x24C4 + 4 * mode); }
constexpr uint16_t defectCountAddress(int mode) { return static_cast<uint16_t>(0x24C6 + 4 * mode); }
constexpr uint16_t defectEntryAddress(int mode, int i) { return static_cast<uint16_t>(0x2500 + 200 * mode + 4 * i); }
constexpr uint16_t defectTag(int mode) { return static_cast<uint16_t>(((mode & 0xFF) << 8) + (mode & 0xFF)); }

// Word access to the camera's EEPROM; both report success as true.
class DefectEeprom
{
public:
    virtual ~DefectEeprom() = default;
    virtual bool writeWord(uint16_t address, uint16_t word) = 0;
    virtual bool readWord(uint16_t address, uint16_t& word) = 0;
};

// The samples strictly brighter than the brightest level that at least `limit` samples reach,
// over rows 2 .. height - 3 and columns 4 .. width - 5. Returns the count written to list
// (at most kMaxDefects); 0 when no level from 255 down to 11 is reached by `limit` samples.
int FindDefects(const uint8_t* raw, int width, int height, int limit, DefectPixel* list);

// Each listed sample takes the value two columns to its left (the same mosaic colour).
// Entries with x <= 2, and entries outside the frame, are left alone.
void RepairDefects(uint8_t* raw, int width, int height, const DefectPixel* list, int count);

// Writes the list of `mode` into the table; 1 on success, 0 when the EEPROM does not keep the
// probe word or the signature. A non-empty list is announced through MessageSink.
int StoreDefectList(DefectEeprom& eeprom, int mode, const DefectPixel* list, int count);

// Reads the list of `mode`. Without the signature: 0 and list and count untouched. A foreign
// tag or a count of kMaxDefects or more: 0 with count 0. Otherwise 1.
int LoadDefectList(DefectEeprom& eeprom, int mode, DefectPixel* list, int& count);
