#pragma once
#include <QImage>
#include <QString>

// Reads an AVI file back through libavformat and libavcodec (tests of recordings).
struct AviContents {
    bool opened = false;
    int videoStreams = 0;
    QString codec;          // the decoder's name, "rawvideo" for uncompressed frames
    int width = 0;
    int height = 0;
    double fps = 0;
    int frames = 0;         // packets of the video stream
    qint64 declaredFrames = 0;   // the header's frame count (what a prober shows as nb_frames)
    double duration = 0;         // the file's duration in seconds, as a prober shows it
    bool riffSized = false;      // the RIFF chunks' sizes lead to the file's end (the header was finished)
    int decodedFrames = 0;  // packets that decoded into a picture (when decoding)
    QImage first;           // decoded, upright
    QImage last;
};

AviContents readAvi(const QString& path, bool decode = true);
