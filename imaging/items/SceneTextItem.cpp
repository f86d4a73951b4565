#include "imaging/items/SceneTextItem.h"

#include <QPainter>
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
    return m_bounds;
}

QPainterPath SceneTextItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool SceneTextItem::contains(const QPointF& point) const
{
    return boundingRect().contains(point);
}

void SceneTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setFont(m_font);
    QPen textPen;
    textPen.setBrush(brush());
    painter->setPen(textPen);
    if (pen().style() == Qt::NoPen && brush().style() == Qt::SolidPattern) {
        if (const QTextLayout* kept = layout()) {
            painter->setBrush(Qt::NoBrush);
            kept->draw(painter, QPointF(0, 0));
        }
        return;
    }
    // Outlined or patterned (a highlighted label): the outline is a format of the whole
    // text, laid out with it as Qt's item lays it out.
    if (m_text.isEmpty())
        return;
    QTextLayout outlined(shownText(m_text), m_font);
    QTextLayout::FormatRange range;
    range.start = 0;
    range.length = outlined.text().length();
    range.format.setTextOutline(pen());
    outlined.setFormats(QVector<QTextLayout::FormatRange>(1, range));
    stack(outlined);
    outlined.draw(painter, QPointF(0, 0));
}
