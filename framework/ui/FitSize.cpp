#include "framework/ui/FitSize.h"

#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void fixSizeToContents(QWidget* form)
{
    if (QLayout* layout = form->layout())
        layout->activate();
    form->setFixedSize(form->size().expandedTo(form->sizeHint()));
}

int titleRoom(const QWidget* window)
{
    QFont bold = window->font();
    bold.setBold(true);
    const int room = QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 100;
    const QScreen* screen = window->screen();
    return screen ? qMin(room, screen->availableGeometry().width() - 40) : room;
}
