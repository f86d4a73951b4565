#pragma once

class QWidget;

// The steps start-up runs on the main window, in this order: construction (by the
// factory), readSettings, appInit, generateTree, then show.
class StartupWindow
{
public:
    virtual ~StartupWindow() = default;

    virtual QWidget* widget() = 0;
    virtual void readSettings() = 0;
    virtual void appInit() = 0;
    virtual void generateTree() = 0;
};
