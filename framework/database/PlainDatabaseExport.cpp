#include "framework/database/PlainDatabaseExport.h"

#include "framework/settings/Common.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

PlainDatabaseExport::PlainDatabaseExport(const QString& plainPath, const QString& targetPath)
    : m_plainPath(plainPath)
    , m_targetPath(targetPath)
    // Named by its absolute path beside the new file: the working directory is never changed.
    , m_exportPath(QFileInfo(targetPath).absoluteDir().filePath(QStringLiteral("encrypted.db")))
{
}

PlainDatabaseExport::Step PlainDatabaseExport::exportFile(const QString& connectionName)
{
    CV_TRACE() << connectionName;
    Step step = Step::Unreadable;
    int failure = 0;
    {
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), connectionName);
        // Not read-only: the attached export file opens as the main file does.
        plain.setDatabaseName(m_plainPath);
        if (plain.open()) {
            QSqlQuery query(plain);
            const bool readable = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
            query.finish();
            if (!readable) {
                failure = query.lastError().nativeErrorCode().toInt();
            } else {
                // Only ever our own export target, left by a run that failed half-way; its
                // journal would be played back into the new file.
                removeExportFile();
                query.prepare(QStringLiteral("ATTACH DATABASE ? AS encrypted KEY ?"));
                query.addBindValue(m_exportPath);
                query.addBindValue(Common::databaseKey());
                if (!query.exec()) {
                    step = Step::Attach;
                } else if (!query.exec(QStringLiteral("SELECT sqlcipher_export('encrypted');"))) {
                    step = Step::Export;
                    failure = query.lastError().nativeErrorCode().toInt();
                    query.exec(QStringLiteral("DETACH DATABASE encrypted;"));
                } else {
                    query.finish();
                    step = query.exec(QStringLiteral("DETACH DATABASE encrypted;")) ? Step::Done : Step::Detach;
                }
                if (step == Step::Attach || step == Step::Detach)
                    failure = query.lastError().nativeErrorCode().toInt();
            }
            query.finish();
        }
        plain.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    if (step == Step::Done)
        return step;
    CV_TRACE() << "export failed" << int(step) << failure;
    m_problem = step == Step::Unreadable ? StorageProblem::Kind::Damaged
                                         : StorageProblem::ofSqlite(failure, m_exportPath);
    // The new file starts empty: pages that do not hold together are the plain file's.
    if (m_problem == StorageProblem::Kind::Damaged)
        step = Step::Unreadable;
    removeExportFile();
    return step;
}

PlainDatabaseExport::Step PlainDatabaseExport::moveIntoPlace()
{
    QFile exported(m_exportPath);
    if (exported.rename(m_targetPath))
        return Step::Done;
    CV_TRACE() << "export not moved";
    m_problem = QFileInfo::exists(m_targetPath) ? StorageProblem::Kind::Unknown : StorageProblem::ofDisk(m_targetPath);
    removeExportFile();
    return Step::Move;
}

void PlainDatabaseExport::removeExportFile()
{
    // A failed write (a full disk) leaves SQLite's rollback journal beside the export file.
    for (const QString& path : {m_exportPath, m_exportPath + QStringLiteral("-journal")}) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            CV_TRACE() << "export file not removed" << QFileInfo(path).fileName();
    }
}
