/*
 * Locates overly bright samples in a raw frame, patches listed samples from a neighbour, and keeps
 * one coordinate list per mode in EEPROM words. Detection yields a list that can be stored, loaded
 * again in the same order and passed to the repair. The functions share no state: the caller owns
 * the list, and it needs room for kMaxDefects entries.
 */
#include "camerasdk/DefectTable.h"

#include "camerasdk/platform/MessageSink.h"

#include <cstdio>
#include <initializer_list>

int FindDefects(const uint8_t* raw, int width, int height, int limit, DefectPixel* list)
{
    const int top = 2, bottom = height - 3, left = 4, right = width - 5;
    uint32_t histogram[256] = {};
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* row = raw + static_cast<size_t>(y) * width;
        for (int x = left; x <= right; ++x)
            ++histogram[row[x]];
    }

    int threshold = -1;
    uint32_t total = 0;
    // Counts down from the brightest level. With limit 10, four samples at 255 and seven at 254,
    // the total reaches 11 at 254; that becomes the threshold, and the four samples at 255 are
    // listed.
    for (int v = 255; v >= 11; --v) {
        total += histogram[v];
        if (total >= static_cast<uint32_t>(limit)) {
            threshold = v;
            break;
        }
    }
    if (threshold < 0)
        return 0;

    int count = 0;
    for (int y = top; y <= bottom && count < kMaxDefects; ++y) {
        const uint8_t* row = raw + static_cast<size_t>(y) * width;
        for (int x = left; x <= right && count < kMaxDefects; ++x)
            if (row[x] > threshold)
                list[count++] = DefectPixel{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
    return count;
}

void RepairDefects(uint8_t* raw, int width, int height, const DefectPixel* list, int count)
{
    for (int i = 0; i < count; ++i) {
        const int x = list[i].x, y = list[i].y;
        // The table comes from the camera: never write outside the frame.
        if (x <= 2 || x >= width || y < 0 || y >= height)
            continue;
        uint8_t* row = raw + static_cast<size_t>(y) * width;
        // In a list ordered by row and column, as FindDefects produces, a listed sample two
        // columns to the left has already been repaired, so its corrected value is what gets
        // copied.
        row[x] = row[x - 2];
    }
}

int StoreDefectList(DefectEeprom& eeprom, int mode, const DefectPixel* list, int count)
{
    // A write-protected or missing EEPROM does not keep the probe word: stop before the
    // signature or any entry is touched.
    for (uint16_t word : {kDefectProbeWord, kDefectSignature}) {
        eeprom.writeWord(kDefectSignatureAddress, word);
        // Starts as the complement, so a read that reports success without filling the word still
        // fails the comparison.
        uint16_t back = static_cast<uint16_t>(~word);
        if (!eeprom.readWord(kDefectSignatureAddress, back) || back != word)
            return 0;
    }
    // Word writes from here on are not checked.
    eeprom.writeWord(defectTagAddress(mode), defectTag(mode));
    eeprom.writeWord(defectCountAddress(mode), static_cast<uint16_t>(count));
    if (count == 0)
        return 1;
    for (int i = 0; i < count; ++i) {
        // An entry takes four bytes, x first and y two bytes later: entry 3 of mode 1 starts at
        // 0x2500 + 200 + 12 = 0x25D4.
        eeprom.writeWord(defectEntryAddress(mode, i), static_cast<uint16_t>(list[i].x));
        eeprom.writeWord(static_cast<uint16_t>(defectEntryAddress(mode, i) + 2), static_cast<uint16_t>(list[i].y));
    }
    char text[32];
    std::snprintf(text, sizeof text, "Defect:%2d", count);
    MessageSink::post("Defect Correction", text);
    return 1;
}

int LoadDefectList(DefectEeprom& eeprom, int mode, DefectPixel* list, int& count)
{
    // Words that cannot be read count as erased.
    auto read = [&](uint16_t address) {
        uint16_t word = 0xFFFF;
        eeprom.readWord(address, word);
        return word;
    };
    if (read(kDefectSignatureAddress) != kDefectSignature)
        return 0;
    count = 0;
    if (read(defectTagAddress(mode)) != defectTag(mode))
        return 0;
    const uint16_t stored = read(defectCountAddress(mode));
    // An erased count reads as 0xFFFF and is rejected here, before the loop could write past the
    // list.
    if (stored >= kMaxDefects)
        return 0;
    for (int i = 0; i < stored; ++i) {
        list[i].x = static_cast<int16_t>(read(defectEntryAddress(mode, i)));
        list[i].y = static_cast<int16_t>(read(static_cast<uint16_t>(defectEntryAddress(mode, i) + 2)));
    }
    count = stored;
    return 1;
}
