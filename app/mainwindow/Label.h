#pragma once
#include <QLabel>

// A status-bar label that reports right clicks; other presses do nothing.
class Label : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void rightClickEvent(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
