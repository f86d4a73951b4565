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

QString ElidedLabel::shownText() const
{
    const QString full = text();
    // A line break would be drawn as a glyph by the elision; the label is one line.
    QString line = full;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int width = contentsRect().width() - 2 * margin() - qMax(indent(), 0);
    const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, qMax(width, 0));
    return shown == line ? full : shown;
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    const int ellipsis = fontMetrics().horizontalAdvance(QStringLiteral("\u2026"));
    const QMargins margins = contentsMargins();
    return QSize(qMin(hint.width(), ellipsis + margins.left() + margins.right() + 2 * margin()), hint.height());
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
