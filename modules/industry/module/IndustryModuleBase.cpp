#include "modules/industry/module/IndustryModuleBase.h"

#include "framework/database/StorageProblem.h"
#include "framework/files/FileKinds.h"
#include "framework/files/PictureReader.h"
#include "framework/module/CaseExport.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/industry/data/IndustryModuleData.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/report/IndustryCreateReportBase.h"
#include "modules/industry/window/IndustryModuleGUI.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidgetItem>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

namespace {
const int NotesPause = 100;

QString utf8Text(QByteArray data)
{
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}
}

IndustryModuleBase::IndustryModuleBase(QWidget*, IndustryDatabase* database, QString folder)
    : Module(folder)
{
    CV_TRACE() << folder;
    if (folder.isEmpty())
        CV_TRACE() << "no private folder: no module files are written";
    m_data = new IndustryModuleData(database, folder);
    setModuleDataBase(m_data);
    setCaseDatabase(database);
    connect(this, &Module::imageSelected, this, &IndustryModuleBase::imageSelected);
    notesTimer = new QTimer(this);
    notesTimer->setSingleShot(true);
    connect(notesTimer, &QTimer::timeout, this, &IndustryModuleBase::saveNotes);
    connect(m_data, &IndustryModuleData::exportCopiesFinished, this, &IndustryModuleBase::exportFinished);
}

IndustryModuleBase::~IndustryModuleBase()
{
    CV_TRACE();
    // The database is gone by now: a pending save was flushed before it was deleted.
    notesTimer->stop();
    delete m_data;
}

void IndustryModuleBase::connectWindow(IndustryModuleGUI* window)
{
    moduleWindow = window;
    setModuleGUI(window);
    connect(window, &ModuleBaseGUI::createReportTriggered, this, &IndustryModuleBase::createReportTriggered);
    connect(window, &ModuleBaseGUI::exportCaseTriggered, this, &IndustryModuleBase::exportCaseTriggered);
    connect(window, &ModuleBaseGUI::newExaminationTriggered, this, &IndustryModuleBase::newExaminationTriggered);
    connect(window, &IndustryModuleGUI::deleteExaminationFunc, this, &IndustryModuleBase::deleteExaminationFunc);
    connect(window, &ModuleBaseGUI::saveAudioFile, this, &IndustryModuleBase::saveFile);
    connect(window, &IndustryModuleGUI::noteTextChanged, this, &IndustryModuleBase::noteTextChanged);
    // However the list is read again, a copy left behind by a deletion stays out of it.
    connect(window->picFolder->model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_leftCopies.isEmpty())
            hideLeftCopies();
    });
}

QString IndustryModuleBase::getName()
{
    return m_data->getName();
}

QString IndustryModuleBase::getHelpFileName()
{
    return QStringLiteral("CorvaneXYZMeasurementHelp.chm");
}

bool IndustryModuleBase::cleanFiles()
{
    CV_TRACE();
    return m_data->cleanFiles();
}

void IndustryModuleBase::getFiles()
{
    CV_TRACE();
    if (!showLaidOut(m_data->getFiles()))
        return;
    // A copy the case no longer holds stays out of the list until the folder lets it go.
    if (!m_leftCopies.isEmpty()) {
        m_leftCopies = m_data->notStoredCopies(m_leftCopies);
        hideLeftCopies();
    }
}

void IndustryModuleBase::videoPlayed()
{
}

bool IndustryModuleBase::isExaminationSigned()
{
    return false;
}

void IndustryModuleBase::setFilter(int, bool)
{
}

QString IndustryModuleBase::getTextData(QString fileName)
{
    CV_TRACE();
    return utf8Text(m_data->getFileWithName(fileName));
}

void IndustryModuleBase::flushPendingWrites()
{
    CV_TRACE() << notesTimer->isActive();
    if (!storeNotes() && !KeptTexts::ofProfile().isClosing())
        Prompts::instance().warning(nullptr, tr("Notes"),
            notesNotStoredText() + QStringLiteral("\n\n")
                + tr("%1 The inspection shows them again when it is opened, and stores them once the case database "
                     "can be written to.")
                      .arg(KeptTexts::ofProfile().keptSentence()),
            QMessageBox::Ok);
}

// ---- case and inspections

void IndustryModuleBase::openCase(int caseId)
{
    CV_TRACE() << caseId;
    if (!leaveNotes())
        return;
    m_data->openCase(caseId);
    showCaseHeader();
    // Refilling the box opens nothing; index 0 then opens the newest inspection.
    disconnect(moduleWindow, &ModuleBaseGUI::selectedExaminationIndex, this,
        &IndustryModuleBase::selectedExaminationIndex);
    refillInspections();
    connect(moduleWindow, &ModuleBaseGUI::selectedExaminationIndex, this,
        &IndustryModuleBase::selectedExaminationIndex, Qt::UniqueConnection);
    selectedExaminationIndex(0);
}

void IndustryModuleBase::caseEdited(int caseId)
{
    CV_TRACE() << caseId;
    if (caseId == 0 || caseId != m_data->getCaseId())
        return;
    m_data->reloadCaseRecord();
    showCaseHeader();
    relabelKeptTexts();
    writeToReport();
}

void IndustryModuleBase::showCaseHeader()
{
    moduleWindow->label1->setText(m_data->getCaseName());
    moduleWindow->label2->setText(m_data->getCurrentIdNumber());
    moduleWindow->label3->setText(m_data->getCompanyName());
    moduleWindow->label4->setText(m_data->getOperatorName());
}

void IndustryModuleBase::refillInspections()
{
    QComboBox* box = moduleWindow->examinationBox;
    box->clear();
    box->addItems(m_data->getExaminations());
}

void IndustryModuleBase::selectedExaminationIndex(int index)
{
    CV_TRACE() << index;
    // Notes typed just before the switch belong to the inspection they were typed in.
    if (!leaveNotes()) {
        showInspectionInBox();
        return;
    }
    const QString date = index < 0 ? QString() : moduleWindow->examinationBox->itemText(index);
    m_data->openExamination(date);
    // Without an inspection, notes would have nowhere to go.
    moduleWindow->notesEdit->setReadOnly(date.isEmpty());
    getFiles();
    getNotes();
    writeToReport();
    report->setExamination(m_data->getCaseId(), date);
    inspectionShown();
}

void IndustryModuleBase::showInspectionInBox()
{
    QComboBox* box = moduleWindow->examinationBox;
    // The box only shows the inspection again: nothing is opened.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(
        box->findText(m_data->getCurrentExamination(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void IndustryModuleBase::newExaminationTriggered()
{
    CV_TRACE();
    if (!leaveNotes())
        return;
    // Nothing stored: the box stays as it is.
    if (!m_data->newExamination()) {
        Prompts::instance().warning(nullptr, tr("New Inspection"),
            tr("The new inspection could not be stored.") + QStringLiteral("\n\n") + m_data->writeFailureText(),
            QMessageBox::Ok);
        return;
    }
    // Still connected: clearing announces -1, the first entry opens the new inspection.
    refillInspections();
}

bool IndustryModuleBase::storeBeforeDeleting()
{
    // Notes the database refuses now go with the inspection, or stay in the field when it
    // stays: the one box is the deletion's.
    return storeNotes();
}

void IndustryModuleBase::deleteExaminationFunc()
{
    CV_TRACE();
    // The same texts as the other modules', but this module's translations.
    deleteExaminationAsked({tr("Delete Examination"), tr("You cannot delete the last examination"),
                               tr("Are you sure to delete current examination"), tr("permanently?"),
                               tr("The inspection could not be deleted.")},
        [this](int index) { selectedExaminationIndex(index); });
}

// ---- notes and report

void IndustryModuleBase::getNotes()
{
    CV_TRACE();
    m_storedNotes = m_data->getNotes();
    m_shownNotes = keptKey(KeptTexts::Kind::InspectionNotes);
    // Notes the database did not take come back over what they were kept over, and are
    // stored with the change they make.
    moduleWindow->notesEdit->setPlainText(KeptTexts::ofProfile().shown(m_shownNotes, {m_storedNotes}).value(0));
}

void IndustryModuleBase::noteTextChanged()
{
    notesTimer->start(NotesPause);
}

void IndustryModuleBase::saveNotes()
{
    CV_TRACE();
    // Each change tries again; the user is told when the inspection is left.
    if (!storeNotes())
        CV_TRACE() << "notes not stored";
}

bool IndustryModuleBase::storeNotes()
{
    notesTimer->stop();
    const QString typed = moduleWindow->notesEdit->toPlainText();
    // An inspection just deleted takes no notes any more.
    const QString date = m_data->getCurrentExamination();
    if (date.isEmpty() || !m_data->getExaminations().contains(date))
        return true;
    const KeptTexts::Key key = keptKey(KeptTexts::Kind::InspectionNotes);
    if (typed == m_storedNotes) {
        // Typed back to what is stored: nothing is kept for the inspection any more. (Before
        // the notes of another inspection are shown, the field still holds the last one's.)
        if (key == m_shownNotes)
            KeptTexts::ofProfile().forget(key);
        return true;
    }
    if (!m_data->saveNotes(typed)) {
        KeptTexts::ofProfile().keep(key, {typed}, QStringList {m_storedNotes});
        return false;
    }
    KeptTexts::ofProfile().forget(key);
    m_storedNotes = typed;
    writeToReport();
    return true;
}

bool IndustryModuleBase::leaveNotes()
{
    if (storeNotes())
        return true;
    CV_TRACE() << "notes not stored";
    const QMessageBox::StandardButton answer = Prompts::instance().warning(nullptr, tr("Notes"),
        notesNotStoredText() + QStringLiteral("\n\n")
            + tr("They stay in the notes field and the inspection stays open, unless you discard them."),
        QMessageBox::Ok | QMessageBox::Discard);
    if (answer != QMessageBox::Discard)
        return false;
    KeptTexts::ofProfile().forget(keptKey(KeptTexts::Kind::InspectionNotes));
    moduleWindow->notesEdit->setPlainText(m_storedNotes);
    return true;
}

QString IndustryModuleBase::notesNotStoredText()
{
    return tr("These notes could not be stored: %1.").arg(KeptTexts::describe(keptKey(KeptTexts::Kind::InspectionNotes)))
        + QStringLiteral("\n\n") + m_data->writeFailureText();
}

void IndustryModuleBase::writeToReport()
{
    CV_TRACE();
    QStringList values = {m_data->getCaseName(), m_data->getCurrentIdNumber(), m_data->getCompanyName(),
        m_data->getCurrentExamination()};
    QStringList storedTitles;
    QStringList storedTexts;
    m_data->getAdditionalFields(storedTitles, storedTexts);
    QStringList titles;
    for (int i = 0; i < storedTitles.size(); ++i) {
        if (!storedTitles.at(i).isEmpty()) {
            values.insert(4 + titles.size(), storedTexts.value(i));
            titles << storedTitles.at(i);
        }
    }
    // Additional values come in pairs.
    if (titles.size() % 2 == 1)
        values.insert(4 + titles.size(), QString());
    values << m_storedNotes;
    report->writeAllToTable(values, titles);
    report->writePrintedName(m_data->getOperatorName());
}

void IndustryModuleBase::createReportTriggered()
{
    CV_TRACE();
    report->showReport();
}

void IndustryModuleBase::imageSelected(QString path)
{
    CV_TRACE();
    const QFileInfo file(path);
    if (!report->isVisible() || file.suffix() != QLatin1String("jpg"))
        return;
    const QString textName = file.completeBaseName() + QStringLiteral(".txt");
    const QPixmap picture = QPixmap::fromImage(PictureReader::fromData(m_data->getFileWithName(file.fileName())));
    report->addTarnoviewImage(picture, file.fileName(), utf8Text(m_data->getFileWithName(textName)));
}

void IndustryModuleBase::selectedPointWithFileName(QString)
{
}

// ---- files

bool IndustryModuleBase::saveFile(QString fileName, QByteArray data)
{
    return saveFiles({fileName}, {data}, false);
}

bool IndustryModuleBase::saveFiles(QStringList names, QList<QByteArray> contents, bool replace)
{
    CV_TRACE() << names;
    if (m_data->writeFiles(names, contents, replace) != 3) {
        dropNotStored(names, replace);
        return false;
    }
    getFiles();
    return true;
}

bool IndustryModuleBase::deleteFile(QString fileName)
{
    CV_TRACE();
    const int result = m_data->deleteFile(fileName);
    if (result == 0) {
        keptNotDeleted(fileName);
        return false;
    }
    QStringList gone{fileName};
    if (result == 5) {
        pictureDeleted(fileName);
        QString picture;
        QString results;
        Common::getFileNames(fileName, picture, results);
        gone << picture << results;
    }
    copiesLeft(fileName, m_data->removeCopies(gone));
    return true;
}

void IndustryModuleBase::copiesLeft(const QString& fileName, const QStringList& left)
{
    if (left.isEmpty())
        return;
    CV_TRACE() << left.size();
    for (const QString& name : left)
        m_leftCopies.insert(name);
    hideLeftCopies();
    const QString folder = QDir::toNativeSeparators(tempFolder);
    Prompts::instance().warning(this, QString(),
        tr("\"%1\" is deleted from the case, but its copy in the module's folder \"%2\" could not be removed. "
           "%3\n\nThe list shows what the case holds.")
            .arg(fileName, folder,
                StorageProblem::sentence(StorageProblem::ofDisk(QDir(tempFolder).filePath(left.first())))));
}

void IndustryModuleBase::hideLeftCopies()
{
    PicFolderModule* list = moduleWindow->picFolder;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const bool left = m_leftCopies.contains(item->text());
        if (left)
            item->setSelected(false);
        item->setHidden(left);
    }
}

void IndustryModuleBase::txtFileChanged(QString fileName, QString text)
{
    CV_TRACE();
    const QByteArray data = text.toUtf8();
    if (!m_data->changeFileWithData(fileName, data)) {
        // What was typed comes back over the stored text: OK stores it once the disk is back.
        commentsNotStored(fileName, text);
        return;
    }
    // The main view reads the picture's results from the folder: never the old text.
    if (!m_data->rewriteCopy(fileName, data))
        getFiles();
}

QString IndustryModuleBase::recordingToOpen(const QString& path)
{
    // The folder only holds the recording's path: open the recording itself, when it is ours.
    return m_data->getRecordingPath(QFileInfo(path).fileName());
}

// ---- export

void IndustryModuleBase::exportCaseTriggered()
{
    CV_TRACE();
    const QString directory = CaseExport::ask(this, m_data, QMessageBox::Ok | QMessageBox::Cancel);
    if (directory.isEmpty())
        return;
    // The outcome is told once the recordings' copies have ended (exportFinished).
    m_exportFolder = CaseExport::write(m_data, directory);
}

void IndustryModuleBase::exportFinished(int failed)
{
    CV_TRACE() << failed;
    CaseExport::tellOutcome(this, m_exportFolder, m_data->exportFailures(), failed);
}
