/*
 * Turns the closing actions of an embedded font dialog into signals for its host.
 */
#include "framework/settings/CustomizeFontDialog.h"

#include "framework/ui/Trace.h"

#include <QKeyEvent>

CustomizeFontDialog::CustomizeFontDialog()
    : QFontDialog(nullptr)
{
    CV_TRACE();
    setOption(QFontDialog::DontUseNativeDialog, true);
    setOption(QFontDialog::NoButtons, true);
}

CustomizeFontDialog::~CustomizeFontDialog()
{
    CV_TRACE();
}

void CustomizeFontDialog::done(int result)
{
    CV_TRACE() << result;
    // The customiser's window closes us; never close on our own.
    emit okParent();
}

// Escape is caught here because QDialog would answer it with reject(), which ends in done() and so
// emits okParent.
void CustomizeFontDialog::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE();
    if (event->key() == Qt::Key_Escape)
        emit closeParent();
    event->accept();
}
