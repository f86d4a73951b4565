#include "framework/cases/TextEditNotes.h"

#include <QKeyEvent>

TextEditNotes::TextEditNotes()
    : QTextEdit(nullptr)
{
}

QSize TextEditNotes::minimumSizeHint() const
{
    return QSize(0, 25);
}

void TextEditNotes::keyPressEvent(QKeyEvent* event)
{
    // Ignored, the parent moves the focus to the next field.
    if (event->key() == Qt::Key_Tab) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
