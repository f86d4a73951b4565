#pragma once
#include "framework/ui/Prompts.h"

// While the program closes on a signal nobody is there to answer: every box and dialog is
// traced and answered at once as though it had been closed unanswered (no button, rejected,
// the menu dismissed). Installs itself for its lifetime and then gives the earlier prompts
// back.
class UnattendedPrompts : public Prompts
{
public:
    UnattendedPrompts();
    ~UnattendedPrompts() override;
    UnattendedPrompts(const UnattendedPrompts&) = delete;
    UnattendedPrompts& operator=(const UnattendedPrompts&) = delete;

    QAction* execMenu(QMenu* menu, const QPoint& screenPos) override;
    int execDialog(QDialog* dialog) override;

    // Ends the menus, boxes and dialogs open now, innermost first, as though closed
    // unanswered. Their loops return once the event loop turns.
    static void endOpen();

private:
    Prompts* m_before;
};
