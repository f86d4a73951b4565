#pragma once
#include "framework/files/WriteFailures.h"
#include "framework/module/ModuleDataBase.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class IndustryDatabase;

// The open case of the industrial and the XYZ module: the case's fields, its inspections
// (newest first) and the current one, whose files it keeps in the module's private folder.
// The only part of the module that talks to the database (not owned: the main window
// deletes it after the module).
//
// An export copies recordings on CopyHelper threads; each helper is a child of this object
// until its copy has ended. Deleting this object while copies run only detaches them.
class IndustryModuleData : public ModuleDataBase
{
    Q_OBJECT

public:
    IndustryModuleData(IndustryDatabase* database, QString tempFolder);
    ~IndustryModuleData() override;

    void openCase(int caseId) override;
    // Reads the open case's fields again (they were edited); the inspections stay.
    void reloadCaseRecord();
    void openExamination(QString examination) override;
    [[nodiscard, gnu::warn_unused_result]] bool newExamination() override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteCurrentExamination() override;
    // 3 when the database stored the file, else WriteFailed.
    [[nodiscard, gnu::warn_unused_result]] int writeFile(QString fileName, QByteArray data) override;
    // The files side by side (a picture and its results file): 3 when all were stored,
    // WriteFailed when none was (also for a name the inspection holds, without replace).
    // With replace, the stored picture of the first name and its results file go in the same
    // transaction, and stay when nothing is stored.
    [[nodiscard]] int writeFiles(QStringList names, QList<QByteArray> contents, bool replace);
    QString writeFailureText() const override;
    // The inspection is one place: a name it holds is held here.
    StoredName storedName(const QString& fileName) override;
    // 3 a recording, 4 a sound note or a results file alone, 5 a picture with its results
    // file; 0 when the database kept the rows (nothing deleted).
    [[nodiscard, gnu::warn_unused_result]] int deleteFile(QString fileName) override;
    [[nodiscard, gnu::warn_unused_result]] LaidOut getFiles() override;
    int amountOfFilesToExport() override;
    // Writes <directory>/<case name>_<case ID>/<inspection>/ and answers the case folder;
    // exportCopiesFinished() follows once the recordings' copies have ended.
    [[nodiscard, gnu::warn_unused_result]] QString exportCaseToDir(QString directory) override;
    // The files that the export whose exportCopiesFinished() is under way left out.
    const WriteFailures& exportFailures() const { return m_finishedExportFailures; }
    QString getName() override;

    QString getCaseName() const { return m_caseName; }
    QString caseName() const override { return m_caseName; }
    QString getCompanyName() const { return m_company; }
    QString getOperatorName() const { return m_operator; }
    // The case's seven additional titles and texts, appended.
    void getAdditionalFields(QStringList& titles, QStringList& texts);
    QByteArray getFileWithName(QString fileName);
    QString getNotes();
    // False when nothing was stored (no current inspection, or the database failed:
    // writeFailureText() says why).
    [[nodiscard]] bool saveNotes(QString text);
    // False when the file's row still holds its old data, or there is no such row.
    [[nodiscard]] bool changeFileWithData(QString fileName, QByteArray data);
    // After a stored file's data changed: its copy in the module's folder holds the new data.
    // False when that could not be written; the old copy is gone then.
    [[nodiscard]] bool rewriteCopy(const QString& fileName, const QByteArray& data);
    // The folder's copies of files deleted from the case are removed; answers those that the
    // folder still holds.
    QStringList removeCopies(const QStringList& names);
    // Of these names, those the folder holds and the current inspection does not.
    QSet<QString> notStoredCopies(const QSet<QString>& names);
    // The recording a stored ".avi" row of the current inspection names, when it passes
    // recordingOnDisk(); else empty.
    QString getRecordingPath(QString fileName);

    // The file a stored recording row names, only when it is a regular ".avi" file inside
    // the recordings folder databaseFolder + "Videos"; else empty. A database from
    // elsewhere must not make us delete or copy any other file of the user.
    static QString recordingOnDisk(const QByteArray& stored, const QString& databaseFolder);
    // A typed text as one folder name: no separators, drive colons, control characters or
    // leading dots; "_" when nothing is left.
    static QString safeFolderName(const QString& text);

signals:
    // Once all recording copies of an export have ended (at once when there were none),
    // with the number of recordings that could not be copied.
    void exportCopiesFinished(int failed);

private:
    // The stored picture of that name and its results file.
    [[nodiscard]] bool removePair(const QString& name);
    void exportInspection(const QString& caseFolder, const QString& examination, int exportId);
    void copyRecording(const QByteArray& stored, const QString& destination, int exportId);
    void copyEnded(int exportId, bool copied);
    void announceIfDone(int exportId);

    IndustryDatabase* m_database;
    QString m_caseName;
    QString m_company;
    QString m_operator;

    struct ExportCopies {
        int pending = 0;
        int failed = 0;
        WriteFailures files;   // besides the recordings
        QStringList made;      // folders and files the run made, in that order
    };
    QHash<int, ExportCopies> m_exports;
    int m_nextExport = 0;
    WriteFailures m_finishedExportFailures;
};
