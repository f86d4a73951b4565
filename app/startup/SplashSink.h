#pragma once
#include <QString>

class QWidget;

// Where the start-up progress messages go: the splash screen, or a recorder in tests.
class SplashSink
{
public:
    virtual ~SplashSink();

    virtual void showMessage(const QString& message) = 0;
    // Closes the splash once the window is shown.
    virtual void finish(QWidget* window) = 0;
};
