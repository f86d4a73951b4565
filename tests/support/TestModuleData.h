#pragma once
#include "framework/module/ModuleDataBase.h"

class PatientDatabase;

// A module data object for tests, on a test case database (not owned): examinations and
// files through the database's common operations; comments ("report.txt") are not
// handled here.
class TestModuleData : public ModuleDataBase
{
    Q_OBJECT
public:
    TestModuleData(QString tempFolder, PatientDatabase* database);
    ~TestModuleData() override;

    void openCase(int caseId) override;
    void openExamination(QString examination) override;
    bool newExamination() override;
    bool deleteCurrentExamination() override;
    // 0 stored, -1 failed.
    int writeFile(QString fileName, QByteArray content) override;
    int deleteFile(QString fileName) override;
    LaidOut getFiles() override;
    int amountOfFilesToExport() override;
    QString exportCaseToDir(QString directory) override;
    QString getName() override;

    QString caseName() const { return m_caseName; }
    // The stored content of a file of the current examination.
    QByteArray fileData(const QString& fileName);
    [[nodiscard]] bool changeFile(const QString& fileName, const QByteArray& content);

private:
    PatientDatabase* m_database;
    QString m_caseName;
};
