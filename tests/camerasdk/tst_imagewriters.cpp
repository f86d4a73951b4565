/*
 * Checks the writers that turn a bottom-up BGR frame into JPEG, BMP or TIFF and dump raw samples,
 * by reading the files back through Qt, through libtiff or as plain bytes. The test picture has
 * four quadrants of different colours, so a flipped, mirrored or colour-swapped file is noticed.
 * Each test gets a temporary directory of its own and a message callback that is put back
 * afterwards. The last tests look at what a failed write returns, reports and leaves on disk.
 */
#include "camerasdk/ImageWriters.h"
#include "camerasdk/platform/MessageSink.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <tiffio.h>

#include <vector>

namespace {

QStringList g_messages;
void captureMessage(const char* caption, const char* text)
{
    g_messages << QString::fromUtf8(caption) + "|" + QString::fromUtf8(text);
}

// Bottom-up BGR frame of an image whose quadrants are red (top left), green (top right),
// blue (bottom left) and white (bottom right).
std::vector<uint8_t> quadrantFrame(int w, int h)
{
    std::vector<uint8_t> f(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // Row 0 of the buffer is the bottom of the picture: with h = 30 it is image row 29.
        const int imageRow = h - 1 - y; // stored bottom-up
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &f[3 * (static_cast<size_t>(y) * w + x)];
            // Halves are cut to whole numbers, so with an odd size the middle row or column counts
            // as bottom or right: at w = 1599, x = 799 is right.
            const bool top = imageRow < h / 2, left = x < w / 2;
            int r = 0, g = 0, b = 0;
            if (top && left)
                r = 255;
            else if (top)
                g = 255;
            else if (left)
                b = 255;
            else
                r = g = b = 255;
            p[0] = uint8_t(b);
            p[1] = uint8_t(g);
            p[2] = uint8_t(r);
        }
    }
    return f;
}

// JPEG doesn't keep colours exactly, so a channel may be off by up to 39. The quadrant colours
// differ by 255 in at least one channel, so they can't be confused.
bool near(QRgb c, int r, int g, int b)
{
    return qAbs(qRed(c) - r) < 40 && qAbs(qGreen(c) - g) < 40 && qAbs(qBlue(c) - b) < 40;
}

void verifyUpright(const QImage& img, int w, int h)
{
    // A failed check returns only from this helper: the test is marked as failed, but the calling
    // test goes on.
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), QSize(w, h));
    // The probes sit at the centres of the quadrants, away from the edges where JPEG blends
    // neighbouring colours.
    QVERIFY(near(img.pixel(w / 4, h / 4), 255, 0, 0));
    QVERIFY(near(img.pixel(3 * w / 4, h / 4), 0, 255, 0));
    QVERIFY(near(img.pixel(w / 4, 3 * h / 4), 0, 0, 255));
    QVERIFY(near(img.pixel(3 * w / 4, 3 * h / 4), 255, 255, 255));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that can't be opened looks like an empty one, so a caller that compares two results
    // has to check for content first.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestImageWriters : public QObject
{
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;
    MessageCallback m_previous = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        // A fresh directory for each test matters most for TIFF, whose writer appends a page when
        // the file already exists.
        m_dir = new QTemporaryDir;
        g_messages.clear();
        m_previous = MessageSink::setCallback(captureMessage);
    }
    void cleanup()
    {
        MessageSink::setCallback(m_previous);
        delete m_dir;
    }

    void upright_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("jpeg") << "jpg";
        QTest::newRow("bmp") << "bmp";
        QTest::newRow("tiff") << "tif";
    }
    void upright()
    {
        QFETCH(QString, format);
        const int w = 40, h = 30;
        const auto frame = quadrantFrame(w, h);
        // The file formats need other row or byte orders than the frame has; this copy shows that
        // the rearranging isn't done in the caller's buffer.
        const auto before = frame;
        const QByteArray p = path("a." + format).toLocal8Bit();
        int r = 0;
        if (format == "jpg")
            r = SaveJpeg(p.constData(), frame.data(), w, h);
        else if (format == "bmp")
            r = SaveBmpFile(p.constData(), frame.data(), w, h);
        else
            r = SaveTiffFile(p.constData(), frame.data(), w, h);
        QCOMPARE(r, 1);
        QVERIFY(frame == before); // the caller's frame is left alone
        verifyUpright(QImage(QString::fromLocal8Bit(p)), w, h);
        QVERIFY(g_messages.isEmpty());
    }

    void bmpSizes()
    {
        const auto big = quadrantFrame(1600, 1200);
        QCOMPARE(SaveBmpFile(path("big.bmp").toLocal8Bit().constData(), big.data(), 1600, 1200), 1);
        // 1600 * 3 = 4800 bytes is a multiple of four, so no padding is needed: 54 + 4800 * 1200 =
        // 5760054.
        QCOMPARE(QFileInfo(path("big.bmp")).size(), qint64(5760054));

        // 1599 pixels are 4797 bytes: every row takes 3 bytes of padding.
        const auto odd = quadrantFrame(1599, 10);
        QCOMPARE(SaveBmpFile(path("odd.bmp").toLocal8Bit().constData(), odd.data(), 1599, 10), 1);
        const QByteArray bytes = fileBytes(path("odd.bmp"));
        QCOMPARE(bytes.size(), 54 + 4800 * 10);
        // A BMP holds its file size in the four bytes from offset 2, and the padding has to be
        // counted in.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(54 + 4800 * 10));
        // The padding after the first stored row has to be zeros, not whatever was in memory.
        QCOMPARE(bytes.mid(54 + 4797, 3), QByteArray(3, '\0'));
        const QImage img(path("odd.bmp"));
        verifyUpright(img, 1599, 10);
        // The last column stands right before the padding, so a wrong row length would show here.
        QVERIFY(near(img.pixel(1598, 0), 0, 255, 0));
        QVERIFY(near(img.pixel(1598, 9), 255, 255, 255));
    }

    void rawFile()
    {
        std::vector<uint8_t> raw(1600 * 1200);
        // As 7 is odd, the pattern runs through all 256 byte values, line feeds included, which a
        // file opened in text mode could alter on some platforms.
        for (size_t i = 0; i < raw.size(); ++i)
            raw[i] = uint8_t(i * 7);
        QCOMPARE(SaveRawFile(path("f.raw").toLocal8Bit().constData(), raw.data(), raw.size()), 1);
        const QByteArray bytes = fileBytes(path("f.raw"));
        QCOMPARE(bytes.size(), 1920000);
        QVERIFY(memcmp(bytes.constData(), raw.data(), raw.size()) == 0);
    }

    void tiffAppendsPages()
    {
        const int w = 40, h = 30;
        const auto frame = quadrantFrame(w, h);
        const QByteArray p = path("pages.tif").toLocal8Bit();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(SaveTiffFile(p.constData(), frame.data(), w, h), 1);

        TIFF* tif = TIFFOpen(p.constData(), "r");
        QVERIFY(tif);
        QCOMPARE(int(TIFFNumberOfDirectories(tif)), 3);
        int page = 0;
        // TIFFOpen() has already read the first directory, so the body runs once before
        // TIFFReadDirectory() moves on; that call returns 0 after the last page.
        do {
            // TIFFGetField() writes through variable arguments without type checks, so each
            // variable must have the width its tag uses: 16 bits for these two, 32 for the image
            // width.
            uint16_t format = 0, photometric = 0;
            uint32_t width = 0;
            QVERIFY(TIFFGetField(tif, TIFFTAG_SAMPLEFORMAT, &format));
            QCOMPARE(int(format), SAMPLEFORMAT_UINT);
            QVERIFY(TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric));
            QCOMPARE(int(photometric), PHOTOMETRIC_RGB);
            QVERIFY(TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width));
            QCOMPARE(int(width), w);
            // First stored row is the top image row: red, then green.
            std::vector<uint8_t> row(TIFFScanlineSize(tif));
            QCOMPARE(TIFFReadScanline(tif, row.data(), 0, 0), 1);
            // The frame has blue first and the top row last; in the file both are turned round.
            QCOMPARE((std::vector<uint8_t>{row[0], row[1], row[2]}), (std::vector<uint8_t>{255, 0, 0}));
            QCOMPARE((std::vector<uint8_t>{row[3 * (w - 1)], row[3 * (w - 1) + 1], row[3 * (w - 1) + 2]}),
                     (std::vector<uint8_t>{0, 255, 0}));
            ++page;
        } while (TIFFReadDirectory(tif));
        TIFFClose(tif);
        QCOMPARE(page, 3);
    }

    void rowOrderHelpers()
    {
        std::vector<uint8_t> rows{1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
        // Five rows of two bytes: the middle one stays in place. Success is 1 here and in
        // SwapRedBlue(), but 0 in FlipRows(), which reports an error as -1.
        QCOMPARE(VertFlipBuffer(rows.data(), 2, 5), 1);
        QCOMPARE(rows, (std::vector<uint8_t>{5, 5, 4, 4, 3, 3, 2, 2, 1, 1}));
        QCOMPARE(VertFlipBuffer(nullptr, 2, 5), 0);

        std::vector<uint8_t> px{1, 2, 3, 4, 5, 6};
        QCOMPARE(FlipRows(1, 2, 24, px.data()), 0);
        QCOMPARE(px, (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));
        // 12 bits per pixel are refused, and the buffer has to be left as it was.
        QCOMPARE(FlipRows(1, 2, 12, px.data()), -1);
        QCOMPARE(px, (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));
        QCOMPARE(SwapRedBlue(px.data(), 2, 1), 1);
        QCOMPARE(px, (std::vector<uint8_t>{6, 5, 4, 3, 2, 1}));
        QCOMPARE(SwapRedBlue(nullptr, 2, 1), 0);
    }

    // Out-of-range qualities are written as the nearest valid one: the files are identical.
    void jpegQuality()
    {
        const auto frame = quadrantFrame(64, 48);
        auto write = [&](const QString& name, int q) {
            const QByteArray p = path(name).toLocal8Bit();
            return SaveJpegFile(p.constData(), frame.data(), 64, 48, q) == 1 ? fileBytes(path(name)) : QByteArray();
        };
        const QByteArray q0 = write("q0.jpg", 0), q1 = write("q1.jpg", 1);
        const QByteArray q150 = write("q150.jpg", 150), q100 = write("q100.jpg", 100);
        // Two failed writes would give equal empty arrays and pass the comparisons that follow.
        QVERIFY(!q1.isEmpty() && !q100.isEmpty());
        QCOMPARE(q0, q1);
        QCOMPARE(q150, q100);
        // Shows that the quality has an effect at all; without this the two equalities would prove
        // little.
        QVERIFY(q1 != q100);
    }

    // A write that fails midway (a disk that fills up) leaves the file it would have replaced
    // as it was, and nothing else beside it; with room the file is replaced.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("jpeg") << "jpg";
        QTest::newRow("bmp") << "bmp";
        QTest::newRow("raw") << "raw";
        QTest::newRow("tiff page") << "tif";
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, writer);
        const QByteArray p = path("kept." + writer).toLocal8Bit();
        auto write = [&](int w, int h) {
            const auto frame = quadrantFrame(w, h);
            if (writer == "jpg")
                return SaveJpegFile(p.constData(), frame.data(), w, h, 100);
            if (writer == "bmp")
                return SaveBmpFile(p.constData(), frame.data(), w, h);
            if (writer == "raw")
                return SaveRawFile(p.constData(), frame.data(), frame.size());
            return SaveTiffFile(p.constData(), frame.data(), w, h);
        };
        QCOMPARE(write(40, 30), 1);
        const QByteArray old = fileBytes(path("kept." + writer));
        QVERIFY(!old.isEmpty());
        {
            // The limit holds until the end of the block. It leaves room for the old size plus 100
            // bytes, so the larger picture can't be completed: for BMP, 3754 bytes are allowed and
            // 360054 needed.
            const FileSizeLimit nearlyFull(old.size() + 100);
            QCOMPARE(write(400, 300), 0);
        }
        // For TIFF this means that the page that failed isn't added and the one already there
        // survives.
        QCOMPARE(fileBytes(path("kept." + writer)), old);
        // Hidden files are listed as well, so a leftover temporary file would be seen.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept." + writer});
        QCOMPARE(write(400, 300), 1);
        // Confirms that the larger write needs more than the limit allowed, so the failure above
        // was for lack of room.
        QVERIFY(fileBytes(path("kept." + writer)).size() > old.size() + 100);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept." + writer});
    }

    void failures_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("nullFrame");
        QTest::addColumn<QStringList>("messages");
        // The directory doesn't exist, so the file can't be opened. The path has to match the one
        // built in failures(), because the JPEG message quotes it.
        const QString bad = "/nonexistent-dir/x/out";
        // Two messages in this order: the first names the file that couldn't be opened, the second
        // reports that the save failed.
        QTest::newRow("jpeg, unwritable")
            << "jpg" << false << QStringList{"Vantacam|JpegFile :\nCan't open " + bad + ".jpg\n", "Vantacam|Write Error"};
        QTest::newRow("jpeg, no frame") << "jpg" << true << QStringList{"Vantacam|No Image!"};
        QTest::newRow("tiff, unwritable") << "tif" << false << QStringList{"Vantacam|Cannot open file for output.\n"};
        // BMP and raw tell of a failure by the return value alone, so no message is expected.
        QTest::newRow("bmp, unwritable") << "bmp" << false << QStringList{};
        QTest::newRow("raw, unwritable") << "raw" << false << QStringList{};
    }
    void failures()
    {
        QFETCH(QString, writer);
        QFETCH(bool, nullFrame);
        QFETCH(QStringList, messages);
        const auto frame = quadrantFrame(8, 6);
        const uint8_t* f = nullFrame ? nullptr : frame.data();
        const QByteArray p = ("/nonexistent-dir/x/out." + writer).toLocal8Bit();
        int r = -1;
        if (writer == "jpg")
            r = SaveJpeg(p.constData(), f, 8, 6);
        else if (writer == "tif")
            r = SaveTiffFile(p.constData(), f, 8, 6);
        else if (writer == "bmp")
            r = SaveBmpFile(p.constData(), f, 8, 6);
        else
            r = SaveRawFile(p.constData(), f, frame.size());
        QCOMPARE(r, 0);
        QCOMPARE(g_messages, messages);
    }
};

CORVANE_TEST_MAIN(TestImageWriters)
#include "tst_imagewriters.moc"
