#pragma once
#include <QColor>
#include <QIcon>

// The "Font & Color" action's icon: the text-colour picture at 32 x 32 with a 10-pixel bar
// of the chosen colour along its bottom edge.
class FontIcon
{
public:
    static QIcon withColourBar(const QColor& colour);
};
