#include "framework/ui/ElidedLabel.h"

#include "framework/ui/PlainToolTip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget* parent)
    : ElidedLabel(QString(), parent)
{
}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void ElidedLabel::setCaptionedText(const QString& caption, const QString& value)
{
    m_caption = caption;
    m_value = value;
    setText(caption + value);
}

bool ElidedLabel::isCaptioned() const
{
    return !m_value.isEmpty() && text() == m_caption + m_value;
}

QString ElidedLabel::captionedText(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    const int valueWidth = metrics.horizontalAdvance(m_value);
    if (valueWidth > width)
        return metrics.elidedText(m_value, Qt::ElideRight, width);
    // "Digital Zoom: " is cut as "Digital Z…: ", the separator kept before the value.
    int stem = m_caption.size();
    while (stem > 0 && (m_caption.at(stem - 1).isSpace() || m_caption.at(stem - 1).isPunct()))
        --stem;
    const QString separator = m_caption.mid(stem);
    const int room = width - valueWidth - metrics.horizontalAdvance(separator);
    const QString cut = metrics.elidedText(m_caption.left(stem), Qt::ElideRight, room);
    if (stem == 0 || room <= 0 || cut.isEmpty())
        return m_value;
    return cut + separator + m_value;
}

QString ElidedLabel::shownText() const
{
    const QString full = text();
    // A line break would be drawn as a glyph by the elision; the label is one line.
    QString line = full;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int width = qMax(contentsRect().width() - 2 * margin() - qMax(indent(), 0), 0);
    if (fontMetrics().horizontalAdvance(line) <= width)
        return full;
    if (isCaptioned())
        return captionedText(width);
    const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, width);
    return shown == line ? full : shown;
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    const QFontMetrics metrics = fontMetrics();
    int least = metrics.horizontalAdvance(QStringLiteral("\u2026"));
    if (isCaptioned())
        least = qMax(least,
            qMin(metrics.horizontalAdvance(m_value), metrics.averageCharWidth() * ValueChars));
    const QMargins margins = contentsMargins();
    return QSize(qMin(hint.width(), least + margins.left() + margins.right() + 2 * margin()), hint.height());
}

bool ElidedLabel::event(QEvent* event)
{
    // Only a cut text has a tip of its own; a tip the owner set stays as it is.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isElided())
            QToolTip::showText(help->globalPos(), plainToolTip(text()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (indent() > 0)
        area.setLeft(area.left() + indent());
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, area, int(alignment()), option.palette, isEnabled(), shownText(),
        foregroundRole());
}
