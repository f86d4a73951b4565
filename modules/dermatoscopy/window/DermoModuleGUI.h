#pragma once
#include "framework/module/ModuleBaseGUI.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

#include "modules/dermatoscopy/window/ViewEntry.h"

class DermoHistory;
class DermoIconView;
class DermoView;
class MoveWindowLabel;
class QAction;
class QGridLayout;
class QHBoxLayout;
class QListWidgetItem;
class QMenu;
class QScrollArea;

// The window of the "Body Map" tab: the body-map view, the twelve view slots, the mole
// menu, the camera display and the history popup, on top of the module window base. It
// decides nothing: it relays what the user does as signals, and the module widget fills it
// and uses several of its parts directly.
//
// Ownership: the window creates everything below and deletes it in its destructor in a
// fixed order (menus, actions, slot grid, slots, view, view row, handle, tool actions,
// spacer, popup), then the base. Slots and view are made without a parent and live in the
// layouts, which the module widget takes over; what it already deleted is skipped.
class DermoModuleGUI : public ModuleBaseGUI
{
    Q_OBJECT
public:
    DermoModuleGUI(QWidget* parent, QString folder);
    ~DermoModuleGUI() override;

    void setIcons(const QList<ViewEntry>& entries);
    void setIcon(int index, int count, const QPixmap& picture);
    void setNumberOfImages(int count, int index);
    void clearIconView(int index);
    // Shows the first slot without a picture and answers it; 12 and false when all are full.
    bool showNextIconView(int& index);
    void showFirstHiddenIconView();
    // Moves the view's cursor circle without announcing it.
    void drawPoint(int x, int y);
    // The picture-list file last pressed, as JPEG of quality 100; empty data when it is
    // no picture.
    void getSelectedCurrentImage(QString& name, QByteArray& data);
    // Selects the picture-list items whose text contains name up to its last ".", ignoring case.
    void selectItemsWithName(QString name);

    QMenu* moleMenu;
    QMenu* flagsMenu;
    QMenu* deleteMenu;
    QAction* followUpAction;
    QAction* surgicalRemovalAction;
    QAction* removeFlagAction;
    QAction* importPicturesAction;
    QAction* chooseCameraAction;
    QAction* deleteExaminationAction;
    QAction* cameraIconAction;
    QAction* cameraNameAction;
    QAction* gridAction;
    QAction* zoomOutAction;
    QAction* zoomAreaAction;
    QAction* rotateLeftAction;
    QAction* recordVideoAction;
    QAction* deleteViewAction;
    QAction* deleteAllAction;
    QList<QAction*> fileDeleteActions;   // created and deleted by the module
    QGridLayout* slotGrid;
    DermoView* dermoView;
    QHBoxLayout* viewRow;
    QScrollArea* slotArea;
    MoveWindowLabel* moveLabel;
    QWidget* toolSpacer;
    DermoHistory* history;
    QList<DermoIconView*> iconViews;
    QString selectedFileName;

public slots:
    void fileSelected(QListWidgetItem* item);

signals:
    void followupMenu(QAction* action);
    void insertExternalImages();
    void chooseCamera();
    void deleteExaminationFunc();
    void imageIconClicked(int index);
    void imageDroped(bool isNew, int index);
    void rightClickIconView(QPointF globalPos, int index);
    void setMoleFolder(int x, int y);
    void rightClickScene(QPointF scenePos, QPointF globalPos);
    void doubleClickedView(int globalX, int globalY);
    void mouseHoverEvent(int x, int y, int globalX, int globalY, bool overMark);
    void mouseMoved(QPointF delta);
    void gridFunc();
    void rotateLeftFunc();
    void showVideoR();
    void openImageSlot(QString fileName, QString date);
    void iconDoubleClicked(QListWidgetItem* item);
    void deleteSelectedview();
    void rectangleZoomComplete();

private:
    QList<QPointer<QObject>> m_owned;   // in the order of deletion
};
