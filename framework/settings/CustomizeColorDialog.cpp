#include "framework/settings/CustomizeColorDialog.h"

#include "framework/ui/Trace.h"

#include <QKeyEvent>

CustomizeColorDialog::CustomizeColorDialog()
    : QColorDialog(nullptr)
{
    CV_TRACE();
    setOption(QColorDialog::DontUseNativeDialog, true);
    setOption(QColorDialog::NoButtons, true);
}

void CustomizeColorDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape would close the embedded dialog; swallow every key.
    event->accept();
}
