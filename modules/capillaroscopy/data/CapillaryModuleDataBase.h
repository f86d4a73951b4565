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
    QString getBirthDate() const { return birthDate; }
    QString getCurrentFinger() const { return currentFinger; }
    QString getHistoryFinger() const { return historyFinger; }
    bool isSigned() const { return signedExamination; }

    // Stores the files side by side (a picture and its results file) with the current
    // finger's flag: all of it or nothing. writeFile's answers; WriteFailed when nothing
    // was stored.
    virtual int writeFiles(QStringList names, QList<QByteArray> contents) = 0;
    virtual QStringList getMenuFingerFiles() = 0;
    virtual QByteArray getFileData(QString fileName) = 0;
    virtual QByteArray getHistoryFileData(QString date, QString fileName) = 0;
    virtual void changeFileWithData(QString fileName, QByteArray data) = 0;
    virtual void getImageAndText(QString fileName, QByteArray* text, QPixmap* picture) = 0;
    // L1, R1, L2, R2, ..., L5, R5.
    virtual QList<int> getExaminationFlags() = 0;
    virtual int getCurrentFingerFlag() = 0;
    virtual int getMenuFingerFlag() = 0;
    virtual int getFlagForExamAndFinger(QString date, QString finger) = 0;
    virtual void setMenuFingerFlag(int flag) = 0;
    virtual void deleteMenuFingerFlag() = 0;
    virtual void getReportNotes(QStringList* notes, QList<bool>* states, QStringList* titles, QStringList* texts) = 0;
    virtual QByteArray getSummary() = 0;
    virtual void saveSummary(QByteArray data) = 0;
    virtual void getNotes(QStringList* notes, QList<bool>* states) = 0;
    virtual void writeNotes(QStringList notes, QList<bool> states) = 0;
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
    // The clock that names export folders; replaceable for tests.
    void setClock(std::function<QDateTime()> clock);

protected:
    QString firstName;
    QString lastName;
    QString birthDate;
    QString currentFinger;
    QString menuFinger;
    QString historyFinger;
    bool signedExamination = false;
    PatientDatabase* database;
    std::function<QDateTime()> clock;
};
