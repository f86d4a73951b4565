// The view pictures of an examination on DermoModuleDataDermo: loading a slot, storing a
// received, dropped or imported picture, turning a photo view with its moles, writing a
// mole's flag, and storing a captured file so that its mole's flag stays right.
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"

#include <algorithm>
#include <future>

#include <QImage>
#include <QPointF>
#include <QTransform>

#include "framework/files/PictureReader.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/views/ViewPictures.h"

namespace {
constexpr int kHandView = 1000;

// Both kinds of follow-up count: 4 is a carried one, 1 an ordinary one. Either keeps
// rotateCurrentView from turning the view, and either is written back as 1 by storeFileFlag.
bool isFollowUp(int flag)
{
    return flag == 1 || flag == 4;
}
}

QString DermoModuleDataDermo::newPictureName() const
{
    return ViewPictures::pictureName(clock());
}

QPixmap DermoModuleDataDermo::loadView(int slot)
{
    CV_TRACE() << slot;
    // Set before the picture is read, so an empty slot becomes current too. insertExternalImage,
    // writeFlag and rotateCurrentView then work on this slot.
    currentViewId = slot;
    return viewPicture(slot);
}

QPixmap DermoModuleDataDermo::viewPicture(int slot)
{
    // The two body pictures come from memory and need no database. If the list has no such entry
    // the index is -1, for which getBodyMap gives a null picture.
    if (slot == 0 || slot == 1)
        return getBodyMap(getBodyMapPictures().value(slot, -1));
    if (!hasDatabase("viewPicture"))
        return QPixmap();
    return QPixmap::fromImage(ViewPictures::decode(dermoDatabase->getView(caseId, currentExamination, slot)));
}

bool DermoModuleDataDermo::mayStore(const char* operation)
{
    nameRefusal.clear();
    return hasDatabase(operation) && !refusedWhenSigned(operation);
}

// Compares both the name and the encoded bytes, in each slot where the name occurs. The database
// pointer is not checked here, so a caller must have passed mayStore first, as writeView does.
bool DermoModuleDataDermo::holdsImage(const QString& name, const QByteArray& data)
{
    QList<QPair<int, QPoint>> files;
    QList<int> views;
    dermoDatabase->namePlaces(caseId, currentExamination, name, &files, &views);
    // std::unique drops only neighbouring repeats, hence the sort: 3, 2, 3 becomes 2, 3, 3 and
    // then 2, 3. Each slot's pictures are so read from the database once.
    std::sort(views.begin(), views.end());
    views.erase(std::unique(views.begin(), views.end()), views.end());
    for (const int slot : qAsConst(views)) {
        QStringList names;
        QList<QByteArray> pictures;
        dermoDatabase->getImages(caseId, currentExamination, slot, &names, &pictures);
        for (int i = 0; i < names.size(); ++i) {
            // value() yields an empty array should fewer pictures than names come back, where at()
            // would run past the end.
            if (names.at(i) == name && pictures.value(i) == data)
                return true;
        }
    }
    return false;
}

DermoModuleDataDermo::ViewResult DermoModuleDataDermo::writeView(int slot, QString path)
{
    return writeView(slot, path, newPictureName());
}

QString DermoModuleDataDermo::databaseFile() const
{
    return dermoDatabase ? dermoDatabase->openedFile() : QString();
}

DermoModuleDataDermo::ViewResult DermoModuleDataDermo::writeView(int slot, QString path, QString name)
{
    if (!mayStore("writeView"))
        return {ViewChange::Failed, {}};
    const QImage picture = ViewPictures::readForView(path);
    if (picture.isNull()) {
        CV_TRACE() << slot << "not a picture";
        return {};
    }
    // These encoded bytes, not those of the received file, go into both tables and are what
    // holdsImage compares. A changed quality or scaling would therefore no longer match pictures
    // stored earlier.
    const QByteArray data = ViewPictures::jpeg(picture, 100);
    CV_TRACE() << slot << picture.size();
    if (holdsImage(name, data)) {
        CV_TRACE() << name << "stored before";
        return {ViewChange::Held, {}};
    }
    // What a later reading of the view gives, decoded while the rows are written.
    std::future<QImage> read = std::async(std::launch::async, [data] { return ViewPictures::decode(data); });
    // A view without its picture among the slot's pictures, or the reverse, is no stored view.
    const bool done = dermoDatabase->inTransaction([&] {
        return dermoDatabase->writeViewsToDatabase(caseId, currentExamination, slot, data)
            && writeImage(slot, name, data);
    });
    // Waits for the decoding thread, also when the rows were not written. The thread handles a
    // QImage only; the QPixmap is made here because pixmaps belong to the GUI thread.
    const QImage stored = read.get();
    if (!done) {
        CV_TRACE() << slot << "view not stored";
        return {ViewChange::Failed, {}};
    }
    return {ViewChange::Done, QPixmap::fromImage(picture), QPixmap::fromImage(stored)};
}

bool DermoModuleDataDermo::writeImage(int slot, QString name, QByteArray data)
{
    if (data.isEmpty() || !mayStore("writeImage"))
        return false;
    CV_TRACE() << slot << data.size();
    return dermoDatabase->writeImagesToDatabase(caseId, currentExamination, slot, name, data);
}

bool DermoModuleDataDermo::insertExternalImage(QString name, QByteArray data)
{
    return writeImage(currentViewId, name, data);
}

bool DermoModuleDataDermo::dropImage(int slot, QByteArray data)
{
    if (data.isEmpty() || !mayStore("dropImage"))
        return false;
    CV_TRACE() << slot << data.size();
    return dermoDatabase->writeViewsToDatabase(caseId, currentExamination, slot, data);
}

bool DermoModuleDataDermo::dropOnView(int slot, QString name, QByteArray data)
{
    if (!hasDatabase("dropOnView"))
        return false;
    // The signed state is checked by dropImage before its write, so a signed examination gives
    // false with no row touched. When writeImage fails after it, the view row is undone with it.
    return dermoDatabase->inTransaction([&] { return dropImage(slot, data) && writeImage(slot, name, data); });
}

bool DermoModuleDataDermo::writeFlag(int flag)
{
    if (!mayStore("writeFlag"))
        return false;
    // Uses the point kept by setRotation, not the current point, so a menu can change one mole
    // while another is current.
    CV_TRACE() << currentViewId << flagMenuPoint << flag;
    return dermoDatabase->writeFlags(
        caseId, currentExamination, currentViewId, flagMenuPoint.x(), flagMenuPoint.y(), flag);
}

DermoModuleDataDermo::ViewResult DermoModuleDataDermo::rotateCurrentView()
{
    if (!mayStore("rotateCurrentView"))
        return {};
    const int view = currentViewId;
    // Filled in parallel with moles: one flag per position. One follow-up among them is enough to
    // leave the whole view unturned.
    QList<int> flags;
    const QList<QPoint> moles = dermoDatabase->getFlags(caseId, currentExamination, view, &flags);
    // Earlier examinations refer to followed-up moles by their positions.
    if (std::any_of(flags.cbegin(), flags.cend(), isFollowUp) || view == 0 || view == 1)
        return {};
    const QImage picture = PictureReader::fromData(dermoDatabase->getView(caseId, currentExamination, view));
    if (picture.isNull()) {
        CV_TRACE() << view << "view is no picture";
        return {};
    }
    const int width = picture.width();
    // A negative angle turns left, as y grows downwards. A quarter turn moves whole pixels, so the
    // fast mode loses nothing that smoothing would keep.
    const QImage turned = picture.transformed(QTransform().rotate(-90), Qt::FastTransformation);
    QStringList names;
    QList<QPointF> positions;
    dermoDatabase->getFilesXY(caseId, currentExamination, view, &names, &positions);
    // All or nothing: a turned view with unturned moles would misplace every mole.
    const bool turnedAll = dermoDatabase->inTransaction([&] {
        if (!dermoDatabase->writeViewsToDatabase(
                caseId, currentExamination, view, ViewPictures::jpeg(turned, 100)))
            return false;
        for (int i = 0; i < names.size() && i < positions.size(); ++i) {
            const QPointF& from = positions.at(i);
            // The old y becomes x, and the distance from the old right edge becomes y. In a
            // picture 2000 wide, a file at (300, 500) moves to (500, 1700), inside the turned
            // picture, which is 2000 high.
            const QPoint to(int(from.y()), int(width - from.x()));
            // The old position is passed with the name because several moles may hold a file of
            // the same name.
            if (!dermoDatabase->changeFilesXY(caseId, currentExamination, view, to.x(), to.y(), int(from.x()),
                    int(from.y()), names.at(i)))
                return false;
        }
        for (const QPoint& mole : moles) {
            // Moles must turn by the same width as the files, the one from before the turn, or
            // files and flags would drift apart.
            const QPoint to = ViewPictures::rotatedLeft(mole, width);
            if (!dermoDatabase->changeFlagsXY(caseId, currentExamination, view, to.x(), to.y(), mole.x(), mole.y()))
                return false;
        }
        return true;
    });
    if (!turnedAll) {
        CV_TRACE() << view << "not turned";
        return {ViewChange::Failed, {}};
    }
    CV_TRACE() << view << names.size() << "files" << moles.size() << "moles";
    return {ViewChange::Done, QPixmap::fromImage(turned)};
}

bool DermoModuleDataDermo::storeFileFlag()
{
    // The base class does its part first; if that fails, the mole's flag is left alone.
    if (!DermoModuleData::storeFileFlag())
        return false;
    // A carried follow-up (4) becomes an ordinary one (1) with its first new file.
    const int flag = getFlagForExamAndXY(currentExamination, currentX, currentY);
    // Must come before writeFlags, which searches for the mole's row with the tolerance set in the
    // database at that moment.
    if (currentViewId == kHandView)
        useFingerTolerance();
    return dermoDatabase->writeFlags(
        caseId, currentExamination, currentViewId, currentX, currentY, isFollowUp(flag) ? 1 : 0);
}

void DermoModuleDataDermo::setCurrentViewField(int tolerance)
{
    // Without a database the tolerance is dropped, not kept for later. A negative value is passed
    // on as it is; the database treats it as 0 when it builds its window.
    if (dermoDatabase)
        dermoDatabase->moleTolerance = tolerance;
}

void DermoModuleDataDermo::setCurrentPoint(int x, int y)
{
    currentX = x;
    currentY = y;
}

void DermoModuleDataDermo::setHoverPoint(int x, int y)
{
    hoverPoint = QPoint(x, y);
}

void DermoModuleDataDermo::setRotation(int x, int y)
{
    // Only remembers the point; nothing is looked up or stored until writeFlag uses it.
    flagMenuPoint = QPoint(x, y);
}
