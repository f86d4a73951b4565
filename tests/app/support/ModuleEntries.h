#pragma once
#include <QAction>

class MainWindow;

// The Database menu's entry that opens a module kind, as a user chooses it.
QAction* moduleEntry(MainWindow& window, int kind);
