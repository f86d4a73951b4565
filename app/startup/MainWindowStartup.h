#pragma once
#include "app/startup/StartupWindow.h"

#include <memory>

class MainWindow;

// Start-up's hold on the real main window; owns it, so the window is destroyed with it.
class MainWindowStartup : public StartupWindow
{
public:
    MainWindowStartup();
    ~MainWindowStartup() override;

    QWidget* widget() override;
    void readSettings() override;
    void appInit() override;
    void generateTree() override;
    bool closeWithoutAsking() override;

private:
    std::unique_ptr<MainWindow> m_window;
};
