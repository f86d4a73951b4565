#pragma once
#include "modules/industry/window/IndustryModuleGUI.h"

#include <QImage>

class GraphicsScene;
class ZMeasurement;
struct measureData;

// The XYZ module's window: the industrial window with the Z view under the inspection box
// and, at the tool bar's right end, the action that shows or hides it. Owns the Z view,
// the spacer and the action, and deletes them wherever the module put them.
class XYZModuleGUI : public IndustryModuleGUI
{
    Q_OBJECT

public:
    XYZModuleGUI(QWidget* parent, QString folder, GraphicsScene** currentScene, measureData* state);
    ~XYZModuleGUI() override;

    bool isZVisible() const { return m_zVisible; }

    QAction* zAction;
    QWidget* spacer;
    ZMeasurement* zView;

signals:
    void connectToSerial(bool connect);
    void saveXYZImage(QImage picture, QString name);
    void playVideo();
    void zVisibility(bool visible);
    void noFreshReading();

public slots:
    void switchBetweenXYandZTriggered(bool checked);

private:
    bool m_zVisible = true;
    QList<QPointer<QObject>> m_own;
};
