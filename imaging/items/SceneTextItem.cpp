#include "imaging/items/SceneTextItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

void SceneTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Outlined or patterned text and the selection frame take Qt's own road.
    if (pen().style() != Qt::NoPen || brush().style() != Qt::SolidPattern
        || (option->state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
        QGraphicsSimpleTextItem::paint(painter, option, widget);
        return;
    }
    if (!m_layout || m_layoutText != text() || m_layoutFont != font()) {
        m_layoutText = text();
        m_layoutFont = font();
        QString shown = m_layoutText;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        // The lines stacked from the top, as QGraphicsSimpleTextItem stacks them.
        m_layout = std::make_unique<QTextLayout>(shown, m_layoutFont);
        m_layout->setCacheEnabled(true);
        m_layout->beginLayout();
        while (m_layout->createLine().isValid()) {
        }
        m_layout->endLayout();
        qreal y = 0;
        for (int i = 0; i < m_layout->lineCount(); ++i) {
            QTextLine line = m_layout->lineAt(i);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
    }
    painter->setFont(m_layoutFont);
    QPen textPen;
    textPen.setBrush(brush());
    painter->setPen(textPen);
    painter->setBrush(Qt::NoBrush);
    m_layout->draw(painter, QPointF(0, 0));
}
