#pragma once
#include <QScrollArea>

// The scroll area around each of the main window's two views: frameless, and the arrow
// keys also step through the picture strip (Left/Up the previous, Right/Down the next).
class MainScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit MainScrollArea(QWidget* parent = nullptr);
    ~MainScrollArea() override;

    // The wheel scrolls again / no longer scrolls.
    void acceptEvents();
    void ignoreEvents();

signals:
    void scrollDown();
    void scrollUp();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_ignoreWheel = false;
};
