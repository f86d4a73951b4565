/*
 * Serves the body-map side of the module: it lists a case's views and moles, lays out the picture
 * list, deletes files and views, and exports the whole case to a folder. Calls work on the current
 * case, examination, view slot and point that the base class holds. The listing methods end in one
 * private method that records where each shown name was stored, and deletion from the list reads
 * that record to hit the right row. Deleting a mole's last file also adjusts its flag here and in
 * the next newer examination. Export walks examinations, then views, then files, gathering
 * problems in one failure list instead of stopping at the first.
 */
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"

#include "framework/files/CopyHelper.h"
#include "framework/files/FileKinds.h"
#include "framework/files/PictureReader.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/resources/DermoResources.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>

#include <utility>

namespace {
const int HandMap = 1000;
// The order matters: getBodyMapPictures returns indexes into this table, always as a front and
// back pair (0 and 1, 2 and 3, 4 and 5). Inserting a picture in the middle would shift the pairs
// after it.
const char* const BodyPictures[] = {":/Corvane/images/dermatoscopy/man front 2.png",
    ":/Corvane/images/dermatoscopy/man back 2.png", ":/Corvane/images/dermatoscopy/man front_without.png",
    ":/Corvane/images/dermatoscopy/man back_without.png", ":/Corvane/images/dermatoscopy/woman front 3.png",
    ":/Corvane/images/dermatoscopy/woman back 3.png"};
// Qt's PNG writer turns quality 80 into zlib's fastest level.
const int FastPngQuality = 80;
const char* const HandPicture = ":/Corvane/images/capillaroscopy/Hand_320x230 pixles_1.jpg";
// One label for each of the eight note texts, in the order getNotes delivers them, since the
// export pairs label and text by index. The macro only marks the strings for translation; tr()
// looks them up when notes.txt is written.
const char* const NoteLabels[] = {QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Notes:"),
    QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Anamnesis:"), QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Hereditary:"),
    QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Skin type:"),
    QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Previous skin diseases:"),
    QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Status:"), QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Actions:"),
    QT_TRANSLATE_NOOP("DermoModuleDataDermo", "Printed name:")};

// Encodes in memory, so the body pictures can travel in the same byte lists as the stored view
// pictures during export. If encoding fails the array stays empty, which exportView later reports
// as a view without a picture.
QByteArray jpegOf(const QPixmap& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return data;
}
}

DermoModuleDataDermo::DermoModuleDataDermo(PatientDatabase* database, QString tempFolder)
    : DermoModuleData(database, tempFolder)
{
    CV_TRACE();
    initDermatoscopyResources();
    // Loaded once and kept in table order, so an index into BodyPictures is also an index into
    // bodyPictures.
    for (const char* path : BodyPictures)
        bodyPictures << QPixmap(QString::fromLatin1(path));
}

DermoModuleDataDermo::~DermoModuleDataDermo()
{
    CV_TRACE();
}

// ---- body pictures and views

QPixmap DermoModuleDataDermo::getBodyMap(int index) const
{
    CV_TRACE() << index;
    // value() gives a null pixmap for an index outside the table instead of asserting.
    return bodyPictures.value(index);
}

// Returns the front picture's index first and the back's second; getViews and the export rely on
// that order for slots 0 and 1. Gender 1 gets pair 0, 1 or 2, 3 depending on the setting; every
// other gender value gets 4, 5, and the setting has no effect there.
QList<int> DermoModuleDataDermo::getBodyMapPictures() const
{
    bool genitals = false;
    {
        AppSettings s;
        genitals = s.value(QStringLiteral("Capillaroscopy Perlan/genitals"), false).toBool();
    }
    if (gender == 1)
        return genitals ? QList<int>{0, 1} : QList<int>{2, 3};
    return {4, 5};
}

QList<ViewRecord> DermoModuleDataDermo::getViews()
{
    return getViews({});
}

// The two body maps always come first, even without a database, when their counts are 0. A caller
// that already holds pictures passes them keyed by slot, and those slots are not read from the
// database again.
QList<ViewRecord> DermoModuleDataDermo::getViews(const QMap<int, QPixmap>& known)
{
    QList<ViewRecord> views;
    const QList<int> bodies = getBodyMapPictures();
    for (int position = 0; position < 2; ++position) {
        ViewRecord record;
        record.imageId = position;
        record.count = getMoleCount(position);
        record.picture = getBodyMap(bodies.at(position));
        CV_TRACE() << position << record.count;
        views << record;
    }
    if (!hasDatabase("getViews"))
        return views;
    // One stored picture in memory at a time rather than all of them at once.
    const QList<int> stored = getViewSlots().mid(2);
    for (const int slot : stored) {
        ViewRecord record;
        record.imageId = slot;
        const auto kept = known.constFind(slot);
        record.picture = kept != known.cend() ? *kept : viewPicture(slot);
        record.count = getMoleCount(slot);
        views << record;
    }
    return views;
}

// The two body slots lead the result and the stored ones follow. getViews drops exactly the first
// two entries to get the stored slots, so nothing may be put in front of them. The null picture
// list asks for the slot numbers alone.
QList<int> DermoModuleDataDermo::getViewSlots()
{
    QList<int> ids{0, 1};
    if (!hasDatabase("getViewSlots"))
        return ids;
    dermoDatabase->getViews(caseId, currentExamination, &ids, nullptr);
    return ids;
}

int DermoModuleDataDermo::getMoleCount(int view)
{
    if (!hasDatabase("getMoleCount"))
        return 0;
    return dermoDatabase->getFileNumbers(caseId, currentExamination, view);
}

int DermoModuleDataDermo::getMoleCount()
{
    return getMoleCount(currentViewId);
}

// Combines two separate queries: the flag rows give one marker each, and the file rows, one point
// per file, give the label positions and numbers. Label group i goes to marker i by index, not by
// comparing points.
QList<MoleMarker> DermoModuleDataDermo::getMoles()
{
    QList<MoleMarker> marks;
    if (!hasDatabase("getMoles"))
        return marks;
    const QList<QPoint> filePoints = dermoDatabase->amountOfMoles(caseId, currentExamination, currentViewId);
    QList<int> flags;
    const QList<QPoint> flagPoints = dermoDatabase->getFlags(caseId, currentExamination, currentViewId, &flags);
    for (int i = 0; i < flagPoints.size(); ++i) {
        MoleMarker mark;
        mark.flagPoint = flagPoints.at(i);
        mark.flag = flags.value(i);
        marks << mark;
    }
    QList<QPoint> groups;
    QList<int> counts;
    // Files are grouped by exactly equal points, in order of first appearance. For points A, A, B,
    // A the groups are A, B and the counts 3, 1.
    for (const QPoint& point : filePoints) {
        const int group = groups.indexOf(point);
        if (group < 0) {
            groups << point;
            counts << 1;
        } else {
            ++counts[group];
        }
    }
    // Groups beyond the flag rows get no label.
    for (int i = 0; i < marks.size() && i < groups.size(); ++i) {
        marks[i].labelPoint = groups.at(i);
        // A picture and its results text are two rows, so half the rows is the number of pictures.
        // Six rows give 3, five give 2 by integer division, and anything below four gives 1.
        marks[i].number = counts.at(i) >= 4 ? counts.at(i) / 2 : 1;
    }
    return marks;
}

// ---- lookups

QByteArray DermoModuleDataDermo::getFile(QString fileName)
{
    if (!hasDatabase("getFile"))
        return QByteArray();
    return dermoDatabase->getFile(caseId, currentExamination, currentViewId, fileName, currentX, currentY);
}

QList<int> DermoModuleDataDermo::getFlagsAt(QString examination, int x, int y)
{
    if (!hasDatabase("getFlagsAt"))
        return QList<int>();
    if (currentViewId == HandMap)
        useFingerTolerance();
    return dermoDatabase->getFlag(caseId, examination, currentViewId, x, y);
}

QList<int> DermoModuleDataDermo::getFlagsAt(int x, int y)
{
    return getFlagsAt(currentExamination, x, y);
}

// Each output pointer may be null, and then its lookup is skipped. As a side effect the hover
// point becomes the current point, whether or not a file was found there; without a database the
// current point stays.
void DermoModuleDataDermo::getHoverFile(
    QString examination, QString fileName, QByteArray* picture, QByteArray* text, QList<int>* flags)
{
    CV_TRACE() << hoverPoint;
    if (!hasDatabase("getHoverFile"))
        return;
    // Only the last suffix is replaced: "a.b.jpg" looks for "a.b.txt", and a name without a dot
    // simply gets ".txt" added.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString results = (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral(".txt");
    if (picture)
        *picture = dermoDatabase->getFile(caseId, examination, currentViewId, fileName, hoverPoint.x(), hoverPoint.y());
    if (text)
        *text = dermoDatabase->getFile(caseId, examination, currentViewId, results, hoverPoint.x(), hoverPoint.y());
    if (flags)
        *flags = getFlagsAt(examination, hoverPoint.x(), hoverPoint.y());
    currentX = hoverPoint.x();
    currentY = hoverPoint.y();
}

// Unlike getHoverFile, this leaves the current point where it was.
QList<int> DermoModuleDataDermo::getHoverFlags(QString examination)
{
    return getFlagsAt(examination, hoverPoint.x(), hoverPoint.y());
}

void DermoModuleDataDermo::getHoverThumbnails(QString examination, QStringList* names, QList<QByteArray>* thumbnails)
{
    if (hasDatabase("getHoverThumbnails"))
        dermoDatabase->getThumbnailsForXY(
            caseId, examination, currentViewId, hoverPoint.x(), hoverPoint.y(), names, thumbnails);
}

// Looks the file up by name alone within the current view, then rounds the stored position to
// whole pixels. Without a database the answer is 0, 0, which cannot be told from a real position
// there.
QPoint DermoModuleDataDermo::getFileXY(QString fileName)
{
    if (!hasDatabase("getFileXY"))
        return QPoint(0, 0);
    return dermoDatabase->getFileXY(caseId, currentExamination, currentViewId, fileName).toPoint();
}

// ---- deleting

bool DermoModuleDataDermo::deleteView(int view)
{
    CV_TRACE() << view;
    if (!mayStore("deleteView"))
        return false;
    // A view row gone with its moles left would hand those moles to the next picture that
    // fills the slot.
    const bool deleted = dermoDatabase->inTransaction([&] {
        // The steps are chained, so the first one that fails skips the rest and hands its false to
        // the transaction.
        return dermoDatabase->deleteView(caseId, currentExamination, view)
            && dermoDatabase->deleteImage(caseId, currentExamination, view, QStringLiteral("*"))
            && dermoDatabase->deleteFiles(caseId, currentExamination, view)
            && dermoDatabase->deleteFlags(caseId, currentExamination, view);
    });
    if (!deleted)
        CV_TRACE() << view << "view kept";
    return deleted;
}

int DermoModuleDataDermo::deleteFile(QString fileName)
{
    CV_TRACE() << currentViewId;
    if (!hasDatabase("deleteFile"))
        return 0;
    // A file is chosen by its position as well as its name: another mole's or finger's file
    // of the same name stays.
    return deleteFileAt(fileName, positionOf(fileName));
}

// In a whole-view list a name can exist at several moles but is shown once. The position noted
// while listing picks the row the user actually sees; positionOf is the fallback for names without
// one, such as the slot's own pictures.
int DermoModuleDataDermo::deleteListedFile(const QString& fileName)
{
    CV_TRACE() << currentViewId;
    if (!hasDatabase("deleteListedFile"))
        return 0;
    const std::optional<QPoint> listed = listedAt(fileName);
    return deleteFileAt(fileName, listed ? listed : positionOf(fileName));
}

// Shared end of both delete calls. A recording, sound or results text goes alone; any other name
// is treated as a picture and goes together with its results text through removePairAt. On a body
// view a missing position is allowed, because the name may belong to one of the slot's own
// pictures.
int DermoModuleDataDermo::deleteFileAt(const QString& fileName, std::optional<QPoint> at)
{
    if (!mayStore("deleteFile"))
        return 0;
    // On the hand map only a file the current finger holds goes.
    const bool handMap = currentViewId == HandMap;
    if (handMap && !at) {
        CV_TRACE() << "not a file of the current finger";
        return 0;
    }
    const bool recordingRow = FileKinds::hasSuffix(fileName, "avi");
    // A results text alone leaves its picture.
    const bool alone = recordingRow || FileKinds::hasSuffix(fileName, "wav") || FileKinds::hasSuffix(fileName, "txt");
    // The row holds the recording's location; only one inside "Videos" is removed.
    const QString recording = recordingRow && at
        ? recordingPath(dermoDatabase->getFile(caseId, currentExamination, currentViewId, fileName, at->x(), at->y()))
        : QString();
    // The recording's path was read from its row beforehand, because the row is already gone when
    // the work below has run.
    return deleteCommitted(dermoDatabase, alone ? (recordingRow ? 3 : 4) : 5, recording, [&] {
        if (alone) {
            if (at && !dermoDatabase->deleteFile(caseId, currentExamination, currentViewId, at->x(), at->y(), fileName))
                return false;
            // When the last file of the finger was a recording, its flag goes too, unless the flag
            // is a carried one. The check must follow the delete above, as it asks whether the
            // finger has any file left.
            if (recordingRow && handMap && getFingerFiles(currentExamination, currentFinger).isEmpty()
                && getCurrentFingerFlag() != FingerFlag::Carried
                && !deleteFingerFlag(currentExamination, currentFinger))
                return false;
        } else if (!removePairAt(fileName, at)) {
            return false;
        }
        // Runs after the rows are gone but still as part of the same work, so a flag that cannot
        // be updated makes the whole deletion fail.
        return !at || keepMoleFlag(*at);
    });
}

// Does not check for a database itself; keepMoleFlag, which uses it, is reached from deleteFileAt
// only after mayStore has agreed.
int DermoModuleDataDermo::firstFlagAt(const QString& examination, QPoint point)
{
    if (currentViewId == HandMap)
        useFingerTolerance();
    const QList<int> flags = dermoDatabase->getFlag(caseId, examination, currentViewId, point.x(), point.y());
    return flags.isEmpty() ? FingerFlag::None : flags.first();
}

// The last file of a mole is gone: its flag follows the mole's history. A mole followed up
// in the examination before stays carried here; a carry into the next one goes with it.
bool DermoModuleDataDermo::keepMoleFlag(QPoint point)
{
    CV_TRACE() << currentViewId << point;
    QStringList left;
    dermoDatabase->getFilesForXY(caseId, currentExamination, currentViewId, point.x(), point.y(), &left, nullptr);
    if (!left.isEmpty())
        return true;
    // The examinations are ordered newest first: i - 1 is the next newer one, i + 1 the next
    // older, n - 1 the oldest.
    const int i = examinations.indexOf(currentExamination);
    const int n = examinations.size();
    // Returns true when there is nothing to remove, either because this is the newest examination
    // or because the newer flag is not a carried one, so the chains below count that as success.
    auto deleteNewerCarry = [&] {
        if (i <= 0)
            return true;
        const QString newer = examinations.at(i - 1);
        if (firstFlagAt(newer, point) != FingerFlag::Carried)
            return true;
        // The flag was found within a snap window, so it may sit slightly off this point; its own
        // stored position is fetched and used for the delete.
        const QPoint row = dermoDatabase->getFlagXY(caseId, newer, currentViewId, point.x(), point.y());
        return dermoDatabase->deleteFlag(caseId, newer, currentViewId, row.x(), row.y());
    };
    auto deleteHere = [&] {
        return dermoDatabase->deleteFlag(caseId, currentExamination, currentViewId, point.x(), point.y());
    };
    // With a single examination, or a current one missing from the list, there are no neighbours
    // to consider.
    if (n < 2 || i < 0)
        return deleteHere();
    if (i == n - 1)
        return deleteHere() && deleteNewerCarry();
    // The oldest examination has returned above, so i + 1 is a valid index. Take three
    // examinations with the middle one current: if the oldest has FollowUp here, the middle flag
    // becomes Carried and a carried flag in the newest is deleted; otherwise only the middle flag
    // is deleted.
    if (firstFlagAt(examinations.at(i + 1), point) == FingerFlag::FollowUp)
        return dermoDatabase->writeFlags(
                   caseId, currentExamination, currentViewId, point.x(), point.y(), FingerFlag::Carried)
            && deleteNewerCarry();
    return deleteHere();
}

// ---- the picture list

ModuleDataBase::LaidOut DermoModuleDataDermo::listView()
{
    return list(std::nullopt);
}

// A point near a flag selects that mole, any other point the whole view. No value means the wanted
// list is already showing and nothing was laid out, which differs from a layout that failed. The
// point is first replaced by the flag's stored position, so two clicks near the same mole compare
// equal.
std::optional<ModuleDataBase::LaidOut> DermoModuleDataDermo::listAt(QPoint point)
{
    std::optional<QPoint> mole;
    if (!getFlagsAt(point.x(), point.y()).isEmpty())
        mole = getFlagXY(point.x(), point.y());
    if (m_listed == Listed{caseId, currentExamination, currentViewId, mole})
        return std::nullopt;
    return list(mole);
}

// Always lists again, even if the place is unchanged. The mole is kept only while a flag still
// sits at exactly its position; after its flag is deleted the list falls back to the whole view.
ModuleDataBase::LaidOut DermoModuleDataDermo::relist()
{
    std::optional<QPoint> mole = m_listed.mole;
    if (mole && hasDatabase("relist")
        && dermoDatabase->getFlagXY(caseId, currentExamination, currentViewId, mole->x(), mole->y()) != *mole)
        mole.reset();
    return list(mole);
}

// The slot's own pictures are never entered here, so they give no value just as unknown names do.
std::optional<QPoint> DermoModuleDataDermo::listedAt(const QString& name) const
{
    const auto listed = m_listedAt.constFind(name);
    if (listed == m_listedAt.cend())
        return std::nullopt;
    return *listed;
}

// Hands over the names whose content now comes from a different row than when last shown, and
// empties the list. The names pile up over several listings until this is called.
QStringList DermoModuleDataDermo::takeRelisted()
{
    return std::exchange(m_relisted, QStringList());
}

// Lists one mole's files, or the whole view when no mole is given. The place and positions are
// recorded anew before anything is read, so no position from the previous list survives.
ModuleDataBase::LaidOut DermoModuleDataDermo::list(std::optional<QPoint> mole)
{
    CV_TRACE() << currentViewId << mole.has_value();
    m_listed = {caseId, currentExamination, currentViewId, mole};
    m_listedAt.clear();
    if (!hasDatabase("list"))
        return layOut(QStringList(), QList<QByteArray>(), QString());
    QStringList names;
    QList<QPointF> positions;
    QList<QByteArray> data;
    if (mole) {
        dermoDatabase->getFilesForXY(caseId, currentExamination, currentViewId, mole->x(), mole->y(), &names, &data);
        for (int i = 0; i < names.size(); ++i)
            positions << *mole;
    } else {
        dermoDatabase->getFilesXY(caseId, currentExamination, currentViewId, &names, &positions, &data);
    }
    QStringList shown;
    QList<QByteArray> contents;
    QSet<QString> taken;
    const QString view = QStringLiteral("%1/%2/%3 ").arg(caseId).arg(currentExamination).arg(currentViewId);
    // The first row with a name wins and later ones are left out, since the temporary folder can
    // hold a name once. The row key is kept across listings: if "1.jpg" was last shown from 40,55
    // and now comes from 90,20, its key differs and the name is noted for takeRelisted.
    auto show = [&](const QString& name, const QByteArray& content, const QString& row) {
        if (taken.contains(name))
            return false;
        taken.insert(name);
        shown << name;
        contents << content;
        const auto before = m_rowOfName.constFind(name);
        if (before != m_rowOfName.cend() && *before != row)
            m_relisted << name;
        m_rowOfName.insert(name, row);
        return true;
    };
    for (int i = 0; i < names.size(); ++i) {
        const QPoint at = positions.value(i).toPoint();
        if (show(names.at(i), data.value(i), view + QStringLiteral("%1,%2").arg(at.x()).arg(at.y())))
            m_listedAt.insert(names.at(i), at);
    }
    if (!mole) {
        // The slot's own pictures, where no file has their name.
        names.clear();
        data.clear();
        dermoDatabase->getImages(caseId, currentExamination, currentViewId, &names, &data);
        // The word "image" stands where a file's key has its coordinates, so a slot picture and a
        // file of the same name count as different rows.
        for (int i = 0; i < names.size(); ++i)
            show(names.at(i), data.value(i), view + QStringLiteral("image"));
    }
    // The rows of the names are told apart by m_rowOfName (takeRelisted) already.
    const LaidOut laidOut = layOut(shown, contents, view);
    // Listed as nothing: the next choice of any place lists it afresh.
    if (!laidOut)
        m_listed = Listed();
    return laidOut;
}

// ---- export

void DermoModuleDataDermo::progressed()
{
    ++m_exportDone;
    // Integer percent: 7 of 9 steps give 77. The total is at least 1, set before the first step,
    // and the cap holds the value at 100 should the steps outnumber it.
    emit setLoading(qMin(100, m_exportDone * 100 / m_exportTotal));
}

// The last argument says whether the data is one of the case's stored files: a failed write then
// counts as one lost file, while the generated notes.txt counts as none. Results texts get CRLF
// line ends; all other data is written byte for byte.
bool DermoModuleDataDermo::writeExportFile(const QDir& folder, const QString& name, const QByteArray& data, bool stored)
{
    // Stored names become file names only when they name no folder.
    if (!isPlainFileName(name)) {
        CV_TRACE() << "file name skipped";
        m_exportFailures.skip();
        return false;
    }
    const QByteArray bytes = FileKinds::hasSuffix(name, "txt") ? withCrlfLineEnds(data) : data;
    const WholeFileWriter::Saved saved = WholeFileWriter::save(folder.filePath(name), bytes);
    if (!saved) {
        CV_TRACE() << "error file write";
        m_exportFailures.add(folder.filePath(name), saved.problem, stored ? 1 : 0);
        return false;
    }
    m_exportFailures.written();
    return true;
}

// An empty result means there was no database or the case folder could not be made. Otherwise the
// folder's path is returned even if some files failed; those are in m_exportFailures.
QString DermoModuleDataDermo::exportCaseToDir(QString directory)
{
    CV_TRACE() << caseId;
    m_exportFailures.clear();
    m_exportDone = 0;
    if (!hasDatabase("exportCaseToDir"))
        return QString();
    const QString caseFolder = makeExportFolder(directory, m_exportFailures);
    if (caseFolder.isEmpty())
        return QString();
    // The body pictures and the hand map are counted too, so the progress ends at 100.
    m_exportTotal = qMax(1, amountOfFilesToExport() + 3 * examinations.size());
    for (const QString& examination : qAsConst(examinations))
        exportExamination(QDir(caseFolder), examination);
    // Skipped names and recorded files do not advance the count, so the last step alone may not
    // reach 100.
    emit setLoading(100);
    CV_TRACE() << "failures" << m_exportFailures.count();
    m_exportFailures.dropIfUnused(caseFolder, 0);
    return caseFolder;
}

void DermoModuleDataDermo::exportExamination(QDir caseFolder, const QString& examination)
{
    // A stored date becomes a folder name: never a path.
    // Its files as the export counts them.
    const int files = dermoDatabase->getAmountOfFiles(caseId, examination)
        + dermoDatabase->getAmountOfImages(caseId, examination) + dermoDatabase->getViewIds(caseId, examination).size();
    if (!isPlainFileName(examination)) {
        CV_TRACE() << "examination folder skipped";
        m_exportFailures.skip(files);
        return;
    }
    // The folder object is this method's own copy, so moving it does not affect the next
    // examination. A failed cd leaves it unchanged, and the path built below still names the
    // examination's folder.
    if (!caseFolder.mkpath(examination) || !caseFolder.cd(examination)) {
        CV_TRACE() << "examination folder not made";
        const QString path = caseFolder.filePath(examination);
        m_exportFailures.add(path, StorageProblem::ofDisk(path), files);
        return;
    }
    const int writtenBefore = m_exportFailures.writtenCount();

    QStringList notes;
    QList<bool> states;
    dermoDatabase->getNotes(caseId, examination, &notes, &states);
    QByteArray text = "Current document includes the notes\n\n";
    for (int i = 0; i < 8; ++i)
        text += tr(NoteLabels[i]).toUtf8() + '\n' + notes.value(i).toUtf8() + "\n\n";
    writeExportFile(caseFolder, QStringLiteral("notes.txt"), text, false);

    QList<int> ids;
    QList<QByteArray> pictures;
    dermoDatabase->getViews(caseId, examination, &ids, &pictures);
    const QList<int> bodies = getBodyMapPictures();
    // Both lists must get the same insertions. Slot 1 goes in first and slot 0 before it, then the
    // hand map at index 3 at most: stored slots 2, 3, 4 are exported as 0, 1, 2, 1000, 3, 4, and
    // with no stored slots the hand map comes last.
    ids.insert(0, 1);
    pictures.insert(0, jpegOf(getBodyMap(bodies.at(1))));
    ids.insert(0, 0);
    pictures.insert(0, jpegOf(getBodyMap(bodies.at(0))));
    QFile hand(QString::fromLatin1(HandPicture));
    const QByteArray handPicture = hand.open(QIODevice::ReadOnly) ? hand.readAll() : QByteArray();
    const int at = qMin(3, ids.size());
    ids.insert(at, HandMap);
    pictures.insert(at, handPicture);
    for (int i = 0; i < ids.size(); ++i) {
        CV_TRACE() << i << " imageViewIds:" << ids.at(i);
        exportView(caseFolder, examination, ids.at(i), pictures.at(i));
    }
    m_exportFailures.dropIfUnused(caseFolder.path(), writtenBefore);
}

void DermoModuleDataDermo::exportView(QDir folder, const QString& examination, int view, const QByteArray& picture)
{
    const QString viewWord = tr("Image view nr.");
    QString name = viewWord + QString::number(view);
    if (view == 0)
        name = tr("Front Body Map");
    else if (view == 1)
        name = tr("Back Body Map");
    else if (view == HandMap)
        name = tr("Hand Map");
    // The body maps and the hand map are the export's own pictures; a stored view's is counted.
    const bool storedView = view != 0 && view != 1 && view != HandMap;
    if (!folder.mkpath(name) || !folder.cd(name)) {
        CV_TRACE() << "view folder skipped" << view;
        const QString path = folder.filePath(name);
        // These lists are filled only to count what the missing folder costs; the view's own
        // picture adds one if it is a stored view.
        QStringList held;
        QList<QByteArray> unused;
        dermoDatabase->getImages(caseId, examination, view, &held, &unused);
        dermoDatabase->getRecordedFiles(caseId, examination, view, &held, &unused);
        dermoDatabase->getFilesSortedByY(caseId, examination, view, &held, &unused);
        m_exportFailures.add(path, StorageProblem::ofDisk(path), held.size() + (storedView ? 1 : 0));
        return;
    }
    const int writtenBefore = m_exportFailures.writtenCount();
    progressed();

    QStringList names;
    QList<QByteArray> data;
    dermoDatabase->getImages(caseId, examination, view, &names, &data);
    for (int i = 0; i < names.size(); ++i) {
        writeExportFile(folder, names.at(i), data.value(i));
        progressed();
    }

    names.clear();
    data.clear();
    dermoDatabase->getRecordedFiles(caseId, examination, view, &names, &data);
    for (int i = 0; i < names.size(); ++i) {
        if (!FileKinds::hasSuffix(names.at(i), "avi")) {
            writeExportFile(folder, names.at(i), data.value(i));
            continue;
        }
        // The copy does not pass through writeExportFile, so the name has to be checked here.
        if (!isPlainFileName(names.at(i))) {
            m_exportFailures.skip();
            continue;
        }
        const QString recording = recordingPath(data.value(i));
        if (recording.isEmpty()) {
            m_exportFailures.add(folder.filePath(names.at(i)),
                recordingElsewhere());
            continue;
        }
        // Runs on in the background; a started copy finishes even when the helper goes.
        auto* copy = new CopyHelper(recording, folder.filePath(names.at(i)));
        copy->setParent(this);
        copy->start();
        // Counted when the copy starts, so the written count has already grown when dropIfUnused
        // looks at this folder below.
        m_exportFailures.written();
    }

    names.clear();
    data.clear();
    dermoDatabase->getFilesSortedByY(caseId, examination, view, &names, &data);
    const QList<QPoint> points = dermoDatabase->amountOfMoles(caseId, examination, view);
    QStringList exported = names;
    QImage marked;
    if (view == HandMap) {
        // Older versions stored one name at several fingers: a repeated one takes its finger.
        QStringList fingers;
        for (int i = 0; i < names.size(); ++i)
            fingers << MapScene::pointToFinger(points.value(i).x(), points.value(i).y());
        QSet<QString> taken;
        exported = exportNames(names, fingers, taken);
        marked = PictureReader::fromData(picture);
    } else {
        // Each picture takes its mole's next label (a, a2, ...; moles lettered in order of
        // first appearance), its results text the same one; the view picture shows them.
        QList<QPoint> moles;
        QStringList prefixes;
        // A results text takes the label of its picture: the same base name at the same mole,
        // the first text the first picture's where older versions repeated the name there.
        QHash<QString, QStringList> labelsOfBase;
        // Joins position and base name, as in "40,55 scan", so equal names at different moles keep
        // separate labels.
        auto key = [](const QString& base, QPoint point) {
            return QStringLiteral("%1,%2 ").arg(point.x()).arg(point.y()) + base;
        };
        // Pictures are labelled in a first pass and texts in a second, because a text may come
        // before its picture in the list.
        for (int i = 0; i < names.size(); ++i) {
            if (FileKinds::hasSuffix(names.at(i), "txt"))
                continue;
            const QPoint point = points.value(i);
            int mole = moles.indexOf(point);
            if (mole < 0) {
                mole = moles.size();
                moles << point;
                prefixes << QString();
            }
            // The next number comes from the commas in the mole's prefix: an empty prefix gives 1
            // and label "a", "a" gives 0 + 2 and "a2", "a, a2" gives 1 + 2 and "a3".
            const int number = prefixes.at(mole).isEmpty() ? 1 : prefixes.at(mole).count(QLatin1Char(',')) + 2;
            const QString label = moleLetter(mole) + (number > 1 ? QString::number(number) : QString());
            prefixes[mole] += (prefixes.at(mole).isEmpty() ? QString() : QStringLiteral(", ")) + label;
            exported[i] = label + QLatin1Char('-') + names.at(i);
            labelsOfBase[key(QFileInfo(names.at(i)).completeBaseName(), point)].append(label);
        }
        for (int i = 0; i < names.size(); ++i) {
            if (!FileKinds::hasSuffix(names.at(i), "txt"))
                continue;
            QString pictureName;
            QString textName;
            Common::getFileNames(names.at(i), pictureName, textName);
            QStringList& labels = labelsOfBase[key(QFileInfo(pictureName).completeBaseName(), points.value(i))];
            // Each label is used up by one text, so a second text of the same name takes the
            // second picture's label. A text without a picture at its mole keeps its plain stored
            // name.
            if (!labels.isEmpty())
                exported[i] = labels.takeFirst() + QLatin1Char('-') + names.at(i);
        }
        marked = createImage(moles, prefixes, picture);
    }
    const QString picturePath = folder.filePath(viewWord + QString::number(view) + QStringLiteral(".png"));
    if (marked.isNull()) {
        // Nothing the disk could be blamed for.
        CV_TRACE() << "stored view is no picture" << view;
        m_exportFailures.add(picturePath, tr("The stored view is not a picture."), storedView ? 1 : 0);
    } else {
        // Lossless all the same; an opaque picture without an alpha channel and the fastest
        // compression keep a large case's export short.
        const WholeFileWriter::Saved saved = WholeFileWriter::saveImage(
            picturePath, marked.convertToFormat(QImage::Format_RGB32), "png", FastPngQuality);
        if (saved) {
            m_exportFailures.written();
        } else {
            CV_TRACE() << "view picture not written" << view;
            m_exportFailures.add(picturePath, saved.problem, storedView ? 1 : 0);
        }
    }
    for (int i = 0; i < names.size(); ++i) {
        // The stored name must be plain; the label only adds to it.
        if (!isPlainFileName(names.at(i))) {
            CV_TRACE() << "file name skipped";
            m_exportFailures.skip();
            continue;
        }
        writeExportFile(folder, exported.at(i), data.value(i));
        progressed();
    }
    m_exportFailures.dropIfUnused(folder.path(), writtenBefore);
}
