/*
 * Runs the edge finder over drawn pictures whose edge positions are known and compares the two
 * points it returns. Most tests go through run(), which makes one measure() call while std::cout
 * is diverted, so geometry and trace text come from the same call. sharpFinder() supplies a finder
 * without smoothing, which keeps the expected edges close to the drawn ones. The remaining tests
 * check the parameters alone: defaults, accepted and refused values, and assignment.
 */
#include "imaging/processing/AutoMeasurement.h"
#include "tests/support/TestMain.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

namespace {
// Collects what the edge finder writes to standard output while it lives.
class CoutCapture
{
public:
    // rdbuf(new) installs the new buffer and returns the previous one, which is kept for the
    // destructor.
    CoutCapture() : m_old(std::cout.rdbuf(m_text.rdbuf())) {}
    // The destructor body runs before m_text is destroyed, so std::cout never points at a dead
    // buffer, even when measure() throws.
    ~CoutCapture() { std::cout.rdbuf(m_old); }
    std::string text() const { return m_text.str(); }

private:
    // Must stay declared above m_old: members are built in declaration order, and m_old's
    // initialiser already uses m_text.
    std::ostringstream m_text;
    std::streambuf* m_old;
};

// 200 x 50, grey 200 with a dark bar (grey 50) over columns 80..119; red-green-blue.
cv::Mat barPicture()
{
    cv::Mat mat(50, 200, CV_8UC3, cv::Scalar::all(200));
    // The sub-matrix is a view, so setTo() writes into mat itself. The grey steps lie between
    // columns 79 and 80 and between 119 and 120, hence the expected ends 80 and 120 in the tests.
    mat(cv::Rect(80, 0, 40, 50)).setTo(cv::Scalar::all(50));
    return mat;
}

// Blur 0 leaves the grey steps of the drawn bar unsmeared, so a tolerance of 2 pixels is enough
// for the edge positions.
AutoMeasurement sharpFinder(int thickness = 1)
{
    AutoMeasurement finder;
    finder.setBlur(0);
    finder.setThickness(thickness);
    return finder;
}

struct Result
{
    cv::Point2f start, stop;
    std::string printed;
};

// The finder is taken by value, so a temporary can be passed in directly. The printed text is
// copied into the result before the capture ends and std::cout gets its own buffer back.
Result run(AutoMeasurement finder, const cv::Mat& image, cv::Point2f start, cv::Point2f stop)
{
    Result r;
    CoutCapture capture;
    finder.measure(image, start, stop, r.start, r.stop, false);
    r.printed = capture.text();
    return r;
}

// Compares each axis on its own with an inclusive limit, so a tolerance of 0 demands exact
// equality. A NaN coordinate fails, because comparisons with NaN are false.
bool near(cv::Point2f a, cv::Point2f b, float tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Gives a QByteArray because that converts to the const char* message QVERIFY2 takes.
QByteArray show(cv::Point2f p)
{
    return QByteArray("(") + QByteArray::number(p.x) + ", " + QByteArray::number(p.y) + ")";
}
}

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// its namesake. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class TestAutoMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const AutoMeasurement finder;
        QCOMPARE(finder.getThickness(), 1);
        QCOMPARE(finder.getBlur(), 2.0);
        QCOMPARE(finder.getThreshold(), 0.5);
        QCOMPARE(finder.getEdgeDetectorWidth(), 1);
    }

    void setters_data()
    {
        // The name selects the branch in setters(). The value is a double for every setter and is
        // cast to int for thickness and width.
        QTest::addColumn<QString>("setter");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        // NaN makes both "too small" and "too large" comparisons false, so a plain range check
        // could let it through; the NaN rows pin the refusal.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("threshold 0") << "threshold" << 0.0 << false;
        QTest::newRow("threshold 1.5") << "threshold" << 1.5 << false;
        QTest::newRow("threshold NaN") << "threshold" << nan << false;
        QTest::newRow("threshold 1") << "threshold" << 1.0 << true;
        QTest::newRow("blur -1") << "blur" << -1.0 << false;
        QTest::newRow("blur NaN") << "blur" << nan << false;
        QTest::newRow("blur 0") << "blur" << 0.0 << true;
        QTest::newRow("thickness 0") << "thickness" << 0.0 << false;
        QTest::newRow("thickness 1") << "thickness" << 1.0 << true;
        // The even width 4 and the width 0 are refused, while the odd 7 is taken.
        QTest::newRow("width 4") << "width" << 4.0 << false;
        QTest::newRow("width 0") << "width" << 0.0 << false;
        QTest::newRow("width 7") << "width" << 7.0 << true;
    }
    void setters()
    {
        QFETCH(QString, setter);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        // Start away from every tried value so "unchanged" is visible.
        AutoMeasurement finder;
        QVERIFY(finder.setThreshold(0.25));
        QVERIFY(finder.setBlur(3.5));
        QVERIFY(finder.setThickness(4));
        QVERIFY(finder.setEdgeDetectorWidth(5));
        // Snapshot taken after the four starting values were accepted; a refused value must leave
        // the getter equal to it.
        const AutoMeasurement before = finder;
        bool result = false;
        double after = 0, old = 0;
        if (setter == "threshold") {
            result = finder.setThreshold(value);
            after = finder.getThreshold();
            old = before.getThreshold();
        } else if (setter == "blur") {
            result = finder.setBlur(value);
            after = finder.getBlur();
            old = before.getBlur();
        } else if (setter == "thickness") {
            result = finder.setThickness(int(value));
            after = finder.getThickness();
            old = before.getThickness();
        } else {
            result = finder.setEdgeDetectorWidth(int(value));
            after = finder.getEdgeDetectorWidth();
            old = before.getEdgeDetectorWidth();
        }
        QCOMPARE(result, accepted);
        // For a refused NaN the comparison is against the old value, so NaN itself is never
        // compared.
        QCOMPARE(after, accepted ? value : old);
    }

    void assignmentCopiesParameters()
    {
        // Each value differs from the default checked in defaults(), so a parameter left out of
        // the assignment shows up.
        AutoMeasurement source;
        source.setThickness(3);
        source.setBlur(0.5);
        source.setThreshold(0.75);
        source.setEdgeDetectorWidth(3);
        AutoMeasurement target;
        // Kept apart from the declaration: "AutoMeasurement target = source" would call the copy
        // constructor instead of the assignment operator.
        target = source;
        QCOMPARE(target.getThickness(), 3);
        QCOMPARE(target.getBlur(), 0.5);
        QCOMPARE(target.getThreshold(), 0.75);
        QCOMPARE(target.getEdgeDetectorWidth(), 3);
    }

    void measure_data()
    {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("stop");
        QTest::addColumn<QPointF>("expectedStart");
        QTest::addColumn<QPointF>("expectedStop");
        QTest::addColumn<float>("tolerance");
        QTest::newRow("across the bar") << false << QPointF(20, 25) << QPointF(180, 25)
                                        << QPointF(80, 25) << QPointF(120, 25) << 2.0f;
        // Start and stop follow the direction of the line, so the edge at 120 is met first and
        // becomes the start.
        QTest::newRow("reversed") << false << QPointF(180, 25) << QPointF(20, 25)
                                  << QPointF(120, 25) << QPointF(80, 25) << 2.0f;
        // The line falls 40 over 140 columns. At x 80 that gives 5 + 50 * 40 / 140 = 19.3, and at
        // x 120 it gives 5 + 90 * 40 / 140 = 30.7.
        QTest::newRow("slanted") << false << QPointF(30, 5) << QPointF(170, 45)
                                 << QPointF(80, 19.3) << QPointF(120, 30.7) << 2.0f;
        // Every column qualifies: the first and the last strip column.
        QTest::newRow("flat") << true << QPointF(20, 25) << QPointF(180, 25)
                              << QPointF(20, 25) << QPointF(179, 25) << 0.01f;
        // The line is 40.5 long and yields 40 strip columns, so the last one lies 39 steps up: 45
        // - 39 = 6. In the row above, 160 columns from 20 end at 179.
        QTest::newRow("flat upwards") << true << QPointF(100, 45) << QPointF(100, 4.5)
                                      << QPointF(100, 45) << QPointF(100, 6) << 0.01f;
        QTest::newRow("start = stop") << false << QPointF(40, 25) << QPointF(40, 25)
                                      << QPointF(40, 25) << QPointF(40, 25) << 0.0f;
        // With tolerance 0, both ends must come back exactly as passed in.
        QTest::newRow("shorter than a pixel") << false << QPointF(40, 25) << QPointF(40.6, 25)
                                              << QPointF(40, 25) << QPointF(40.6, 25) << 0.0f;
    }
    void measure()
    {
        QFETCH(bool, flat);
        QFETCH(QPointF, start);
        QFETCH(QPointF, stop);
        QFETCH(QPointF, expectedStart);
        QFETCH(QPointF, expectedStop);
        QFETCH(float, tolerance);
        const cv::Mat image = flat ? cv::Mat(50, 200, CV_8UC3, cv::Scalar::all(200)) : barPicture();
        const Result r = run(sharpFinder(), image, cv::Point2f(start.x(), start.y()),
                             cv::Point2f(stop.x(), stop.y()));
        // Narrowed to float just like the inputs, so 40.6 compares equal in the row with tolerance
        // 0.
        const cv::Point2f wantStart(expectedStart.x(), expectedStart.y());
        const cv::Point2f wantStop(expectedStop.x(), expectedStop.y());
        QVERIFY2(near(r.start, wantStart, tolerance), show(r.start));
        QVERIFY2(near(r.stop, wantStop, tolerance), show(r.stop));
        // A line of no length must return before any trace is printed.
        if (start == stop)
            QVERIFY(r.printed.empty());
    }

    void tracesToStandardOutput()
    {
        const Result r = run(sharpFinder(), barPicture(), {20, 25}, {180, 25});
        const QString text = QString::fromStdString(r.printed);
        QVERIFY2(text.startsWith("AutoMeasurement::measure"), qPrintable(text));
        // The line break in the pattern rules out values such as 0.5.
        QVERIFY(text.contains("Angle: 0\n"));
        QVERIFY(text.contains("AutoMeasurement::buildROI"));
        QVERIFY(text.contains("Search Start x:20 y: 25, Search End x:180 y: 25"));
        // MultilineOption lets ^ and $ match at each line; without it ^ would match only at the
        // very start of the text.
        QVERIFY(text.contains(QRegularExpression("^x: \\d+ v: -?\\d+", QRegularExpression::MultilineOption)));
        QVERIFY(text.contains(QRegularExpression("^\\[\\d+, 0\\]$", QRegularExpression::MultilineOption)));
    }

    void evenThicknessShiftsHalfAPixel()
    {
        const Result odd = run(sharpFinder(1), barPicture(), {20, 25}, {180, 25});
        const Result even = run(sharpFinder(2), barPicture(), {20, 25}, {180, 25});
        // The shift is purely across the line: a horizontal line keeps its x values and moves up
        // by half a pixel.
        QCOMPARE(even.start.x, odd.start.x);
        QCOMPARE(even.stop.x, odd.stop.x);
        QCOMPARE(even.start.y, odd.start.y - 0.5f);
        QCOMPARE(even.stop.y, odd.stop.y - 0.5f);
        // Downwards the offset lies along +x (to the line's left in picture coordinates).
        cv::Mat vertical;
        // Transposing turns the bar into rows 80 to 119 of a picture 50 wide and 200 high, so the
        // same crossing can be measured downwards.
        cv::transpose(barPicture(), vertical);
        const Result down = run(sharpFinder(2), vertical, {25, 20}, {25, 180});
        QCOMPARE(down.start.x, 25.5f);
    }

    void defaultsFindTheBar()
    {
        // The smart line uses the defaults: blur 2 widens each edge, so the ends move
        // a little further out than unsmoothed, but stay at the bar.
        const Result sharp = run(sharpFinder(), barPicture(), {20, 25}, {180, 25});
        const Result r = run(AutoMeasurement(), barPicture(), {20, 25}, {180, 25});
        // The strict comparison shows that the blur takes effect, and the limit of 4 pixels caps
        // how far the end may drift.
        QVERIFY2(r.start.x < sharp.start.x && near(r.start, {80, 25}, 4.0f), show(r.start));
        QVERIFY2(r.stop.x > sharp.stop.x && near(r.stop, {120, 25}, 4.0f), show(r.stop));
    }

    // The line is 980 long but the picture only 100 wide. Sampling limited to the width would end
    // near row 110 and miss the bar at rows 900 to 949.
    void tallNarrowPicture()
    {
        // The far part of a long line on a tall narrow picture must still be sampled.
        cv::Mat image(1000, 100, CV_8UC3, cv::Scalar::all(200));
        image(cv::Rect(0, 900, 100, 50)).setTo(cv::Scalar::all(50));
        const Result r = run(sharpFinder(), image, {50, 10}, {50, 990});
        QVERIFY2(near(r.start, {50, 900}, 2.0f), show(r.start));
        QVERIFY2(near(r.stop, {50, 950}, 2.0f), show(r.stop));
    }

    // Without pixels there is nothing to search, so both points must come back unchanged.
    void emptyImage()
    {
        const Result r = run(sharpFinder(), cv::Mat(), {1, 1}, {40, 1});
        QCOMPARE(r.start, cv::Point2f(1, 1));
        QCOMPARE(r.stop, cv::Point2f(40, 1));
    }
};

CORVANE_TEST_MAIN(TestAutoMeasurement)
#include "tst_automeasurement.moc"
