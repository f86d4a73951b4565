/*
 * Passes each start-up step straight on to the main window it creates and owns.
 */
#include "app/startup/MainWindowStartup.h"

#include "app/mainwindow/MainWindow.h"

MainWindowStartup::MainWindowStartup()
    : m_window(std::make_unique<MainWindow>())
{
}

// Defined here, where MainWindow is a complete type, as unique_ptr needs to delete it.
MainWindowStartup::~MainWindowStartup() = default;

QWidget* MainWindowStartup::widget()
{
    return m_window.get();
}

void MainWindowStartup::readSettings()
{
    m_window->readSettings();
}

void MainWindowStartup::appInit()
{
    m_window->AppInit();
}

void MainWindowStartup::generateTree()
{
    m_window->generateTree();
}

bool MainWindowStartup::closeWithoutAsking()
{
    return m_window->closeWithoutAsking();
}
