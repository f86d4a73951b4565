#pragma once
#include <QScrollArea>

// The report window: holds the report page and hands every wheel turn to the page's
// zoom instead of scrolling; the page sets the scroll position itself.
class CreateReportScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    CreateReportScrollArea();

signals:
    void scroll(QWheelEvent* event);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
