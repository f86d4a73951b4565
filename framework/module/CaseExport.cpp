/*
 * Leads the user through a case export. ask() settles the target folder, write() exports into it
 * and returns the case's folder, and tellOutcome() reports on that folder and the failures
 * gathered. An empty string from ask() means there is nothing to go on with.
 */
#include "framework/module/CaseExport.h"

#include "framework/files/WriteFailures.h"
#include "framework/module/ModuleDataBase.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QApplication>
#include <QFileInfo>

QString CaseExport::ask(QWidget* parent, ModuleDataBase* data, QMessageBox::StandardButtons buttons)
{
    Prompts& prompts = Prompts::instance();
    const QString directory
        = prompts.getExistingDirectory(parent, tr("Export Case Directory"), Common::getFolderLocation());
    if (directory.isEmpty() || !data)
        return QString();
    // Remembered as the next starting folder even when the user then declines or there is nothing
    // to export.
    Common::setFolderLocation(directory);
    const int files = data->amountOfFilesToExport();
    CV_TRACE() << files;
    if (files == 0) {
        prompts.information(parent, QString(), tr("There are no files to export"));
        return QString();
    }
    const QMessageBox::StandardButton answer = prompts.information(parent, QString(),
        tr("Exporting an examination may take several minutes.\nNumber of Files to write: ") + QString::number(files)
            + tr(" files"),
        buttons);
    // Only Ok goes on, so the buttons passed in must include it; closing or cancelling the prompt
    // gives an empty string.
    return answer == QMessageBox::Ok ? directory : QString();
}

QString CaseExport::write(ModuleDataBase* data, const QString& directory)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString caseFolder = data->exportCaseToDir(directory);
    // Qt stacks override cursors, so this takes off just the one set above.
    QApplication::restoreOverrideCursor();
    return caseFolder;
}

void CaseExport::tellOutcome(
    QWidget* parent, const QString& caseFolder, const WriteFailures& failures, int failedCopies)
{
    Prompts& prompts = Prompts::instance();
    QString left = failures.text();
    // Failed copies come as a separate number because a copy handed to the background already
    // counts as written.
    if (failedCopies > 0)
        left += (left.isEmpty() ? QString() : QStringLiteral("\n"))
            + tr("Recordings that could not be copied: %1").arg(failedCopies);
    CV_TRACE() << failures.writtenCount() << failures.count() << failures.skippedCount() << failedCopies;
    // A case folder that was not made, or that got nothing of what was to go in it (and
    // was removed again), is not reported as exported.
    const bool nothingWritten = failures.writtenCount() == 0 && !left.isEmpty();
    // With 0 written and 3 failed the case counts as not exported; with 2 written and 1 failed it
    // falls through to the partial message. Nothing written and nothing left out is no failure,
    // provided the folder exists.
    if (caseFolder.isEmpty() || !QFileInfo(caseFolder).isDir() || nothingWritten) {
        CV_TRACE() << "not exported";
        prompts.warning(parent, QString(),
            tr("The case could not be exported.") + (left.isEmpty() ? QString() : QStringLiteral("\n\n") + left));
        return;
    }
    if (left.isEmpty()) {
        prompts.information(parent, QString(), tr("The case is exported to current location: ") + caseFolder);
        return;
    }
    // Part of it: the heading says so, and how much went where.
    prompts.warning(parent, QString(),
        tr("The case was exported only in part to: %1").arg(caseFolder) + QLatin1Char('\n')
            + tr("%n file(s) written.", nullptr, failures.writtenCount()) + QLatin1Char('\n') + left);
}
