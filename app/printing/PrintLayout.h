#pragma once
#include <QRect>
#include <QString>

// Where "Print Image" puts things on a page of W x H device pixels: the texts in the whole
// page, with a font of (W + H) / 180 pixels, and the picture in the page shrunk by W / 40
// left and right and H / 40 top and bottom (integer divisions throughout).
class PrintLayout
{
public:
    PrintLayout(int width, int height);

    int fontPixelSize() const;
    QRect textArea() const;
    QRect pictureArea() const;

    // "Device: <device>, \t<magnification>, \tImage resolution: <resolution>"; the
    // magnification text already begins with "Magnification: ".
    static QString footer(const QString& device, const QString& magnification, const QString& resolution);

private:
    int w;
    int h;
};
