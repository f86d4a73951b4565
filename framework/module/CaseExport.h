#pragma once
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

class ModuleDataBase;
class QWidget;
class WriteFailures;

// Export Case as every module runs it: the folder asked for and the number of files told
// (ask), the export under the wait cursor (write), and its outcome in one box (tellOutcome).
// Boxes go through Prompts, with the module widget as parent.
class CaseExport
{
    Q_DECLARE_TR_FUNCTIONS(CaseExport)
public:
    CaseExport() = delete;

    // The folder chosen for the export, which becomes the last used one; "" when the user
    // cancels (the folder, or the count box where `buttons` offer Cancel) or the case has no
    // file to export (said).
    static QString ask(QWidget* parent, ModuleDataBase* data, QMessageBox::StandardButtons buttons);
    // The data object's export into the directory: the case folder it made.
    static QString write(ModuleDataBase* data, const QString& directory);
    // Where the case went and what was left out (files, and recordings whose copy failed):
    // a case exported in part is headed so, with the count of the files written, under a
    // warning. A case folder that was not made, and an export that
    // wrote none of its files, are told as the failures they are, with their cause.
    static void tellOutcome(
        QWidget* parent, const QString& caseFolder, const WriteFailures& failures, int failedCopies = 0);
};
