/*
 * Keeps a module's temporary folder in step with the files of the place on screen, and names
 * stored files for export. showFiles decides the road: when the folder still matches what was last
 * recorded it writes just the added rows, otherwise layOut makes the folder, empties it and writes
 * everything. On success both roads pass through noteLaidOut and recordShown, whose snapshot the
 * next call compares with. A failure goes through notLaidOut, which drops that snapshot so that
 * the next call starts afresh.
 */
#include "framework/module/ModuleDataBase.h"

#include "framework/database/PatientDatabase.h"
#include "framework/database/StorageProblem.h"
#include "framework/files/FileKinds.h"
#include "framework/files/FolderProblem.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/PrivateFolder.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>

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

QString ModuleDataBase::caseName() const
{
    return QString();
}

QString ModuleDataBase::writeFailureText() const
{
    return StorageProblem::sentence(StorageProblem::Kind::Unknown);
}

StoredName ModuleDataBase::storedName(const QString&)
{
    return StoredName();
}

bool ModuleDataBase::namesAreFree(const QStringList& names, bool replacing)
{
    nameRefusal.clear();
    for (const QString& name : names) {
        // storedName is virtual, so the derived module's lookup decides. The first name refused
        // ends the check and leaves its sentence in nameRefusal.
        const StoredName stored = storedName(name);
        if (stored.refusesNewFile() || (stored.here && !replacing)) {
            CV_TRACE() << "name taken" << stored.elsewhere;
            nameRefusal = stored.refusalText(name);
            return false;
        }
    }
    return true;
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
        // Only a \n without a \r before it gets one: "a\nb\r\nc" becomes "a\r\nb\r\nc". Testing i
        // == 0 first keeps a leading \n from reading before the text.
        if (text.at(i) == '\n' && (i == 0 || text.at(i - 1) != '\r'))
            out.append('\r');
        out.append(text.at(i));
    }
    return out;
}

namespace {
// A picture or a results text: one half of a pair, by the name before its suffix.
bool isPairHalf(const QString& name)
{
    return FileKinds::isPicture(name) || FileKinds::hasSuffix(name, "txt");
}

QString pairStem(const QString& name)
{
    // completeBaseName cuts at the last dot, so "a.b.jpg" and "a.b.txt" share the stem "a.b".
    return QFileInfo(name).completeBaseName();
}
}

QStringList ModuleDataBase::exportNames(const QStringList& names, const QStringList& places, QSet<QString>& taken)
{
    // The files named together: a pair's halves (in storage order, the first picture with the
    // first results text of its name and place), or a file alone.
    QList<QList<int>> groups;
    QHash<QString, QList<int>> pairsOf;   // place and stem: its groups, in order
    for (int i = 0; i < names.size(); ++i) {
        if (!isPairHalf(names.at(i))) {
            groups.append(QList<int>{i});
            continue;
        }
        QList<int>& pairs = pairsOf[places.value(i) + QLatin1Char('/') + pairStem(names.at(i))];
        int group = -1;
        for (const int candidate : qAsConst(pairs)) {
            // A group holds at most one picture and one results text. With a.jpg, a.txt, a.jpg at
            // one place, the first two form a group and the third, its picture half being taken,
            // opens a second.
            const bool halfTaken = std::any_of(groups.at(candidate).cbegin(), groups.at(candidate).cend(),
                [&](int j) { return FileKinds::hasSuffix(names.at(j), "txt") == FileKinds::hasSuffix(names.at(i), "txt"); });
            if (!halfTaken) {
                group = candidate;
                break;
            }
        }
        if (group < 0) {
            group = groups.size();
            groups.append(QList<int>());
            pairs.append(group);
        }
        groups[group].append(i);
    }

    QStringList exported = names;
    QSet<QString> stems;   // the pairs' names so far, with their place in front where they took it
    for (const QList<int>& group : qAsConst(groups)) {
        const QString& place = places.value(group.first());
        const bool pair = isPairHalf(names.at(group.first()));
        const QString stem = pairStem(names.at(group.first()));
        QString prefix;
        for (int n = 1;; ++n) {
            // All names of a group must be free under the same prefix, so a pair stays together.
            // The stem must be free too: after L1's a.jpg, a lone a.txt from R4 becomes "R4 a.txt"
            // even if a.txt is not taken, as it would otherwise look like the results of L1's
            // picture.
            const bool free = std::none_of(group.cbegin(), group.cend(),
                                  [&](int i) { return taken.contains(prefix + names.at(i)); })
                && !(pair && stems.contains(prefix + stem));
            if (free)
                break;
            // With place R4 and a.jpg taken, the tries are "a.jpg", "R4 a.jpg", "R4 2 a.jpg", "R4
            // 3 a.jpg" and so on until one is free.
            prefix = (n == 1 ? place : QStringLiteral("%1 %2").arg(place).arg(n)) + QLatin1Char(' ');
        }
        if (pair)
            stems.insert(prefix + stem);
        for (const int i : group) {
            exported[i] = prefix + names.at(i);
            taken.insert(exported.at(i));
        }
    }
    return exported;
}

ModuleDataBase::LaidOut ModuleDataBase::notLaidOut(const QString& sentence)
{
    CV_TRACE() << "not laid out";
    forgetShownFiles();
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(tempFolder));
    return {false, tr("The module's folder \"%1\" cannot hold them.").arg(folder) + QLatin1Char(' ') + sentence};
}

ModuleDataBase::LaidOut ModuleDataBase::cleanFiles()
{
    CV_TRACE();
    // Without a folder there is nothing to empty (never the working directory).
    if (tempFolder.isEmpty())
        return {};
    const QDir dir(tempFolder);
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    QString stayed;
    int problem = 0;
    for (const QString& name : files) {
        // Successful calls need not reset errno, so it is cleared first; otherwise an older error
        // could be given as the reason this file stayed.
        errno = 0;
        if (!QFile::remove(dir.filePath(name)) && stayed.isEmpty()) {
            stayed = dir.filePath(name);
            problem = errno;
        }
    }
    CV_TRACE() << files.size();
    if (stayed.isEmpty())
        return {};
    // What stayed belongs to what was shown before: nothing may list it as this place's.
    return notLaidOut(FolderProblem::sentence(stayed, StorageProblem::ofError(problem, stayed)));
}

ModuleDataBase::LaidOut ModuleDataBase::creatFilesFromNameAndData(QStringList names, QList<QByteArray> contents)
{
    CV_TRACE() << names.size();
    if (tempFolder.isEmpty())
        return notLaidOut(FolderProblem::notOwn());
    if (contents.size() < names.size())
        CV_TRACE() << "names without content skipped" << names.size() - contents.size();
    const QDir dir(tempFolder);
    const int pairs = qMin(names.size(), contents.size());
    LaidOut laidOut;
    for (int i = 0; i < pairs; ++i) {
        const QString& name = names.at(i);
        if (name == QLatin1String("report.txt"))
            continue;
        // A stored name from another site's database must not write outside the folder.
        if (!isPlainFileName(name)) {
            CV_TRACE() << "name skipped" << i;
            continue;
        }
        const QByteArray& content = contents.at(i);
        const QString path = dir.filePath(name);
        const WholeFileWriter::Saved saved = WholeFileWriter::save(
            path, FileKinds::hasSuffix(name, "txt") ? withCrlfLineEnds(content) : content, WholeFileWriter::Access::OwnerOnly);
        // laidOut turns false at the first failure, so later ones do not overwrite its reason.
        if (!saved && laidOut) {
            CV_TRACE() << "error file open";
            laidOut = notLaidOut(FolderProblem::sentence(path, saved.problem));
        }
    }
    return laidOut;
}

void ModuleDataBase::noteLaidOut(const QStringList& names, const QString& place, LaidOut& laidOut)
{
    for (const QString& name : names) {
        if (name == QLatin1String("report.txt") || !isPlainFileName(name))
            continue;
        // A name laid out for R4 and then for L1 is relisted. The map outlives the emptying of the
        // folder, since a thumbnail can outlive its file.
        const auto before = m_placeOfName.constFind(name);
        if (before != m_placeOfName.constEnd() && *before != place)
            laidOut.relisted << name;
        m_placeOfName.insert(name, place);
    }
}

ModuleDataBase::LaidOut ModuleDataBase::layOut(
    const QStringList& names, const QList<QByteArray>& contents, const QString& place)
{
    CV_TRACE() << names.size();
    if (tempFolder.isEmpty())
        return notLaidOut(FolderProblem::notOwn());
    QString why;
    if (!PrivateFolder::ensureModuleFolder(tempFolder, &why))
        return notLaidOut(why);
    // Emptying comes before writing, and nothing is written when it fails: a leftover from another
    // place would be listed as one of this place's files.
    const LaidOut cleaned = cleanFiles();
    if (!cleaned)
        return cleaned;
    LaidOut written = creatFilesFromNameAndData(names, contents);
    // Some of the place's files alone would pass for all of them.
    if (!written) {
        if (!cleanFiles())
            CV_TRACE() << "files of a failed lay-out stay";
        return written;
    }
    noteLaidOut(names.mid(0, contents.size()), place, written);
    return written;
}

int ModuleDataBase::deleteCommitted(
    PatientDatabase* database, int result, const QString& recording, const std::function<bool()>& statements)
{
    // Removing the recording first could leave a stored row without its file. In this order a
    // failed removal leaves only a file behind, and the deletion still counts because the rows are
    // gone.
    if (!database->inTransaction(statements)) {
        CV_TRACE() << "nothing deleted";
        return 0;
    }
    if (!recording.isEmpty() && !QFile::remove(recording))
        CV_TRACE() << "recording not removed";
    return result;
}

bool ModuleDataBase::stillShown(const QString& place, const QStringList& names) const
{
    // The names shown must be an unchanged start of the new list: after [a, b], [a, b, c] passes,
    // while [b, a], [a] or [a, c] does not. An empty place never matches, which also covers a
    // cleared snapshot.
    if (place.isEmpty() || place != m_shown.place || names.size() < m_shown.names.size()
        || names.mid(0, m_shown.names.size()) != m_shown.names)
        return false;
    // A new name that is listed already, twice, or not written at all needs the full road.
    QSet<QString> seen(m_shown.names.begin(), m_shown.names.end());
    for (int i = m_shown.names.size(); i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (seen.contains(name) || name == QLatin1String("report.txt") || !isPlainFileName(name))
            return false;
        seen.insert(name);
    }
    const QDir dir(tempFolder);
    const QStringList present = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    // Equal counts, with each present file found in the snapshot below, mean that none is missing
    // and none is extra.
    if (present.size() != m_shown.files.size())
        return false;
    for (const QString& name : present) {
        const auto written = m_shown.files.constFind(name);
        if (written == m_shown.files.constEnd())
            return false;
        const QFileInfo info(dir.filePath(name));
        if (info.size() != written->first || info.lastModified() != written->second)
            return false;
    }
    return true;
}

void ModuleDataBase::recordShown(const QString& place, const QStringList& names)
{
    m_shown.place = place;
    m_shown.names = names;
    m_shown.files.clear();
    const QDir dir(tempFolder);
    // The same filter as in stillShown, so that the two listings can be compared. It is taken from
    // the disk and not from names, as skipped names such as report.txt have no file.
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QFileInfo info(dir.filePath(name));
        m_shown.files.insert(name, {info.size(), info.lastModified()});
    }
}

ModuleDataBase::LaidOut ModuleDataBase::showFiles(const QString& place, const QStringList& names,
    const std::function<QList<QByteArray>()>& readAll, const std::function<QByteArray(const QString&)>& readOne)
{
    CV_TRACE() << names.size();
    if (stillShown(place, names)) {
        // names starts with the names already shown, so the rest are the new rows; without new
        // ones nothing is read or written.
        const QStringList added = names.mid(m_shown.names.size());
        QList<QByteArray> contents;
        for (const QString& name : added)
            contents << readOne(name);
        LaidOut written = creatFilesFromNameAndData(added, contents);
        CV_TRACE() << "added" << added.size();
        // The files shown before go too, as part of a place must not pass for all of it. The
        // snapshot is already dropped here, so the next call reads every row.
        if (!written) {
            if (!cleanFiles())
                CV_TRACE() << "files of a failed lay-out stay";
            return written;
        }
        noteLaidOut(added, place, written);
        recordShown(place, names);
        return written;
    }
    const LaidOut laidOut = layOut(names, readAll(), place);
    if (laidOut)
        recordShown(place, names);
    return laidOut;
}
