#pragma once
#include <QImage>
#include <QPainter>
#include <QRegion>

// A painter on an image kept by the view (a tile of its still picture, the scratch it composes
// in) that clips as a widget's painter clips: by the engine's system clip, with no clip of its
// own. The raster engine cuts a line it strokes at the bounds of that clip, and where it cuts
// one its pixels shift by a shade, along all of it when it is slanted: what is painted of a
// tile is therefore always painted under a clip whose bounds are the whole tile. Pictures and
// items clipped to their shape take a clip of their own instead (see ItemPainting). Begun
// again whenever the clip changes.
class LayerPainter
{
public:
    LayerPainter(QImage& image, QPainter::RenderHints hints);
    ~LayerPainter();
    LayerPainter(const LayerPainter&) = delete;
    LayerPainter& operator=(const LayerPainter&) = delete;

    // The painter clipped by the system clip `clip` (device pixels of the image).
    QPainter& clippedTo(const QRegion& clip);
    // The painter clipped to `part` of the image by a clip whose bounds are the image's
    // (ItemPainting::clipWithin), worked out once for the items painted in one part.
    QPainter& clippedWithin(const QRegion& part);
    // The painter without a system clip, for a clip of the caller's own.
    QPainter& unclipped();
    void end();

    QImage& image() { return m_image; }

private:
    QPainter& beginWith(const QRegion& deviceClip, bool system);

    QImage& m_image;
    QPainter m_painter;
    QPainter::RenderHints m_hints;
    QRegion m_clip;
    QRegion m_part;   // of which m_clip was made by clippedWithin
    bool m_system = false;
};
