#include "framework/module/Module.h"

#include "framework/database/PatientDatabase.h"
#include "framework/files/FileKinds.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/module/ModuleDataBase.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "framework/settings/Common.h"
#include "framework/ui/DesktopOpener.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// The lists withheld since the event loop last turned, each with why: one box tells of all.
QList<QPair<const Module*, QString>>& withheldLists()
{
    static QList<QPair<const Module*, QString>> lists;
    return lists;
}

void dropWithheld(const Module* module)
{
    QList<QPair<const Module*, QString>>& withheld = withheldLists();
    withheld.erase(std::remove_if(withheld.begin(), withheld.end(),
                       [module](const QPair<const Module*, QString>& entry) { return entry.first == module; }),
        withheld.end());
}
}

Module::Module(QString tempFolder)
    : commentsEditor(new TXTFileInfo)
    , tempFolder(tempFolder)
{
    CV_TRACE();
    type = 5;
    connect(commentsEditor, &TXTFileInfo::txtFileChanged, this, &Module::commentsEdited);
    connect(commentsEditor, &TXTFileInfo::leftAsStored, this, &Module::commentsLeftAsStored);
}

Module::~Module()
{
    dropWithheld(this);
    delete commentsEditor;
}

void Module::dropNotStored(const QStringList& names, bool replacing)
{
    CV_TRACE() << names;
    const QString folder = getFolderPath();
    if (!folder.isEmpty()) {
        bool removed = true;
        for (const QString& name : names) {
            if (ModuleDataBase::isPlainFileName(name) && !QFile::remove(folder + name) && QFileInfo::exists(folder + name))
                removed = false;
        }
        // The folder held the new files under the stored names: the stored ones come back.
        // A copy that stayed must not pass for a stored file: the list is laid out anew.
        if (replacing || !removed)
            getFiles();
        else
            reloadPicFolder();
    }
    const QString cause = moduleDataBase ? moduleDataBase->writeFailureText() : QString();
    const QString kept = replacing
        ? QStringLiteral("\n\n") + tr("The picture stored before under this name is kept, with its results.")
        : QString();
    Prompts::instance().warning(this, QString(),
        tr("Nothing was stored in the case: the case database could not take \"%1\".\n\n%2")
                .arg(names.join(tr("\", \"", "between two file names in quotation marks")), cause)
            + kept);
}

void Module::keptNotDeleted(const QString& name)
{
    CV_TRACE();
    getFiles();
    const QString cause = moduleDataBase ? moduleDataBase->writeFailureText() : QString();
    Prompts::instance().warning(this, QString(),
        tr("\"%1\" could not be deleted from the case: it is still stored.").arg(name) + QStringLiteral("\n\n")
            + cause);
}

bool Module::showLaidOut(const ModuleDataBase::LaidOut& laidOut)
{
    if (!moduleGUI)
        return laidOut;
    PicFolderModule* list = moduleGUI->picFolder;
    dropWithheld(this);
    if (laidOut) {
        const QString folder = moduleDataBase ? moduleDataBase->getTempFolder() : tempFolder;
        // Another case's picture of the same name must not show in its place.
        for (const QString& name : laidOut.relisted)
            list->removeThumbnail(folder + name);
        list->showFolder(folder);
        return true;
    }
    // What the folder still holds is not the open case's: nothing of it may be chosen.
    const QString notListed = tr("The pictures of the open case are not listed.");
    list->withhold(notListed + QLatin1Char('\n') + laidOut.cause);
    // One box for what one choice of the user laid out (a case opens its examination, and
    // that its finger, in both tabs of the combined module); none for a list laid out after all.
    QList<QPair<const Module*, QString>>& withheld = withheldLists();
    const bool booked = !withheld.isEmpty();
    withheld.append({this, laidOut.cause});
    if (!booked) {
        QTimer::singleShot(0, QCoreApplication::instance(), [notListed] {
            QStringList causes;
            for (const auto& entry : std::exchange(withheldLists(), {})) {
                if (!causes.contains(entry.second))
                    causes << entry.second;
            }
            if (!causes.isEmpty())
                Prompts::instance().warning(
                    nullptr, QString(), notListed + QStringLiteral("\n\n") + causes.join(QStringLiteral("\n\n")));
        });
    }
    return false;
}

StoredName Module::storedName(const QString& fileName)
{
    return moduleDataBase ? moduleDataBase->storedName(fileName) : StoredName();
}

QString Module::getFolderPath()
{
    // The module's own folder also while its list has listed nothing (its disk took no
    // writes at the opening): a store there lays the list out once the disk takes them.
    const QString listed = moduleGUI ? moduleGUI->picFolder->getFolderPath() : QString();
    return listed.isEmpty() ? tempFolder : listed;
}

void Module::reloadPicFolder()
{
    if (moduleGUI)
        moduleGUI->picFolder->initFolder(getFolderPath());
}

void Module::videoPaused()
{
    CV_TRACE();
}

void Module::videoPlayed()
{
}

bool Module::isExaminationSigned()
{
    return false;
}

QString Module::getCurrentExamination()
{
    return moduleDataBase ? moduleDataBase->getCurrentExamination() : QString();
}

int Module::getCurrentCaseId()
{
    if (!moduleDataBase) {
        CV_TRACE() << "ERROR: moduleDataBase is 0";
        return 0;
    }
    return moduleDataBase->getCaseId();
}

QWidget* Module::getNotesWidget()
{
    return notesWidget;
}

QString Module::getDateNFinger()
{
    return QString();
}

void Module::setFilter(int, bool)
{
}

void Module::removeFolderThumbnail(QString path)
{
    CV_TRACE();
    if (moduleGUI)
        moduleGUI->picFolder->removeThumbnail(path);
}

void Module::setModuleDataBase(ModuleDataBase* data)
{
    moduleDataBase = data;
}

void Module::setModuleGUI(ModuleBaseGUI* window)
{
    moduleGUI = window;
    PicFolderModule* list = window->picFolder;
    connect(list, &PicFolder::deleteFile, this, &Module::deleteFile);
    connect(list, &PicFolderModule::openTxtFile, this, &Module::selectImage);
    connect(list, &PicFolder::selectImage, this, &Module::selectImage);
    connect(list, &PicFolder::saveAsFunc, this, &Module::saveAsFunc);
    connect(list, &PicFolder::setLoading, this, &Module::setLoading);
    connect(list, &PicFolder::saveAudioAs, this, &Module::saveAudioAs);
    connect(list, &PicFolder::saveVideoAs, this, &Module::saveVideoAs);
    connect(list, &QListWidget::itemDoubleClicked, this, &Module::iconDoubleClicked);
    // Every change of the box, the user's or a refill's, shows another examination.
    connect(window, &ModuleBaseGUI::selectedExaminationIndex, this, &ModuleBase::examinationShown);
    // Takes the layout off the window, with its menu bar and every widget in it, and the
    // width the window needs: it is this widget that the main window docks.
    setLayout(window->mainLayout);
    setMinimumWidth(window->minimumWidth());
}

void Module::setCurrentExamination(QString examination)
{
    if (!moduleGUI)
        return;
    QComboBox* box = moduleGUI->examinationBox;
    box->setCurrentIndex(box->findText(examination, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Module::selectImage(QString path)
{
    CV_TRACE();
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        return;
    // Recordings and sound notes open on a double click only.
    if (FileKinds::isRecording(name))
        return;
    if (FileKinds::hasSuffix(name, "txt")) {
        emit txtFileSelected(path);
        executeTXTfileInfo(name);
        return;
    }
    emit imageSelected(path);
}

void Module::executeTXTfileInfo(QString fileName)
{
    CV_TRACE() << fileName.size();
    const QString text = getTextData(fileName);
    // Comments the database did not take come back over the stored ones they were kept over.
    KeptTexts::Opening opening;
    opening.belongsTo = pictureIdentity(fileName);
    const QString shown = KeptTexts::ofProfile()
                              .shown(keptKey(KeptTexts::Kind::Comments, filesPlace(), fileName), {text}, opening)
                              .value(0);
    if (shown != text)
        commentsEditor->execAgain(fileName, text, shown);
    else
        commentsEditor->exec(fileName, text);
}

QString Module::pictureIdentity(const QString& fileName)
{
    QString picture;
    QString results;
    Common::getFileNames(fileName, picture, results);
    QFile file(getFolderPath() + picture);
    return KeptTexts::pictureIdentity(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void Module::iconDoubleClicked(QListWidgetItem* item)
{
    CV_TRACE();
    if (item && FileKinds::isRecording(item->text()))
        doubleClickedOnOtherFile(getFolderPath() + item->text());
}

void Module::doubleClickedOnOtherFile(QString path)
{
    // Files from the case database reach the desktop only as recordings or sound notes.
    if (!FileKinds::isRecording(path))
        return;
    if (FileKinds::hasSuffix(path, "avi")) {
        path = recordingToOpen(path);
        if (path.isEmpty()) {
            CV_TRACE() << "no recording to open";
            return;
        }
    }
    if (!DesktopOpener::instance().openUrl(DesktopOpener::urlOfFile(path)))
        CV_TRACE() << "failed to open";
}

QString Module::recordingToOpen(const QString& path)
{
    return path;
}

void Module::deleteExaminationAsked(const ExaminationDeleteTexts& texts, const std::function<void(int)>& show)
{
    CV_TRACE();
    if (!moduleGUI || !moduleDataBase)
        return;
    QComboBox* selector = moduleGUI->examinationBox;
    const QString date = moduleDataBase->getCurrentExamination();
    if (selector->count() <= 1) {
        Prompts::instance().warning(nullptr, texts.title, texts.lastOne, QMessageBox::Ok);
        return;
    }
    MessageDialog question;
    question.setTitleAndText(
        texts.title, texts.question + QStringLiteral(" (") + date + QStringLiteral(") ") + texts.permanently);
    if (question.exec() != QMessageBox::Ok)
        return;
    // What the database refuses now goes with the examination, or is told when it stays.
    if (!storeBeforeDeleting())
        CV_TRACE() << "texts of the examination not stored before its deletion";
    if (!moduleDataBase->deleteCurrentExamination()) {
        CV_TRACE() << "examination not deleted";
        Prompts::instance().warning(nullptr, texts.title,
            texts.notDeleted + QStringLiteral("\n\n") + moduleDataBase->writeFailureText(), QMessageBox::Ok);
        return;
    }
    KeptTexts::ofProfile().forgetExamination(caseDatabaseFile(), moduleDataBase->getCaseId(), date);
    examinationDeleted(date);
    {
        // The module shows the examination once, when the selector is as it stays.
        const QSignalBlocker quiet(selector);
        selector->removeItem(selector->findText(date, Qt::MatchExactly | Qt::MatchCaseSensitive));
        selector->setCurrentIndex(0);
    }
    show(0);
}

bool Module::storeBeforeDeleting()
{
    flushPendingWrites();
    return !examinationTextsKept();
}

bool Module::examinationTextsKept()
{
    const KeptTexts::Key current = keptKey(KeptTexts::Kind::Notes);
    const QList<KeptTexts::Key> kept = KeptTexts::ofProfile().keptThisRun();
    return std::any_of(kept.begin(), kept.end(), [&current](const KeptTexts::Key& key) {
        return key.database == current.database && key.caseId == current.caseId
            && key.examination == current.examination;
    });
}

void Module::examinationDeleted(const QString&)
{
}

void Module::commentsNotStored(const QString& fileName, const QString& typedText)
{
    CV_TRACE();
    m_commentsRefused = true;
    KeptTexts& kept = KeptTexts::ofProfile();
    const KeptTexts::Key key = keptKey(KeptTexts::Kind::Comments, filesPlace(), fileName);
    const QString stored = getTextData(fileName);
    kept.keep(key, {typedText}, QStringList {stored}, pictureIdentity(fileName));
    const QString cause = moduleDataBase ? moduleDataBase->writeFailureText() : QString();
    Prompts::instance().warning(this, QString(),
        tr("These comments were not stored: %1. The case database could not take them.\n\n%2\n\n%3 The "
           "comments editor shows them again; its OK stores them once the case database can be written to.")
            .arg(KeptTexts::describe(key), cause, kept.keptSentence()));
    commentsEditor->execAgain(fileName, stored, typedText);
}

void Module::commentsEdited(QString fileName, QString text)
{
    // The key before the store: a module may show another finger's files after it.
    const KeptTexts::Key key = keptKey(KeptTexts::Kind::Comments, filesPlace(), fileName);
    m_commentsRefused = false;
    txtFileChanged(fileName, text);
    if (!m_commentsRefused)
        KeptTexts::ofProfile().forget(key);
}

void Module::commentsLeftAsStored(QString fileName)
{
    KeptTexts::ofProfile().forget(keptKey(KeptTexts::Kind::Comments, filesPlace(), fileName));
}

void Module::setCaseDatabase(PatientDatabase* database)
{
    m_caseDatabase = database;
}

QString Module::caseDatabaseFile()
{
    // Kept while the file is reopened: the texts still belong to it.
    const QString file = KeptTexts::databaseFile(m_caseDatabase);
    if (!file.isEmpty())
        m_caseDatabaseFile = file;
    return m_caseDatabaseFile;
}

KeptTexts::Key Module::keptKey(KeptTexts::Kind kind, const QString& place, const QString& fileName)
{
    KeptTexts::Key key;
    key.module = getName();
    key.database = caseDatabaseFile();
    key.caseId = moduleDataBase ? moduleDataBase->getCaseId() : 0;
    key.examination = moduleDataBase ? moduleDataBase->getCurrentExamination() : QString();
    key.kind = kind;
    key.place = place;
    key.fileName = fileName;
    if (moduleDataBase) {
        key.caseName = moduleDataBase->caseName();
        key.caseIdNumber = moduleDataBase->getCurrentIdNumber();
    }
    return key;
}

void Module::relabelKeptTexts()
{
    if (moduleDataBase && !KeptTexts::ofProfile().renameCase(caseDatabaseFile(), moduleDataBase->getCaseId(),
            moduleDataBase->caseName(), moduleDataBase->getCurrentIdNumber()))
        CV_TRACE() << "renamed while the program runs";
}

QString Module::filesPlace()
{
    return QString();
}

void Module::pictureDeleted(const QString& fileName)
{
    QString picture;
    QString results;
    Common::getFileNames(fileName, picture, results);
    emit removeThumbnail(tempFolder + picture);
}
