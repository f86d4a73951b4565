#pragma once
#include <QDockWidget>

// A dock that announces when the user closes it.
class DatabaseDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit DatabaseDockWidget(QWidget* parent = nullptr);

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
};
