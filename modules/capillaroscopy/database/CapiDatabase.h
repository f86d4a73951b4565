#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "framework/database/PatientDatabase.h"

// The capillaroscopy case database "CorvaneData.dbb2" in the folder of the setting
// "Capillaroscopy/databaseDir": cases, examinations, files with thumbnails, finger flags,
// examination summaries, notes records and additional fields. open() migrates a legacy
// plain "CorvaneData.dbb", keys the file and brings older schemas up to version 110.
class CapiDatabase : public PatientDatabase
{
    Q_OBJECT

public:
    // The parent is not used: whoever creates the database deletes it.
    explicit CapiDatabase(QObject* parent = nullptr);
    ~CapiDatabase() override;

    [[nodiscard, gnu::warn_unused_result]] bool open() override;
    [[nodiscard, gnu::warn_unused_result]] bool createDatabase() override;
    [[nodiscard, gnu::warn_unused_result]] bool checkDatabase() override;
    // Thumbnails for the pictures, a flag row of 0 for a finger with pictures that has
    // none, the comments as notes of an examination without notes; true when all stored.
    [[nodiscard]] bool updateDatabaseFromV100();

    // Cases.
    [[nodiscard, gnu::warn_unused_result]] int addCase(QStringList record) override;
    [[nodiscard, gnu::warn_unused_result]] bool updateCase(int caseId, QStringList record) override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteCase(int caseId) override;

    // Examinations.
    [[nodiscard, gnu::warn_unused_result]] bool deleteExamination(int caseId, QString examinationDate) override;

    // Files. file: name, examination, finger.
    [[nodiscard, gnu::warn_unused_result]] bool writeFileToDatabase(int caseId, QStringList file, QByteArray data) override;
    // The fingers whose rows of the examination carry that name, in storage order ("NA" for
    // the examination's own comments).
    QStringList fingersHolding(int caseId, QString examinationDate, QString fileName);
    // The fingers of the examination's rows, in the order of getFileNames(caseId, examinationDate).
    QStringList getFileFingers(int caseId, QString examinationDate);
    // The finger's rows of that name only: another finger's file of the same name stays.
    // True when the statement ran.
    using PatientDatabase::deleteFile;
    [[nodiscard]] bool deleteFile(int caseId, QString examinationDate, QString finger, QString fileName);
    // True when the finger's file of that name holds the data now (false also without one).
    using PatientDatabase::changeDataOfFile;
    [[nodiscard]] bool changeDataOfFile(int caseId, QString examinationDate, QString finger, QString fileName,
        QByteArray data);
    QByteArray getFile(int caseId, QString examinationDate, QString finger, QString fileName);
    void getThumbnails(int caseId, QString examinationDate, QString finger, QStringList* names,
        QList<QByteArray>* thumbnails);

    // Follow-up flags of a finger; 1000 when the finger has none.
    int getFlag(int caseId, QString examinationDate, QString finger);
    // False when the row could not be written (or deleted).
    [[nodiscard]] bool writeFlags(int caseId, QString examinationDate, QString finger, int flag);
    [[nodiscard]] bool deleteFlag(int caseId, QString examinationDate, QString finger);

    // Notes record: notes, anamnesis, status, actions, printed name; and [signed].
    void getNotes(int caseId, QString examinationDate, QStringList* notes, QList<bool>* states);
    bool getSigned(int caseId, QString examinationDate);
    // True when the record is stored.
    [[nodiscard]] bool writeNotes(int caseId, QString examinationDate, QStringList notes, QList<bool> states);

    // The examination's summary form document; true when stored.
    QByteArray getSummary(int caseId, QString examinationDate);
    [[nodiscard]] bool writeSummary(int caseId, QString examinationDate, QByteArray data);

private:
    // Column finger of the examination's rows that also meet `condition` (its values bound
    // after the case and the examination), in storage order.
    QStringList fingerColumn(
        const QString& condition, int caseId, const QString& examinationDate, const QVariantList& values);
};
