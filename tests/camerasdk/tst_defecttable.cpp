/*
 * Checks how defective sensor pixels are found in a raw frame, kept in an EEPROM and replaced in
 * raw samples. Detection feeds its list straight into the store, and the stored words are then
 * read back both raw, at fixed addresses, and through the loader. An in-memory EEPROM takes the
 * place of the device and logs each write, so a test can also see what was attempted. Messages go
 * to a global list through a callback that is swapped in before each test and put back after it.
 */
#include "camerasdk/DefectTable.h"
#include "camerasdk/platform/MessageSink.h"
#include "tests/support/TestMain.h"

#include <map>
#include <vector>

namespace {

// captureMessage() is a free function without access to the test object, hence a global list;
// init() empties it so that no test sees another's messages.
QStringList g_messages;
void captureMessage(const char* caption, const char* text)
{
    g_messages << QString::fromUtf8(caption) + "|" + QString::fromUtf8(text);
}

// Erased EEPROM (all 0xFFFF); with write protection writes are answered but not kept.
class FakeEeprom : public DefectEeprom
{
public:
    std::map<uint16_t, uint16_t> words;
    QList<QPair<int, int>> writes;
    bool writeProtected = false;

    bool writeWord(uint16_t address, uint16_t word) override
    {
        // Logged before the protection check, so a write that doesn't stick still counts.
        writes << qMakePair(int(address), int(word));
        if (!writeProtected)
            words[address] = word;
        // Success even when protected: a caller can notice the loss only by reading the word back.
        return true;
    }
    bool readWord(uint16_t address, uint16_t& word) override
    {
        auto it = words.find(address);
        // find() rather than operator[], so that reading an erased word doesn't create it.
        word = it == words.end() ? 0xFFFF : it->second;
        return true;
    }
    int at(int address) { uint16_t w; readWord(uint16_t(address), w); return w; }
};

using Points = QList<QPoint>;

Points toPoints(const DefectPixel* list, int count)
{
    Points p;
    for (int i = 0; i < count; ++i)
        p << QPoint(list[i].x, list[i].y);
    return p;
}

} // namespace

class TestDefectTable : public QObject
{
    Q_OBJECT
    MessageCallback m_previous = nullptr;

private slots:
    void init()
    {
        g_messages.clear();
        m_previous = MessageSink::setCallback(captureMessage);
    }
    // Runs after a failed check too, so the capturing callback doesn't outlive its test.
    void cleanup() { MessageSink::setCallback(m_previous); }

    // Detection on a 64 x 48 frame, then the store of its result in mode 0.
    void detectAndStore_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<Points>("at250");
        // Number of samples set to 100, laid 40 to a row from column 10: 60 of them fill row 5 and
        // half of row 6.
        QTest::addColumn<int>("count100");
        QTest::addColumn<Points>("expected");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("uniform 40") << 40 << Points{} << 0 << Points{} << QStringList{};
        // The list comes out row by row, so (5, 10) precedes (30, 20) whatever the input order. 63
        // samples lie above 10, yet only the three at 250 are listed.
        QTest::newRow("three outliers above a crowd of 60")
            << 10 << Points{{30, 20}, {5, 10}, {50, 40}} << 60 << Points{{5, 10}, {30, 20}, {50, 40}}
            << QStringList{"Defect Correction|Defect: 3"};
        // 40 + 1 = 41 samples exceed the background, short of 50, so not even the one at 250 is
        // listed.
        QTest::newRow("fewer than 50 above 10") << 10 << Points{{30, 20}} << 40 << Points{} << QStringList{};
        // Bright samples in the two top and bottom rows and four left and right columns.
        QTest::newRow("borders never listed")
            << 10 << Points{{10, 0}, {10, 1}, {10, 46}, {10, 47}, {0, 20}, {3, 20}, {60, 20}, {63, 20}} << 60
            << Points{} << QStringList{};
    }
    void detectAndStore()
    {
        QFETCH(int, background);
        QFETCH(Points, at250);
        QFETCH(int, count100);
        QFETCH(Points, expected);
        QFETCH(QStringList, messages);

        const int w = 64, h = 48;
        std::vector<uint8_t> raw(w * h, uint8_t(background));
        // the crowd at 100 fills the interior from row 5 on
        for (int i = 0; i < count100; ++i)
            raw[(5 + i / 40) * w + 10 + i % 40] = 100;
        for (const QPoint& p : at250)
            raw[p.y() * w + p.x()] = 250;

        DefectPixel list[kMaxDefects];
        const int count = FindDefects(raw.data(), w, h, 50, list);
        QCOMPARE(toPoints(list, count), expected);

        FakeEeprom eeprom;
        // An empty list is stored as well, so that a later load can tell it from an EEPROM that
        // holds no table.
        QCOMPARE(StoreDefectList(eeprom, 0, list, count), 1);
        QCOMPARE(eeprom.at(0x24C0), 0xAA55);
        QCOMPARE(eeprom.at(0x24C4), 0x0000);
        QCOMPARE(eeprom.at(0x24C6), count);
        QCOMPARE(g_messages, messages);
        if (count == 0) // nothing but probe, signature, tag and count
            QCOMPARE(eeprom.writes.size(), 4);
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("firstEntry");
        QTest::addColumn<int>("tagAddress");
        QTest::addColumn<int>("tag");
        QTest::newRow("mode 0") << 0 << 0x2500 << 0x24C4 << 0x0000;
        // Mode 1 has its own tag, count and entries. 0x25C8 - 0x2500 is 200 bytes, room for 50
        // entries of two 16-bit words.
        QTest::newRow("mode 1") << 1 << 0x25C8 << 0x24C8 << 0x0101;
    }
    void roundTrip()
    {
        QFETCH(int, mode);
        QFETCH(int, firstEntry);
        QFETCH(int, tagAddress);
        QFETCH(int, tag);
        const DefectPixel stored[] = {{100, 50}, {1599, 1199}, {-3, 7}};
        FakeEeprom eeprom;
        QCOMPARE(StoreDefectList(eeprom, mode, stored, 3), 1);
        QCOMPARE(eeprom.at(tagAddress), tag);
        QCOMPARE(eeprom.at(tagAddress + 2), 3);
        QCOMPARE(eeprom.at(firstEntry), 100);
        QCOMPARE(eeprom.at(firstEntry + 2), 50);
        // An entry takes four bytes, x then y, so the third one starts at + 8. -3 is stored as
        // 0xFFFD and has to come back negative.
        QCOMPARE(eeprom.at(firstEntry + 8), 0xFFFD);

        DefectPixel loaded[kMaxDefects];
        int count = -1;
        QCOMPARE(LoadDefectList(eeprom, mode, loaded, count), 1);
        QCOMPARE(toPoints(loaded, count), toPoints(stored, 3));
        // the other mode's table is not there
        QCOMPARE(LoadDefectList(eeprom, 1 - mode, loaded, count), 0);
        QCOMPARE(count, 0);
    }

    void loadRefusals()
    {
        DefectPixel list[kMaxDefects] = {{7, 8}, {9, 10}};
        int count = 2;
        FakeEeprom empty;
        QCOMPARE(LoadDefectList(empty, 0, list, count), 0);
        QCOMPARE(toPoints(list, count), (Points{{7, 8}, {9, 10}})); // no signature: kept

        FakeEeprom foreign;
        // The signature is there, but mode 0's tag address holds mode 1's tag. Such a refusal sets
        // count to 0, whereas a missing signature leaves it alone.
        foreign.words = {{0x24C0, 0xAA55}, {0x24C4, 0x0101}, {0x24C6, 1}};
        QCOMPARE(LoadDefectList(foreign, 0, list, count), 0);
        QCOMPARE(count, 0);

        FakeEeprom tooMany;
        tooMany.words = {{0x24C0, 0xAA55}, {0x24C4, 0}, {0x24C6, 50}};
        // Set again so that the 0 checked below must come from the call.
        count = 2;
        QCOMPARE(LoadDefectList(tooMany, 0, list, count), 0);
        QCOMPARE(count, 0);

        FakeEeprom none;
        // A stored count of 0 is a valid table: the load succeeds with nothing in it.
        none.words = {{0x24C0, 0xAA55}, {0x24C4, 0}, {0x24C6, 0}};
        count = 2;
        QCOMPARE(LoadDefectList(none, 0, list, count), 1);
        QCOMPARE(count, 0);
    }

    void writeProtected()
    {
        FakeEeprom eeprom;
        eeprom.writeProtected = true;
        const DefectPixel list[] = {{100, 50}};
        QCOMPARE(StoreDefectList(eeprom, 0, list, 1), 0);
        // The store first tries 0xAA56 at the signature address and reads it back. Here 0xFFFF
        // comes back, so it gives up before signature, tag or count are written.
        QCOMPARE(eeprom.writes, (QList<QPair<int, int>>{{0x24C0, 0xAA56}}));
        QVERIFY(g_messages.isEmpty());
    }

    void repair()
    {
        const int w = 8, h = 3;
        std::vector<uint8_t> raw(w * h);
        // Each sample holds its own index, so a changed value names the position it was copied
        // from.
        for (int i = 0; i < w * h; ++i)
            raw[i] = uint8_t(i);
        // The replacement comes from two columns to the left, where the mosaic repeats its colour.
        // The last three entries lie outside the 8 x 3 frame and would index 325, 30 and -4 in a
        // buffer of 24.
        const DefectPixel list[] = {{2, 1}, {3, 1}, {7, 2}, {5, 40}, {30, 0}, {4, -1}};
        RepairDefects(raw.data(), w, h, list, 6);
        QCOMPARE(int(raw[1 * w + 2]), 1 * w + 2); // x = 2 stays
        QCOMPARE(int(raw[1 * w + 3]), 1 * w + 1); // x = 3 takes x = 1
        QCOMPARE(int(raw[2 * w + 7]), 2 * w + 5);
        for (int i = 0; i < w * h; ++i)
            if (i != 1 * w + 3 && i != 2 * w + 7)
                QCOMPARE(int(raw[i]), i); // entries outside the frame change nothing
    }
};

CORVANE_TEST_MAIN(TestDefectTable)
#include "tst_defecttable.moc"
