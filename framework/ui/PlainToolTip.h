#pragma once
#include <QString>

// A tool tip that shows the given text literally: tool tips take anything that looks like
// markup as markup, so text from outside the program is escaped first.
QString plainToolTip(const QString& text);
