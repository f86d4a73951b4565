#pragma once
#include "framework/database/PatientDatabase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The industrial module's case database "industryDatabase.dbb2" in the folder of
// "Industry/databaseDir": cases with name, ID, company and operator, their inspections,
// the inspections' files and one notes text per inspection (table `report`).
//
// Ownership: as PatientDatabase. open() registers the connection under `name`, creates
// `model` and keeps both until the destructor; a legacy ".dbb" is read on a connection of
// its own that open() removes again before the ".dbb2" opens.
class IndustryDatabase : public PatientDatabase
{
    Q_OBJECT

public:
    IndustryDatabase();
    ~IndustryDatabase() override;

    [[nodiscard, gnu::warn_unused_result]] bool open() override;
    // The industrial schema; tables already there stay as they are.
    [[nodiscard, gnu::warn_unused_result]] bool createDatabase() override;
    // -1 when the case ID (fields[1]) is taken or a statement failed.
    [[nodiscard, gnu::warn_unused_result]] int addCase(QStringList fields) override;
    // All or nothing: files, report, examinations, additionalFields, cases.
    [[nodiscard, gnu::warn_unused_result]] bool deleteCase(int caseId) override;
    [[nodiscard, gnu::warn_unused_result]] bool updateCase(int caseId, QStringList fields) override;
    // nullptr when open() failed.
    QSqlQueryModel* getModel() override;
    QSqlQueryModel* searchModel(QString text, QString sortColumn, QString searchColumn, bool ascending) override;
    QString loadText(int caseId, QString examinationDate) override;
    int getId(QString caseName, QString caseID, QString caseCompany, QString caseOperator) override;

    using PatientDatabase::writeFileToDatabase;
    // Stores names[0] with the data; true when the row is stored.
    [[nodiscard, gnu::warn_unused_result]] virtual bool writeFileToDatabase(int caseId, QStringList names, QByteArray data, QString examinationDate);
    // Newest first.
    virtual QStringList getExaminations(int caseId);
    // The inspection's notes, one row per inspection replaced in place; true when stored.
    [[nodiscard, gnu::warn_unused_result]] bool saveFile(int caseId, QString examinationDate, QByteArray notes) override;

    // All or nothing: files, report, examinations of that case and date.
    [[nodiscard, gnu::warn_unused_result]] bool deleteExamination(int caseId, QString examinationDate) override;
    QStringList getCaseInfo(int caseId);
    QByteArray getFile(int caseId, QString examinationDate, QString fileName);
    // True when the statement ran (also when no row had the name).
    [[nodiscard]] bool removeFile(int caseId, QString fileName, QString examinationDate);

protected:
    // Opens folder + name + ".dbb2" with the folder read from folderKey (see openCaseFile).
    bool openFrom(const QString& folderKey);
    [[nodiscard, gnu::warn_unused_result]] bool checkDatabase() override;

private:
    // The settings group of the additional fields this database's cases use.
    QString settingsGroup() const;
};
