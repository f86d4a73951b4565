#pragma once
#include "framework/files/WriteFailures.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataBase.h"

class CapiDatabase;

// The capillaroscopy module's data object on its CapiDatabase (not owned): the rules of
// the follow-up flags, the finger's files in the module folder, and the case export.
// A signed examination is read-only here: every write to it is refused and traced.
class CapillaryModuleDataCapi : public CapillaryModuleDataBase
{
    Q_OBJECT
public:
    CapillaryModuleDataCapi(PatientDatabase* database, QString tempFolder);
    ~CapillaryModuleDataCapi() override;

    // The hand-map interface, answered from this module's own tables (DermoModuleData
    // answers the same calls from the combined module's).
    void reloadCaseRecord() override;
    void openExamination(QString date) override;
    // False when nothing was stored: the examination and its carried flags go in together.
    [[nodiscard, gnu::warn_unused_result]] bool newExamination() override;
    // 5 picture and results, 4 sound note, 3 recording; 0 refused (signed) or not deleted
    // (the database kept everything).
    [[nodiscard, gnu::warn_unused_result]] int deleteFile(QString fileName) override;
    [[nodiscard, gnu::warn_unused_result]] LaidOut getFiles() override;
    int amountOfFilesToExport() override;
    // The case folder's path; "" when it could not be made.
    [[nodiscard, gnu::warn_unused_result]] QString exportCaseToDir(QString directory) override;
    QString getName() override;

    QStringList getMenuFingerFiles() override;
    QByteArray getFileData(QString fileName) override;
    QByteArray getHistoryFileData(QString date, QString fileName) override;
    [[nodiscard, gnu::warn_unused_result]] bool changeFileWithData(QString fileName, QByteArray data) override;
    void getImageAndText(QString fileName, QByteArray* text, QPixmap* picture) override;
    QList<int> getExaminationFlags() override;
    int getCurrentFingerFlag() override;
    int getMenuFingerFlag() override;
    int getFlagForExamAndFinger(QString date, QString finger) override;
    [[nodiscard, gnu::warn_unused_result]] bool setMenuFingerFlag(int flag) override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteMenuFingerFlag() override;
    void getReportNotes(QStringList* notes, QList<bool>* states, QStringList* titles, QStringList* texts) override;
    QByteArray getSummary() override;
    [[nodiscard, gnu::warn_unused_result]] bool saveSummary(QByteArray data) override;
    void getNotes(QStringList* notes, QList<bool>* states) override;
    [[nodiscard, gnu::warn_unused_result]] bool writeNotes(QStringList notes, QList<bool> states) override;
    void getHistoryFiles(QString date, QString finger, QStringList* names, QList<QByteArray>* thumbnails) override;

    // Held here: by the current finger.
    StoredName storedName(const QString& fileName) override;

    QStringList getFileNames(QString finger);
    // Files the last export could not write.
    const WriteFailures& exportFailures() const { return m_exportFailures; }

protected:
    [[nodiscard, gnu::warn_unused_result]] bool removeStoredPair(const QString& name) override;
    [[nodiscard, gnu::warn_unused_result]] bool storeFile(const QString& name, const QByteArray& data) override;
    // A finger's first file marks it taken; a follow-up mark stays as it is.
    [[nodiscard, gnu::warn_unused_result]] bool storeFileFlag() override;

private:
    [[nodiscard]] bool carryFlags(const QString& previous, const QString& added);
    void exportExamination(const QString& caseFolder, const QString& date);

    CapiDatabase* m_capi;
    WriteFailures m_exportFailures;
};
