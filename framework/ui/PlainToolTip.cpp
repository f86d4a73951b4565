#include "framework/ui/PlainToolTip.h"

#include <QTextDocument>

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
