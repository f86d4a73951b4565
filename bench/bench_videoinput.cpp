// Per-frame cost of turning camera frames into RGB24 (bottom-up) at 640 × 480, 1280 × 720 and
// 1920 × 1080: YUYV with BT.601 coefficients and motion JPEG through libjpeg.
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/PixelConversion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// A fixed byte pattern at two bytes per pixel, the same on every run. As 37 is odd, i * 37 takes
// all 256 byte values before it repeats: 0, 37, 74 and so on, with i = 7 giving 259 & 255 = 3.
std::vector<uint8_t> yuyvFrame(int w, int h)
{
    std::vector<uint8_t> data(size_t(w) * h * 2);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t((i * 37) & 0xFF);
    return data;
}

QByteArray mjpegFrame(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    // The row length comes from the image because QImage pads rows to 4 bytes; a 640 wide row is
    // 640 x 3 = 1920 bytes and needs no padding.
    simdevices::renderFrame(simdevices::Scene::Bars, 12, w, h, { 3, false, false, int(image.bytesPerLine()) },
        image.bits());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

void BM_YuyvToRgb(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const auto src = yuyvFrame(w, h);
    std::vector<uint8_t> dst(size_t(w) * h * 3);
    for (auto _ : state) {
        // The source row length is w * 2, which is 1280 bytes for a 640 wide frame.
        videoinput::yuyvToRgb(src.data(), w, h, w * 2, dst.data(), true);
        // Nothing reads the output, so this keeps the compiler from dropping the conversion.
        benchmark::DoNotOptimize(dst.data());
    }
}

void BM_MjpegToRgb(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    // Drawing and compressing happen once, ahead of the loop, so only the decoding is timed.
    const QByteArray src = mjpegFrame(w, h);
    std::vector<uint8_t> dst(size_t(w) * h * 3);
    for (auto _ : state) {
        const bool ok = videoinput::mjpegToRgb(reinterpret_cast<const uint8_t*>(src.constData()), size_t(src.size()),
            w, h, dst.data(), true);
        benchmark::DoNotOptimize(ok);
    }
}

} // namespace

BENCHMARK(BM_YuyvToRgb)->Args({ 640, 480 })->Args({ 1280, 720 })->Args({ 1920, 1080 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MjpegToRgb)->Args({ 640, 480 })->Args({ 1280, 720 })->Args({ 1920, 1080 })->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
