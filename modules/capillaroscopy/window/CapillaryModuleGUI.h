#pragma once
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include "framework/module/ModuleBaseGUI.h"

class DermoHistory;
class MapScene;
class QAction;
class QGraphicsView;
class QGroupBox;
class QHBoxLayout;
class QMenu;
class QRadioButton;

// The window of a hand-map module: menus, case header, examination selector, hand map,
// the "Current Position" letter, the tool bar and the finger's picture list. It only
// reports what the user does; the module widget decides and drives its parts directly.
// The window owns everything here, the parentless history popup and menu included.
class CapillaryModuleGUI : public ModuleBaseGUI
{
    Q_OBJECT
public:
    CapillaryModuleGUI(QWidget* parent, QString tempFolder);
    ~CapillaryModuleGUI() override;

    void clearMarkers();
    void markFinger(QString finger, int flag);
    // A finger's flag indicator as the screen shows it (global pixels); invalid for a code
    // that is not on the map.
    QRect indicatorOnScreen(QString finger) const;

    QAction* followUpAction;
    QAction* deleteAction;
    QAction* summaryAction;
    QAction* contrastAction;
    QAction* videoAction;
    QString position = QStringLiteral("A");
    QMenu* followUpMenu;
    MapScene* handMap;
    QGraphicsView* mapView;
    QRadioButton* radioA;
    QRadioButton* radioB;
    QRadioButton* radioC;
    QRadioButton* radioD;
    QHBoxLayout* positionLayout;
    QGroupBox* positionGroup;
    QWidget* spacer;
    DermoHistory* history;
    int lastX = 0;
    int lastY = 0;

public slots:
    void changePosition();
    void drawMapPoint(int x, int y);

signals:
    void followupMenu(QAction* action);
    void deleteExaminationFunc();
    void setFingerFolder(QString finger);
    void rightClickScene(int x, int y);
    void mouseHoverEvent(int flag, QString finger);
    void filterToggled(bool on);
    void showSummary();
    void showVideoR();
    void iconDoubleClicked(QListWidgetItem* item);
    void openImageSlot(QString fileName, QString date);

private:
    QList<QPointer<QObject>> m_owned;
};
