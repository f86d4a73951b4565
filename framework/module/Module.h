#pragma once
#include "framework/module/KeptTexts.h"
#include "framework/module/ModuleBase.h"
#include "framework/module/ModuleDataBase.h"

#include <QPointer>

#include <functional>

class ModuleBaseGUI;
class PatientDatabase;
class QListWidgetItem;
class TXTFileInfo;

// A file-based module: its window's picture list shows the current examination's files;
// a chosen picture goes to the main window, a text file to the comments editor, and a
// recording or sound note to the desktop on a double click. Owns the comments editor;
// the window, notes widget and data object belong to the concrete module.
class Module : public ModuleBase
{
    Q_OBJECT
public:
    // tempFolder: the module's private folder, which its picture list shows.
    explicit Module(QString tempFolder = QString());
    ~Module() override;

    QString getFolderPath() override;
    void reloadPicFolder() override;
    void videoPaused() override;
    void videoPlayed() override;
    bool isExaminationSigned() override;
    int getCurrentCaseId() override;
    QString getCurrentExamination() override;
    QWidget* getNotesWidget() override;
    QString getDateNFinger() override;
    void setFilter(int kind, bool on) override;
    void removeFolderThumbnail(QString path) override;
    StoredName storedName(const QString& fileName) override;

    void setModuleDataBase(ModuleDataBase* data);
    // Wires the window's picture list to this module and takes over its main layout.
    void setModuleGUI(ModuleBaseGUI* window);
    // Selects the examination shown exactly as given; none when no entry matches.
    void setCurrentExamination(QString examination);

public slots:
    void selectImage(QString path);
    void executeTXTfileInfo(QString fileName);
    void iconDoubleClicked(QListWidgetItem* item);
    virtual void txtFileChanged(QString fileName, QString text) = 0;
    // Opens a recording or sound note on the desktop; a recording through
    // recordingToOpen(). Anything else stays closed.
    virtual void doubleClickedOnOtherFile(QString path);

signals:
    void imageSelected(QString path);
    void saveAsFunc();
    void setLoading(int percent);
    void saveAudioAs(QString fileName);
    void saveVideoAs(QString fileName);
    void txtFileSelected(QString path);
    void removeThumbnail(QString path);

protected:
    // What Delete Examination asks and says, in the module's words (each module has its own
    // translations).
    struct ExaminationDeleteTexts {
        QString title;
        QString lastOne;
        QString question;
        QString permanently;
        QString notDeleted;   // first sentence of the box when the database kept it
    };
    // Delete Examination on the data object's current examination: asked first (never the
    // last one of the window's selector), pending writes stored (storeBeforeDeleting), then
    // deleted. Deleted: the selector loses its date and `show` shows the selector's first
    // one. Kept by the database: it stays on screen and a box says why.
    void deleteExaminationAsked(const ExaminationDeleteTexts& texts, const std::function<void(int)>& show);
    // Before the current examination is deleted: what the module holds unsaved for it is
    // stored. flushPendingWrites() unless the module stores without a box (what the database
    // refused goes with the examination, or is told when it is left after all). True when
    // nothing typed for it is left unstored.
    [[nodiscard]] virtual bool storeBeforeDeleting();
    // Whether texts of the current examination the database refused are kept this run.
    bool examinationTextsKept();
    // The current examination, of that date, left the case database: what the module keeps
    // of it elsewhere goes. Nothing by default.
    virtual void examinationDeleted(const QString& date);
    // The recording to open for a double-clicked ".avi" in the folder; "" opens nothing.
    // The path itself unless a module keeps its recordings elsewhere.
    virtual QString recordingToOpen(const QString& path);
    // The picture list's thumbnail of a deleted picture (or of the picture of a deleted
    // results file) goes too.
    void pictureDeleted(const QString& fileName);

    // Files the case database did not take (nothing of them was stored): their copies leave
    // the module's folder, the list is shown again, and the user is told. When they were to
    // replace stored files, those are shown again from the case, as they are kept.
    void dropNotStored(const QStringList& names, bool replacing);
    // A file the case database did not let go: the list shows again what is stored, and the
    // user is told.
    void keptNotDeleted(const QString& name);
    // The picture list after the data object laid its files out: the folder listed, or,
    // where they could not be laid out, an empty list saying why and, once the event loop
    // turns, one box for all lay-outs that failed meanwhile. False then.
    bool showLaidOut(const ModuleDataBase::LaidOut& laidOut);
    // Comments of the file the case database did not take: the user is told why, they are
    // kept (also past Exit) and the comments editor opens again with them over the stored
    // text; so does every later opening of the file's comments until they are stored.
    void commentsNotStored(const QString& fileName, const QString& typedText);

    // The case database whose texts the module keeps when it does not take them.
    void setCaseDatabase(PatientDatabase* database);
    // The case database's file, as kept texts name it.
    QString caseDatabaseFile();
    // The key of a text kept for the current examination.
    KeptTexts::Key keptKey(KeptTexts::Kind kind, const QString& place = QString(), const QString& fileName = QString());
    // Where the files the picture list shows belong (a finger, a view), for the key of their
    // kept comments; "" by default.
    virtual QString filesPlace();
    // The picture whose results text is `fileName`, as kept comments know it: a digest of its
    // bytes as stored.
    QString pictureIdentity(const QString& fileName);
    // The open case was edited: its kept texts are named anew.
    void relabelKeptTexts();

    TXTFileInfo* commentsEditor;
    ModuleBaseGUI* moduleGUI = nullptr;
    QWidget* notesWidget = nullptr;
    ModuleDataBase* moduleDataBase = nullptr;
    QString tempFolder;

private slots:
    // The comments editor's OK: the module stores them; stored, their kept text goes.
    void commentsEdited(QString fileName, QString text);
    void commentsLeftAsStored(QString fileName);

private:
    QPointer<PatientDatabase> m_caseDatabase;
    QString m_caseDatabaseFile;
    bool m_commentsRefused = false;
};
