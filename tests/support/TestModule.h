#pragma once
#include "framework/module/Module.h"

class PatientDatabase;
class TestModuleData;

// A complete module on the framework, for tests: its own window (recorder, picture list),
// its data object on a test case database, and the operations a concrete module gives.
// Owns its window and data object; the database belongs to the test.
class TestModule : public Module
{
    Q_OBJECT
public:
    TestModule(PatientDatabase* database, QString tempFolder);
    ~TestModule() override;

    TestModuleData* data() const { return m_data; }
    ModuleBaseGUI* window() const { return moduleGUI; }

    void openCase(int caseId) override;
    QString getName() override;
    QString getHelpFileName() override;
    bool cleanFiles() override;
    void getFiles() override;
    QString getTextData(QString fileName) override;
    bool saveFile(QString fileName, QByteArray data) override;
    bool saveFiles(QStringList names, QList<QByteArray> contents, bool replace) override;
    bool deleteFile(QString fileName) override;
    void txtFileChanged(QString fileName, QString text) override;

private:
    void showExaminations();

    TestModuleData* m_data;
};
