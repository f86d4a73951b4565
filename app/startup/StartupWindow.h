#pragma once

class QWidget;

// The steps start-up runs on the main window, in this order: construction (by the
// factory), readSettings, appInit, generateTree, then show; closeWithoutAsking when a
// signal asks the program to end.
class StartupWindow
{
public:
    virtual ~StartupWindow() = default;

    virtual QWidget* widget() = 0;
    virtual void readSettings() = 0;
    virtual void appInit() = 0;
    virtual void generateTree() = 0;
    // The close of a logout or shutdown: asks nothing; false while it has to wait.
    virtual bool closeWithoutAsking() = 0;
};
