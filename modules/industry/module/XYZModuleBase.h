#pragma once
#include "app/XYZModuleInterface.h"
#include "modules/industry/module/IndustryModuleBase.h"

#include <QImage>
#include <QList>

class GraphicsScene;
class SerialCom;
class XYZDatabase;
class XYZModuleGUI;
struct measureData;

// The XYZ measurement module (type 4): the industrial module with its own database and
// the height gauge. It owns the gauge's link, the XYZ report and the window, and deletes
// them in this order; the link samples while the Z view is visible and no export runs.
// A measurement belongs to the inspection it was begun in: another inspection or case
// starts the Z view afresh.
class XYZModuleBase : public IndustryModuleBase, public XYZModuleInterface
{
    Q_OBJECT

public:
    XYZModuleBase(QWidget* parent, XYZDatabase* database, QString folder, GraphicsScene** currentScene,
        measureData* state);
    ~XYZModuleBase() override;

    QString getName() override;
    QString getHelpFileName() override;
    void videoPaused() override;
    void videoPlayed() override;

    SerialCom* link() const { return m_link; }
    XYZModuleGUI* xyzWindow() const { return m_window; }

signals:
    void playVideoSignal();
    void crosshairSignal(bool on);
    void circleSignal(bool on);
    void saveXYZValuesSignal(QString path);

public slots:
    void connectToSerial(bool connect);
    void saveXYZImage(QImage picture, QString name);
    void playVideo();
    void noMeasDeviceFound();
    void changeCurrentCoordinates(QList<double> values);
    void msgError();
    void noFreshReading();
    void isZVisible(bool visible);
    void exportCaseTriggered() override;
    // While the main window writes a height picture's results file, the file it hands back
    // is held and stored together with the picture: both or neither.
    [[nodiscard, gnu::warn_unused_result]] bool saveFile(QString fileName, QByteArray data) override;

    double getZValue() override;
    void pauseSerial() override;
    void resumeSerial() override;
    void updateUnitType() override;

protected:
    void inspectionShown() override;
    void showEvent(QShowEvent* event) override;

private:
    // The height picture of that name is not stored: it leaves the module's folder, and
    // the user is told why.
    void heightNotStored(const QString& name);

    XYZModuleGUI* m_window;
    SerialCom* m_link;
    bool m_holdingResults = false;
    QStringList m_heldNames;
    QList<QByteArray> m_heldContents;
};
