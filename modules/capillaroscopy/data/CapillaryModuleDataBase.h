#pragma once
#include <functional>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "framework/module/ModuleDataBase.h"

class PatientDatabase;
class WriteFailures;

// The data object of a hand-map module: the open case, its current examination and
// finger, the finger of the follow-up menu and of the history popup, and the signed
// state. The capillaroscopy module and the combined module's hand tab implement it on
// their own databases. The database is not owned.
class CapillaryModuleDataBase : public ModuleDataBase
{
    Q_OBJECT
public:
    CapillaryModuleDataBase(PatientDatabase* database, QString tempFolder);
    ~CapillaryModuleDataBase() override;

    QString getFirstName() const { return firstName; }
    QString getLastName() const { return lastName; }
    QString caseName() const override { return (firstName + QLatin1Char(' ') + lastName).trimmed(); }
    QString getBirthDate() const { return birthDate; }
    QString getCurrentFinger() const { return currentFinger; }
    QString getHistoryFinger() const { return historyFinger; }
    QString getMenuFinger() const { return menuFinger; }
    bool isSigned() const { return signedExamination; }

    // The case's record (reloadCaseRecord) and its examinations, newest first and current.
    void openCase(int caseId) override;
    // The date leaves getExaminations() when the database deleted the examination.
    [[nodiscard, gnu::warn_unused_result]] bool deleteCurrentExamination() override;
    [[nodiscard, gnu::warn_unused_result]] int writeFile(QString fileName, QByteArray data) override;
    // Stores the files side by side (a picture and its results file) with the current
    // finger's flag: all of it or nothing. With replace, the stored picture of the first
    // name and its results file go in the same transaction. 3 stored; WriteFailed when
    // nothing was stored (nor removed), also for a name the examination holds elsewhere or,
    // without replace, here; on a signed examination nothing is stored and the answer is 0
    // or, on every second refused file, 2: one message per picture-and-results snapshot.
    [[nodiscard, gnu::warn_unused_result]] virtual int writeFiles(QStringList names, QList<QByteArray> contents, bool replace);
    // After a store that answered false (or WriteFailed): why, in the user's words.
    QString writeFailureText() const override;
    virtual QStringList getMenuFingerFiles() = 0;
    virtual QByteArray getFileData(QString fileName) = 0;
    virtual QByteArray getHistoryFileData(QString date, QString fileName) = 0;
    // The current finger's file of that name takes the data (its comments); true when stored.
    [[nodiscard, gnu::warn_unused_result]] virtual bool changeFileWithData(QString fileName, QByteArray data) = 0;
    virtual void getImageAndText(QString fileName, QByteArray* text, QPixmap* picture) = 0;
    // L1, R1, L2, R2, ..., L5, R5.
    virtual QList<int> getExaminationFlags() = 0;
    virtual int getCurrentFingerFlag() = 0;
    virtual int getMenuFingerFlag() = 0;
    virtual int getFlagForExamAndFinger(QString date, QString finger) = 0;
    // The menu finger's flag set (deleted); true when the database holds it so.
    [[nodiscard, gnu::warn_unused_result]] virtual bool setMenuFingerFlag(int flag) = 0;
    [[nodiscard, gnu::warn_unused_result]] virtual bool deleteMenuFingerFlag() = 0;
    virtual void getReportNotes(QStringList* notes, QList<bool>* states, QStringList* titles, QStringList* texts) = 0;
    virtual QByteArray getSummary() = 0;
    // True when the form is stored for the current examination.
    [[nodiscard, gnu::warn_unused_result]] virtual bool saveSummary(QByteArray data) = 0;
    virtual void getNotes(QStringList* notes, QList<bool>* states) = 0;
    // True when the database holds the record (the stored record sent again is not written
    // again); the signed state is then the stored one, and stays as it was otherwise.
    [[nodiscard, gnu::warn_unused_result]] virtual bool writeNotes(QStringList notes, QList<bool> states) = 0;
    virtual void getHistoryFiles(QString date, QString finger, QStringList* names, QList<QByteArray>* thumbnails) = 0;
    // Reads the open case's record again (it was edited); examinations, finger and signed
    // state stay as they are.
    virtual void reloadCaseRecord() = 0;

    virtual void setCurrentFinger(QString finger);
    virtual void setMenuFinger(QString finger);
    virtual void setHistoryFinger(QString finger);

    // The recording a ".avi" row refers to, when it is a regular ".avi" file inside the
    // database folder's "Videos/"; otherwise "" (a foreign database must not reach any
    // other file).
    QString recordingPath(const QByteArray& stored) const;
    // Why an export left out a recording recordingPath() refused.
    static QString recordingElsewhere();
    // The clock that names export folders; replaceable for tests.
    void setClock(std::function<QDateTime()> clock);

protected:
    // The database as the module's own kind; null, traced, when it is another kind, and
    // hasDatabase() then refuses every operation.
    template <class Own>
    Own* ownDatabase(PatientDatabase* database)
    {
        Own* own = qobject_cast<Own*>(database);
        noteOwnDatabase(own != nullptr);
        return own;
    }
    // False, with a trace, when the database is not the module's own kind.
    bool hasDatabase(const char* operation) const;
    // True, with a trace, while the examination is signed: the operation is refused, and
    // writeFailureText() says so.
    bool refusedWhenSigned(const char* operation);
    // Why a store on a signed examination was refused, for writeFailureText().
    static QString signedRefusal();
    // At the start of a store: the refusal of an earlier one is forgotten; false while the
    // database is not the module's own kind or, unless the store may, the examination is signed.
    bool mayStore(const char* operation, bool whileSigned = false);
    // The record of the notes window holds the stored one's texts and flags.
    static bool sameRecord(const QStringList& notes, const QList<bool>& states, const QStringList& storedNotes,
        const QList<bool>& storedStates);
    // Creates "<initials> dd-MM-yyyy hh.mm.ss" (the clock's time) in the directory for a
    // case export; its path, or "" when it could not be made, which `failures` then holds
    // with its cause, for all the case's files.
    QString makeExportFolder(const QString& directory, WriteFailures& failures);
    // writeFiles' steps inside its transaction: when it replaces, the stored picture of that
    // name and its results file first (the flags stay: new files follow at once); then one
    // file of the current finger at a time, then the finger's flag once its files are in.
    // False rolls everything back.
    [[nodiscard, gnu::warn_unused_result]] virtual bool removeStoredPair(const QString& name) = 0;
    [[nodiscard, gnu::warn_unused_result]] virtual bool storeFile(const QString& name, const QByteArray& data) = 0;
    [[nodiscard, gnu::warn_unused_result]] virtual bool storeFileFlag() = 0;

    QString firstName;
    QString lastName;
    QString birthDate;
    QString currentFinger;
    QString menuFinger;
    QString historyFinger;
    bool signedExamination = false;
    PatientDatabase* database;
    std::function<QDateTime()> clock;
    int refusedWrites = 0;

private:
    void noteOwnDatabase(bool own);

    bool m_ownDatabase = false;
};
