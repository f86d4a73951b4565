#include "imaging/items/SceneTextItem.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <QVector>

namespace {
// Lays the text out as QGraphicsSimpleTextItem does: line breaks kept, no width, the lines
// stacked from the top. Returns the bounds of the lines.
QRectF stack(QTextLayout& layout)
{
    layout.setCacheEnabled(true);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    qreal width = 0;
    qreal y = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        width = qMax(width, line.naturalTextWidth());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    return QRectF(0, 0, width, y);
}

// The outline as a format of the whole text, as Qt's item has an outlined or patterned text.
void outline(QTextLayout& layout, const QPen& pen)
{
    QTextLayout::FormatRange range;
    range.start = 0;
    range.length = layout.text().length();
    range.format.setTextOutline(pen);
    layout.setFormats(QVector<QTextLayout::FormatRange>(1, range));
}

QString shownText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}
}

SceneTextItem::SceneTextItem(QGraphicsItem* parent) : QAbstractGraphicsShapeItem(parent)
{
    // Qt's text item: filled, not outlined.
    setPen(Qt::NoPen);
    setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

SceneTextItem::SceneTextItem(const QString& text, QGraphicsItem* parent) : SceneTextItem(parent)
{
    // The parent may be in a scene already.
    setText(text);
}

SceneTextItem::~SceneTextItem() = default;

void SceneTextItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    // The scene takes the old bounds first; the new ones are worked out when next asked for.
    prepareGeometryChange();
    m_text = text;
    changed();
}

void SceneTextItem::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    prepareGeometryChange();
    m_font = font;
    changed();
}

void SceneTextItem::changed()
{
    m_layout.reset();
    m_outlined.reset();
    m_bounds = QRectF();
    m_laidOut = false;
    update();
}

const QTextLayout* SceneTextItem::layout() const
{
    if (!m_laidOut) {
        m_laidOut = true;
        if (!m_text.isEmpty()) {
            m_layout = std::make_unique<QTextLayout>(shownText(m_text), m_font);
            m_bounds = stack(*m_layout);
        }
    }
    return m_layout.get();
}

QRectF SceneTextItem::boundingRect() const
{
    layout();
    return m_bounds.isNull() ? QRectF(0, 0, 0, NoArea) : m_bounds;
}

QPainterPath SceneTextItem::shape() const
{
    layout();
    QPainterPath path;
    path.addRect(m_bounds);
    return path;
}

bool SceneTextItem::contains(const QPointF& point) const
{
    layout();
    return m_bounds.contains(point);
}

void SceneTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setFont(m_font);
    QPen textPen;
    textPen.setBrush(brush());
    painter->setPen(textPen);
    const bool plain = pen().style() == Qt::NoPen && brush().style() == Qt::SolidPattern;
    if (plain)
        painter->setBrush(Qt::NoBrush);
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        if (m_text.isEmpty())
            return;
        QTextLayout here(shownText(m_text), m_font);
        if (!plain)
            outline(here, pen());
        stack(here);
        here.draw(painter, QPointF(0, 0));
        return;
    }
    if (const QTextLayout* kept = plain ? layout() : outlinedLayout())
        kept->draw(painter, QPointF(0, 0));
}

const QTextLayout* SceneTextItem::outlinedLayout() const
{
    if (m_text.isEmpty())
        return nullptr;
    if (!m_outlined || m_outlinePen != pen()) {
        m_outlinePen = pen();
        m_outlined = std::make_unique<QTextLayout>(shownText(m_text), m_font);
        outline(*m_outlined, m_outlinePen);
        stack(*m_outlined);
    }
    return m_outlined.get();
}
