/*
 * Builds the hand-map window in its constructor: it extends the menus, tool bar and layout that
 * the base class already holds, and creates the hand map, the position buttons and the history
 * popup. Most user actions are joined signal to signal, so the window passes them on without
 * acting. Two end here: a position button updates the current letter through changePosition, and a
 * point sent by the map is remembered and drawn through drawMapPoint. The destructor releases what
 * no fixed parent owns.
 */
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"

#include <QAction>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/audio/AudioInput.h"
#include "framework/module/PicFolderModule.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/resources/CapiResources.h"

CapillaryModuleGUI::CapillaryModuleGUI(QWidget* parent, QString tempFolder)
    : ModuleBaseGUI(tempFolder, parent)
{
    CV_TRACE();
    // Comes before the icons below are made, since they are loaded from resource paths under the
    // same prefix.
    initCapillaroscopyResources();
    setMinimumWidth(460);

    followUpAction = new QAction(tr("Follow up"), this);
    followUpMenu = new QMenu;
    followUpMenu->addAction(followUpAction);
    connect(followUpMenu, &QMenu::triggered, this, &CapillaryModuleGUI::followupMenu);

    reportAction->setText(tr("Create Examination Report"));
    newExaminationAction->setText(tr("New Examination"));
    // Taking an action out of a menu does not delete it, so the same object with its connections
    // moves on to the Examination menu.
    fileMenu->removeAction(newExaminationAction);
    QMenu* examinationMenu = menuBar->addMenu(tr("Examination"));
    examinationMenu->addAction(newExaminationAction);
    deleteAction = new QAction(tr("Delete Examination"), this);
    examinationMenu->addAction(deleteAction);
    connect(deleteAction, &QAction::triggered, this, &CapillaryModuleGUI::deleteExaminationFunc);

    // A view does not own its scene, so the scene is a child of the window. The destructor body
    // deletes the view while the scene still exists.
    handMap = new MapScene(this);
    handMap->initPoint();
    mapView = new QGraphicsView(handMap);
    // Hovering without a button pressed asks for the history popup.
    mapView->setMouseTracking(true);
    // Mouse events of a scroll area arrive at its viewport, so tracking on the view alone would
    // not report moves without a button.
    mapView->viewport()->setMouseTracking(true);
    mapView->setFixedHeight(235);
    mapView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Finger, right click and hover leave the window as its own signals; only sendPosition ends in
    // a slot of this class.
    connect(handMap, &MapScene::sendFinger, this, &CapillaryModuleGUI::setFingerFolder);
    connect(handMap, &MapScene::sendPosition, this, &CapillaryModuleGUI::drawMapPoint);
    connect(handMap, &MapScene::rightClicked, this, &CapillaryModuleGUI::rightClickScene);
    connect(handMap, &MapScene::hoverEvent, this, &CapillaryModuleGUI::mouseHoverEvent);

    radioA = new QRadioButton(tr("A"));
    radioB = new QRadioButton(tr("B"));
    radioC = new QRadioButton(tr("C"));
    radioD = new QRadioButton(tr("D"));
    // Has to agree with the initial "A" of position. Checking a button from code emits no clicked
    // signal, so code that does so must also call changePosition.
    radioA->setChecked(true);
    positionLayout = new QHBoxLayout;
    positionLayout->setAlignment(Qt::AlignHCenter);
    positionLayout->setSpacing(6);
    positionLayout->setContentsMargins(6, 0, 6, 0);
    for (QRadioButton* button : {radioA, radioB, radioC, radioD}) {
        positionLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &CapillaryModuleGUI::changePosition);
    }
    positionGroup = new QGroupBox(QStringLiteral("Current Position"));
    positionGroup->setAlignment(Qt::AlignHCenter);
    positionGroup->setFixedHeight(50);
    // Makes the buttons children of the group box, and radio buttons with one parent exclude each
    // other. The size hint read below counts them only once the layout is set.
    positionGroup->setLayout(positionLayout);
    // Its buttons whole with the platform's fonts.
    positionGroup->setFixedHeight(qMax(50, positionGroup->sizeHint().height()));

    summaryAction = new QAction(
        QIcon(QStringLiteral(":/Corvane/images/capillaroscopy/CAPForm1.png")), tr("Examination Summary"), this);
    contrastAction
        = new QAction(QIcon(QStringLiteral(":/Corvane/images/file/econtrast.png")), tr("Enhanced Contrast"), this);
    contrastAction->setCheckable(true);
    contrastAction->setEnabled(false);
    videoAction = new QAction(QIcon(QStringLiteral(":/Corvane/images/Record/Video23.png")), tr("Record Video"), this);
    // An empty widget that takes the free width and so pushes what follows it to the far end of
    // the tool bar.
    spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addAction(summaryAction);
    toolBar->addWidget(spacer);
    toolBar->addSeparator();
    toolBar->addAction(contrastAction);
    toolBar->addWidget(recorder);
    showAudioR(false);
    toolBar->addAction(recordAction);
    toolBar->addAction(videoAction);
    connect(contrastAction, &QAction::toggled, this, &CapillaryModuleGUI::filterToggled);
    connect(summaryAction, &QAction::triggered, this, &CapillaryModuleGUI::showSummary);
    connect(videoAction, &QAction::triggered, this, &CapillaryModuleGUI::showVideoR);

    history = new DermoHistory;
    // A click on a finger chooses where the next picture goes: the popup gives way there.
    history->setSource(mapView, [](const QPointF& at) {
        return MapScene::pointToFinger(int(at.x()), int(at.y())) != QLatin1String("NA");
    });

    label3->hide();
    label4->hide();

    mainLayout->addWidget(mapView, 0, Qt::AlignHCenter);
    mainLayout->addWidget(positionGroup, 0, Qt::AlignHCenter);
    // The tool bar sits below the position group.
    mainLayout->removeWidget(toolBar);
    // Added again, the bar goes behind everything placed so far, and the picture list added next
    // comes below it.
    mainLayout->addWidget(toolBar);
    mainLayout->addWidget(picFolder);

    connect(picFolder, &QListWidget::itemDoubleClicked, this, &CapillaryModuleGUI::iconDoubleClicked);
    connect(history, &DermoHistory::openImageSignal, this, &CapillaryModuleGUI::openImageSlot);

    // Guarded pointers turn null when an object is deleted elsewhere first, for example with a
    // parent widget, so the destructor does not delete it a second time.
    for (QObject* object : std::initializer_list<QObject*> {mapView, positionGroup, followUpMenu, history})
        m_owned.append(object);
}

CapillaryModuleGUI::~CapillaryModuleGUI()
{
    CV_TRACE();
    // The view and the group may live in the module widget that took the layout.
    for (const QPointer<QObject>& object : qAsConst(m_owned))
        delete object.data();
}

void CapillaryModuleGUI::clearMarkers()
{
    handMap->resetPoint();
}

void CapillaryModuleGUI::markFinger(QString finger, int flag)
{
    handMap->hasImage(finger, flag);
}

// Maps the box from scene to viewport to screen. An indicator at (100, 40) gives a scene box from
// (99, 39), 12 units wide and high, before the view's transform applies. A negative x stands for a
// finger without an indicator.
QRect CapillaryModuleGUI::indicatorOnScreen(QString finger) const
{
    const QPoint at = MapScene::fingerToIndicatorPoint(finger);
    if (at.x() < 0)
        return QRect();
    // The indicator's box with its one-pixel outline.
    const QRect onViewport = mapView->mapFromScene(QRectF(at, QSizeF(10, 10)).adjusted(-1, -1, 1, 1)).boundingRect();
    // Going from viewport to screen is a pure shift, so the corner is mapped and the size stays as
    // it is.
    return QRect(mapView->viewport()->mapToGlobal(onViewport.topLeft()), onViewport.size());
}

// Reads the buttons' state instead of asking which one was clicked, so it can also be called after
// a button was set from code. With none of the first three checked the letter is D.
void CapillaryModuleGUI::changePosition()
{
    if (radioA->isChecked())
        position = QStringLiteral("A");
    else if (radioB->isChecked())
        position = QStringLiteral("B");
    else if (radioC->isChecked())
        position = QStringLiteral("C");
    else
        position = QStringLiteral("D");
    CV_TRACE() << position;
}

// Keeps the point as well as drawing it, so that lastX and lastY name the latest one; both are 0
// until then.
void CapillaryModuleGUI::drawMapPoint(int x, int y)
{
    lastX = x;
    lastY = y;
    handMap->drawPoint(x, y);
}
