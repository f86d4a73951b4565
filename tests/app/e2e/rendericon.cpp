// Renders a picture file through Qt's image readers (the SVG one included), as the program's
// icons are read, scaled to WIDTHxHEIGHT into a PNG: end-to-end runs look for it on screen.
// Usage: corvane_rendericon PICTURE WIDTHxHEIGHT OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList size = QString::fromLocal8Bit(argc > 2 ? argv[2] : "").split(QLatin1Char('x'));
    if (argc != 4 || size.size() != 2) {
        std::fprintf(stderr, "usage: corvane_rendericon PICTURE WIDTHxHEIGHT OUT.png\n");
        return 2;
    }
    const QImage picture = QImageReader(QString::fromLocal8Bit(argv[1])).read();
    if (picture.isNull())
        return 1;
    const QImage scaled
        = picture.scaled(size.at(0).toInt(), size.at(1).toInt(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
