#pragma once

class QWidget;

// Fixes a form's size at the larger of its designed size and what its layout needs for
// the present language's texts and the platform's fonts: a fixed-size form never cuts a
// translation.
void fixSizeToContents(QWidget* form);
