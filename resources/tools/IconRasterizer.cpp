// Build tool: renders the icon drawings (SVG) into PNG pictures of the drawings' own size.
// Usage: corvane_rasterize_icons DRAWING PICTURE [DRAWING PICTURE ...]
// Each picture carries its drawing's file name as the text "Drawing", so that a test can
// tell the set's pictures from strays and compare them with their drawings.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawings only: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: corvane_rasterize_icons DRAWING PICTURE [DRAWING PICTURE ...]\n");
        return 2;
    }
    for (int i = 0; i < args.size(); i += 2) {
        const QString& drawing = args.at(i);
        const QString& picture = args.at(i + 1);
        QImageReader reader(drawing, "svg");
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(drawing), qPrintable(reader.errorString()));
            return 1;
        }
        image.setText(QStringLiteral("Drawing"), QFileInfo(drawing).fileName());
        // Written whole or not at all: make never sees half a picture as up to date.
        QSaveFile file(picture);
        QImageWriter writer(&file, "png");
        if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(picture));
            return 1;
        }
    }
    return 0;
}
