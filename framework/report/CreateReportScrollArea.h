#pragma once
#include <QPointer>
#include <QScrollArea>

class QMenuBar;

// The report window: holds the report page and hands every wheel turn to the page's
// zoom instead of scrolling; the page sets the scroll position itself. Its menu bar stands
// above the page, so it stays in reach however far the page is scrolled.
class CreateReportScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    CreateReportScrollArea();

    // The bar becomes the window's child, above the page.
    void setMenuBar(QMenuBar* bar);
    int menuBarHeight() const;

signals:
    void scroll(QWheelEvent* event);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeMenuBar();

    QPointer<QMenuBar> m_menuBar;
};
