// Decodes an AVI recording frame by frame (the end-to-end recording run's check). Prints
// "<frames> frames, <decoded> decoded, <width>x<height>, <codec>, header <frames> frames,
// <seconds> s"; exits 0 when the file holds at least one video frame, every frame decodes, and
// the file was finished: its header counts those frames, its duration is theirs.
#include "tests/platform/AviReader.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        QTextStream(stderr) << "usage: corvane_avicheck FILE.avi\n";
        return 2;
    }
    const AviContents avi = readAvi(QString::fromLocal8Bit(argv[1]));
    if (!avi.opened) {
        out << "cannot open " << argv[1] << "\n";
        return 1;
    }
    out << avi.frames << " frames, " << avi.decodedFrames << " decoded, " << avi.width << "x" << avi.height << ", "
        << avi.codec << ", header " << avi.declaredFrames << " frames, " << avi.duration << " s"
        << (avi.riffSized ? "" : ", not finished") << "\n";
    const bool timed = avi.fps > 0 && qAbs(avi.duration - avi.frames / avi.fps) < 0.001;
    return avi.frames > 0 && avi.decodedFrames == avi.frames && avi.riffSized && avi.declaredFrames == avi.frames
            && timed
        ? 0
        : 1;
}
