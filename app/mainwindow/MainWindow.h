#pragma once
#include <QMainWindow>

#include <memory>

class Ui_MainWindow;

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

private:
    std::unique_ptr<Ui_MainWindow> ui;
};
