#pragma once
#include <QTextEdit>

// The notes field of the examination notes windows: Tab moves the focus on instead of
// inserting a tab, and a layout may squeeze it very small.
class TextEditNotes : public QTextEdit
{
    Q_OBJECT

public:
    TextEditNotes();

    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
