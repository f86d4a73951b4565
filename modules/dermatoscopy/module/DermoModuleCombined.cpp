/*
 * Joins the hand tab and the body tab into one module with a common notes window. Calls from the
 * main window mostly go to currentModule, and the signals of both tabs are relayed outwards. The
 * openingCaseAndExamination signals are instead handled here, so that opening a case or
 * examination in one tab opens it in the other. Notes are read and written through the body tab's
 * data object, while notesCase and notesExamination remember which record the window shows, since
 * the tabs may move on before a pending edit is saved. Signing passes through saveNote(), which
 * first settles kept photos and the hand tab's summary.
 */
#include "modules/dermatoscopy/module/DermoModuleCombined.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QSize>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "modules/dermatoscopy/module/DermoModuleCapi.h"
#include "modules/dermatoscopy/notes/DermoNotes.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"

namespace {
// Tells whether the selector holds exactly this examination. findText() gives -1 for no match, and
// an empty text is turned down before the search so that it can never match a blank entry.
bool listed(QComboBox* selector, const QString& examination)
{
    return !examination.isEmpty() && selector->findText(examination, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}
}

// The body tab must be built first, because the hand tab takes its report window and its file
// menu. currentModule is set last, so while it is not null both tabs exist; the methods that check
// only currentModule before using both tabs rely on this.
DermoModuleCombined::DermoModuleCombined(QWidget* guiParent, PatientDatabase* database)
    : guiParent(guiParent)
    , database(database)
{
    CV_TRACE();
    notesWindow = new DermoNotes;

    dermoModule = new DermoModuleBase(guiParent, database, ModuleBase::createTempfolderPath("Capillaroscopy Perlan"));
    connect(dermoModule, &DermoModuleBase::openImage, this, &DermoModuleCombined::openImage);
    connect(dermoModule, &DermoModuleBase::loadMeasurement, this, &DermoModuleCombined::loadMeasurement);
    connect(dermoModule, &DermoModuleBase::removeThumbnail, this, &DermoModuleCombined::removeThumbnail);
    connect(dermoModule, &Module::imageSelected, this, &DermoModuleCombined::imageSelected);
    connect(dermoModule, &DermoModuleBase::openRecord, this, &DermoModuleCombined::openRecord);
    connect(dermoModule, &Module::saveAsFunc, this, &DermoModuleCombined::saveAsFunc);
    connect(dermoModule, &Module::saveAudioAs, this, &DermoModuleCombined::saveAudioAs);
    connect(dermoModule, &Module::saveVideoAs, this, &DermoModuleCombined::saveVideoAs);
    connect(dermoModule, &Module::setLoading, this, &DermoModuleCombined::setLoading);
    connect(dermoModule, &DermoModuleBase::openingCaseAndExamination, this,
        &DermoModuleCombined::dermoCaseAndExaminationChanged);
    connect(dermoModule, &DermoModuleBase::gridFunc, this, &DermoModuleCombined::gridFunc);
    connect(dermoModule, &DermoModuleBase::updateNotes, this, &DermoModuleCombined::changeNotes);

    capiModule = new DermoModuleCapi(
        guiParent, database, nullptr, ModuleBase::createTempfolderPath("Capillaroscopy"), dermoModule->getReport());
    capiModule->insertFileMenu(dermoModule->getFileMenu());

    connect(capiModule, &CapillaryModuleBase::openImage, this, &DermoModuleCombined::openImage);
    connect(capiModule, &CapillaryModuleBase::loadMeasurement, this, &DermoModuleCombined::loadMeasurement);
    connect(capiModule, &CapillaryModuleBase::removeThumbnail, this, &DermoModuleCombined::removeThumbnail);
    connect(capiModule, &CapillaryModuleBase::filterToggled, this, &DermoModuleCombined::filterToggled);
    connect(capiModule, &CapillaryModuleBase::openRecord, this, &DermoModuleCombined::openRecord);
    connect(capiModule, &Module::imageSelected, this, &DermoModuleCombined::imageSelected);
    connect(capiModule, &Module::saveAsFunc, this, &DermoModuleCombined::saveAsFunc);
    connect(capiModule, &Module::saveAudioAs, this, &DermoModuleCombined::saveAudioAs);
    connect(capiModule, &Module::saveVideoAs, this, &DermoModuleCombined::saveVideoAs);
    connect(capiModule, &Module::setLoading, this, &DermoModuleCombined::setLoading);
    connect(capiModule, &CapillaryModuleBase::openingCaseAndExamination, this,
        &DermoModuleCombined::capiCaseAndExaminationChanged);
    connect(notesWindow, &DermoNotes::saveNote, this, &DermoModuleCombined::saveNote);

    capiModule->show();
    dermoModule->show();

    tabWidget = new QTabWidget;
    tabWidget->addTab(capiModule, QIcon(QStringLiteral(":/Corvane/images/dermatoscopy/Hand-Icon.png")), tr("Hand Map"));
    tabWidget->addTab(dermoModule, QIcon(QStringLiteral(":/Corvane/images/dermatoscopy/Body-Icon.png")), tr("Body Map"));
    // Connected after the pages are added: the first addTab() makes its page current and emits
    // currentChanged, which would otherwise run tabChanged() during construction. The start state
    // is therefore set by hand below.
    connect(tabWidget, &QTabWidget::currentChanged, this, &DermoModuleCombined::tabChanged);
    tabWidget->setIconSize(QSize(25, 25));
    tabWidget->setContentsMargins(0, 0, 0, 0);

    tabLayout = new QVBoxLayout;
    tabLayout->addWidget(tabWidget);
    setLayout(tabLayout);
    tabWidget->show();

    currentModule = capiModule;
    type = 2;
}

DermoModuleCombined::~DermoModuleCombined()
{
    CV_TRACE();
    // A save the notes window emits while it closes must reach neither the tabs nor the
    // database, which the main window has deleted by now.
    if (notesWindow)
        disconnect(notesWindow, &DermoNotes::saveNote, this, &DermoModuleCombined::saveNote);
    // Cleared before the tabs are deleted. Removing a page can make the tab widget announce a new
    // current one, and switchToModule() then returns at once instead of touching a tab that is
    // going away.
    currentModule = nullptr;
    // The body tab takes the report window with it. The hand tab holds that window through a
    // QPointer, which is null by the time its own destructor runs.
    delete dermoModule;
    dermoModule = nullptr;
    delete capiModule;
    capiModule = nullptr;
    disconnect(tabWidget, &QTabWidget::currentChanged, this, &DermoModuleCombined::tabChanged);
    // notesWindow is a guarded pointer: if the window was already deleted elsewhere it is null
    // here, and deleting null does nothing.
    delete notesWindow.data();
    delete tabWidget;
    delete tabLayout;
}

// ---- the module interface, on the current tab

int DermoModuleCombined::getType()
{
    // Without a current tab the stored type answers: 2 after construction, then 1 or 0 from the
    // last switch. Otherwise the tab itself is asked.
    if (!currentModule)
        return type;
    const int current = currentModule->getType();
    CV_TRACE() << current;
    return current;
}

QString DermoModuleCombined::getName()
{
    return currentModule ? currentModule->getName() : QStringLiteral("Combined");
}

QString DermoModuleCombined::getHelpFileName()
{
    return currentModule ? currentModule->getHelpFileName() : QString();
}

bool DermoModuleCombined::cleanFiles()
{
    // Both tabs' folders: the one not shown holds its last list too.
    const bool body = !dermoModule || dermoModule->cleanFiles();
    // Both calls run before their results are joined. Writing them directly into one && expression
    // would skip the hand tab's folder whenever the body tab's failed. A tab that does not exist
    // counts as a success.
    const bool hand = !capiModule || capiModule->cleanFiles();
    return body && hand;
}

void DermoModuleCombined::getFiles()
{
    if (currentModule)
        currentModule->getFiles();
}

QString DermoModuleCombined::getFolderPath()
{
    return currentModule ? currentModule->getFolderPath() : QString();
}

void DermoModuleCombined::reloadPicFolder()
{
    if (currentModule)
        currentModule->reloadPicFolder();
}

void DermoModuleCombined::videoPaused()
{
    CV_TRACE();
    if (!currentModule)
        return;
    // Both tabs are told, not just the one on show, so their playing state stays the same across a
    // tab change.
    dermoModule->videoPaused();
    capiModule->videoPaused();
}

void DermoModuleCombined::videoPlayed()
{
    CV_TRACE();
    if (!currentModule)
        return;
    dermoModule->videoPlayed();
    capiModule->videoPlayed();
}

bool DermoModuleCombined::isExaminationSigned()
{
    return currentModule && currentModule->isExaminationSigned();
}

QString DermoModuleCombined::getCurrentExamination()
{
    return currentModule ? currentModule->getCurrentExamination() : QString();
}

int DermoModuleCombined::getCurrentCaseId()
{
    return currentModule ? currentModule->getCurrentCaseId() : 0;
}

DermoNotes* DermoModuleCombined::notes() const
{
    return notesWindow;
}

QWidget* DermoModuleCombined::getNotesWidget()
{
    return notesWindow;
}

QString DermoModuleCombined::getDateNFinger()
{
    return currentModule ? currentModule->getDateNFinger() : QString();
}

QString DermoModuleCombined::getTextData(QString fileName)
{
    return currentModule ? currentModule->getTextData(fileName) : QString();
}

void DermoModuleCombined::removeFolderThumbnail(QString path)
{
    if (currentModule)
        currentModule->removeFolderThumbnail(path);
}

bool DermoModuleCombined::saveFile(QString fileName, QByteArray data)
{
    // Without a current tab the answer is false, so the caller does not take the data for stored.
    // The other file writes and deleteFile() answer the same way.
    return currentModule && currentModule->saveFile(fileName, data);
}

bool DermoModuleCombined::saveFiles(QStringList names, QList<QByteArray> contents, bool replace)
{
    return currentModule && currentModule->saveFiles(names, contents, replace);
}

bool DermoModuleCombined::deleteFile(QString fileName)
{
    return currentModule && currentModule->deleteFile(fileName);
}

StoredName DermoModuleCombined::storedName(const QString& fileName)
{
    return currentModule ? currentModule->storedName(fileName) : StoredName();
}

void DermoModuleCombined::setFilter(int kind, bool on)
{
    CV_TRACE() << kind << on;
    // The kind picks the tab, whichever is on show: 0 is a filter of the hand tab, 1 the body
    // tab's grid, 2 a redraw of the body picture. For 2 the on value is not passed along, and
    // other kinds do nothing.
    if (kind == 0)
        capiModule->setFilter(0, on);
    else if (kind == 1)
        dermoModule->setGridChecked(on);
    else if (kind == 2)
        dermoModule->refreshBodyPicture();
}

void DermoModuleCombined::flushPendingWrites()
{
    CV_TRACE();
    if (notesWindow)
        notesWindow->flushPendingSave();
    // Comes after the flush, so that a save it sets off has already reported its outcome through
    // saveNote(). The key names the record in the notes window, which need not be the one the body
    // tab has open.
    unstoredNotes.leaving(notesKey(notesCase, notesExamination));
    capiModule->flushPendingWrites();
}

// Builds the key under which unstored texts are kept: module, database file, case and examination,
// plus the case's name and number for messages. Example: the window still shows case 12 while the
// body tab has opened case 15. For 12 the name comes from the copies made by changeNotes(), for 15
// from the data object; for a third case name and number stay empty.
KeptTexts::Key DermoModuleCombined::notesKey(int caseId, const QString& examination)
{
    // Kept while the file is reopened: the notes still belong to it.
    const QString file = KeptTexts::databaseFile(database);
    if (!file.isEmpty())
        databaseFile = file;
    DermoModuleDataDermo* data = dermoModule->getModuleData();
    KeptTexts::Key key;
    key.module = data->getName();
    key.database = databaseFile;
    key.caseId = caseId;
    key.examination = examination;
    // The case as the user knows it: the open one's, or the one the notes window showed last.
    if (caseId == data->getCaseId()) {
        key.caseName = data->caseName();
        key.caseIdNumber = data->getCurrentIdNumber();
    } else if (caseId == notesCase) {
        key.caseName = notesCaseName;
        key.caseIdNumber = notesCaseIdNumber;
    }
    return key;
}

void DermoModuleCombined::caseDeleted(int caseId)
{
    dermoModule->caseDeleted(caseId);
}

void DermoModuleCombined::caseEdited(int caseId)
{
    CV_TRACE() << caseId;
    if (!currentModule)
        return;
    dermoModule->caseEdited(caseId);
    capiModule->caseEdited(caseId);
}

// ---- cases and the examination sync

void DermoModuleCombined::openCase(int caseId)
{
    CV_TRACE() << caseId;
    // The first opening addresses both tabs explicitly. Later ones go to the current tab only, and
    // its openingCaseAndExamination signal brings the other along.
    if (!openedOnce) {
        openedOnce = true;
        dermoModule->openCase(caseId);
        // Through the sync the hand tab's opening opens the case in the body tab again.
        dermoModule->keepViewPicturesForNextOpening(true);
        capiModule->openCase(caseId);
        // Switched off again at once, so that later openings read the view pictures anew.
        dermoModule->keepViewPicturesForNextOpening(false);
        return;
    }
    if (currentModule)
        currentModule->openCase(caseId);
}

void DermoModuleCombined::capiCaseAndExaminationChanged(int caseId, QString examination)
{
    CV_TRACE() << caseId;
    // Cut while the body tab follows: its own opening signal would otherwise open the hand tab
    // again in the middle of the opening that led here. The disconnect removes the connection and
    // the single connect at the end restores it, so there is one connection before and after. An
    // early return added in between would stop the sync in that direction.
    disconnect(dermoModule, &DermoModuleBase::openingCaseAndExamination, this,
        &DermoModuleCombined::dermoCaseAndExaminationChanged);
    dermoModule->openCase(caseId);
    // A date the selector does not hold would empty it: the newest stays current then.
    if (listed(dermoModule->getWindow()->examinationBox, examination))
        dermoModule->setCurrentExamination(examination);
    connect(dermoModule, &DermoModuleBase::openingCaseAndExamination, this,
        &DermoModuleCombined::dermoCaseAndExaminationChanged);
}

void DermoModuleCombined::dermoCaseAndExaminationChanged(int caseId, QString examination)
{
    CV_TRACE() << caseId;
    // The mirror image of capiCaseAndExaminationChanged(): here the hand tab follows and its
    // signal is the one held back until it has the case and the examination.
    disconnect(capiModule, &CapillaryModuleBase::openingCaseAndExamination, this,
        &DermoModuleCombined::capiCaseAndExaminationChanged);
    capiModule->openCase(caseId);
    if (listed(capiModule->moduleWindow()->examinationBox, examination))
        capiModule->setCurrentExamination(examination);
    connect(capiModule, &CapillaryModuleBase::openingCaseAndExamination, this,
        &DermoModuleCombined::capiCaseAndExaminationChanged);
}

// ---- tabs

void DermoModuleCombined::tabChanged(int index)
{
    CV_TRACE() << index;
    // Page positions and module numbers run opposite ways: the hand tab is page 0 but module 1,
    // the body tab page 1 but module 0. Looking the page up by its widget keeps this right if the
    // tabs are reordered.
    if (index == tabWidget->indexOf(dermoModule))
        switchToModule(0);
    else if (index == tabWidget->indexOf(capiModule))
        switchToModule(1);
}

void DermoModuleCombined::switchToModule(int module)
{
    CV_TRACE() << module;
    if (!currentModule)
        return;
    // Module numbers and types are crossed as well: module 0, the body tab, sets type 1, and
    // module 1, the hand tab, sets type 0. No case is opened here, as the sync has already brought
    // both tabs to the same one.
    if (module == 0) {
        CV_TRACE() << "Switch to DermoModule";
        currentModule = dermoModule;
        type = 1;
        dermoModule->setImportActionsEnabled(true);
    } else if (module == 1) {
        CV_TRACE() << "Switch to CapillaryModule";
        currentModule = capiModule;
        type = 0;
        dermoModule->setImportActionsEnabled(false);
    }
}

// ---- notes

void DermoModuleCombined::changeNotes()
{
    // Edits still waiting for their timer belong to the record on show: stored first, and
    // told when they were not.
    if (notesWindow)
        notesWindow->flushPendingSave();
    DermoModuleDataDermo* data = dermoModule->getModuleData();
    // The data object is already on the new record while notesCase and notesExamination still name
    // the old one, so the comparison shows whether the window is leaving its record. A reload of
    // the same record is not treated as leaving.
    if (notesCase != data->getCaseId() || notesExamination != data->getCurrentExamination())
        unstoredNotes.leaving(notesKey(notesCase, notesExamination));
    QStringList texts;
    QList<bool> flags;
    data->getNotes(&texts, &flags);
    CV_TRACE() << texts.size() << "texts";
    // Entry 1 of the flags is the signed state; value() with a default copes with a shorter list.
    // The stored texts pass through unstoredNotes first, so that texts kept for this record can be
    // taken into account.
    if (!texts.isEmpty() && !flags.isEmpty() && notesWindow)
        notesWindow->addNotes(unstoredNotes.shown(notesKey(data->getCaseId(), data->getCurrentExamination()), texts,
                                  flags.value(1, false), notesWindow->recordTitles()),
            flags);
    // Moved on only after the old record was flushed and its key used, since saveNote() decides by
    // these fields where texts belong. The name and number are copied because the data object will
    // describe another case when this record is left.
    notesCase = data->getCaseId();
    notesCaseName = data->caseName();
    notesCaseIdNumber = data->getCurrentIdNumber();
    notesExamination = data->getCurrentExamination();
}

// Takes one of three ways: texts of a record the body tab has left are written to that record
// only; a signing that cannot go ahead stores the notes unsigned; everything else is written as
// given, and then both tabs and the report are brought up to date.
void DermoModuleCombined::saveNote(QStringList texts, QList<bool> flags)
{
    CV_TRACE() << texts.size() << "texts";
    DermoModuleDataDermo* data = dermoModule->getModuleData();
    if (!database || notesExamination.isEmpty()) {
        CV_TRACE() << "no record on show or no database";
        return;
    }
    // A record flushed after the body tab moved on belongs to the examination it was
    // typed for; the tabs' state and the report are the new examination's.
    if (notesCase != data->getCaseId() || notesExamination != data->getCurrentExamination()) {
        CV_TRACE() << "stored for the previous examination";
        const bool stored = data->writeNotesOf(notesCase, notesExamination, texts, flags)
            == DermoModuleData::NotesWrite::Stored;
        unstoredNotes.afterStore(
            notesKey(notesCase, notesExamination), texts, stored, false, data->writeFailureText());
        return;
    }
    const KeptTexts::Key key = notesKey(notesCase, notesExamination);
    // Signing drops the device's photos still kept for the examination: not unasked. It
    // locks the hand tab's summary too: the open form, and values kept from a refused store,
    // are stored first; the examination is not signed without them.
    const bool signing = flags.value(1, false) && !data->isSigned();
    const bool photosLetSign = !signing || dermoModule->keptPhotosLetSign();
    // The order matters: when the user chooses to keep the photos, the || stops here and the hand
    // tab's summary is not stored for a signing that will not happen.
    if (signing && (!photosLetSign || !capiModule->summaryStoredBeforeSigning())) {
        const QString cause = capiModule->getModuleData()->writeFailureText();
        // The typed texts are still stored, only without the signature. The index is in range,
        // because signing is true only when the list has an entry 1.
        flags[1] = false;
        const bool stored = data->writeNotes(texts, flags);
        if (notesWindow)
            notesWindow->setSigned(false);
        // Keeping the photos was the user's own choice, so only the outcome of the notes' store is
        // passed on. A refused summary also hands over its cause, which comes from the hand tab's
        // separate data object.
        if (photosLetSign)
            unstoredNotes.afterSummaryRefused(key, texts, stored, data->writeFailureText(), cause);
        else
            unstoredNotes.afterStore(key, texts, stored, false, data->writeFailureText());
        dermoModule->getSigned();
        dermoModule->writeToReport();
        return;
    }
    const bool stored = data->writeNotes(texts, flags);
    // Asks the data object rather than the requested flag: if the signature was not taken, the
    // photos stay kept.
    if (signing && data->isSigned())
        dermoModule->dropKeptPhotos();
    // The window shows the signed state the database holds; the texts stay as typed.
    if (notesWindow && data->isSigned() != flags.value(1, false))
        notesWindow->setSigned(data->isSigned());
    // The fourth argument marks a signature that was asked for but not taken: with flag 1 true and
    // isSigned() still false it is true, and after a successful signing it is false.
    unstoredNotes.afterStore(key, texts, stored, flags.value(1, false) && !data->isSigned(), data->writeFailureText());
    dermoModule->getSigned();
    // The hand tab's data object still holds the signed state it read on opening.
    capiModule->getModuleData()->readSignedState();
    capiModule->getSigned();
    dermoModule->writeToReport();
}
