#include "framework/ui/FitSize.h"

#include <QLayout>
#include <QWidget>

void fixSizeToContents(QWidget* form)
{
    if (QLayout* layout = form->layout())
        layout->activate();
    form->setFixedSize(form->size().expandedTo(form->sizeHint()));
}
