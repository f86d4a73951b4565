#pragma once
#include <QMessageBox>
#include <QString>

// A button's or menu entry's name as a message quotes it: the box's own text of a standard
// button, in the interface's language and the platform's wording, without its mnemonic.
class ButtonName
{
public:
    static QString of(QMessageBox::StandardButton button);
    // "&Yes" and "はい(&Y)" read "Yes" and "はい"; "&&" is one "&".
    static QString withoutMnemonic(const QString& text);
};
