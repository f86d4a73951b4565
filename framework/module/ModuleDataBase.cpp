#include "framework/module/ModuleDataBase.h"

#include "framework/files/FileKinds.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ModuleDataBase::ModuleDataBase(QString tempFolder)
    : QObject(nullptr)
    , tempFolder(tempFolder)
{
    CV_TRACE();
}

ModuleDataBase::~ModuleDataBase()
{
    CV_TRACE();
}

bool ModuleDataBase::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && QFileInfo(name).fileName() == name;
}

QByteArray ModuleDataBase::withCrlfLineEnds(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() + text.count('\n'));
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\n' && (i == 0 || text.at(i - 1) != '\r'))
            out.append('\r');
        out.append(text.at(i));
    }
    return out;
}

void ModuleDataBase::cleanFiles()
{
    CV_TRACE();
    // Without a folder there is nothing to empty (never the working directory).
    if (tempFolder.isEmpty())
        return;
    const QDir dir(tempFolder);
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : files)
        QFile::remove(dir.filePath(name));
    CV_TRACE() << files.size();
}

void ModuleDataBase::creatFilesFromNameAndData(QStringList names, QList<QByteArray> contents)
{
    CV_TRACE() << names.size();
    if (tempFolder.isEmpty())
        return;
    if (contents.size() < names.size())
        CV_TRACE() << "names without content skipped" << names.size() - contents.size();
    const QDir dir(tempFolder);
    const int pairs = qMin(names.size(), contents.size());
    for (int i = 0; i < pairs; ++i) {
        const QString& name = names.at(i);
        if (name == QLatin1String("report.txt"))
            continue;
        // A stored name from another site's database must not write outside the folder.
        if (!isPlainFileName(name)) {
            CV_TRACE() << "name skipped" << i;
            continue;
        }
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            CV_TRACE() << "error file open";
            continue;
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(FileKinds::hasSuffix(name, "txt") ? withCrlfLineEnds(contents.at(i)) : contents.at(i));
        file.close();
    }
}
