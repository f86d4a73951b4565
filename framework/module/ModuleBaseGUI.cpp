/*
 * Builds the widgets that module windows have in common and passes their signals on as the
 * window's own. The constructor creates them, stacks some in the main layout and notes them in a
 * list of guarded pointers. Toggling the record action drives showAudioR, which starts and stops
 * the recorder. Since the layout may move to another widget, the destructor works from that list
 * and not from parenthood.
 */
#include "framework/module/ModuleBaseGUI.h"

#include "framework/audio/AudioInput.h"
#include "framework/module/CaseHeader.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "framework/settings/Common.h"
#include "framework/ui/ElidedLabel.h"
#include "framework/ui/Trace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares an external function and so has to be used in a function outside any
// namespace; that is why this one does not stand in the unnamed namespace below.
static void initRecordIcons()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(record_icons);
        return true;
    }();
    Q_UNUSED(once);
}

namespace {
const char* const MicrophoneIcon = ":/Corvane/images/Record/Microphone_1.png";
const char* const StopIcon = ":/Corvane/images/Record/Stop2.png";
}

ModuleBaseGUI::ModuleBaseGUI(QString folder, QWidget* parent)
    : QWidget(parent)
    , folder(folder)
{
    CV_TRACE();
    initRecordIcons();

    exportAction = new QAction(tr("Export Case"), this);
    reportAction = new QAction(tr("Create Report"), this);
    newExaminationAction = new QAction(tr("New Inspection"), this);
    recordAction = new QAction(QIcon(QString::fromLatin1(MicrophoneIcon)), tr("Record Audio"), this);
    // Checkable, so that a click flips its state and the toggled signal tells showAudioR whether
    // to start or stop.
    recordAction->setCheckable(true);
    recordAction->setChecked(false);
    menuBar = new QMenuBar(this);
    fileMenu = menuBar->addMenu(tr("&File"));
    fileMenu->addAction(newExaminationAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exportAction);
    fileMenu->addAction(reportAction);
    connect(reportAction, &QAction::triggered, this, &ModuleBaseGUI::createReportTriggered);
    connect(exportAction, &QAction::triggered, this, &ModuleBaseGUI::exportCaseTriggered);
    connect(newExaminationAction, &QAction::triggered, this, &ModuleBaseGUI::newExaminationTriggered);

    headerGrid = new QGridLayout;
    headerGrid->setSpacing(0);
    // Addresses of the members, so that the loop can fill them: i goes to row i / 2 and column i %
    // 2, which puts label3 (i = 2) at row 1, column 0.
    QLabel** labels[] = { &label1, &label2, &label3, &label4 };
    for (int i = 0; i < 4; ++i) {
        // Case facts are typed by users: shown as typed, cut to the dock's width.
        QLabel* label = new ElidedLabel;
        QFont font = Common::getDefaultFont();
        // On Qt 5's weight scale 75 is bold and 50 normal, so the first row stands out.
        font.setWeight(i < 2 ? 75 : 50);
        label->setFont(font);
        if (i % 2 == 1)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            // The left column takes what the right one leaves (CaseHeader shares the width).
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        headerGrid->addWidget(label, i / 2, i % 2);
        *labels[i] = label;
    }
    headerGrid->setColumnStretch(0, 1);
    header = new CaseHeader(headerGrid);
    header->setStyleSheet(QStringLiteral("background-color: white;"));

    examinationBox = new QComboBox;
    examinationBox->setStyleSheet(QStringLiteral("font:11px;font-style:arial;"));
    examinationBox->setFocusPolicy(Qt::ClickFocus);
    // currentIndexChanged also fires when code fills, clears or sets the box, so receivers hear of
    // those changes too, with -1 when it becomes empty.
    connect(examinationBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ModuleBaseGUI::selectedExaminationIndex);

    recorder = new AudioInput(folder, this);
    toolBar = new QToolBar;
    connect(recorder, &AudioInput::recordingDone, this, &ModuleBaseGUI::saveAudioFile);
    connect(recordAction, &QAction::toggled, this, &ModuleBaseGUI::showAudioR);

    commentsEditor = new TXTFileInfo;
    setWindowFlags(Qt::Window);
    setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());

    mainLayout = new QVBoxLayout;
    mainLayout->addWidget(header);
    mainLayout->addWidget(examinationBox);
    mainLayout->addWidget(toolBar);
    mainLayout->setMenuBar(menuBar);
    mainLayout->setContentsMargins(2, 2, 2, 2);
    mainLayout->setSpacing(2);
    setLayout(mainLayout);
    setContentsMargins(2, 0, 2, 0);

    connect(commentsEditor, &TXTFileInfo::txtFileChanged, this, &ModuleBaseGUI::txtFileChanged);

    picFolder = new PicFolderModule;
    connect(picFolder, &QListWidget::itemClicked, this, &ModuleBaseGUI::picFolderItemClicked);

    // fileMenu is left out because the menu bar owns it. The QPointers turn null when an entry is
    // deleted with its parent, so the destructor deletes nothing twice.
    for (QObject* object : std::initializer_list<QObject*> { exportAction, reportAction, newExaminationAction,
             recordAction, menuBar, label1, label2, label3, label4, header, examinationBox, recorder, toolBar,
             commentsEditor, mainLayout, picFolder })
        m_owned.append(object);
}

ModuleBaseGUI::~ModuleBaseGUI()
{
    CV_TRACE();
    // Whatever still exists, here or inside the module widget that took the layout.
    for (const QPointer<QObject>& object : qAsConst(m_owned))
        delete object.data();
}

void ModuleBaseGUI::showAudioR(bool show)
{
    CV_TRACE() << show;
    // A widget in a tool bar is shown and hidden through the action that holds it, so that action
    // is looked up first. If the recorder is not in the bar nothing changes here, and recording
    // still starts or stops.
    const QList<QAction*> actions = toolBar->actions();
    for (QAction* action : actions)
        if (toolBar->widgetForAction(action) == recorder)
            action->setVisible(show);
    if (show) {
        recordAction->setIcon(QIcon(QString::fromLatin1(StopIcon)));
        recordAction->setToolTip(tr("Stop Recording"));
        recorder->startRecording();
    } else {
        recordAction->setIcon(QIcon(QString::fromLatin1(MicrophoneIcon)));
        recordAction->setToolTip(tr("Record Audio"));
        recorder->stopRecording();
    }
}

void ModuleBaseGUI::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    QWidget::closeEvent(event);
    // Sent on each close event, after the base class has handled it; the window object itself
    // still exists then.
    emit destroySignal();
}
