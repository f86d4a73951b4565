#pragma once
#include <QFontDialog>

// A font dialog without buttons, embedded in the font customiser's window: Escape asks
// the customiser to cancel, and the dialog's own accept/reject asks it to take the font.
class CustomizeFontDialog : public QFontDialog
{
    Q_OBJECT
public:
    CustomizeFontDialog();
    ~CustomizeFontDialog() override;

    void done(int result) override;

signals:
    void closeParent();
    void okParent();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
