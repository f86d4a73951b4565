/*
 * Puts one flag, set from outside, in front of the PicFolder actions. While it is set, the menu,
 * deleting and the name editor show the same message and return early. Otherwise the calls go on
 * as usual, except that opening a text file only emits a signal.
 */
#include "framework/module/PicFolderModule.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QAction>
#include <QMenu>

PicFolderModule::PicFolderModule(QWidget* parent)
    : PicFolder(true, parent)
{
}

PicFolderModule::~PicFolderModule()
{
    CV_TRACE();
}

void PicFolderModule::setSigned(bool isSigned)
{
    m_signed = isSigned;
}

void PicFolderModule::showSignedMessage()
{
    Prompts::instance().information(nullptr, QString(), tr("Current examination is signed,\n therefore it cannot be changed"));
}

void PicFolderModule::addToRightClickMenu(QMenu* menu, bool textPartnerExists)
{
    if (m_signed) {
        showSignedMessage();
        return;
    }
    // QMenu::addAction takes no ownership of an existing action, so the same ones can go into menu
    // after menu.
    menu->addAction(m_openAction);
    CV_TRACE() << textPartnerExists;
    if (textPartnerExists) {
        m_textFileAction->setText(tr("Write comments"));
        menu->addAction(m_textFileAction);
    }
    menu->addSeparator();
    menu->addAction(m_saveCopyAction);
    menu->addSeparator();
    menu->addAction(m_deleteAction);
}

void PicFolderModule::openFile(QString path)
{
    // The module edits the comments itself.
    emit openTxtFile(path);
}

void PicFolderModule::deleteSelectedFiles()
{
    if (m_signed) {
        showSignedMessage();
        return;
    }
    PicFolder::deleteSelectedFiles();
}

bool PicFolderModule::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only a request that would open the name editor is refused (the view also asks
    // here on every click and key).
    const bool opensEditor = index.isValid() && (trigger == AllEditTriggers || (editTriggers() & trigger));
    // With editTriggers() at EditKeyPressed, a DoubleClicked trigger gives 0 and goes on to the
    // base class even when signed. AllEditTriggers is what the view's own edit(index) passes.
    if (m_signed && opensEditor) {
        showSignedMessage();
        return false;
    }
    return PicFolder::edit(index, trigger, event);
}
