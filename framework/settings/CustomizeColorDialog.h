#pragma once
#include <QColorDialog>

// A colour dialog without buttons, embedded in the font customiser's window, which
// alone decides when it closes.
class CustomizeColorDialog : public QColorDialog
{
    Q_OBJECT
public:
    CustomizeColorDialog();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
