#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

#include "framework/module/StoredName.h"

class PatientDatabase;

// The open case of a module and its temporary folder, which holds the files of the
// current examination for the picture list. Each module derives its own data object
// with its case database; the module widget owns it.
class ModuleDataBase : public QObject
{
    Q_OBJECT
public:
    explicit ModuleDataBase(QString tempFolder);
    ~ModuleDataBase() override;

    int getCaseId() const { return caseId; }
    QString getTempFolder() const { return tempFolder; }
    QString getCurrentExamination() const { return currentExamination; }
    QString getCurrentIdNumber() const { return currentIdNumber; }
    // The open case's name as its header shows it; "" by default.
    virtual QString caseName() const;
    QStringList getExaminations() const { return examinations; }

    // What laying files out in the folder came to: all of them there, or why not.
    struct LaidOut {
        bool ok = true;
        // Why not, naming the folder: "The module's folder ... cannot hold them." and one
        // sentence about it (read-only, full, gone, a file in its place).
        QString cause;
        // Names that now hold another place's file than when they were laid out before: a
        // thumbnail the list keeps of them shows the other one.
        QStringList relisted;
        operator bool() const { return ok; }
    };

    // Removes the plain, non-hidden files of the folder (sub-folders stay); the first file
    // that stayed, and why, when one did.
    [[nodiscard]] LaidOut cleanFiles();
    // Writes each name's content into the folder; "report.txt" is never written, text
    // files get CRLF line ends, anything else is written byte for byte (owner-only). A
    // name that is no plain file name is left out. The others are written when one fails;
    // the answer tells the first that did.
    [[nodiscard]] LaidOut creatFilesFromNameAndData(QStringList names, QList<QByteArray> contents);
    // The folder made afresh when missing (a disk that took no writes before may now),
    // emptied and given the files of one place (a case's examination and finger, say): just
    // these files, or none at all when one of them could not be written.
    [[nodiscard]] LaidOut layOut(const QStringList& names, const QList<QByteArray>& contents, const QString& place);

    // writeFile's answer when the database did not take the file: nothing of it was stored.
    static constexpr int WriteFailed = 1;
    // After WriteFailed: why, in one sentence of the user's terms (read-only, full, damaged,
    // or a name the examination holds already).
    virtual QString writeFailureText() const;
    // Where the current examination keeps files of that name, seen from the place new files
    // go to. Nothing by default.
    virtual StoredName storedName(const QString& fileName);

    // A single file name: no folder part, not "", "." or "..".
    static bool isPlainFileName(const QString& name);
    // Every lone "\n" becomes "\r\n"; existing "\r\n" stay as they are.
    static QByteArray withCrlfLineEnds(const QByteArray& text);
    // The names stored files (names[i] kept at places[i]: a finger, say) take in one export
    // folder whose names so far are `taken`: each its own, or, when the folder has that one
    // already (older versions repeated names across places), with its place in front
    // ("R4 a.jpg"), numbered when even that is there. A picture and its results text (the
    // same name before the suffix, at the same place) are named as one pair, and a pair's
    // name stands for both of its files: no results text sits beside another place's
    // picture. The names join `taken`.
    static QStringList exportNames(const QStringList& names, const QStringList& places, QSet<QString>& taken);

public slots:
    virtual void openCase(int caseId) = 0;
    virtual void openExamination(QString examination) = 0;
    // False when no examination was stored (writeFailureText() says why).
    [[nodiscard, gnu::warn_unused_result]] virtual bool newExamination() = 0;
    // False when the examination is still stored (writeFailureText() says why).
    [[nodiscard, gnu::warn_unused_result]] virtual bool deleteCurrentExamination() = 0;
    [[nodiscard, gnu::warn_unused_result]] virtual int writeFile(QString fileName, QByteArray content) = 0;
    [[nodiscard, gnu::warn_unused_result]] virtual int deleteFile(QString fileName) = 0;
    // Lays the current place's files out (layOut).
    [[nodiscard, gnu::warn_unused_result]] virtual LaidOut getFiles() = 0;
    virtual int amountOfFilesToExport() = 0;
    [[nodiscard, gnu::warn_unused_result]] virtual QString exportCaseToDir(QString directory) = 0;
    virtual QString getName() = 0;

protected:
    // A deletion: its statements in one transaction of the database; a recording's file
    // (when named) leaves the disk only once they are committed. `result`, or 0 when the
    // database kept everything.
    [[nodiscard]] static int deleteCommitted(PatientDatabase* database, int result, const QString& recording,
        const std::function<bool()>& statements);
    // Shows the rows of one place (an examination and a finger, say) in the folder as
    // cleanFiles followed by creatFilesFromNameAndData would. When the folder still holds
    // just what the last call for the same place wrote and the rows only grew by names
    // not yet listed, only those are read (readOne) and written; otherwise every row is
    // (readAll, in the order of `names`). Laid out as layOut does.
    [[nodiscard]] LaidOut showFiles(const QString& place, const QStringList& names,
        const std::function<QList<QByteArray>()>& readAll, const std::function<QByteArray(const QString&)>& readOne);
    // The next showFiles writes every row: a row's data changed under the same name.
    void forgetShownFiles() { m_shown = Shown(); }
    // Before new files are stored: false when the examination holds one of the names only
    // elsewhere, or here unless the files replace it; the refusal is then nameRefusal.
    bool namesAreFree(const QStringList& names, bool replacing);

    int caseId = 0;
    QString tempFolder;
    QString currentExamination;   // "dd-MM-yyyy hh.mm"
    QString currentIdNumber;
    QStringList examinations;     // newest first
    // Why the last store was refused before the database had a say (a name namesAreFree
    // refused, a signed examination), in the user's words; "" when it was not.
    QString nameRefusal;

private:
    // What showFiles last wrote: each file's size and time, to see later changes.
    struct Shown {
        QString place;
        QStringList names;
        QHash<QString, QPair<qint64, QDateTime>> files;
    };
    bool stillShown(const QString& place, const QStringList& names) const;
    // A lay-out that failed for that reason (one sentence about the folder or its file):
    // nothing of it stays listed, and the next one starts afresh.
    LaidOut notLaidOut(const QString& sentence);
    void recordShown(const QString& place, const QStringList& names);

    // Names written for `place`: those laid out for another place before are relisted.
    void noteLaidOut(const QStringList& names, const QString& place, LaidOut& laidOut);

    Shown m_shown;
    QHash<QString, QString> m_placeOfName;   // the place each name was last laid out for
};
