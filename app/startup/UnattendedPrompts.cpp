#include "app/startup/UnattendedPrompts.h"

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
