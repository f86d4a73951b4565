#pragma once
#include <QDialog>

class GraphicsView;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QSlider;

namespace Ui {
class adjustmentForm;
}

// The "Adjust Image" dialog: flips, one exclusive mode (black and white or enhanced
// contrast) and colour balance with brightness and contrast. Every change reaches the
// view at once; Cancel puts flips and sliders back. The view owns the dialog; once shown it
// is a child window of the view's window, which it blocks while it runs.
class Adjustment : public QDialog
{
    Q_OBJECT
public:
    explicit Adjustment(GraphicsView* view, QWidget* parent = nullptr);
    ~Adjustment() override;

    void blackWhite();
    void enhancedContrast();
    void neutralizeSliders();
    void setClahe(bool state);
    void showDialog();

    int getActiveMode() const { return activeMode; }

public slots:
    void changeAll(int);
    void horizontalFlip(int state);
    void verticalFlip(int state);
    void resetBlackAndWhite(int);
    void blackAndWhiteClicked(int id);
    void reset();
    void increaseBrightness();
    void decreaseBrightness();
    void increaseContrast();
    void decreaseContrast();
    void increaseRed();
    void decreaseRed();
    void increaseGreen();
    void decreaseGreen();
    void increaseBlue();
    void decreaseBlue();

private:
    QList<QSlider*> sliders() const;
    void connectSliders();
    void disconnectSliders();
    void updateLabels();
    void setColourControlsEnabled(bool on);
    void setToneControlsEnabled(bool on);
    static void stepUp(QSlider* slider, int step);
    static void stepDown(QSlider* slider, int step);

    GraphicsView* view = nullptr;        // not owned
    Ui::adjustmentForm* ui = nullptr;    // owned
    QButtonGroup* modeGroup = nullptr;
    QCheckBox* noModeBox = nullptr;      // checked while no mode is active; never shown
    int activeMode = 0;                  // 0 none, 1 black and white, 2 enhanced contrast
};
