#pragma once
#include <QImage>

// Turns a device's raw picture into a live frame of its own memory: the capture thread's
// crop, channel swap, mirrors and contrast, free of any device so they can be measured and
// tested alone.
struct FrameOptions {
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;   // the user's flip: the rows then stay as the device gives them
    int contrast = 100;
};

// Each builder writes into `frame`, whose memory is used again when it has the size and
// format and nobody else shares it (a copy taken of it earlier is never written over): a
// live road of megabyte frames then maps no new memory per frame. An empty result leaves
// `frame` null.
class FrameBuilder
{
public:
    // The RK410's frame: width × height pixels of blue, green, red, the bottom row first; the
    // crop is cut from the middle. Contrast 0 and 100 leave the frame untouched.
    static void rk410(QImage& frame, const uchar* bgr, int width, int height, int cropWidth, int cropHeight,
        const FrameOptions& options);
    // A generic device's frame: red, green, blue, the bottom row first. Only contrast 100
    // leaves it untouched (0 makes it flat mid-grey). Null or empty input: an empty frame.
    static void generic(QImage& frame, const uchar* rgb, int width, int height, const FrameOptions& options);
    // A capture-kit buffer: blue, green, red, rows of bytesPerLine bytes, the bottom row first.
    // The kit's filter has applied the contrast already.
    static void kit(QImage& frame, const uchar* bgr, int width, int height, int bytesPerLine,
        const FrameOptions& options);
};
