#pragma once
#include <QString>

class CreateReportView;
class QGraphicsScene;
class QObject;
class QWidget;

// The printed-name and signature boxes under a report's pictures: a line with its label
// below, in a box of 200 x 50 page units at every zoom.
class SignatureBox
{
public:
    SignatureBox() = delete;

    // The line and its label; a label (or its translation) wider than the box is narrowed
    // to fit it.
    static QGraphicsScene* scene(const QString& label, QObject* owner);
    // The box over the scene: it shows its own 200 x 50 units, and nothing scrolls it.
    static CreateReportView* view(QGraphicsScene* scene, QWidget* parent);
};
