/*
 * Each way of asking for a clip ends in beginWith, which hands back the running painter while the
 * request is unchanged and otherwise ends it, sets the engine's clip and begins anew, so state a
 * caller leaves on the painter lasts only until the clip changes.
 */
#include "imaging/scene/LayerPainter.h"

#include "imaging/scene/ItemPainting.h"

#include <QPaintEngine>

LayerPainter::LayerPainter(QImage& image, QPainter::RenderHints hints) : m_image(image), m_hints(hints) {}

LayerPainter::~LayerPainter()
{
    end();
}

QPainter& LayerPainter::clippedTo(const QRegion& clip)
{
    return beginWith(clip, true);
}

QPainter& LayerPainter::clippedWithin(const QRegion& part)
{
    if (m_painter.isActive() && m_system && !m_part.isEmpty() && part == m_part)
        return m_painter;
    QPainter& painter = clippedTo(ItemPainting::clipWithin(part, m_image.rect()));
    // Set after clippedTo, since beginWith empties m_part whenever it begins anew.
    m_part = part;
    return painter;
}

QPainter& LayerPainter::unclipped()
{
    return beginWith(QRegion(), false);
}

QPainter& LayerPainter::beginWith(const QRegion& deviceClip, bool system)
{
    if (m_painter.isActive() && system == m_system && deviceClip == m_clip)
        return m_painter;
    end();
    m_system = system;
    m_clip = deviceClip;
    m_part = QRegion();
    m_image.paintEngine()->setSystemClip(deviceClip);
    m_painter.begin(&m_image);
    m_painter.setRenderHints(m_hints);
    return m_painter;
}

void LayerPainter::end()
{
    if (!m_painter.isActive())
        return;
    m_painter.end();
    // The image's engine outlives this painter: the next one begins unclipped.
    m_image.paintEngine()->setSystemClip(QRegion());
}
