#pragma once
#include <QMainWindow>

// The application's one main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void readSettings();

public slots:
    void generateTree();
    bool AppInit();
};
