#include "framework/ui/ElidedButtonText.h"

#include "framework/ui/PlainToolTip.h"

#include <QAbstractButton>

namespace {
// A lone "&" would mark a shortcut and vanish.
QString literal(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}

void setElidedButtonText(QAbstractButton* button, const QString& text)
{
    const QFontMetrics metrics = button->fontMetrics();
    button->setText(literal(text));
    // What the button needs besides its text: indicator, icon, margins.
    const int around = button->sizeHint().width() - metrics.horizontalAdvance(text);
    const int room = button->maximumWidth() - around;
    if (metrics.horizontalAdvance(text) <= room) {
        button->setToolTip(QString());
        return;
    }
    button->setText(literal(metrics.elidedText(text, Qt::ElideRight, qMax(0, room))));
    button->setToolTip(plainToolTip(text));
}
