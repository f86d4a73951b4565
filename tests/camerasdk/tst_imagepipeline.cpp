/*
 * Checks the path from a raw mosaic frame to a BGR picture, first step by step on small inputs and
 * then as a whole. RunPipeline() has to give, byte for byte, what the separate steps give in the
 * order demosaic, colour or mono, tone table, mirroring, row reversal. That comparison is repeated
 * on the plain row kernels and on the vectorised sets the processor runs, and the kernels are also
 * compared with each other row by row. The callback tests share globals for the frame size, which
 * must be set before the pipeline runs.
 */
#include "camerasdk/ImagePipeline.h"
#include "camerasdk/RowKernels.h"
#include "tests/support/TestMain.h"

#include <array>
#include <random>
#include <vector>

namespace {

// 6 x 6 raw fixture, all neighbours different so a swapped neighbour shows.
const uint8_t kRaw6[36] = {
    23,  64,  105, 146, 187, 228, //
    125, 177, 0,   96,  214, 103, //
    237, 49,  156, 56,  0,   239, //
    108, 182, 71,  26,  47,  134, //
    240, 74,  247, 6,   104, 39,  //
    131, 227, 182, 247, 171, 205, //
};

WhiteBalanceTables gainLuts(int red, int green, int blue)
{
    // The gains member stays unset here, so the colour step has to look its bytes up;
    // MakeWhiteBalanceTables() sets it. A gain of 64 is neutral, and 74 turns 100 into 7400 >> 6 =
    // 115.
    WhiteBalanceTables l;
    for (int i = 0; i < 256; ++i) {
        l.red[i] = static_cast<uint8_t>(std::min(255, (i * red) >> 6));
        l.green[i] = static_cast<uint8_t>(std::min(255, (i * green) >> 6));
        l.blue[i] = static_cast<uint8_t>(std::min(255, (i * blue) >> 6));
    }
    return l;
}

std::vector<uint8_t> identityTone()
{
    std::vector<uint8_t> t(256);
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<uint8_t>(i);
    return t;
}

// Only the upper left 3 x 3 part concerns colour, so the fourth row and column stay 0. A
// coefficient of 128 stands for a factor of 1.
Matrix4x4 diagonal(int v)
{
    return Matrix4x4{{{v, 0, 0, 0}, {0, v, 0, 0}, {0, 0, v, 0}, {0, 0, 0, 0}}};
}

// Rows are inputs and columns outputs, in the order red, green, blue. The columns add up to 128,
// 127 and 127, close to the 128 that stands for 1, which is why grey stays nearly grey.
const Matrix4x4 kDefaultMatrix{{{205, -63, -34, 0}, {-65, 222, -125, 0}, {-12, -32, 286, 0}, {0, 0, 0, 0}}};

std::vector<uint8_t> randomRaw(int w, int h, unsigned seed)
{
    // The standard fixes the sequence of mt19937, so a seed gives the same frame on every platform
    // and a failure can be repeated.
    std::mt19937 gen(seed);
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h);
    for (auto& v : raw)
        v = static_cast<uint8_t>(gen() & 0xFF);
    return raw;
}

// Three bytes in memory order, blue first, to be compared with what bgr() builds.
QByteArray pixel(const std::vector<uint8_t>& out, int w, int x, int y)
{
    return QByteArray(reinterpret_cast<const char*>(out.data()) + 3 * (y * w + x), 3);
}

QByteArray bgr(int b, int g, int r)
{
    QByteArray a(3, 0);
    a[0] = char(b);
    a[1] = char(g);
    a[2] = char(r);
    return a;
}

// The vectorised kernel sets this processor runs.
QList<const RowKernels*> vectorisedKernels()
{
    QList<const RowKernels*> kernels;
    // A getter gives null when the processor can't run its set. Null must not get into the list,
    // because ForceRowKernels() takes it as the end of forcing.
    for (const RowKernels* k : {Avx2RowKernels(), Avx512RowKernels()})
        if (k)
            kernels << k;
    return kernels;
}

// Runs the pipeline on the given kernels for the guard's lifetime.
struct ForcedKernels
{
    // A failed check returns early from the test, and the destructor ends the forcing even then.
    // It doesn't bring back a set forced earlier, so guards must not be nested.
    explicit ForcedKernels(const RowKernels* kernels) { ForceRowKernels(kernels); }
    ~ForcedKernels() { ForceRowKernels(nullptr); }
    // A copy would end the forcing when it is destroyed, while the first guard is still in scope.
    ForcedKernels(const ForcedKernels&) = delete;
    ForcedKernels& operator=(const ForcedKernels&) = delete;
};

std::vector<uint8_t> g_callbackCopy;
int g_callbackCalls = 0;
// The callback receives nothing but a pointer, so a test has to put the size of its frame here
// before each run; otherwise the copy has the wrong length.
int g_callbackWidth = 0, g_callbackHeight = 0;
int recordingCallback(unsigned char* rgb)
{
    ++g_callbackCalls;
    // Copied at once, since what the callback sees can differ from the final frame: its rows are
    // top-down even when the result ends bottom-up.
    g_callbackCopy.assign(rgb, rgb + static_cast<size_t>(g_callbackWidth) * g_callbackHeight * 3);
    return 0;
}

} // namespace

// Needed because Matrix4x4 is used as a column of test data. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Matrix4x4)

class TestImagePipeline : public QObject
{
    Q_OBJECT

private slots:
    void demosaicSites()
    {
        // The filler 0xEE is neither black nor an expected value, so the black border checked
        // below has to be written by Demosaic() itself.
        std::vector<uint8_t> out(6 * 6 * 3, 0xEE);
        Demosaic(kRaw6, out.data(), 6, 6);
        // Even rows run green, red and odd rows blue, green. Green is the mean of the own sample
        // and its upper right neighbour, (156 + 96) / 2 = 126. Blue comes from above and below, (0
        // + 71) / 2 = 35, and red from left and right, (49 + 56) / 2 = 52. Fractions are dropped.
        QCOMPARE(pixel(out, 6, 2, 2), bgr(35, 126, 52)); // green in an even row
        // Red is the own sample. Green is the mean of the four direct neighbours, 278 / 4 = 69,
        // and blue that of the four diagonal ones, 332 / 4 = 83.
        QCOMPARE(pixel(out, 6, 3, 2), bgr(83, 69, 56));  // red
        // As at the red site with red and blue exchanged: green is 611 / 4 = 152 and red 185 / 4 =
        // 46.
        QCOMPARE(pixel(out, 6, 2, 3), bgr(71, 152, 46)); // blue
        // Here blue lies left and right, (71 + 47) / 2 = 59, and red above and below, (56 + 6) / 2
        // = 31. Green pairs the own 26 with the 0 at its upper right, which gives 13.
        QCOMPARE(pixel(out, 6, 3, 3), bgr(59, 13, 31));  // green in an odd row
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(pixel(out, 6, i, 0), bgr(0, 0, 0));
            QCOMPARE(pixel(out, 6, i, 5), bgr(0, 0, 0));
            QCOMPARE(pixel(out, 6, 0, i), bgr(0, 0, 0));
            QCOMPARE(pixel(out, 6, 5, i), bgr(0, 0, 0));
        }
    }

    void tinyFramesAreAllBorder()
    {
        // With a side of 1 or 2 no pixel has neighbours on all sides, so the whole frame has to
        // come out black.
        for (auto [w, h] : {std::pair{1, 1}, {2, 5}, {5, 2}}) {
            std::vector<uint8_t> raw(w * h, 200), out(w * h * 3, 0xEE);
            Demosaic(raw.data(), out.data(), w, h);
            QVERIFY(std::all_of(out.begin(), out.end(), [](uint8_t v) { return v == 0; }));
        }
    }

    // Gains 64, saturation 128, gamma 100, contrast 0 and a diagonal of 128 change nothing.
    void identitySettingsKeepDemosaic()
    {
        const int w = 17, h = 11;
        auto raw = randomRaw(w, h, 7);
        std::vector<uint8_t> demosaiced(w * h * 3), out(w * h * 3);
        Demosaic(raw.data(), demosaiced.data(), w, h);

        const auto wb = gainLuts(64, 64, 64);
        const auto tone = identityTone();
        PipelineFrame f;
        f.colorCorrection = true;
        // Saturation 128 times 128 on the diagonal is 16384, which the final shift by 14 takes
        // back to a factor of 1.
        f.saturation = 128;
        f.colorMatrix = diagonal(128);
        f.vflip = true; // rows stay top to bottom
        f.wb = &wb;
        f.tone = tone.data();
        RunPipeline(raw.data(), out.data(), w, h, f, false);
        QVERIFY(out == demosaiced);
    }

    void colorStep_data()
    {
        QTest::addColumn<bool>("correction");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<Matrix4x4>("matrix");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("expected");

        // Saturation 0: every output is the weighted mean, so all three bytes agree.
        // d = 128: cr 39, cg 77, cb 10 -> (39*200 + 77*100 + 10*50) * 128 >> 14 = 125
        QTest::newRow("saturation 0 gives grey") << true << 0 << diagonal(128) << 64 << bgr(50, 100, 200)
                                                 << bgr(125, 125, 125);
        Matrix4x4 redToGreen{};
        // Indexed by input, then output: row 0 is red coming in, column 1 is green going out.
        redToGreen.m[0][1] = 128;
        QTest::newRow("C[0][1] turns red into green")
            << true << 128 << redToGreen << 64 << bgr(0, 0, 200) << bgr(0, 200, 0);
        Matrix4x4 negative = diagonal(128);
        negative.m[1][0] = -256; // red output = r - 2 g
        // 50 - 2 * 100 = -150 has to stop at 0 instead of wrapping round in a byte.
        QTest::newRow("negative sum gives 0") << true << 128 << negative << 64 << bgr(10, 100, 50) << bgr(10, 100, 0);
        // A diagonal of 256 doubles: 10 gives 20, while 400 and 256 both stop at 255. The red of
        // 128 is the smallest value that passes the limit.
        QTest::newRow("sum above 255 gives 255") << true << 128 << diagonal(256) << 64 << bgr(10, 200, 128)
                                                 << bgr(20, 255, 255);
        // The zero matrix and zero saturation would turn the pixel black if they were applied, so
        // the result shows that they are ignored.
        QTest::newRow("off: tables only, gain 128 doubles") << false << 0 << diagonal(0) << 128
                                                            << bgr(10, 100, 200) << bgr(20, 200, 255);
        // Default matrix and saturation on a mid grey: columns sum to about 128.
        QTest::newRow("default matrix keeps grey near grey")
            << true << 100 << kDefaultMatrix << 64 << bgr(128, 128, 128) << bgr(126, 126, 127);
    }
    void colorStep()
    {
        QFETCH(bool, correction);
        QFETCH(int, saturation);
        QFETCH(Matrix4x4, matrix);
        QFETCH(int, gain);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, expected);

        const auto wb = gainLuts(gain, gain, gain);
        // Both steps work in place, so the pixel gets a buffer of its own.
        std::vector<uint8_t> px(in.begin(), in.end());
        if (correction)
            ApplyColorCorrection(px.data(), 1, 1, saturation, matrix, wb);
        else
            ApplyWhiteBalanceTables(px.data(), 1, 1, wb);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(px.data()), 3), expected);
    }

    void saturationMatrix()
    {
        Matrix4x4 s;
        ApplySaturationMatrix(200, s); // d = -72: -22, -43, -5 (toward zero)
        // On the diagonal the share is added to the setting, 200 - 22 = 178 and 200 - 43 = 157;
        // elsewhere the share stands alone.
        QCOMPARE(s.m[0][0], 178);
        QCOMPARE(s.m[0][1], -22);
        QCOMPARE(s.m[1][1], 157);
        QCOMPARE(s.m[2][0], -5);
        QCOMPARE(s.m[3][3], 1);
        // At 128 the shares vanish and the colour part is 128 times the identity, so the product
        // is the default matrix times 128. Since s is used again, the call has to overwrite what
        // the setting of 200 left in it.
        ApplySaturationMatrix(128, s);
        Matrix4x4 m;
        MultiplyMatrix4x4(s, kDefaultMatrix, m);
        QCOMPARE(m.m[0][1], 128 * -63);
        QCOMPARE(m.m[2][2], 128 * 286);
    }

    void whiteBalance_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("computed");
        // Red, green and blue in 64ths, each from green's sum over the channel's own. For 64, 128,
        // 32 that is 128, 64 and 256; as 256 doesn't fit in a byte, all three shrink by 255 / 256
        // to 127.5, 63.75 and 255, cut to 127, 63 and 255.
        QTest::addColumn<QList<int>>("gains");
        // 100 pixels of one colour: sums are 100 times the values.
        QTest::newRow("blue ratio above 255") << 64 << 128 << 32 << true << QList<int>{127, 63, 255};
        QTest::newRow("red ratio above 255") << 32 << 128 << 64 << true << QList<int>{255, 63, 127};
        QTest::newRow("both ratios fit") << 100 << 100 << 50 << true << QList<int>{64, 64, 128};
        // With too little red, or no green, no usable ratio can be formed: the call returns false
        // and leaves the 1, 2, 3 it was given.
        QTest::newRow("red sum below 64") << 0 << 100 << 100 << false << QList<int>{1, 2, 3};
        QTest::newRow("green sum 0") << 100 << 0 << 100 << false << QList<int>{1, 2, 3};
    }
    void whiteBalance()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(bool, computed);
        QFETCH(QList<int>, gains);
        std::vector<uint8_t> frame;
        for (int i = 0; i < 100; ++i)
            frame.insert(frame.end(), {uint8_t(b), uint8_t(g), uint8_t(r)});
        WhiteBalanceGains wg{1, 2, 3};
        QCOMPARE(ComputeWhiteBalance(frame.data(), 10, 10, wg), computed);
        QCOMPARE((QList<int>{int(wg.red), int(wg.green), int(wg.blue)}), gains);
    }

    void mono()
    {
        std::vector<uint8_t> px{255, 255, 255, 0, 0, 0, 0, 0, 255};
        // Black comes out as 16 and white as 234, so mono pictures don't use the full range of a
        // byte.
        ConvertToMono(px.data(), 3, 1);
        // red alone: (8432 * 255 >> 15) + 16 = 81
        QCOMPARE(px, (std::vector<uint8_t>{234, 234, 234, 16, 16, 16, 81, 81, 81}));
    }

    // The row-by-row pipeline gives exactly what the steps one after another give, on every
    // kernel set the processor runs.
    void runPipelineMatchesSteps_data()
    {
        QTest::addColumn<bool>("mono");
        QTest::addColumn<bool>("correction");
        QTest::addColumn<bool>("hflip");
        QTest::addColumn<bool>("vflip");
        QTest::addColumn<bool>("callback");
        QTest::addColumn<bool>("demosaiced");
        QTest::addColumn<bool>("fromGains");
        // One bit for each switch. Mono with correction and known gains without correction make up
        // 32 combinations each, which leaves 64 rows.
        for (int bits = 0; bits < 128; ++bits) {
            const bool mono = bits & 1, cc = bits & 2, hf = bits & 4, vf = bits & 8, cb = bits & 16, dm = bits & 32,
                       gains = bits & 64;
            // Tables that know their gains change only the colour step.
            if ((mono && cc) || (gains && !cc))
                continue;
            QTest::addRow("m%d c%d h%d v%d cb%d d%d g%d", mono, cc, hf, vf, cb, dm, gains)
                << mono << cc << hf << vf << cb << dm << gains;
        }
    }
    void runPipelineMatchesSteps()
    {
        QFETCH(bool, mono);
        QFETCH(bool, correction);
        QFETCH(bool, hflip);
        QFETCH(bool, vflip);
        QFETCH(bool, callback);
        QFETCH(bool, demosaiced);
        QFETCH(bool, fromGains);
        for (const RowKernels* kernels : QList<const RowKernels*>{&PlainRowKernels()} + vectorisedKernels()) {
            const ForcedKernels forced(kernels);
            // odd and even sizes, below and across the vector widths
            for (auto [w, h] :
                 {std::pair{13, 9}, std::pair{16, 6}, std::pair{64, 4}, std::pair{77, 5}, std::pair{131, 4}}) {
                auto raw = randomRaw(w, h, 99);
                // Both hold the same bytes, but only the first also carries its gains, which
                // allows the colour step to calculate instead of looking up.
                const auto wb = fromGains ? MakeWhiteBalanceTables(74, 64, 96) : gainLuts(74, 64, 96);
                std::vector<uint8_t> tone(256);
                // A falling curve: without mono, the 0 of the black border becomes 255, which
                // shows that border pixels have to pass through the table as well.
                for (int i = 0; i < 256; ++i)
                    tone[i] = static_cast<uint8_t>(255 - i / 2);

                std::vector<uint8_t> expected(w * h * 3);
                Demosaic(raw.data(), expected.data(), w, h);
                if (mono)
                    ConvertToMono(expected.data(), w, h);
                else if (correction)
                    ApplyColorCorrection(expected.data(), w, h, 100, kDefaultMatrix, wb);
                else
                    ApplyWhiteBalanceTables(expected.data(), w, h, wb);
                ApplyToneLut(expected.data(), expected.size(), tone.data());
                if (hflip)
                    MirrorRows(expected.data(), w, h);
                // Taken after mirroring but before the row reversal, because that is the state in
                // which the callback gets the picture.
                const auto topDown = expected;
                if (!vflip)
                    ReverseRows(expected.data(), w, h);

                PipelineFrame f;
                f.monochrome = mono;
                f.colorCorrection = correction;
                f.hflip = hflip;
                f.vflip = vflip;
                f.saturation = 100;
                f.colorMatrix = kDefaultMatrix;
                f.wb = &wb;
                f.tone = tone.data();
                f.callback = callback ? recordingCallback : nullptr;
                // The counter is needed because g_callbackCopy keeps its old content when a run
                // makes no call.
                g_callbackCalls = 0;
                g_callbackWidth = w;
                g_callbackHeight = h;
                std::vector<uint8_t> out(w * h * 3, 0xEE);
                // Input that is already demosaiced is handed over in the output buffer itself,
                // with a null raw pointer.
                if (demosaiced)
                    Demosaic(raw.data(), out.data(), w, h);
                RunPipeline(demosaiced ? nullptr : raw.data(), out.data(), w, h, f, demosaiced);
                QVERIFY(out == expected);
                QCOMPARE(g_callbackCalls, callback ? 1 : 0);
                if (callback)
                    QVERIFY(g_callbackCopy == topDown);
            }
        }
    }

    // Tables built from gains give the colour step the bytes their lookups give, up to gains
    // past every limit of the arithmetic.
    void gainsAsArithmetic_data()
    {
        QTest::addColumn<QList<uint>>("gains");
        QTest::addColumn<int>("saturation");
        QTest::newRow("camera defaults") << QList<uint>{74, 64, 96} << 100;
        QTest::newRow("zero and one") << QList<uint>{0, 1, 63} << 128;
        QTest::newRow("around 8 bits") << QList<uint>{255, 256, 257} << 0;
        // 16320 is 255 * 64, the first gain that lifts a sample of 1 to 255; 16319 >> 6 is still
        // 254. Beyond it nothing but 0 stays below 255.
        QTest::newRow("around the saturating gain") << QList<uint>{16319, 16320, 16321} << 255;
        // 255 * 0xFFFFFFFF doesn't fit in 32 bits, so a plain product of that width would not
        // match the tables.
        QTest::newRow("beyond 16 and 32 bits") << QList<uint>{65535, 65536, 0xFFFFFFFFu} << 200;
    }
    void gainsAsArithmetic()
    {
        QFETCH(QList<uint>, gains);
        QFETCH(int, saturation);
        const int w = 77, h = 7;
        const auto raw = randomRaw(w, h, 5);
        const WhiteBalanceTables fromGains = MakeWhiteBalanceTables(gains[0], gains[1], gains[2]);
        WhiteBalanceTables looked = fromGains;
        // Same bytes, but without the gains, so the second run has to go through the tables.
        looked.gains.reset();
        const auto tone = identityTone();
        auto run = [&](const WhiteBalanceTables& wb) {
            PipelineFrame f;
            f.colorCorrection = true;
            f.saturation = saturation;
            f.colorMatrix = kDefaultMatrix;
            f.wb = &wb;
            f.tone = tone.data();
            std::vector<uint8_t> out(w * h * 3);
            RunPipeline(raw.data(), out.data(), w, h, f, false);
            return out;
        };
        QVERIFY(run(fromGains) == run(looked));
    }

    // The vectorised row kernels give the plain kernels' bytes, across the vector widths, for
    // extreme saturations and gains and for coefficients beyond what 16-bit lanes can split.
    void rowKernelsAgree_data()
    {
        QTest::addColumn<int>("saturation");
        QTest::addColumn<Matrix4x4>("matrix");
        QTest::addColumn<QList<uint>>("gains");
        QTest::newRow("camera defaults") << 100 << kDefaultMatrix << QList<uint>{74, 64, 96};
        QTest::newRow("no saturation") << 0 << kDefaultMatrix << QList<uint>{64, 64, 64};
        QTest::newRow("full saturation") << 255 << kDefaultMatrix << QList<uint>{255, 0, 16320};
        QTest::newRow("negative diagonal") << 128 << diagonal(-300) << QList<uint>{300, 64, 1};
        QTest::newRow("16-bit coefficients at their limit")
            << 128 << Matrix4x4{{{32767, -32767, 1, 0}, {-32767, 32767, -1, 0}, {3, -5, 32767, 0}, {0, 0, 0, 0}}}
            << QList<uint>{64, 100, 30};
        // 127 * 259 = 32893 lies just above 32767, the largest signed 16-bit value; 127 * 258 =
        // 32766 would still fit.
        QTest::newRow("just past 16-bit coefficients") << 127 << diagonal(259) << QList<uint>{64, 64, 64};
        QTest::newRow("beyond 16-bit lanes") << 128 << diagonal(20000) << QList<uint>{64, 64, 64};
    }
    void rowKernelsAgree()
    {
        const QList<const RowKernels*> vectorised = vectorisedKernels();
        // Without a vectorised set there is nothing to compare, and the test is reported as
        // skipped instead of passed.
        if (vectorised.isEmpty())
            QSKIP("this processor has no AVX2");
        const RowKernels& plain = PlainRowKernels();
        QFETCH(int, saturation);
        QFETCH(Matrix4x4, matrix);
        QFETCH(QList<uint>, gains);
        ColorStep step;
        Matrix4x4 m;
        CombineColorMatrix(saturation, matrix, m);
        // The matrix is indexed by input first and the step by output first, hence the swapped
        // indices.
        for (int out = 0; out < 3; ++out)
            for (int in = 0; in < 3; ++in)
                step.k[3 * out + in] = m.m[in][out];
        step.gainRed = gains[0];
        step.gainGreen = gains[1];
        step.gainBlue = gains[2];
        std::mt19937 gen(3);
        std::vector<uint8_t> tables(3 * 256);
        // Random tables, different for each colour, so that an exchanged table or a missed lookup
        // changes the bytes.
        for (auto& v : tables)
            v = uint8_t(gen());
        LastTables last;
        last.prepare(tables.data(), tables.data() + 256, tables.data() + 512);

        for (const RowKernels* vector : vectorised) {
            // The widths lie on both sides of 16, 32, 64 and 128, where a kernel passes from whole
            // vectors to a remainder. Demosaicing leaves out a column at each edge, so at 34, 66
            // and 130 the inner part is exactly 32, 64 and 128 wide.
            for (int w : {1, 2, 3, 4, 5, 15, 16, 17, 31, 32, 33, 34, 35, 63, 64, 65, 66, 67, 77, 95, 96, 97, 127, 128,
                          129, 130, 131, 161}) {
                // Four rows take in both border rows and one inner row of each parity, that is,
                // each kind of mosaic line.
                const int h = 4;
                const auto raw = randomRaw(w, h, unsigned(w));
                using Planes = std::array<std::vector<uint8_t>, 3>;
                auto planes = [&]() { return Planes{std::vector<uint8_t>(w), std::vector<uint8_t>(w), std::vector<uint8_t>(w)}; };
                for (int y = 0; y < h; ++y) {
                    Planes a = planes(), b = planes();
                    plain.demosaic(raw.data(), w, h, y, a[0].data(), a[1].data(), a[2].data());
                    vector->demosaic(raw.data(), w, h, y, b[0].data(), b[1].data(), b[2].data());
                    QVERIFY(a == b);
                }
                // Three different seeds, so that planes taken in the wrong order don't go
                // unnoticed.
                const Planes in{randomRaw(w, 1, 1), randomRaw(w, 1, 2), randomRaw(w, 1, 3)};
                Planes a = planes(), b = planes();
                plain.color(w, in[0].data(), in[1].data(), in[2].data(), step, a[0].data(), a[1].data(), a[2].data());
                vector->color(w, in[0].data(), in[1].data(), in[2].data(), step, b[0].data(), b[1].data(), b[2].data());
                QVERIFY2(a == b, qPrintable(QString("width %1").arg(w)));
                plain.mono(w, in[0].data(), in[1].data(), in[2].data(), a[0].data());
                vector->mono(w, in[0].data(), in[1].data(), in[2].data(), b[0].data());
                QVERIFY(a[0] == b[0]);
                for (bool mirror : {false, true}) {
                    // The two rows start with different fillers, so a byte that neither kernel
                    // writes shows up as a difference.
                    std::vector<uint8_t> rowA(w * 3, 0xEE), rowB(w * 3, 0x11);
                    plain.toneInterleave(w, in[0].data(), in[1].data(), in[2].data(), last, mirror, rowA.data());
                    vector->toneInterleave(w, in[0].data(), in[1].data(), in[2].data(), last, mirror, rowB.data());
                    QVERIFY2(rowA == rowB, qPrintable(QString("width %1 mirror %2").arg(w).arg(mirror)));
                }
            }
        }
    }

    // A bright mark in the top-left corner of a grey field, as a camera would see it.
    void orientation()
    {
        const int w = 8, h = 7; // odd height: the middle row stays
        // The mark covers 3 x 3 samples because the outermost pixels come out black: it has to
        // reach (1, 1), the first inner pixel, and the neighbours that pixel is computed from.
        std::vector<uint8_t> raw(w * h, 60);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                raw[y * w + x] = 250;
        const auto wb = gainLuts(64, 64, 64);
        const auto tone = identityTone();
        auto run = [&](bool hflip, bool vflip, bool withCallback) {
            PipelineFrame f;
            f.wb = &wb;
            f.tone = tone.data();
            f.hflip = hflip;
            f.vflip = vflip;
            f.callback = withCallback ? recordingCallback : nullptr;
            g_callbackWidth = w;
            g_callbackHeight = h;
            std::vector<uint8_t> out(w * h * 3);
            RunPipeline(raw.data(), out.data(), w, h, f, false);
            return out;
        };
        auto green = [&](const std::vector<uint8_t>& out, int x, int y) { return int(out[3 * (y * w + x) + 1]); };

        const auto bottomUp = run(false, false, false);
        const auto topDown = run(false, true, false);
        QVERIFY(green(topDown, 1, 1) > 200);        // mark near the top of a top-down frame
        // Reversing 7 rows takes row 1 to row 5, which is h - 2; the last row itself is black
        // border.
        QVERIFY(green(bottomUp, 1, h - 2) > 200);   // and at the end of a bottom-up one
        QCOMPARE(green(bottomUp, 1, 1), 60);
        QVERIFY(pixel(bottomUp, w, 3, 3) == pixel(topDown, w, 3, 3)); // middle row
        const auto mirrored = run(true, true, false);
        // Mirroring 8 columns takes column 1 to column 6, which is w - 2.
        QVERIFY(green(mirrored, w - 2, 1) > 200);
        QCOMPARE(green(mirrored, 1, 1), 60);
        run(false, false, true);
        QVERIFY(g_callbackCopy == topDown); // the callback sees the rows top-down
        // Installing a callback must not change the frame that is returned.
        QVERIFY(run(false, false, true) == bottomUp);
    }
};

CORVANE_TEST_MAIN(TestImagePipeline)
#include "tst_imagepipeline.moc"
