#pragma once

class QWidget;

// Fixes a form's size at the larger of its designed size and what its layout needs for
// the present language's texts and the platform's fonts: a fixed-size form never cuts a
// translation.
void fixSizeToContents(QWidget* form);

// The width a window needs for the window manager to show its title whole: the title in a
// bold font beside the window icon and three buttons, at most the screen's width.
int titleRoom(const QWidget* window);
