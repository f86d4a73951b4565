/*
 * Connects the open case and examination with the database's files, flags, notes and pictures. A
 * place is a view id with a point: body pictures are views 0 and 1, photo views have their own
 * ids, and fingers are points of the hand view. Most calls work on the shared state caseId,
 * currentExamination, currentViewId, currentX and currentY, so the case, examination and finger or
 * mole must be set first. Reads give empty results without a database, while writes from outside
 * pass mayStore(). The last part labels moles and draws them into a picture.
 */
#include "modules/dermatoscopy/data/DermoModuleData.h"

#include "framework/files/PictureReader.h"
#include "framework/settings/Common.h"
#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace {
// The view id under which finger files and flags are stored; it keeps them apart from body
// pictures and photo views in the same database calls.
const int HandMap = 1000;
const char* const FirstFinger = "R5";
// Qt 5's font weights end at 99.
const int HeaviestWeight = 99;

// "L1", "R1", "L2", ..., "R5": the order of the examination's finger flags.
QStringList fingerCodes()
{
    QStringList codes;
    for (int i = 1; i <= 5; ++i)
        codes << QStringLiteral("L%1").arg(i) << QStringLiteral("R%1").arg(i);
    return codes;
}
}

DermoModuleData::DermoModuleData(PatientDatabase* database, QString tempFolder)
    : CapillaryModuleDataBase(database, tempFolder)
    , dermoDatabase(ownDatabase<DermoDatabase>(database))
    , moleLetters(QStringLiteral("abcdefghijklmnopqrstuvwxyz"))
{
    CV_TRACE();
}

DermoModuleData::~DermoModuleData()
{
    CV_TRACE();
}

void DermoModuleData::useFingerTolerance()
{
    // The tolerance is a state of the database object and not an argument of one call, so it stays
    // in force for later lookups through that object.
    if (dermoDatabase)
        dermoDatabase->moleTolerance = 1;
}

QString DermoModuleData::getName()
{
    return QStringLiteral("Capillaroscopy Perlan");
}

// ---- case and examinations

void DermoModuleData::reloadCaseRecord()
{
    CV_TRACE() << caseId;
    if (!hasDatabase("reloadCaseRecord"))
        return;
    const QStringList info = dermoDatabase->getPatientInfo(caseId);
    firstName = info.value(0);
    lastName = info.value(1);
    // Entry 2 is passed over here; the gender comes as a number from getGender().
    currentIdNumber = info.value(3);
    birthDate = info.value(4);
    gender = dermoDatabase->getGender(caseId);
}

void DermoModuleData::openExamination(QString date)
{
    CV_TRACE();
    currentExamination = date;
    // This also sets the view and the point, so a mole selected in the examination before does not
    // stay the current place.
    setCurrentFinger(QString::fromLatin1(FirstFinger));
    signedExamination = dermoDatabase ? dermoDatabase->getSigned(caseId, date) : false;
}

void DermoModuleData::readSignedState()
{
    signedExamination = dermoDatabase ? dermoDatabase->getSigned(caseId, currentExamination) : false;
    CV_TRACE() << signedExamination;
}

bool DermoModuleData::newExamination()
{
    CV_TRACE() << caseId;
    if (!mayStore("newExamination", true))
        return false;
    // Needed twice: as the source of the carried marks and as the value to go back to when the
    // transaction fails.
    const QString previous = currentExamination;
    QString added;
    // The examination and everything carried into it are one commit: hundreds of
    // followed-up moles would otherwise wait on a disk sync each, and a carry cut short
    // would leave half the marks behind, or an examination that lost them.
    const bool stored = dermoDatabase->inTransaction([&] {
        added = dermoDatabase->addExamination(caseId);
        if (added.isEmpty())
            return false;
        // Must be set before the carry, because carryFingers() and carryMoles() write into
        // currentExamination.
        currentExamination = added;
        // The first examination of a case has nothing to carry and succeeds at once.
        return previous.isEmpty() || (carryFingers(previous) && carryMoles(previous));
    });
    if (!stored) {
        CV_TRACE() << "no examination added";
        // The transaction covers the database only, so the member is put back by hand; otherwise
        // it would name an examination that was not stored.
        currentExamination = previous;
        return false;
    }
    examinations = dermoDatabase->getPatientCases(caseId);
    return true;
}

// Gives the new examination a Carried flag for each finger that was FollowUp or Carried before;
// other flags stay behind. A finger that was only Carried is also settled in the previous
// examination: with files there it becomes FollowUp, without files its flag is deleted. For
// example, L1 FollowUp, R1 Carried with a picture and L2 Taken give L1 and R1 Carried in the new
// examination, and R1 becomes FollowUp in the previous one.
bool DermoModuleData::carryFingers(const QString& previous)
{
    for (const QString& finger : fingerCodes()) {
        const int flag = getFlagForExamAndFinger(previous, finger);
        if (flag == FingerFlag::FollowUp) {
            if (!writeFingerFlag(currentExamination, finger, FingerFlag::Carried))
                return false;
        } else if (flag == FingerFlag::Carried) {
            bool kept = false;
            if (!getFingerFiles(previous, finger).isEmpty()) {
                CV_TRACE() << (finger.startsWith(QLatin1Char('L')) ? "Left Has Image and followed Up"
                                                                   : "Right Has Image and followed Up");
                kept = writeFingerFlag(previous, finger, FingerFlag::FollowUp);
            } else {
                CV_TRACE() << "Has no image delete flag at temp";
                kept = deleteFingerFlag(previous, finger);
            }
            // The first failure ends the carry, and the false result makes newExamination() give
            // up the whole examination.
            if (!kept || !writeFingerFlag(currentExamination, finger, FingerFlag::Carried))
                return false;
        }
    }
    return true;
}

bool DermoModuleData::carryMoles(const QString& previous)
{
    // Followed-up moles of the body pictures and of the photo views, each photo view's
    // picture copied once.
    QList<int> views{0, 1};
    views += dermoDatabase->getViewIds(caseId, previous);
    for (int k = 0; k < views.size(); ++k) {
        const int slot = views.at(k);
        QList<int> flags;
        // points and flags run in parallel: flags.value(i) belongs to points.at(i).
        const QList<QPoint> points = dermoDatabase->getFlags(caseId, previous, slot, &flags);
        bool copied = false;
        for (int i = 0; i < points.size(); ++i) {
            if (flags.value(i) != FingerFlag::FollowUp)
                continue;
            // k is the position in the list, not a view id: 0 and 1 are the two body pictures,
            // which need no copy. A photo view without a followed-up mole is not copied at all.
            if (k >= 2 && !copied) {
                if (!dermoDatabase->writeViewsToDatabase(
                        caseId, currentExamination, slot, dermoDatabase->getView(caseId, previous, slot)))
                    return false;
                copied = true;
            }
            if (!dermoDatabase->writeFlags(caseId, currentExamination, slot, points.at(i).x(), points.at(i).y(),
                    FingerFlag::Carried))
                return false;
        }
    }
    return true;
}

// ---- files

std::optional<QPoint> DermoModuleData::positionHere(const QString& name)
{
    // Does not check for a database, so the caller must have done that. The current point need not
    // match the stored one exactly; the result is the stored point, or empty when the name is not
    // found near it.
    if (currentViewId == HandMap)
        useFingerTolerance();
    return dermoDatabase->fileXYNear(caseId, currentExamination, currentViewId, name, currentX, currentY);
}

std::optional<QPoint> DermoModuleData::positionOf(const QString& name)
{
    // Looks near the current point first, then takes the name's first place in the same view. On
    // the hand map the search stops after the first step, since a hit further away would belong to
    // another finger.
    const std::optional<QPoint> here = positionHere(name);
    if (here || currentViewId == HandMap)
        return here;
    QList<QPair<int, QPoint>> files;
    QList<int> images;
    dermoDatabase->namePlaces(caseId, currentExamination, name, &files, &images);
    for (const auto& file : qAsConst(files)) {
        if (file.first == currentViewId)
            return file.second;
    }
    return std::nullopt;
}

StoredName DermoModuleData::storedName(const QString& fileName)
{
    StoredName stored;
    if (!hasDatabase("storedName"))
        return stored;
    QList<QPair<int, QPoint>> files;
    QList<int> images;
    dermoDatabase->namePlaces(caseId, currentExamination, fileName, &files, &images);
    // An empty position equals no stored point, so nothing counts as "here" when the name is not
    // found near the current place.
    const std::optional<QPoint> here = positionHere(fileName);
    // Only the first other place is kept for the text. With the name at the current mole of view 0
    // and at a mole of view 1, here is true and elsewhere reads "a mole of the Back Body Map".
    for (const auto& file : qAsConst(files)) {
        if (file.first == currentViewId && file.second == here)
            stored.here = true;
        else if (stored.elsewhere.isEmpty())
            stored.elsewhere = placeText(file.first, file.second);
    }
    // Pictures of a view are named only when no mole or finger elsewhere holds the name.
    if (stored.elsewhere.isEmpty() && !images.isEmpty())
        stored.elsewhere = tr("a picture of %1").arg(viewText(images.first()));
    return stored;
}

QString DermoModuleData::viewText(int view) const
{
    if (view == 0)
        return tr("the Front Body Map");
    if (view == 1)
        return tr("the Back Body Map");
    return tr("Image view nr.%1").arg(view);
}

QString DermoModuleData::placeText(int view, QPoint point) const
{
    if (view == HandMap)
        return tr("finger %1 of the Hand Map").arg(MapScene::pointToFinger(point.x(), point.y()));
    // "Another mole" is right only inside the current view; a mole in a different view is named
    // without a comparison.
    return (view == currentViewId ? tr("another mole of %1") : tr("a mole of %1")).arg(viewText(view));
}

bool DermoModuleData::removeStoredPair(const QString& name)
{
    QString picture;
    QString results;
    Common::getFileNames(name, picture, results);
    // The current mole may hold the results file alone.
    const std::optional<QPoint> at = positionHere(picture);
    return removePairAt(name, at ? at : positionHere(results));
}

bool DermoModuleData::removePairAt(const QString& name, std::optional<QPoint> at)
{
    QString picture;
    QString results;
    Common::getFileNames(name, picture, results);
    // The view's own picture goes first. Without a position there are no mole files to remove and
    // the call has succeeded; with one, both the picture and the results are deleted there, and a
    // failure stops the steps after it.
    if (!dermoDatabase->deleteImage(caseId, currentExamination, currentViewId, name))
        return false;
    return !at
        || (dermoDatabase->deleteFile(caseId, currentExamination, currentViewId, at->x(), at->y(), picture)
            && dermoDatabase->deleteFile(caseId, currentExamination, currentViewId, at->x(), at->y(), results));
}

bool DermoModuleData::storeFile(const QString& name, const QByteArray& data)
{
    // The tolerance has to be set before the write, as finger places are matched by it.
    if (currentViewId == HandMap)
        useFingerTolerance();
    return dermoDatabase->writeFileToDatabase(
        caseId, currentExamination, currentViewId, currentX, currentY, name, data);
}

bool DermoModuleData::storeFileFlag()
{
    // A new file must not wipe out a follow-up mark: FollowUp and Carried are written back
    // unchanged, while any other state, None included, becomes Taken.
    int flag = getCurrentFingerFlag();
    if (flag != FingerFlag::FollowUp && flag != FingerFlag::Carried)
        flag = FingerFlag::Taken;
    return dermoDatabase->writeFlags(caseId, currentExamination, currentViewId, currentX, currentY, flag);
}

int DermoModuleData::deleteFile(QString)
{
    CV_TRACE();
    return 0;
}

ModuleDataBase::LaidOut DermoModuleData::getFiles()
{
    CV_TRACE();
    // The folder is the hand tab's picture list: only the current finger's files of the
    // current examination may be in it, or a delete would reach another finger's file.
    return getFiles(currentExamination);
}

ModuleDataBase::LaidOut DermoModuleData::getFiles(QString examination)
{
    CV_TRACE() << caseId << currentX << currentY << currentViewId;
    QStringList names;
    QList<QByteArray> data;
    if (hasDatabase("getFiles")) {
        if (currentViewId == HandMap)
            useFingerTolerance();
        dermoDatabase->getFiles(caseId, examination, currentViewId, currentX, currentY, &names, &data);
    }
    // The text names the place the files belong to, as case/examination/view/x,y. Case 7 with view
    // 0 and point 120,45 ends in "/0/120,45". Without a database the lists are empty and layOut()
    // still runs.
    return layOut(names, data,
        QStringLiteral("%1/%2/%3/%4,%5").arg(caseId).arg(examination).arg(currentViewId).arg(currentX).arg(currentY));
}

// Reads at the given point instead of the current one and fills the caller's lists without laying
// out files. Without a database the lists stay as they were passed.
void DermoModuleData::getFiles(int x, int y, QStringList* names, QList<QByteArray>* data)
{
    CV_TRACE() << x << y;
    if (hasDatabase("getFiles"))
        dermoDatabase->getFiles(caseId, currentExamination, currentViewId, x, y, names, data);
}

ModuleDataBase::LaidOut DermoModuleData::getViewFiles()
{
    CV_TRACE() << currentViewId;
    if (!hasDatabase("getViewFiles"))
        return {};
    QStringList names;
    QList<QByteArray> data;
    // No point is passed, so this takes in the files of the whole view and not just those of the
    // current mole.
    dermoDatabase->getFiles(caseId, currentExamination, currentViewId, &names, &data);
    return creatFilesFromNameAndData(names, data);
}

ModuleDataBase::LaidOut DermoModuleData::getViewImages()
{
    CV_TRACE() << currentViewId;
    if (!hasDatabase("getViewImages"))
        return {};
    QStringList names;
    QList<QByteArray> data;
    dermoDatabase->getImages(caseId, currentExamination, currentViewId, &names, &data);
    return creatFilesFromNameAndData(names, data);
}

QByteArray DermoModuleData::getFileWithName(QString examination, QString fileName)
{
    CV_TRACE() << caseId << currentViewId << currentX << currentY;
    if (!hasDatabase("getFileWithName"))
        return QByteArray();
    return dermoDatabase->getFile(caseId, examination, currentViewId, fileName, currentX, currentY);
}

QByteArray DermoModuleData::getFileData(QString fileName)
{
    return getFileWithName(currentExamination, fileName);
}

QByteArray DermoModuleData::getHistoryFileData(QString date, QString fileName)
{
    // Reads the finger chosen for the history, which can differ from the current finger.
    return getFingerFile(date, historyFinger, fileName);
}

bool DermoModuleData::changeFileWithData(QString fileName, QByteArray data)
{
    CV_TRACE() << data.size();
    if (!mayStore("changeFileWithData"))
        return false;
    const std::optional<QPoint> at = positionOf(fileName);
    if (!at) {
        CV_TRACE() << "no such file here";
        return false;
    }
    // The stored position is passed, not currentX and currentY, because positionOf() also accepts
    // a near point or another mole of this view.
    return dermoDatabase->changeDataOfFile(
        caseId, currentExamination, currentViewId, at->x(), at->y(), fileName, data);
}

void DermoModuleData::getImageAndText(QString fileName, QByteArray* text, QPixmap* picture)
{
    // Only the last ending is exchanged: "a.b.jpg" looks for "a.b.txt", and a name without a dot
    // gets ".txt" added. Either output may be null when the caller does not want it.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString results = (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral(".txt");
    if (text)
        *text = getFileData(results);
    if (picture)
        *picture = QPixmap::fromImage(PictureReader::fromData(getFileData(fileName)));
}

// ---- fingers

QStringList DermoModuleData::getFingerFiles(QString examination, QString finger)
{
    if (!hasDatabase("getFingerFiles"))
        return QStringList();
    useFingerTolerance();
    const QPoint point = MapScene::fingerToPoint(finger);
    QStringList names;
    // The null data list leaves out the contents, as only the names are wanted here.
    dermoDatabase->getFiles(caseId, examination, HandMap, point.x(), point.y(), &names, nullptr);
    return names;
}

QStringList DermoModuleData::getFingerFiles(QString finger)
{
    return getFingerFiles(currentExamination, finger);
}

QStringList DermoModuleData::getMenuFingerFiles()
{
    return getFingerFiles(currentExamination, menuFinger);
}

QByteArray DermoModuleData::getFingerFile(QString examination, QString finger, QString fileName)
{
    if (!hasDatabase("getFingerFile"))
        return QByteArray();
    const QPoint point = MapScene::fingerToPoint(finger);
    return dermoDatabase->getFile(caseId, examination, HandMap, fileName, point.x(), point.y());
}

// Takes the examination as an argument because the carry also writes into the previous one. It
// does not ask mayStore(), so callers have to do that first.
bool DermoModuleData::writeFingerFlag(QString examination, QString finger, int flag)
{
    CV_TRACE() << finger << flag;
    if (!hasDatabase("writeFingerFlag"))
        return false;
    useFingerTolerance();
    const QPoint point = MapScene::fingerToPoint(finger);
    return dermoDatabase->writeFlags(caseId, examination, HandMap, point.x(), point.y(), flag);
}

bool DermoModuleData::deleteFingerFlag(QString examination, QString finger)
{
    CV_TRACE() << finger;
    if (!hasDatabase("deleteFingerFlag"))
        return false;
    const QPoint point = MapScene::fingerToPoint(finger);
    return dermoDatabase->deleteFlag(caseId, examination, HandMap, point.x(), point.y());
}

void DermoModuleData::setCurrentFinger(QString finger)
{
    const QPoint point = MapScene::fingerToPoint(finger);
    // Point and view id must change together: a finger's point combined with a body picture's id
    // would address a mole there.
    currentX = point.x();
    currentY = point.y();
    currentViewId = HandMap;
    useFingerTolerance();
    CapillaryModuleDataBase::setCurrentFinger(finger);
    CV_TRACE() << currentX << currentY << currentViewId;
}

void DermoModuleData::getHistoryFiles(QString date, QString finger, QStringList* names, QList<QByteArray>* thumbnails)
{
    if (!hasDatabase("getHistoryFiles"))
        return;
    const QPoint point = MapScene::fingerToPoint(finger);
    dermoDatabase->getThumbnailsForXY(caseId, date, HandMap, point.x(), point.y(), names, thumbnails);
}

// ---- flags

int DermoModuleData::getFlagForExamAndXY(QString examination, int x, int y)
{
    if (!hasDatabase("getFlagForExamAndXY"))
        return FingerFlag::None;
    if (currentViewId == HandMap)
        useFingerTolerance();
    // The lookup may return several flags; the first one counts, and an empty list means None.
    const QList<int> flags = dermoDatabase->getFlag(caseId, examination, currentViewId, x, y);
    CV_TRACE() << currentViewId << x << y << "size of flags:" << flags.size();
    return flags.isEmpty() ? FingerFlag::None : flags.first();
}

QPoint DermoModuleData::getFlagXY(int x, int y)
{
    if (!hasDatabase("getFlagXY"))
        return QPoint(0, 0);
    return dermoDatabase->getFlagXY(caseId, currentExamination, currentViewId, x, y);
}

int DermoModuleData::getFlagForExamAndFinger(QString date, QString finger)
{
    if (!hasDatabase("getFlagForExamAndFinger"))
        return FingerFlag::None;
    QList<int> flags;
    // Goes from stored points to fingers, not the other way round: a flag is found even if its
    // point is not exactly the one fingerToPoint() gives. It also leaves the mole tolerance
    // untouched. The first flag of the finger wins.
    const QList<QPoint> points = dermoDatabase->getFlags(caseId, date, HandMap, &flags);
    for (int i = 0; i < points.size(); ++i) {
        if (MapScene::pointToFinger(points.at(i).x(), points.at(i).y()) == finger)
            return flags.value(i, FingerFlag::None);
    }
    return FingerFlag::None;
}

QList<int> DermoModuleData::getExaminationFlags()
{
    // Holds ten entries in the order of fingerCodes(), with None for unflagged fingers, so index 0
    // is L1, index 1 is R1 and index 9 is R5.
    QList<int> flags;
    for (const QString& finger : fingerCodes())
        flags << getFlagForExamAndFinger(currentExamination, finger);
    return flags;
}

int DermoModuleData::getCurrentFingerFlag()
{
    return getFlagForExamAndXY(currentExamination, currentX, currentY);
}

int DermoModuleData::getMenuFingerFlag()
{
    return getFlagForExamAndFinger(currentExamination, menuFinger);
}

bool DermoModuleData::setMenuFingerFlag(int flag)
{
    CV_TRACE() << flag;
    // The permission check stands on the left so that a refusal leaves the flag unwritten.
    return mayStore("setMenuFingerFlag") && writeFingerFlag(currentExamination, menuFinger, flag);
}

bool DermoModuleData::deleteMenuFingerFlag()
{
    CV_TRACE();
    return mayStore("deleteMenuFingerFlag") && deleteFingerFlag(currentExamination, menuFinger);
}

// ---- notes and summary

void DermoModuleData::getReportNotes(QStringList* notes, QList<bool>* states, QStringList* titles, QStringList* texts)
{
    // The notes belong to the current examination, the additional fields to the whole case.
    getNotes(notes, states);
    if (hasDatabase("getReportNotes"))
        dermoDatabase->getAdditionalFields(caseId, titles, texts);
}

void DermoModuleData::getNotes(QStringList* notes, QList<bool>* states)
{
    if (hasDatabase("getNotes"))
        dermoDatabase->getNotes(caseId, currentExamination, notes, states);
}

bool DermoModuleData::writeNotes(QStringList notes, QList<bool> states)
{
    CV_TRACE() << states.value(1, false);
    // State 1 is the signature. The signed state is read again whatever the result is, so a failed
    // write cannot leave the examination marked as signed.
    const NotesWrite result = writeNotesOf(caseId, currentExamination, notes, states);
    // Signed only once the database holds the signature.
    if (hasDatabase("writeNotes"))
        readSignedState();
    return result == NotesWrite::Stored;
}

DermoModuleData::NotesWrite DermoModuleData::writeNotesOf(
    int ofCase, const QString& examination, const QStringList& notes, const QList<bool>& states)
{
    if (!mayStore("writeNotesOf", true))
        return NotesWrite::Failed;
    // The notes window sends the record it was given again: nothing to store, also when signed.
    QStringList storedNotes;
    QList<bool> storedStates;
    // The signature is read from the stored record and not from signedExamination, because the
    // case and examination passed in need not be the open ones.
    dermoDatabase->getNotes(ofCase, examination, &storedNotes, &storedStates);
    // This comparison must come before the signature check, or closing the notes of a signed
    // examination without a change would be refused.
    if (sameRecord(notes, states, storedNotes, storedStates))
        return NotesWrite::Stored;
    // A record without a second state counts as unsigned. The separate result lets a caller tell a
    // refusal from a failed write.
    if (storedStates.value(1, false)) {
        CV_TRACE() << "writeNotes refused: the examination is signed";
        nameRefusal = signedRefusal();
        return NotesWrite::RefusedSigned;
    }
    return dermoDatabase->writeNotes(ofCase, examination, notes, states) ? NotesWrite::Stored : NotesWrite::Failed;
}

QByteArray DermoModuleData::getSummary()
{
    CV_TRACE() << caseId;
    if (!hasDatabase("getSummary"))
        return QByteArray();
    return dermoDatabase->getSummary(caseId, currentExamination);
}

bool DermoModuleData::saveSummary(QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    return mayStore("saveSummary") && dermoDatabase->writeSummary(caseId, currentExamination, data);
}

// ---- export

int DermoModuleData::amountOfFilesToExport()
{
    if (!hasDatabase("amountOfFilesToExport"))
        return 0;
    // Adds files, view pictures and one picture for each photo view over all examinations of the
    // case. One with 3 files, 4 pictures and 1 photo view and another with 5 files make 13.
    int count = 0;
    const QStringList dates = dermoDatabase->getPatientCases(caseId);
    for (const QString& date : dates) {
        count += dermoDatabase->getAmountOfFiles(caseId, date) + dermoDatabase->getAmountOfImages(caseId, date)
            + dermoDatabase->getViewIds(caseId, date).size();
    }
    CV_TRACE() << count;
    return count;
}

QString DermoModuleData::exportCaseToDir(QString)
{
    return QString();
}

QString DermoModuleData::moleLetter(int index) const
{
    // a to z, then two letters (aa, ab, ...), then three: never past the letters.
    QString letter;
    // Counts in letters without a zero, hence the n - 1. Index 27 starts with n = 28: 27 % 26 = 1
    // gives "b", then n = 27 / 26 = 1 gives "a" in front, so the result is "ab". Index 25 is "z"
    // and index 26 is "aa".
    for (int n = index + 1; n > 0; n = (n - 1) / moleLetters.size())
        letter.prepend(moleLetters.at((n - 1) % moleLetters.size()));
    return letter;
}

// Equal points are one mole, found by exact comparison. moles and prefixes run in parallel with
// one entry per mole, while labels gets two entries per point. The points P, Q, P give the moles P
// and Q, the prefixes "a, a2" and "b", and the labels a, a, b, b, a2, a2.
void DermoModuleData::generatePrefix(
    QList<QPoint> points, QList<QPoint>* moles, QStringList* prefixes, QStringList* labels)
{
    CV_TRACE() << "nr Of Points:" << points.size();
    moles->clear();
    prefixes->clear();
    labels->clear();
    QList<int> seen;
    for (const QPoint& point : points) {
        const int mole = moles->indexOf(point);
        if (mole < 0) {
            // The size before the append is the new mole's index, so the letters follow the order
            // of first appearance.
            const QString letter = moleLetter(moles->size());
            moles->append(point);
            seen.append(1);
            prefixes->append(letter);
            *labels << letter << letter;
            continue;
        }
        // seen starts at 1 for the first appearance, so the increment before use makes the second
        // one "a2".
        const QString label = moleLetter(mole) + QString::number(++seen[mole]);
        (*prefixes)[mole] += QStringLiteral(", ") + label;
        *labels << label << label;
    }
}

// Draws a ring and a label at each point and returns the picture at its own size. labels must
// match points one to one here; a missing label is drawn as empty text.
QImage DermoModuleData::createImage(QList<QPoint> points, QStringList labels, QByteArray picture)
{
    CV_TRACE() << points.size();
    const QPixmap pixmap = QPixmap::fromImage(PictureReader::fromData(picture));
    // Data that cannot be read as a picture gives a null image, which the caller has to check for.
    if (pixmap.isNull())
        return QImage();
    const int w = pixmap.width();
    const int h = pixmap.height();
    const int s = w + h;
    QGraphicsScene scene;
    scene.addPixmap(pixmap);
    // The picture's own rectangle: a label near the edge must not shrink the picture.
    scene.setSceneRect(0, 0, w, h);
    // Font and rings grow with the picture. For 1920 x 1080, s is 3000 and size is (120 + 1) / 2 =
    // 60.
    const int size = (s / 25 + 1) / 2;
    QFont font(QStringLiteral("Verdana"));
    // With s below 25 the size is 0, which Qt does not accept as a point size, so 1 is the least.
    font.setPointSize(qMax(1, size));
    font.setWeight(qMin(size, HeaviestWeight));
    font.setItalic(false);
    QPen pen(QBrush(Qt::green), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (int i = 0; i < points.size(); ++i) {
        const QPoint p = points.at(i);
        QGraphicsSimpleTextItem* label = scene.addSimpleText(labels.value(i), font);
        label->setPos(p.x() + 10, p.y() + 10);
        // The box starts s / 300 + 3 before the point and is s / 150 + 6 wide, which centres the
        // ring: s = 3000 gives 13 and 26. Integer division can shift it by half a pixel.
        scene.addEllipse(p.x() - s / 300 - 3, p.y() - s / 300 - 3, s / 150 + 6, s / 150 + 6, pen, Qt::NoBrush);
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show through wherever the picture is
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source and target have the same size, so the points keep their pixel positions in the
    // result.
    scene.render(&painter, QRectF(0, 0, w, h), scene.sceneRect(), Qt::KeepAspectRatio);
    painter.end();
    CV_TRACE() << w << h;
    return image;
}
