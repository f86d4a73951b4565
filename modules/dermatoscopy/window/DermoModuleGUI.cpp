/*
 * Builds the body-map window and then serves as its switchboard. The constructor makes the menus,
 * twelve slots, body-map view, actions and history popup, and joins their signals mainly to
 * signals of the window itself, so another object decides what happens. After that the methods
 * only fill, clear, show and hide slots or read the picture list. The slots share selectedFileName
 * with the window: a press in the list writes it, and a drop on a slot reads it through a pointer.
 */
#include "modules/dermatoscopy/window/DermoModuleGUI.h"

#include <QAction>
#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/audio/AudioInput.h"
#include "framework/files/PictureReader.h"
#include "framework/module/PicFolderModule.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/resources/DermoResources.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/MoveWindowLabel.h"

namespace {
// Slots get the indices 0 to 11 and are appended in that order, so a slot's index is also its
// position in iconViews. The methods below use one for the other.
constexpr int kSlotCount = 12;
const QString kImages = QStringLiteral(":/Corvane/images/");
}

// The order of the steps matters: the zoom actions and the history popup take dermoView, and the
// scroll area's width is computed from the first slot, so view and slots must exist before them.
DermoModuleGUI::DermoModuleGUI(QWidget* parent, QString folder)
    : ModuleBaseGUI(folder, parent)
{
    CV_TRACE();
    initDermatoscopyResources();

    // 1. width and the picture list's pressed item
    setMinimumWidth(460);
    // The press comes before a drag can start, so the name is already set when the item reaches a
    // slot.
    connect(picFolder, &QListWidget::itemPressed, this, &DermoModuleGUI::fileSelected);

    // 2. the mole menu with its "Flags" and "Delete" submenus
    flagsMenu = new QMenu(tr("Flags"), this);
    deleteMenu = new QMenu(tr("Delete"), this);
    followUpAction = new QAction(tr("Follow Up"), this);
    surgicalRemovalAction = new QAction(tr("Surgical Removal"), this);
    removeFlagAction = new QAction(tr("Remove Flag"), this);
    flagsMenu->addAction(followUpAction);
    flagsMenu->addAction(surgicalRemovalAction);
    flagsMenu->addAction(removeFlagAction);
    // Made without a parent, so only the entry in m_owned gets it deleted.
    moleMenu = new QMenu;
    // The mole menu holds only the two submenus. Their own triggered() fires once for an
    // action chosen in the popped-up menu and also for one triggered any other way; the mole
    // menu's would miss the latter.
    connect(flagsMenu, &QMenu::triggered, this, &DermoModuleGUI::followupMenu);
    // Both submenus end in the same signal; a receiver tells the choices apart by the QAction it
    // is handed.
    connect(deleteMenu, &QMenu::triggered, this, &DermoModuleGUI::followupMenu);
    moleMenu->addMenu(flagsMenu);
    moleMenu->addMenu(deleteMenu);

    // 3. view deletion, import, camera choice
    deleteViewAction = new QAction(tr("Delete"), this);
    deleteAllAction = new QAction(tr("Delete"), this);
    connect(deleteViewAction, &QAction::triggered, this, &DermoModuleGUI::deleteSelectedview);
    importPicturesAction = new QAction(tr("Import External Pictures"), this);
    connect(importPicturesAction, &QAction::triggered, this, &DermoModuleGUI::insertExternalImages);
    chooseCameraAction = new QAction(tr("Choose Camera Device"), this);
    connect(chooseCameraAction, &QAction::triggered, this, &DermoModuleGUI::chooseCamera);

    // 4. the "&File" menu
    reportAction->setText(tr("Create Examination Report"));
    // clear() deletes actions that the menu itself owns and no other widget shows. exportAction
    // and reportAction are added again below, so they must not depend on this menu for their life.
    fileMenu->clear();
    fileMenu->addAction(chooseCameraAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exportAction);
    fileMenu->addAction(reportAction);
    fileMenu->addSeparator();
    fileMenu->addAction(importPicturesAction);

    // 5. the "Examination" menu
    QMenu* examinationMenu = menuBar->addMenu(tr("Examination"));
    deleteExaminationAction = new QAction(tr("Delete Examination"), this);
    examinationMenu->addAction(newExaminationAction);
    examinationMenu->addAction(deleteExaminationAction);
    connect(deleteExaminationAction, &QAction::triggered, this, &DermoModuleGUI::deleteExaminationFunc);

    // 6. the twelve view slots, two columns
    slotGrid = new QGridLayout;
    slotGrid->setAlignment(Qt::AlignTop);
    for (int i = 0; i < kSlotCount; ++i) {
        // The slot keeps the address of selectedFileName, so it must not outlive the window; the
        // destructor deletes the slots while that member still exists. The parameter hides the
        // base's folder, hence this->folder.
        auto* slot = new DermoIconView(nullptr, this->folder, &selectedFileName, i);
        connect(slot, &DermoIconView::imageIconClicked, this, &DermoModuleGUI::imageIconClicked);
        connect(slot, &DermoIconView::imageDroped, this, &DermoModuleGUI::imageDroped);
        connect(slot, &DermoIconView::rightClickIconView, this, &DermoModuleGUI::rightClickIconView);
        // Filled row by row: slot 5 lands in row 2, column 1.
        slotGrid->addWidget(slot, i / 2, i % 2);
        // Slots 0 and 1 hold the front and back body pictures, which a drop must not replace.
        if (i < 2)
            slot->setAcceptDrops(false);
        iconViews.append(slot);
    }

    // 7. the body-map view
    dermoView = new DermoView;
    connect(dermoView, &DermoView::sendDrawnPoint, this, &DermoModuleGUI::setMoleFolder);
    connect(dermoView, &DermoView::rectangleDone, this, &DermoModuleGUI::rectangleZoomComplete);
    connect(dermoView, &DermoView::rightClickScene, this, &DermoModuleGUI::rightClickScene);
    connect(dermoView, &DermoView::doubleClickedSignal, this, &DermoModuleGUI::doubleClickedView);
    // A direct connection passes the hover on inside the view's own emit, so it never waits in the
    // event queue with an outdated position.
    connect(dermoView, &DermoView::mouseHoverEvent, this, &DermoModuleGUI::mouseHoverEvent, Qt::DirectConnection);

    // 8. the view row
    viewRow = new QHBoxLayout;
    viewRow->setContentsMargins(0, 0, 0, 0);
    viewRow->setAlignment(Qt::AlignTop);
    viewRow->addWidget(dermoView, 0, Qt::AlignHCenter);
    viewRow->addStretch();
    // The slots scroll where the window is too short for all of them.
    auto* slotsWidget = new QWidget;
    // Setting the layout makes the slots children of slotsWidget, and setWidget() then gives
    // slotsWidget to the scroll area. Deleting either one takes the slots along, which the
    // QPointers in m_owned notice.
    slotsWidget->setLayout(slotGrid);
    slotArea = new QScrollArea;
    slotArea->setWidget(slotsWidget);
    slotArea->setWidgetResizable(true);
    slotArea->setFrameShape(QFrame::NoFrame);
    slotArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal scroll bar off, anything too wide would be cut, so the minimum covers
    // two slots, the gap and a vertical scroll bar. Slots 200 wide, a gap of 6 and a bar of 16
    // give 422.
    slotArea->setMinimumWidth(2 * iconViews.first()->width() + slotGrid->horizontalSpacing()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, slotArea));
    // Stretch 2 against 0 for the view and the spacer gives the row's extra width to the slots.
    viewRow->addWidget(slotArea, 2);

    // 9. the "Move" handle, in no layout: it sits at the top-left corner
    moveLabel = new MoveWindowLabel(tr("Move dialog"), this);
    connect(moveLabel, &MoveWindowLabel::mouseMoved, this, &DermoModuleGUI::mouseMoved);
    moveLabel->setText(tr("Move"));
    moveLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    moveLabel->setFixedSize(25, 25);
    // A QLabel shows one content at a time, so the picture takes the place of the text.
    moveLabel->setPixmap(QPixmap(kImages + QStringLiteral("dermatoscopy/moveIcon.png"))
                             .scaled(25, 25, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // 10. the camera display
    cameraIconAction = new QAction(QIcon(kImages + QStringLiteral("dermatoscopy/camera-black.png")),
        tr("Camera device connected"), this);
    cameraNameAction = new QAction(tr("Camera device connected"), this);
    // These two are an indicator and not buttons: disabled, so a click does nothing, and hidden at
    // first.
    for (QAction* action : {cameraIconAction, cameraNameAction}) {
        action->setEnabled(false);
        action->setVisible(false);
    }

    // 11. tool actions
    gridAction = new QAction(QIcon(kImages + QStringLiteral("dermatoscopy/Grid-green-dermo.png")), tr("Grid"), this);
    gridAction->setCheckable(true);
    // gridFunc() carries no argument, so the checked state is dropped on the way; a receiver has
    // to ask gridAction for it.
    connect(gridAction, &QAction::triggered, this, &DermoModuleGUI::gridFunc);
    zoomOutAction = new QAction(QIcon(kImages + QStringLiteral("dermatoscopy/zoomout.png")), tr("Zoom Out"), this);
    connect(zoomOutAction, &QAction::triggered, dermoView, &DermoView::zoomBack);
    zoomAreaAction = new QAction(QIcon(kImages + QStringLiteral("dermatoscopy/zoomarea.png")), tr("Zoom Area"), this);
    zoomAreaAction->setCheckable(true);
    // setChecked() emits toggled() but not triggered(), so the start state does not reach the view
    // through the connection below.
    zoomAreaAction->setChecked(true);
    connect(zoomAreaAction, &QAction::triggered, dermoView, &DermoView::zoomRec);
    rotateLeftAction
        = new QAction(QIcon(kImages + QStringLiteral("dermatoscopy/Rotate-left dermo.png")), tr("Rotate Left"), this);
    connect(rotateLeftAction, &QAction::triggered, this, &DermoModuleGUI::rotateLeftFunc);
    recordVideoAction = new QAction(QIcon(kImages + QStringLiteral("Record/Video23.png")), tr("Record Video"), this);
    connect(recordVideoAction, &QAction::triggered, this, &DermoModuleGUI::showVideoR);

    // 12. the tool bar
    toolSpacer = new QWidget;
    toolSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addAction(zoomOutAction);
    toolBar->addAction(zoomAreaAction);
    // A hidden action keeps its place, so showing it later puts it between "Zoom Out" and "Grid".
    zoomAreaAction->setVisible(false);
    toolBar->addAction(gridAction);
    toolBar->addAction(rotateLeftAction);
    // The expanding spacer pushes everything added after it to the far end of the bar.
    toolBar->addWidget(toolSpacer);
    toolBar->addWidget(recorder);
    showAudioR(false);
    toolBar->addAction(recordAction);
    toolBar->addAction(recordVideoAction);
    toolBar->addAction(cameraIconAction);
    toolBar->addSeparator();
    toolBar->addAction(cameraNameAction);

    // 13. the history popup
    history = new DermoHistory;
    history->setSource(dermoView);
    connect(history, &DermoHistory::openImageSignal, this, &DermoModuleGUI::openImageSlot);

    // 14. layout, top to bottom: menu bar, header, examination box, view row, tool bar, list
    label3->hide();
    label4->hide();
    mainLayout->addLayout(viewRow);
    // addWidget() appends at the end, so the bar has to leave its earlier place to come below the
    // view row.
    mainLayout->removeWidget(toolBar);
    mainLayout->addWidget(toolBar);
    mainLayout->addWidget(picFolder);

    // A new part that the destructor must delete has to be appended here, at the place where it
    // should go.
    for (QObject* object : std::initializer_list<QObject*> {flagsMenu, deleteMenu, followUpAction,
             surgicalRemovalAction, removeFlagAction, moleMenu, deleteViewAction, deleteAllAction,
             importPicturesAction, chooseCameraAction, deleteExaminationAction, slotGrid})
        m_owned.append(object);
    for (DermoIconView* slot : qAsConst(iconViews))
        m_owned.append(slot);
    for (QObject* object : std::initializer_list<QObject*> {dermoView, viewRow, moveLabel, cameraIconAction,
             cameraNameAction, gridAction, zoomOutAction, zoomAreaAction, rotateLeftAction, recordVideoAction,
             toolSpacer, history})
        m_owned.append(object);
}

// Runs while the base's widgets still exist. A QPointer turns null when its object was deleted
// elsewhere, and deleting null does nothing, so no part is deleted twice. Parts deleted here also
// leave their parents, which then skip them.
DermoModuleGUI::~DermoModuleGUI()
{
    CV_TRACE();
    for (const QPointer<QObject>& object : qAsConst(m_owned))
        delete object.data();
}

// Without an item the name becomes empty. The slots see the change at once, since they read this
// same string.
void DermoModuleGUI::fileSelected(QListWidgetItem* item)
{
    selectedFileName = item ? item->text() : QString();
}

// Replaces the contents of all slots: each is cleared first, so one without an entry ends up
// empty. Entries with an imageId outside 0 to 11 are skipped, and of two entries for one slot the
// later wins.
void DermoModuleGUI::setIcons(const QList<ViewEntry>& entries)
{
    CV_TRACE() << entries.size();
    for (DermoIconView* slot : qAsConst(iconViews))
        slot->clear();
    for (const ViewEntry& entry : entries) {
        if (entry.imageId < 0 || entry.imageId >= iconViews.size())
            continue;
        DermoIconView* slot = iconViews.at(entry.imageId);
        // The picture comes before the count: it replaces the slot's scene, and the badge is an
        // item of that scene.
        slot->setPixmap(entry.picture);
        slot->setNumberOfImages(entry.count);
        slot->show();
    }
    // Leaves the user a visible empty slot, if one is left.
    showFirstHiddenIconView();
}

// Fills one slot and leaves the others alone; unlike setIcons() it brings up no further empty
// slot. An index out of range does nothing.
void DermoModuleGUI::setIcon(int index, int count, const QPixmap& picture)
{
    if (index < 0 || index >= iconViews.size())
        return;
    iconViews.at(index)->setPixmap(picture);
    iconViews.at(index)->setNumberOfImages(count);
    iconViews.at(index)->show();
}

void DermoModuleGUI::setNumberOfImages(int count, int index)
{
    if (index >= 0 && index < iconViews.size())
        iconViews.at(index)->setNumberOfImages(count);
}

// Keeps the cleared slot as the one visible placeholder and hides the other empty ones. With
// pictures in 0 to 4, clearing 2 leaves 2 on show as the placeholder and hides 5 to 11.
void DermoModuleGUI::clearIconView(int index)
{
    if (index < 0 || index >= iconViews.size())
        return;
    iconViews.at(index)->clear();
    iconViews.at(index)->show();
    for (DermoIconView* slot : qAsConst(iconViews)) {
        if (slot->getIndex() != index && !slot->getHasPicture())
            slot->hide();
    }
}

// Takes the lowest gap, not the slot after the last picture: with pictures in 0, 1, 2 and 4 the
// answer is 3. index is written in either case.
bool DermoModuleGUI::showNextIconView(int& index)
{
    for (DermoIconView* slot : qAsConst(iconViews)) {
        if (!slot->getHasPicture()) {
            slot->show();
            index = slot->getIndex();
            return true;
        }
    }
    // One past the last slot, so a caller must check the result before using index.
    index = iconViews.size();
    return false;
}

void DermoModuleGUI::showFirstHiddenIconView()
{
    for (DermoIconView* slot : qAsConst(iconViews)) {
        if (!slot->getHasPicture()) {
            slot->show();
            return;
        }
    }
}

void DermoModuleGUI::drawPoint(int x, int y)
{
    dermoView->drawPoint(x, y, false);
}

// name is set even when no picture can be read, so only empty data tells of the failure. The file
// is read anew on each call, and folder is joined without a separator, so it must end in one.
void DermoModuleGUI::getSelectedCurrentImage(QString& name, QByteArray& data)
{
    name = selectedFileName;
    data.clear();
    const QImage picture = PictureReader::read(folder + selectedFileName);
    if (picture.isNull())
        return;
    // The picture is encoded again whatever its file type: a ".bmp" keeps its name but comes with
    // JPEG bytes.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 100);
}

// Finds a picture together with the files named after it. The match is "contains": "mole1.jpg"
// gives "mole1", which also selects "mole12.txt". An empty stem selects every item.
void DermoModuleGUI::selectItemsWithName(QString name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    picFolder->clearSelection();
    for (int i = 0; i < picFolder->count(); ++i) {
        QListWidgetItem* item = picFolder->item(i);
        if (item->text().contains(stem, Qt::CaseInsensitive))
            item->setSelected(true);
    }
}
