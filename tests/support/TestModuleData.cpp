/*
 * Holds the open case and examination in memory and answers a module's requests through the
 * database. openCase() has to come first: it sets the case id, the examination list and the
 * current examination, which later calls use as their keys. File contents are not cached here;
 * reads ask the database again, so they see earlier writes and deletions.
 */
#include "tests/support/TestModuleData.h"

#include "framework/database/PatientDatabase.h"

#include <QDir>
#include <QFile>

TestModuleData::TestModuleData(QString tempFolder, PatientDatabase* database)
    : ModuleDataBase(tempFolder)
    , m_database(database)
{
}

TestModuleData::~TestModuleData() = default;

void TestModuleData::openCase(int id)
{
    caseId = id;
    const QStringList record = m_database->getPatientInfo(id);   // name, lastname, gender, idNumber, birthDate
    // value() gives an empty string for a missing field, so an empty record makes the name a
    // single space.
    m_caseName = record.value(0) + QLatin1Char(' ') + record.value(1);
    currentIdNumber = record.value(3);
    examinations = m_database->openExamination(id);
    // A case without examinations leaves the current one an empty string.
    currentExamination = examinations.value(0);
}

void TestModuleData::openExamination(QString examination)
{
    currentExamination = examination;
}

bool TestModuleData::newExamination()
{
    const QString examination = m_database->addExamination(caseId);
    if (examination.isEmpty())
        return false;
    // Prepended because position 0 is what openCase() and deleteCurrentExamination() make current.
    examinations.prepend(examination);
    currentExamination = examination;
    return true;
}

bool TestModuleData::deleteCurrentExamination()
{
    const QStringList names = m_database->getFileNames(caseId, currentExamination);
    // Stops at the first failure: files deleted before it stay deleted, while the examination
    // remains listed and current.
    for (const QString& name : names) {
        if (!m_database->deleteFile(caseId, currentExamination, name))
            return false;
    }
    // Reached only once the files are gone. With C, B, A listed and B current, C becomes current.
    examinations.removeAll(currentExamination);
    currentExamination = examinations.value(0);
    return true;
}

int TestModuleData::writeFile(QString fileName, QByteArray content)
{
    const QStringList file = { fileName, currentExamination, QStringLiteral("NA") };
    return m_database->writeFileToDatabase(caseId, file, content) ? 0 : -1;
}

int TestModuleData::deleteFile(QString fileName)
{
    return m_database->deleteFile(caseId, currentExamination, fileName) ? 0 : -1;
}

ModuleDataBase::LaidOut TestModuleData::getFiles()
{
    const QStringList names = m_database->getFileNames(caseId, currentExamination);
    const QList<QByteArray> files = m_database->getFiles(caseId, currentExamination);
    // Case 7 and examination "E1" give "7/E1". The number is inserted first; it holds no percent
    // sign that the second arg() could take for a placeholder.
    return layOut(names, files, QStringLiteral("%1/%2").arg(caseId).arg(currentExamination));
}

int TestModuleData::amountOfFilesToExport()
{
    // Counts over the whole case, not just the current examination. The export may write fewer
    // files, as it leaves some names out.
    int count = 0;
    for (const QString& examination : qAsConst(examinations))
        count += m_database->getFileNames(caseId, examination).size();
    return count;
}

QString TestModuleData::exportCaseToDir(QString directory)
{
    // Case 7 exported to "/out" puts the files of examination "E1" in "/out/7/E1".
    const QString caseFolder = QDir(directory).filePath(QString::number(caseId));
    for (const QString& examination : qAsConst(examinations)) {
        const QString folder = QDir(caseFolder).filePath(examination);
        QDir().mkpath(folder);
        const QStringList names = m_database->getFileNames(caseId, examination);
        const QList<QByteArray> files = m_database->getFiles(caseId, examination);
        // Names and contents come from two separate queries and are paired by position; the
        // shorter list sets the limit.
        for (int i = 0; i < qMin(names.size(), files.size()); ++i) {
            // The name is joined to the folder path as it stands, so one that fails this check is
            // skipped.
            if (!isPlainFileName(names.at(i)))
                continue;
            QFile out(QDir(folder).filePath(names.at(i)));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(files.at(i));
        }
    }
    return caseFolder;
}

QString TestModuleData::getName()
{
    return QStringLiteral("TestModule");
}

QByteArray TestModuleData::fileData(const QString& fileName)
{
    const QStringList names = m_database->getFileNames(caseId, currentExamination);
    const QList<QByteArray> files = m_database->getFiles(caseId, currentExamination);
    // An unknown name gives -1 and an empty result, which looks the same as a stored empty file.
    const int at = names.indexOf(fileName);
    return at >= 0 && at < files.size() ? files.at(at) : QByteArray();
}

bool TestModuleData::changeFile(const QString& fileName, const QByteArray& content)
{
    return m_database->changeDataOfFile(caseId, currentExamination, fileName, content);
}
