#pragma once
#include <QString>

class QAbstractButton;

// Gives a button a text from outside the program (a user-defined name): shown as typed,
// an "&" included, and cut with "…" where it exceeds the button's greatest width, the
// whole text then in its tip.
void setElidedButtonText(QAbstractButton* button, const QString& text);
