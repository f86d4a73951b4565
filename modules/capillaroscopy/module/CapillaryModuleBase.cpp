/*
 * Steers one examination at a time between moduleData, which reads and writes the case, capiGUI,
 * which shows it and reports the user's actions, and summaryWindow with the summary form. Opening
 * a case fills the selector and ends in selectedExaminationIndex, which loads flags, signed state,
 * report and summary and then the pictures of finger R5. Opening a case, choosing an examination
 * and making a new one first call leavingExamination, so that an open summary is stored while
 * moduleData still stands at its examination. Writes that fail keep the typed text or tell the
 * user.
 */
#include "modules/capillaroscopy/module/CapillaryModuleBase.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "framework/cases/BirthDate.h"
#include "framework/files/FileKinds.h"
#include "framework/files/PictureReader.h"
#include "framework/module/PicFolderModule.h"
#include "framework/ui/MenuEntries.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataBase.h"
#include "modules/capillaroscopy/data/CaseInitials.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/summary/CapiDocument.h"
#include "modules/capillaroscopy/summary/SummaryForm.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"

// Both windows must exist before the wiring below. The data object comes later through
// setModuleData; slots that need it ask hasData first and do nothing without it.
CapillaryModuleBase::CapillaryModuleBase(QWidget* guiParent, QString tempFolder)
    : Module(tempFolder)
{
    CV_TRACE();
    summaryWindow = new CapiDocument;
    capiGUI = new CapillaryModuleGUI(guiParent, tempFolder);
    setModuleGUI(capiGUI);

    connect(summaryWindow, &CapiDocument::windowClosed, this, &CapillaryModuleBase::closeSummary);
    connect(capiGUI, &CapillaryModuleGUI::followupMenu, this, &CapillaryModuleBase::followupMenu);
    connect(capiGUI, &CapillaryModuleGUI::deleteExaminationFunc, this, &CapillaryModuleBase::deleteExaminationFunc);
    connect(capiGUI, &CapillaryModuleGUI::setFingerFolder, this, &CapillaryModuleBase::setFingerFolder);
    connect(capiGUI, &CapillaryModuleGUI::rightClickScene, this, &CapillaryModuleBase::rightClickScene);
    connect(capiGUI, &CapillaryModuleGUI::mouseHoverEvent, this, &CapillaryModuleBase::mouseHoverEvent);
    connect(capiGUI, &CapillaryModuleGUI::filterToggled, this, &CapillaryModuleBase::relayFilter);
    connect(capiGUI, &CapillaryModuleGUI::showSummary, this, &CapillaryModuleBase::showSummary);
    connect(capiGUI, &CapillaryModuleGUI::showVideoR, this, &CapillaryModuleBase::openRecord);
    connect(capiGUI, &CapillaryModuleGUI::openImageSlot, this, &CapillaryModuleBase::openImageSlot);
    connect(capiGUI, &ModuleBaseGUI::createReportTriggered, this, &CapillaryModuleBase::createReportTriggered);
    connect(capiGUI, &ModuleBaseGUI::exportCaseTriggered, this, &CapillaryModuleBase::exportCaseTriggered);
    connect(capiGUI, &ModuleBaseGUI::newExaminationTriggered, this, &CapillaryModuleBase::newExaminationTriggered);
    // Connected through its own method because openCase has to cut this one signal off for a
    // while.
    connectSelector(true);
    connect(capiGUI, &ModuleBaseGUI::saveAudioFile, this, &CapillaryModuleBase::saveFile);
    connect(capiGUI, &ModuleBaseGUI::txtFileChanged, this, &CapillaryModuleBase::txtFileChanged);
    connect(this, &Module::imageSelected, this, &CapillaryModuleBase::imageSelected);
}

CapillaryModuleBase::~CapillaryModuleBase()
{
    CV_TRACE();
    // Both windows were created here and are deleted here; the data object is not.
    delete capiGUI;
    delete summaryWindow;
}

// The typed pointer serves the capillaroscopy calls and the base class gets the same object, so a
// change of data has to go through here to keep the two in step.
void CapillaryModuleBase::setModuleData(CapillaryModuleDataBase* data)
{
    moduleData = data;
    setModuleDataBase(data);
}

bool CapillaryModuleBase::hasData(const char* operation) const
{
    if (moduleData)
        return true;
    CV_TRACE() << operation << "without a data object";
    return false;
}

// UniqueConnection makes a repeated call harmless: without it a second connect would open each
// chosen examination twice.
void CapillaryModuleBase::connectSelector(bool connected)
{
    if (connected)
        connect(capiGUI, &ModuleBaseGUI::selectedExaminationIndex, this,
            &CapillaryModuleBase::selectedExaminationIndex, Qt::UniqueConnection);
    else
        disconnect(capiGUI, &ModuleBaseGUI::selectedExaminationIndex, this,
            &CapillaryModuleBase::selectedExaminationIndex);
}

// ---- the module interface

QString CapillaryModuleBase::getName()
{
    return moduleData ? moduleData->getName() : QString();
}

QString CapillaryModuleBase::getHelpFileName()
{
    return QStringLiteral("CorvaneCapillaroscopyHelp.chm");
}

bool CapillaryModuleBase::cleanFiles()
{
    // The folder holds the shown finger's pictures; nothing of the case stays behind.
    return !moduleData || moduleData->cleanFiles();
}

void CapillaryModuleBase::videoPaused()
{
    CV_TRACE();
    // The contrast filter is offered only while the video stands still, and each pause starts with
    // it unchecked.
    capiGUI->contrastAction->setEnabled(true);
    capiGUI->contrastAction->setChecked(false);
}

void CapillaryModuleBase::videoPlayed()
{
    CV_TRACE();
    capiGUI->contrastAction->setEnabled(false);
}

bool CapillaryModuleBase::isExaminationSigned()
{
    return moduleData && moduleData->isSigned();
}

QString CapillaryModuleBase::getDateNFinger()
{
    if (!hasData("getDateNFinger"))
        return QString();
    // For finger R3 the text is the initials, a space, "R3-" and the position.
    return CaseInitials::of(moduleData->getFirstName(), moduleData->getLastName()) + QLatin1Char(' ')
        + moduleData->getCurrentFinger() + QLatin1Char('-') + capiGUI->position;
}

void CapillaryModuleBase::setFilter(int filter, bool on)
{
    CV_TRACE() << filter << on;
    if (filter != 0)
        return;
    // The main window mirrors its state here; it must not come back to it.
    m_muteFilter = true;
    // A change of the check mark is signalled inside this call, so relayFilter runs while the mute
    // flag is still set.
    capiGUI->contrastAction->setChecked(on);
    m_muteFilter = false;
}

void CapillaryModuleBase::relayFilter(bool on)
{
    if (!m_muteFilter)
        emit filterToggled(on);
}

// ---- case and examinations

void CapillaryModuleBase::openCase(int caseId)
{
    CV_TRACE() << caseId;
    // Comes before the data object moves on; afterwards an open summary would no longer match the
    // current case and would not be saved.
    leavingExamination();
    if (!hasData("openCase"))
        return;
    moduleData->openCase(caseId);
    showCaseHeader();
    // Clearing and filling a combo box changes its current index. Cut off meanwhile, the selector
    // cannot open examinations by itself, and the call below opens the first entry once.
    connectSelector(false);
    capiGUI->examinationBox->clear();
    capiGUI->examinationBox->addItems(moduleData->getExaminations());
    connectSelector(true);
    CV_TRACE() << moduleData->getExaminations().size();
    selectedExaminationIndex(0);
}

void CapillaryModuleBase::caseEdited(int caseId)
{
    CV_TRACE() << caseId;
    // Case number 0 and edits of a case other than the open one are ignored.
    if (!hasData("caseEdited") || caseId == 0 || caseId != moduleData->getCaseId())
        return;
    // Reloaded first, since the header and the report take the names from the data object.
    moduleData->reloadCaseRecord();
    showCaseHeader();
    relabelKeptTexts();
    writeToReport();
}

void CapillaryModuleBase::showCaseHeader()
{
    capiGUI->label1->setText(moduleData->getFirstName() + QLatin1Char(' ') + moduleData->getLastName());
    capiGUI->label2->setText(moduleData->getCurrentIdNumber());
}

void CapillaryModuleBase::selectedExaminationIndex(int index)
{
    CV_TRACE() << index;
    leavingExamination();
    if (!hasData("selectedExaminationIndex"))
        return;
    QComboBox* selector = capiGUI->examinationBox;
    // An index outside the list, such as the -1 of an emptied box, gives an empty date.
    const QString date = selector->itemText(index);
    // The steps below ask the data object for its current examination, so it has to be opened
    // before them.
    moduleData->openExamination(date);
    capiGUI->clearMarkers();
    getFlags();
    getSigned();
    writeToReport();
    readSummary();
    setReportExamination(moduleData->getCaseId(), date, summaryWindow);
    // Follows readSummary, which has put this examination's form into the window the data is taken
    // from.
    setReportSummary(summaryWindow->getSummaryData(), QString());
    // The finger's pictures laid out and listed, once.
    setFingerFolder(QStringLiteral("R5"));
    // Sent after the loading above, so that listeners find the new examination in place.
    emit openingCaseAndExamination(moduleData->getCaseId(), date);
    emit updateNotes();
}

void CapillaryModuleBase::newExaminationTriggered()
{
    CV_TRACE();
    leavingExamination();
    if (!hasData("newExaminationTriggered"))
        return;
    // Closing saves only a summary that matches the current examination, so it has to happen
    // before a new one is made.
    closeSummary();
    // Nothing stored: the selector stays as it is.
    if (!moduleData->newExamination()) {
        Prompts::instance().warning(nullptr, tr("New Examination"),
            tr("The new examination could not be stored.") + QStringLiteral("\n\n") + moduleData->writeFailureText(),
            QMessageBox::Ok);
        return;
    }
    // Refilled while connected: the first entry makes the newest examination current.
    capiGUI->examinationBox->clear();
    capiGUI->examinationBox->addItems(moduleData->getExaminations());
    emit updateNotes();
    getFlags();
}

void CapillaryModuleBase::deleteExaminationFunc()
{
    CV_TRACE();
    // The same texts as the other modules', but this module's translations.
    deleteExaminationAsked({tr("Delete Examination"), tr("You cannot delete the last examination"),
                               tr("Are you sure to delete current examination"), tr("permanently?"),
                               tr("The examination could not be deleted.")},
        [this](int index) { selectedExaminationIndex(index); });
}

// ---- fingers, pictures, flags

void CapillaryModuleBase::setFingerFolder(QString finger)
{
    CV_TRACE() << finger;
    // "NA" comes from a click beside the fingers; the finger shown so far stays current.
    if (finger == QLatin1String("NA") || !hasData("setFingerFolder"))
        return;
    // Set before getFiles, which takes no finger and works on the current one.
    moduleData->setCurrentFinger(finger);
    getFiles();
}

void CapillaryModuleBase::getFiles()
{
    CV_TRACE();
    if (!hasData("getFiles"))
        return;
    showLaidOut(moduleData->getFiles());
}

bool CapillaryModuleBase::saveFile(QString fileName, QByteArray data)
{
    return saveFiles({fileName}, {data}, false);
}

bool CapillaryModuleBase::saveFiles(QStringList names, QList<QByteArray> contents, bool replace)
{
    CV_TRACE() << names;
    if (!hasData("saveFiles"))
        return false;
    // 2 means refused because the examination is signed, 3 means stored. Any result other than 3
    // returns false, and names and contents belong together by position.
    const int result = moduleData->writeFiles(names, contents, replace);
    if (result == 2) {
        Prompts::instance().information(nullptr, QString(),
            tr("Current examination is signed,\n therefore the image will not be saved to the database."),
            QMessageBox::Ok);
    } else if (result == 3) {
        getFiles();
        // The flag is asked for again after the write, so the marker shows what is stored now.
        capiGUI->markFinger(moduleData->getCurrentFinger(), moduleData->getCurrentFingerFlag());
    } else if (result == ModuleDataBase::WriteFailed) {
        dropNotStored(names, replace);
    }
    return result == 3;
}

bool CapillaryModuleBase::deleteFile(QString fileName)
{
    CV_TRACE();
    if (!hasData("deleteFile"))
        return false;
    const int result = moduleData->deleteFile(fileName);
    if (result == 5)
        pictureDeleted(fileName);
    // Results 3 to 5 all count as deleted and refresh the list and the marker; only 5 also reports
    // the picture as deleted.
    if (result >= 3 && result <= 5) {
        capiGUI->history->hide();
        getFiles();
        capiGUI->markFinger(moduleData->getCurrentFinger(), moduleData->getCurrentFingerFlag());
        return true;
    }
    // Refused while signed: the picture list refused it already.
    if (!moduleData->isSigned())
        keptNotDeleted(fileName);
    return false;
}

void CapillaryModuleBase::rightClickScene(int x, int y)
{
    // Taken first, so the menu opens where the pointer was when the click arrived.
    const QPoint at = QCursor::pos();
    CV_TRACE() << "Right Click xy" << x << y;
    if (!hasData("rightClickScene"))
        return;
    const QString finger = MapScene::pointToFinger(x, y);
    // The menu's finger is kept apart from the current one, so a right click does not change the
    // pictures shown. "NA" is stored too, which keeps an earlier menu finger from lingering.
    moduleData->setMenuFinger(finger);
    if (finger == QLatin1String("NA"))
        return;
    // The flag chooses the menu's wording, and followupMenu later reads the wording back to know
    // the direction. Fingers with other flags get no menu.
    const int flag = moduleData->getMenuFingerFlag();
    if (flag == FingerFlag::Taken)
        capiGUI->followUpAction->setText(tr("Follow Up"));
    else if (flag == FingerFlag::FollowUp || flag == FingerFlag::Carried)
        capiGUI->followUpAction->setText(tr("Unfollow"));
    else
        return;
    // An older or signed examination offers nothing here: no greyed menu either.
    if (!MenuEntries::anyEnabled(capiGUI->followUpMenu))
        return;
    Prompts::instance().execMenu(capiGUI->followUpMenu, at);
}

void CapillaryModuleBase::followupMenu(QAction* action)
{
    CV_TRACE();
    if (!action || !hasData("followupMenu"))
        return;
    // The text is the only record of what was offered, so the translated words here and in
    // rightClickScene must stay the same.
    const QString text = action->text();
    const bool following = text.contains(tr("Follow Up"));
    if (!following && !text.contains(tr("Unfollow")))
        return;
    bool stored = false;
    // Unfollowing a finger that has files of its own turns its flag back to Taken. Without files
    // there is nothing to mark, so the flag is deleted: a carried finger not yet pictured loses
    // its marker.
    if (following)
        stored = moduleData->setMenuFingerFlag(FingerFlag::FollowUp);
    else if (!moduleData->getMenuFingerFiles().isEmpty())
        stored = moduleData->setMenuFingerFlag(FingerFlag::Taken);
    else
        stored = moduleData->deleteMenuFingerFlag();
    // The markers as stored, whether or not the change was.
    getFlags();
    if (stored)
        return;
    const QString finger = moduleData->getMenuFinger();
    Prompts::instance().warning(nullptr, following ? tr("Follow Up") : tr("Unfollow"),
        (following ? tr("Finger %1 is not followed up: the case database could not store it.")
                   : tr("Finger %1 is still followed up: the case database could not store the change."))
                .arg(finger)
            + QStringLiteral("\n\n") + moduleData->writeFailureText(),
        QMessageBox::Ok);
}

void CapillaryModuleBase::getFlags()
{
    if (!hasData("getFlags"))
        return;
    const QList<int> flags = moduleData->getExaminationFlags();
    // Cleared first, so that fingers the list does not reach keep no marker from before.
    capiGUI->clearMarkers();
    // The list holds left and right in turn: L1, R1, L2, R2 and so on, so i = 3 reads entries 4
    // and 5 for L3 and R3. The bound asks for the right hand's entry, so a short list ends before
    // an incomplete pair; all five need ten entries.
    for (int i = 1; i <= 5 && 2 * i - 1 < flags.size(); ++i) {
        capiGUI->markFinger(QStringLiteral("L%1").arg(i), flags.at(2 * i - 2));
        capiGUI->markFinger(QStringLiteral("R%1").arg(i), flags.at(2 * i - 1));
    }
}

void CapillaryModuleBase::getSigned()
{
    if (!hasData("getSigned"))
        return;
    const bool locked = moduleData->isSigned();
    CV_TRACE() << locked;
    // Only the newest examination, while unsigned, is deleted or followed up: signing it
    // locks both at once.
    const QString newest = capiGUI->examinationBox->itemText(0);
    // Relies on the selector listing the newest examination first. An empty selector gives an
    // empty text and allows nothing.
    const bool editable = !locked && !newest.isEmpty() && moduleData->getCurrentExamination() == newest;
    capiGUI->followUpMenu->setEnabled(editable);
    capiGUI->deleteAction->setEnabled(editable);
    // These depend on the signature alone, so an older examination that is unsigned can still take
    // pictures and a summary.
    capiGUI->positionGroup->setEnabled(!locked);
    capiGUI->picFolder->setSigned(locked);
    capiGUI->videoAction->setEnabled(!locked);
    capiGUI->recordAction->setEnabled(!locked);
    capiGUI->summaryAction->setEnabled(!locked);
}

// ---- files in the picture list

QString CapillaryModuleBase::getTextData(QString fileName)
{
    if (!hasData("getTextData"))
        return QString();
    return QString::fromUtf8(resultsText(moduleData->getFileData(fileName)));
}

void CapillaryModuleBase::txtFileChanged(QString fileName, QString text)
{
    CV_TRACE() << text.size();
    // A refused write passes the typed text on instead of dropping it.
    if (hasData("txtFileChanged") && !moduleData->changeFileWithData(fileName, text.toUtf8()))
        commentsNotStored(fileName, text);
}

QString CapillaryModuleBase::recordingToOpen(const QString& path)
{
    // The row holds the recording's location; only one inside the videos folder opens.
    if (!hasData("recordingToOpen"))
        return QString();
    // Only the file name of the given path is used; the location comes from the stored row and is
    // put through recordingPath.
    return moduleData->recordingPath(moduleData->getFileData(QFileInfo(path).fileName()));
}

// ---- history popup, pictures to the report, summary window, report table

void CapillaryModuleBase::mouseHoverEvent(int flag, QString finger)
{
    const QPoint at = QCursor::pos();
    if (!hasData("mouseHoverEvent"))
        return;
    if (flag == FingerFlag::None) {
        // Enough moves away from a carried finger close the popup.
        if (++hoverCounter > 25)
            capiGUI->history->hide();
        return;
    }
    // A popup already open is not built again, and a finger that is merely followed up opens none.
    if (capiGUI->history->isVisible() || flag != FingerFlag::Carried)
        return;
    // Older examinations are those after the current one in the data object's list.
    const QStringList examinations = moduleData->getExaminations();
    // With four examinations and the current one at 0, the three after it are searched; for the
    // last one there is nothing older to show.
    const int current = examinations.indexOf(moduleData->getCurrentExamination());
    if (current < 0 || current + 1 >= examinations.size())
        return;
    DermoHistory* history = capiGUI->history;
    history->deleteItems();
    hoverCounter = 0;
    int row = 0;
    int widest = 0;
    for (const QString& examination : examinations.mid(current + 1)) {
        QStringList names;
        QList<QByteArray> thumbnails;
        moduleData->getHistoryFiles(examination, finger, &names, &thumbnails);
        // An examination without files for this finger takes no row, so the rows stay close
        // together.
        if (names.isEmpty())
            continue;
        history->addTextItem(examination, row);
        // Raised before the pictures are added, which is why they use row - 1 to sit in the row of
        // their date.
        ++row;
        int column = 0;
        for (int i = 0; i < names.size(); ++i) {
            const QString& name = names.at(i);
            // Sound, video and text files are left out wherever these letters stand in the name.
            // They do not advance the column, so no gap appears.
            if (name.contains(QLatin1String("wav")) || name.contains(QLatin1String("avi"))
                || name.contains(QLatin1String("txt")))
                continue;
            history->addPixmap(
                QPixmap::fromImage(PictureReader::fromData(thumbnails.value(i))), column, row - 1, name);
            ++column;
        }
        widest = qMax(widest, column);
    }
    CV_TRACE() << row << widest;
    // Each column takes 110 and each row 90, plus a fixed margin: two rows with at most three
    // pictures give 342 by 199.
    history->getHistory(at.x(), at.y(), 110 * widest + 12, 90 * row + 19, capiGUI->indicatorOnScreen(finger));
    // Remembered because openImageSlot is told the file and the examination, but not the finger.
    moduleData->setHistoryFinger(finger);
}

void CapillaryModuleBase::openImageSlot(QString fileName, QString examination)
{
    CV_TRACE();
    if (!hasData("openImageSlot"))
        return;
    const QByteArray bytes = moduleData->getHistoryFileData(examination, fileName);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The measurement lies beside the picture under the same name: "a.b.jpg" leads to "a.b.txt",
    // and a name without a dot just gets ".txt" added.
    QByteArray text = moduleData->getHistoryFileData(
        examination, (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral(".txt"));
    const QImage image = PictureReader::fromData(bytes);
    // Missing or damaged data is not shown, nor put into the report.
    if (image.isNull()) {
        CV_TRACE() << "picture does not decode";
        return;
    }
    if (isReportVisible()) {
        // Finger and flag are those of the older examination the picture came from, not the ones
        // shown in the window.
        const QString finger = moduleData->getHistoryFinger();
        // Held in a variable because constData points into it during the call below.
        const QByteArray results = resultsText(text);
        addReportTarnoviewImage(QPixmap::fromImage(image), fileName, finger,
            moduleData->getFlagForExamAndFinger(examination, finger), results.constData());
    }
    emit openImage(image);
    // The measurement gets the stored bytes whole, while the report received only the part before
    // the first zero byte.
    emit loadMeasurement(text);
}

void CapillaryModuleBase::imageSelected(QString path)
{
    CV_TRACE();
    // Selecting a picture matters here only for an open report; otherwise nothing is read.
    if (!hasData("imageSelected") || !isReportVisible())
        return;
    const QString name = QFileInfo(path).fileName();
    QByteArray text;
    QPixmap picture;
    moduleData->getImageAndText(name, &text, &picture);
    if (picture.isNull()) {
        CV_TRACE() << "picture does not decode";
        return;
    }
    const QByteArray results = resultsText(text);
    addReportTarnoviewImage(
        picture, name, moduleData->getCurrentFinger(), moduleData->getCurrentFingerFlag(), results.constData());
}

QByteArray CapillaryModuleBase::resultsText(QByteArray stored)
{
    // The readable results end at the first zero byte: "12", a zero and more bytes give "12". Data
    // without a zero byte comes back unchanged.
    const int zero = stored.indexOf('\0');
    if (zero >= 0)
        stored.truncate(zero);
    return stored;
}

void CapillaryModuleBase::showSummary()
{
    CV_TRACE();
    // A window already open is left alone, since reading again would replace the form being filled
    // in.
    if (!hasData("showSummary") || summaryWindow->isVisible())
        return;
    // Read again for showing, this time with values kept from a refused save; the read on opening
    // the examination takes only what is stored.
    readSummary(true);
    summaryWindow->show();
    summaryWindow->startCalculationTimer();
    if (m_summaryUnreadable)
        Prompts::instance().information(nullptr, tr("Examination Summary"),
            tr("The stored summary of this examination could not be read. It is shown read-only and kept "
               "unchanged."),
            QMessageBox::Ok);
}

void CapillaryModuleBase::readSummary(bool offerUnstored)
{
    CV_TRACE() << offerUnstored;
    if (!hasData("readSummary"))
        return;
    QByteArray stored = moduleData->getSummary();
    // Stays the database's text even when kept values are shown instead. saveSummary hands it over
    // as the text the new values were typed over.
    m_summaryStored = QString::fromUtf8(stored);
    // Values typed that the database did not take come back in the form, over what they were
    // kept over.
    if (offerUnstored) {
        KeptTexts::Opening opening;
        opening.locked = moduleData->isSigned();
        const QString shown
            = KeptTexts::ofProfile().shown(keptKey(KeptTexts::Kind::Summary), {m_summaryStored}, opening).value(0);
        if (!shown.isEmpty())
            stored = shown.toUtf8();
    }
    QWidget* form = nullptr;
    // Stays false for an empty summary, which simply gets the default form. Only stored data that
    // does not load sets it, and then saveSummary leaves that data untouched.
    m_summaryUnreadable = false;
    if (!stored.isEmpty()) {
        form = SummaryForm::load(stored);
        m_summaryUnreadable = !form;
    }
    if (!form)
        form = SummaryForm::loadDefault();
    // Notes which examination the form belongs to, for summaryIsCurrent to compare before anything
    // is written.
    m_summaryCase = moduleData->getCaseId();
    m_summaryDate = moduleData->getCurrentExamination();
    summaryWindow->addWidget(form);
    // A signed examination's summary, and one that did not read, are shown read-only.
    summaryWindow->setEnabled(!moduleData->isSigned() && !m_summaryUnreadable);
    if (!form)
        return;
    // The CSURI mode is stored in the form: its background row is disabled there.
    auto* background = form->findChild<QWidget*>(QStringLiteral("background1_Text"));
    // Asks about the row only up to the form. A plain isEnabled would also see the window disabled
    // just above and take each signed summary for CSURI mode.
    summaryWindow->setCSURIChecked(background && !background->isEnabledTo(form));
}

// Guards against writing a form into the wrong examination: case and date must be those it was
// read for. The date must also still be in the list, so a deleted examination is not written to,
// and a signed or unreadable summary never qualifies.
bool CapillaryModuleBase::summaryIsCurrent() const
{
    return moduleData && summaryWindow->getFormWidget() && !m_summaryUnreadable && !m_summaryDate.isEmpty()
        && m_summaryCase == moduleData->getCaseId() && m_summaryDate == moduleData->getCurrentExamination()
        && moduleData->getExaminations().contains(m_summaryDate) && !moduleData->isSigned();
}

bool CapillaryModuleBase::saveSummary(bool tellRefusal)
{
    CV_TRACE();
    if (!hasData("saveSummary") || !summaryWindow->getFormWidget())
        return false;
    // A signed or unreadable summary skips the write but still reaches the report, and the result
    // is true. True therefore means that nothing was refused, not that something was stored.
    if (!m_summaryUnreadable && !moduleData->isSigned()) {
        const QByteArray form = SummaryForm::save(summaryWindow->getFormWidget());
        const KeptTexts::Key key = keptKey(KeptTexts::Kind::Summary);
        KeptTexts& kept = KeptTexts::ofProfile();
        // On refusal the method leaves before the report is updated, so the report does not show
        // values the database lacks.
        if (!moduleData->saveSummary(form)) {
            // The report keeps the summary as stored; the form's values are offered again.
            kept.keep(key, {QString::fromUtf8(form)}, QStringList {m_summaryStored});
            // The values are kept either way; only the message is left out when the caller reports
            // the failure itself or the kept texts are closing.
            if (tellRefusal && !kept.isClosing())
                Prompts::instance().warning(nullptr, tr("Examination Summary"),
                    tr("This summary was not stored: %1. The case database could not take it.\n\n%2\n\nThe "
                       "summary of this examination shows the values typed again when it is opened, and stores them "
                       "when its window is closed. %3")
                        .arg(KeptTexts::describe(key), moduleData->writeFailureText(), kept.keptSentence()),
                    QMessageBox::Ok);
            return false;
        }
        // The saved form becomes the new stored text, and the copy kept from an earlier refusal is
        // dropped so that it is not offered again.
        m_summaryStored = QString::fromUtf8(form);
        kept.forget(key);
    }
    setReportSummary(summaryWindow->getSummaryData(), summaryWindow->getCSURIText());
    return true;
}

bool CapillaryModuleBase::summaryStoredBeforeSigning()
{
    CV_TRACE();
    // Without data or with a signature already in place there is nothing to store, so signing is
    // not held up.
    if (!hasData("summaryStoredBeforeSigning") || moduleData->isSigned())
        return true;
    bool stored = true;
    if (summaryWindow->isVisible()) {
        // Closed without its own box: the refused signature says it all.
        m_closingSummary = true;
        // A form that does not belong to the current examination counts as stored, because it must
        // not be written here.
        stored = !summaryIsCurrent() || saveSummary(false);
        summaryWindow->close();
        m_closingSummary = false;
    }
    if (!stored)
        return false;
    if (!KeptTexts::ofProfile().find(keptKey(KeptTexts::Kind::Summary)))
        return true;
    // Values kept from an earlier refusal: stored through the form, as when it is closed.
    readSummary(true);
    // Values that still cannot be stored make this false, so they are not locked out by a
    // signature.
    return summaryIsCurrent() && saveSummary(false);
}

void CapillaryModuleBase::leavingExamination()
{
    // What the popup shows belongs to the examination being left.
    capiGUI->history->hide();
    // The tests run in this order, so saveSummary is reached only for an open form of the current
    // examination. A refusal does not stop the leaving: the values are kept for the next opening.
    if (summaryWindow->isVisible() && summaryIsCurrent() && !saveSummary())
        CV_TRACE() << "summary kept";
}

void CapillaryModuleBase::closeSummary()
{
    CV_TRACE();
    // Closing the window announces itself while it is still visible: saved once.
    if (m_closingSummary)
        return;
    // Set before the save and the close, because close sends windowClosed and enters this method
    // again.
    m_closingSummary = true;
    if (summaryWindow->isVisible() && summaryIsCurrent() && !saveSummary())
        CV_TRACE() << "summary kept";
    summaryWindow->close();
    m_closingSummary = false;
}

QString CapillaryModuleBase::filesPlace()
{
    return moduleData ? moduleData->getCurrentFinger() : QString();
}

void CapillaryModuleBase::writeToReport()
{
    CV_TRACE();
    if (!hasData("writeToReport"))
        return;
    // These four case values take places 0 to 3; the titled fields go in from place 4.
    QStringList values = {moduleData->getFirstName() + QLatin1Char(' ') + moduleData->getLastName(),
        moduleData->getCurrentIdNumber(), BirthDate::shown(moduleData->getBirthDate()), moduleData->getCurrentExamination()};
    QStringList notes;
    QList<bool> states;
    QStringList fieldTitles;
    QStringList fieldTexts;
    moduleData->getReportNotes(&notes, &states, &fieldTitles, &fieldTexts);
    // value gives an empty text for a missing note, so the number of places stays the same.
    values << notes.value(1) << notes.value(2) << notes.value(3);
    QStringList titles;
    for (int i = 0; i < fieldTitles.size(); ++i) {
        // A field without a title is left out together with its text, and the place counts titles
        // rather than i, so no gap opens.
        if (fieldTitles.at(i).isEmpty())
            continue;
        values.insert(4 + titles.size(), fieldTexts.value(i));
        titles << fieldTitles.at(i);
    }
    // The table holds the fields two to a row.
    if (titles.size() % 2 == 1)
        values.insert(4 + titles.size(), QString());
    CV_TRACE() << titles.size();
    // Without notes the report stays as it was; last() below also needs at least one entry.
    if (notes.isEmpty())
        return;
    // Note 0 closes the list. With three titled fields they fill places 4 to 6, a blank takes 7,
    // notes 1 to 3 take 8 to 10 and this one 11.
    values << notes.value(0);
    setReportTable(values, titles);
    setReportPrintedName(notes.last());
}
