#pragma once
#include <QString>
#include <QWidget>

namespace Ui { class cameraProperitesForm; }

// The RK410's properties window: frame speed, colour gains, tone and exposure through the
// camera library, every control acting at once, and the parameter teams: the preset teams 0
// ("Marlow Definition"), 1 ("Tarnoview") and 2 ("User Defined"), and team 3, the copy taken
// at opening that Cancel restores. Filling the controls never writes to the camera; where a
// loaded team must reach the camera, the window sets the library's values explicitly. The
// values last read from the camera are one copy for the whole program. GUI thread only.
class CameraProperties : public QWidget
{
    Q_OBJECT
public:
    explicit CameraProperties(QWidget* parent = nullptr);
    ~CameraProperties() override;

    void selectTarnoviewPreset();
    void refreshControls();

    static QString gainText(int value);                       // value / 64, two decimals
    static QString gammaText(int value);                      // value / 100, up to six digits
    static QString timeText(int rows, int rowMicroseconds);   // "13.2ms"

signals:
    void changeResolution(int width, int height);

public slots:
    void changeAETarget(int);
    void changeAutoExposure(int state);
    void changeAnalogGain(int);
    void changeTime(int);
    void changeRGain(int);
    void changeBGain(int);
    void changeContrast(int);
    void changeSaturation(int);
    void changeGamma(int);
    void changeSpeed();
    void loadParameter();
    void save();
    void ok();
    void closeForm();
    void doWB();
    void defaultMarlow();
    void defaultTarnoview();

private:
    int selectedTeam() const;   // -1 when no preset is checked
    void refreshExposure();
    void setExposureEnabled(bool automatic);
    // Sets the camera to the values the library now holds (after reading a team).
    void applyLibraryValues();

    Ui::cameraProperitesForm* ui = nullptr;   // owned
    // The exposure time and analog gain live in the sensor: reading team 3 back cannot return
    // them, so Cancel writes the values seen at opening.
    int openingRows = -1;
    int openingAnalogGain = -1;
};
