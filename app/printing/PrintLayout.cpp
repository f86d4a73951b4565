/*
 * Derives the font size and both rectangles from the page's width and height alone, and joins the
 * footer text.
 */
#include "app/printing/PrintLayout.h"

PrintLayout::PrintLayout(int width, int height)
    : w(width)
    , h(height)
{
}

int PrintLayout::fontPixelSize() const
{
    return (w + h) / 180;
}

QRect PrintLayout::textArea() const
{
    return QRect(0, 0, w, h);
}

QRect PrintLayout::pictureArea() const
{
    // A page of 2479 x 3508 gets margins of 61 and 87.
    return textArea().adjusted(w / 40, h / 40, -(w / 40), -(h / 40));
}

QString PrintLayout::footer(const QString& device, const QString& magnification, const QString& resolution)
{
    return QStringLiteral("Device: ") + device + QStringLiteral(", \t") + magnification
        + QStringLiteral(", \tImage resolution: ") + resolution;
}
