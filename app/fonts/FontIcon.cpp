/*
 * Paints a bar of the given colour over the bottom rows of the tool picture.
 */
#include "app/fonts/FontIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon FontIcon::withColourBar(const QColor& colour)
{
    QPixmap bar(32, 10);
    bar.fill(colour);
    QPixmap picture = QIcon(QStringLiteral(":/Corvane/images/tools/Text-colour.png")).pixmap(32, 32);
    // A painter cannot draw on a null pixmap; on the transparent square the bar still shows.
    if (picture.isNull()) {
        picture = QPixmap(32, 32);
        picture.fill(Qt::transparent);
    }
    QPainter painter(&picture);
    painter.drawPixmap(0, picture.height() - 10, bar);
    painter.end();
    return QIcon(picture);
}
