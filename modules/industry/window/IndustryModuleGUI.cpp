/*
 * Arranges the base class's widgets, such as picFolder, toolBar and mainLayout, around a notes
 * panel, a splitter and a menu of its own. Edits and menu clicks leave through connections from
 * signal to signal, so no slot here handles them. Objects created here that may later get another
 * parent are recorded in m_created, and the destructor walks that list.
 */
#include "modules/industry/window/IndustryModuleGUI.h"

#include "framework/audio/AudioInput.h"
#include "framework/module/PicFolderModule.h"
#include "framework/ui/Trace.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

static void initIndustryImages()
{
    // The initializer of a local static runs once, so later windows skip the registration.
    // Q_INIT_RESOURCE must not be used inside a namespace, hence a plain static function.
    static const bool once = [] {
        Q_INIT_RESOURCE(industry_images);
        return true;
    }();
    Q_UNUSED(once);
}

IndustryModuleGUI::IndustryModuleGUI(QWidget* parent, QString folder)
    : ModuleBaseGUI(folder, parent)
{
    CV_TRACE();
    initIndustryImages();
    setMinimumWidth(460);

    notesLabel = new QLabel(tr("Notes:"), this);
    notesLabel->setTextFormat(Qt::RichText);
    notesEdit = new QTextEdit(this);
    connect(notesEdit, &QTextEdit::textChanged, this, &IndustryModuleGUI::noteTextChanged);
    notesLayout = new QVBoxLayout;
    notesLayout->addWidget(notesLabel);
    notesLayout->addWidget(notesEdit);
    notesLayout->setContentsMargins(6, 0, 6, 0);
    notesPanel = new QWidget;
    notesPanel->setLayout(notesLayout);

    splitter = new QSplitter;
    splitter->setHandleWidth(10);
    splitter->setStyleSheet(QStringLiteral(" QSplitter::handle {image: url(:/Corvane/images/splitter.PNG);}"));
    splitter->addWidget(picFolder);
    splitter->addWidget(notesPanel);
    splitter->setOrientation(Qt::Vertical);

    deleteExaminationAction = new QAction(tr("Delete Inspection"), this);
    inspectionMenu = menuBar->addMenu(tr("Inspection"));
    inspectionMenu->addAction(newExaminationAction);
    inspectionMenu->addAction(deleteExaminationAction);
    // A QAction can sit in several menus at once, so adding it above did not take it out of the
    // File menu.
    fileMenu->removeAction(newExaminationAction);
    connect(deleteExaminationAction, &QAction::triggered, this, &IndustryModuleGUI::deleteExaminationFunc);

    toolBar->addWidget(recorder);
    showAudioR(false);
    toolBar->addAction(recordAction);

    mainLayout->addWidget(splitter);

    // A QPointer turns null when a parent has already deleted its object, and deleting null does
    // nothing. inspectionMenu is left out because menuBar owns it.
    for (QObject* object : std::initializer_list<QObject*> {
             notesLabel, notesEdit, notesLayout, notesPanel, splitter, deleteExaminationAction})
        m_created.append(object);
}

IndustryModuleGUI::~IndustryModuleGUI()
{
    CV_TRACE();
    // The splitter takes the picture list with it.
    for (const QPointer<QObject>& object : qAsConst(m_created))
        delete object.data();
}
