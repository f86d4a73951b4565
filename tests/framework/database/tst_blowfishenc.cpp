#include "framework/database/BlowFishEnc.h"
#include "framework/settings/Common.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <cstring>
#include <memory>

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// The published vectors read a block big-endian; the legacy layout stores each 32-bit
// half little-endian, so every half is byte-reversed.
QByteArray swapHalves(const QByteArray& block)
{
    QByteArray r = block;
    for (int h = 0; h < r.size(); h += 4)
        std::reverse(r.begin() + h, r.begin() + h + 4);
    return r;
}

QByteArray enciphered(BlowFishEnc& c, QByteArray data)
{
    // Padded with zeros to whole blocks, as the legacy files were.
    data.append(QByteArray(int((8 - data.size() % 8) % 8), '\0'));
    auto* p = reinterpret_cast<unsigned char*>(data.data());
    data.resize(int(c.encrypt(p, unsigned(data.size()), p)));
    return data;
}

QByteArray randomBytes(int n, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(n, '\0');
    for (char& c : b)
        c = char(g.bounded(256));
    return b;
}
} // namespace

class TestBlowFishEnc : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    void publishedVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // Key bytes above 0x7F catch sign-extension mistakes in the schedule.
        QTest::newRow("FEDCBA98") << QByteArray::fromHex("FEDCBA9876543210") << QByteArray::fromHex("0123456789ABCDEF") << QByteArray::fromHex("0ACEAB0FC6A0A28D");
        QTest::newRow("all ones") << QByteArray::fromHex("FFFFFFFFFFFFFFFF") << QByteArray::fromHex("FFFFFFFFFFFFFFFF") << QByteArray::fromHex("51866FD5B85ECB8A");
        QTest::newRow("1111") << QByteArray::fromHex("1111111111111111") << QByteArray::fromHex("1111111111111111") << QByteArray::fromHex("2466DD878B963C9D");
        QTest::newRow("01234567") << QByteArray::fromHex("0123456789ABCDEF") << QByteArray::fromHex("1111111111111111") << QByteArray::fromHex("61F9C3802281B096");
        QTest::newRow("7CA11045") << QByteArray::fromHex("7CA110454A1A6E57") << QByteArray::fromHex("01A1D6D039776742") << QByteArray::fromHex("59C68245EB05282B");
        // Variable key lengths: the key bytes are taken cyclically.
        QTest::newRow("one byte") << QByteArray::fromHex("F0") << QByteArray::fromHex("FEDCBA9876543210") << QByteArray::fromHex("F9AD597C49DB005E");
        QTest::newRow("16 bytes") << QByteArray::fromHex("F0E1D2C3B4A5968778695A4B3C2D1E0F") << QByteArray::fromHex("FEDCBA9876543210") << QByteArray::fromHex("93142887EE3BE15C");
    }
    void publishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        BlowFishEnc c(key.constData());
        QVERIFY(c.isValid());
        const QByteArray in = swapHalves(plain);
        QByteArray out(8, '\0');
        QCOMPARE(c.encrypt(reinterpret_cast<const uchar*>(in.constData()), 8, reinterpret_cast<uchar*>(out.data())), 8u);
        QCOMPARE(out, swapHalves(cipher));
        QByteArray back(8, '\0');
        QCOMPARE(c.decrypt(reinterpret_cast<const uchar*>(out.constData()), 8, reinterpret_cast<uchar*>(back.data())), 8u);
        QCOMPARE(back, in);
    }

    void firstVectorByteOrder()
    {
        // Spelled out once: 01 23 45 67 89 AB CD EF is fed as 67 45 23 01 EF CD AB 89.
        BlowFishEnc c("\xFE\xDC\xBA\x98\x76\x54\x32\x10");
        const uchar in[8] = {0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD, 0xAB, 0x89};
        uchar out[8];
        c.encrypt(in, 8, out);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 8), QByteArray::fromHex("0FABCE0A8DA2A0C6"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("padded");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 8;
        QTest::newRow("7") << 7 << 8;
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("9") << 9 << 16;
        QTest::newRow("23: a partial last block") << 23 << 24;
        QTest::newRow("1023") << 1023 << 1024;
    }
    void roundTrip()
    {
        QFETCH(int, length);
        QFETCH(int, padded);
        const QByteArray plain = randomBytes(length, 7u + unsigned(length));
        const QByteArray plainPadded = plain + QByteArray(padded - length, '\0');
        BlowFishEnc a("609827");
        BlowFishEnc b("609827");

        // Two buffers; the output is pre-filled so a byte written past the padded length is
        // visible. The unpadded input gives every cipher block, padding included.
        QByteArray out(padded + 8, '\x5A');
        QCOMPARE(int(a.encrypt(reinterpret_cast<const uchar*>(plain.constData()), unsigned(length),
                               reinterpret_cast<uchar*>(out.data()))),
                 padded);
        QCOMPARE(out.mid(padded), QByteArray(8, '\x5A'));
        const QByteArray whole = enciphered(a, plain);
        QCOMPARE(whole.size(), padded);
        QCOMPARE(out.left(padded), whole);

        // In place, with a second object from the same key.
        QByteArray inPlace = plainPadded;
        auto* p = reinterpret_cast<uchar*>(inPlace.data());
        QCOMPARE(int(b.encrypt(p, unsigned(padded), p)), padded);
        QCOMPARE(inPlace, whole);

        QByteArray back(padded + 8, '\x5A');
        QCOMPARE(int(a.decrypt(reinterpret_cast<const uchar*>(whole.constData()), unsigned(padded),
                               reinterpret_cast<uchar*>(back.data()))),
                 padded);
        QCOMPARE(back, plainPadded + QByteArray(8, '\x5A'));

        QCOMPARE(int(b.decrypt(p, unsigned(padded), p)), padded);
        QCOMPARE(inPlace, plainPadded);
    }

    // decrypt takes a partial last block from a zero-padded copy: nothing past length is read
    // or written, so an exact-size buffer is enough (the sanitizer build checks the reads).
    // encrypt pads in the caller's buffer, which holds the padded length, even in place.
    void partialLastBlock()
    {
        BlowFishEnc c("609827");
        const QByteArray cipher = randomBytes(13, 5);
        QByteArray padded = cipher + QByteArray(3, '\0');
        auto* p = reinterpret_cast<uchar*>(padded.data());
        QCOMPARE(c.decrypt(p, 16, p), 16u);

        std::unique_ptr<uchar[]> exact(new uchar[13]);
        std::memcpy(exact.get(), cipher.constData(), 13);
        QCOMPARE(c.decrypt(exact.get(), 13, exact.get()), 13u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(exact.get()), 13), padded.left(13));

        QByteArray out(16, '\x5A');
        auto* o = reinterpret_cast<uchar*>(out.data());
        QCOMPARE(c.decrypt(reinterpret_cast<const uchar*>(cipher.constData()), 13, o), 13u);
        QCOMPARE(out, padded.left(13) + QByteArray(3, '\x5A'));

        std::unique_ptr<uchar[]> inPlace(new uchar[16]);
        std::memcpy(inPlace.get(), "abcdefghijklm\x5A\x5A\x5A", 16);
        QCOMPARE(c.encrypt(inPlace.get(), 13, inPlace.get()), 16u);
        const QByteArray whole = enciphered(c, QByteArray("abcdefghijklm"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(inPlace.get()), 16), whole);
        QCOMPARE(c.decrypt(inPlace.get(), 16, inPlace.get()), 16u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(inPlace.get()), 16),
            QByteArray("abcdefghijklm") + QByteArray(3, '\0'));
    }

    void keyLengths()
    {
        const QByteArray block("8 bytes!");
        // The schedule reads 72 key bytes: keys agreeing there encipher alike.
        QByteArray k1(80, 'k'), k2(80, 'k');
        k2[75] = 'z';
        BlowFishEnc a(k1.constData()), b(k2.constData());
        QCOMPARE(enciphered(a, block), enciphered(b, block));
        k2[71] = 'z';
        BlowFishEnc c(k2.constData());
        QVERIFY(enciphered(c, block) != enciphered(a, block));

        // A longer key is cut to its first 99 bytes, without overrunning the key buffer.
        const QByteArray long120 = randomBytes(120, 3).replace('\0', 'x');
        const QByteArray first99 = long120.left(99);
        BlowFishEnc d(long120.constData()), e(first99.constData());
        QCOMPARE(enciphered(d, block), enciphered(e, block));
    }

    void emptyKeyRefused()
    {
        BlowFishEnc c("");
        QVERIFY(!c.isValid());
        QByteArray in("abcdefgh"), out(8, '\x5A');
        QCOMPARE(c.encrypt(reinterpret_cast<const uchar*>(in.constData()), 8, reinterpret_cast<uchar*>(out.data())), 0u);
        QCOMPARE(out, QByteArray(8, '\x5A'));
        QCOMPARE(c.decrypt(reinterpret_cast<const uchar*>(in.constData()), 8, reinterpret_cast<uchar*>(out.data())), 0u);
        QCOMPARE(out, QByteArray(8, '\x5A'));

        QTemporaryDir dir;
        const QString src = dir.filePath("CorvaneData.ebb"), dst = dir.filePath("CorvaneData.dbb");
        QFile f(src);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(16, 'x'));
        f.close();
        QVERIFY(!decipherLegacyFile(src, dst, QByteArray()));
        QVERIFY(!QFile::exists(dst));
        QVERIFY(!decipherLegacyFile(dir.filePath("missing.ebb"), dst));
        QVERIFY(!QFile::exists(dst));
    }

    void legacyFile_data()
    {
        QTest::addColumn<QByteArray>("plain");
        // A database file is whole pages: its trailing zero bytes are data.
        QByteArray pages = randomBytes(4096, 11);
        pages.replace(4096 - 100, 100, QByteArray(100, '\0'));
        QTest::newRow("4096 ending in zeros") << pages;
        QByteArray odd = randomBytes(1001, 12);
        odd[1000] = 'E';
        QTest::newRow("1001 ending non-zero") << odd;
        // Zeros before the padding inside the last block are data only as far as the
        // at-most-7 rule allows; a zero before a non-zero end byte is always kept.
        QByteArray inner = randomBytes(2050, 13);
        inner[2047] = '\0';
        inner[2049] = 'Q';
        QTest::newRow("2050 with inner zero") << inner;
    }
    void legacyFile()
    {
        QFETCH(QByteArray, plain);
        QCOMPARE(Common::legacyKey(), QStringLiteral("609827"));
        BlowFishEnc c("609827");
        const QByteArray cipher = enciphered(c, plain);

        QTemporaryDir dir;
        const QString src = dir.filePath("CorvaneData.ebb"), dst = dir.filePath("CorvaneData.dbb");
        QFile f(src);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cipher);
        f.close();

        QVERIFY(decipherLegacyFile(src, dst));
        QFile out(dst);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), plain);
    }

    // A damaged file whose length is no multiple of 8: the same bytes on every run, those of
    // its zero-padded decipher, cut to the file's length before the padding rule.
    void damagedLegacyFile_data()
    {
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("one byte") << QByteArray("z");
        QTest::newRow("13 bytes") << randomBytes(13, 21);
        QTest::newRow("a piece and 13 bytes") << randomBytes(1024 + 13, 22);
    }
    void damagedLegacyFile()
    {
        QFETCH(QByteArray, cipher);
        BlowFishEnc c("609827");
        const int length = cipher.size();
        QByteArray expected = cipher + QByteArray(8 - length % 8, '\0');
        auto* p = reinterpret_cast<uchar*>(expected.data());
        c.decrypt(p, unsigned(expected.size()), p);
        expected.truncate(length);
        for (int strip = 0; strip < 7 && expected.endsWith('\0'); ++strip)
            expected.chop(1);

        QTemporaryDir dir;
        const QString src = dir.filePath("CorvaneData.ebb");
        QFile f(src);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cipher);
        f.close();
        for (const char* name : {"first.dbb", "second.dbb"}) {
            QVERIFY(decipherLegacyFile(src, dir.filePath(name)));
            QFile out(dir.filePath(name));
            QVERIFY(out.open(QIODevice::ReadOnly));
            QCOMPARE(out.readAll(), expected);
        }
    }
};

CORVANE_TEST_MAIN(TestBlowFishEnc)
#include "tst_blowfishenc.moc"
