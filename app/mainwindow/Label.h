#pragma once
#include "framework/ui/ElidedLabel.h"

// A status-bar label that reports right clicks; other presses do nothing.
class Label : public ElidedLabel
{
    Q_OBJECT
public:
    using ElidedLabel::ElidedLabel;

signals:
    void rightClickEvent(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
