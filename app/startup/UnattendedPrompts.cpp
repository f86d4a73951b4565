#include "app/startup/UnattendedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>

#include "framework/ui/Trace.h"

UnattendedPrompts::UnattendedPrompts()
    : m_before(&Prompts::instance())
{
    Prompts::install(this);
}

UnattendedPrompts::~UnattendedPrompts()
{
    // Prompts installed over these since have given back the default already.
    if (&Prompts::instance() == this)
        Prompts::install(m_before);
}

QAction* UnattendedPrompts::execMenu(QMenu* menu, const QPoint&)
{
    CV_TRACE() << "not shown:" << menu->title();
    return nullptr;
}

int UnattendedPrompts::execDialog(QDialog* dialog)
{
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    CV_TRACE() << "not shown:" << dialog->windowTitle() << (box ? box->text() : QString());
    return QDialog::Rejected;
}

void UnattendedPrompts::endOpen()
{
    // A widget that will not go is left after a few turns rather than asked for ever.
    for (int turn = 0; turn < 32; ++turn) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            CV_TRACE() << "ended:" << popup;
            popup->close();
            continue;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        CV_TRACE() << "ended:" << modal->windowTitle();
        // A box without an escape button takes no close: rejected, it answers no button.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}
