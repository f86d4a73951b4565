#pragma once
#include <QFrame>

class QGraphicsView;
class QLabel;
class QSlider;
class QToolButton;

// One picture of the compare window with its own zoom, rotation and panning: a graphics
// view, a title with a reset button, and zoom and rotation controls. The view's scale is
// baseScale x 2^((zoom - 250) / 50); "Fit to View" makes the fitted scale the base.
class CompareView : public QFrame
{
    Q_OBJECT
public:
    CompareView(bool controlsLeft, bool labelTop, const QString& title, QWidget* parent = nullptr);

    QGraphicsView* view() const { return imageView; }
    QLabel* title() const { return titleLabel; }
    QSlider* zoomControl() const { return zoomSlider; }
    QSlider* rotateControl() const { return rotateSlider; }
    QToolButton* zoomInControl() const { return zoomInButton; }
    QToolButton* resetControl() const { return resetButton; }

    // Fits the scene into the view, keeping its aspect ratio; the fitted scale becomes the base.
    void fitInView();
    // Shows pictures at 100 %: the base scale becomes 1.
    void originalSize();
    // 0: reset and fit; 1: 100 % and reset.
    void setSizeMode(int mode);
    void setTitle(const QString& text);

    double baseScale = 1.0;
    bool hasImage = false;

public slots:
    // Zoom 250 and rotation 0 at the base scale, the scene's origin in sight; does not fit.
    void resetView();
    void setResetButtonEnabled();
    void setupMatrix();
    void zoomIn();
    void zoomOut();
    void rotateLeft();
    void rotateRight();
    void applyZoom();
    void applyRotation();

private:
    QGraphicsView* imageView;
    QLabel* titleLabel;
    QToolButton* resetButton;
    QToolButton* zoomInButton;
    QToolButton* zoomOutButton;
    QSlider* zoomSlider;
    QToolButton* rotateLeftButton;
    QToolButton* rotateRightButton;
    QSlider* rotateSlider;
};
