#pragma once
#include "framework/files/WriteFailures.h"
#include "modules/dermatoscopy/data/DermoModuleData.h"
#include "modules/dermatoscopy/data/MoleMarker.h"
#include "modules/dermatoscopy/window/ViewEntry.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>

#include <optional>

// The data object each tab of the combined module owns: DermoModuleData with the body
// pictures (by gender and the "genitals" setting), the examination's views with their mole
// counts, the mole marks, the lookups under the mouse for the history popup, deleting a
// file or a view with the mole's flag kept right across examinations, and the case export.
// Recording copies of an export run on CopyHelper threads owned by this object.
class DermoModuleDataDermo : public DermoModuleData
{
    Q_OBJECT

public:
    DermoModuleDataDermo(PatientDatabase* database, QString tempFolder);
    ~DermoModuleDataDermo() override;

    // 3 recording, 4 sound note or results text, 5 picture with its results text; 0 while
    // the examination is signed, on the hand map for a name the current finger does not
    // hold, and when the database kept the rows (nothing deleted).
    [[nodiscard, gnu::warn_unused_result]] int deleteFile(QString fileName) override;
    // The same for the file the picture list shows under that name, whichever mole holds it.
    [[nodiscard]] int deleteListedFile(const QString& fileName);
    // The case folder; "" when it could not be made (nothing written then).
    [[nodiscard, gnu::warn_unused_result]] QString exportCaseToDir(QString directory) override;

    // A copy of body picture 0 to 5 (male front and back, the same without genitals,
    // female front and back); null for any other index.
    QPixmap getBodyMap(int index) const;
    // The case's front and back picture indexes.
    QList<int> getBodyMapPictures() const;
    // Slots 0 and 1, then the examination's photo views in storage order.
    QList<ViewRecord> getViews();
    // The same, with the photo views' pictures taken from known where it has the slot: for
    // pictures already read that cannot have changed since.
    QList<ViewRecord> getViews(const QMap<int, QPixmap>& known);
    // The slots of getViews in the same order, without reading a picture.
    QList<int> getViewSlots();
    // One mark per flag row of the current view; file groups label them in order.
    QList<MoleMarker> getMoles();
    QPoint getCurrentPoint() const { return currentPoint(); }
    int getCurrentView() const { return currentView(); }
    QByteArray getFile(QString fileName);
    int getMoleCount(int view);
    int getMoleCount();
    QList<int> getFlagsAt(QString examination, int x, int y);
    QList<int> getFlagsAt(int x, int y);
    // The picture and results text at the hover point, its flags; the hover point becomes
    // the current point.
    void getHoverFile(QString examination, QString fileName, QByteArray* picture, QByteArray* text,
        QList<int>* flags);
    QList<int> getHoverFlags(QString examination);
    void getHoverThumbnails(QString examination, QStringList* names, QList<QByteArray>* thumbnails);
    QPoint getFileXY(QString fileName);
    // The slot's view, pictures, files and flags, in this order and in one transaction:
    // true when all went; false, with every row kept, when one did not or while signed.
    [[nodiscard]] bool deleteView(int view);

    // The picture list (the temporary folder, which holds one file per name): the files of
    // one mole of the current view, or, with no mole chosen, every file and picture of the
    // view, a name that several moles hold (as older versions stored) once, its first file.
    // Whatever the list does with a name acts on the row listed under it. The view's list:
    [[nodiscard]] LaidOut listView();
    // The mole within the snap window of the point, or the view without one; none when
    // the list shows that already.
    [[nodiscard]] std::optional<LaidOut> listAt(QPoint point);
    // The same place again, as stored now; a mole that is no longer there gives way to the view.
    [[nodiscard]] LaidOut relist();
    // Where the file listed under that name is stored; none for a slot's picture.
    std::optional<QPoint> listedAt(const QString& name) const;
    // The names listed since the last call with another row's file than when they were
    // listed before (another mole's, view's, examination's or case's): a thumbnail made of
    // the earlier one is stale.
    QStringList takeRelisted();

    // What the last export left out: folders and files it could not write, refused
    // recordings and unsafe names.
    const WriteFailures& exportFailures() const { return m_exportFailures; }

    // The view pictures (DermoModuleDataDermoViews.cpp). Nothing is stored while the
    // examination is signed.
    // What became of a change to a view.
    enum class ViewChange {
        Done,      // stored
        Nothing,   // nothing to change: no picture, or a view that is not to be turned
        Failed,    // not stored, every row as it was; writeFailureText() says why
        Held,      // stored before: the examination holds that very picture under that name
    };
    struct [[nodiscard]] ViewResult
    {
        ViewChange change = ViewChange::Nothing;
        QPixmap picture;   // the view as stored, after Done
        QPixmap read;      // after writeView: the stored JPEG decoded, as a later reading gives it
    };
    // The slot becomes current: a body picture, the stored view, or null for an empty slot.
    QPixmap loadView(int slot);
    // The same picture, the current view left as it is.
    QPixmap viewPicture(int slot);
    // A received picture (scaled to fit 2000 x 1500 from 4 megapixels on) as the slot's view
    // and one of its pictures, both or neither. Nothing for a file that is no picture.
    ViewResult writeView(int slot, QString path);
    // The same under that name, unless the examination holds the picture under it already:
    // Held then, and nothing is written (a kept picture is never stored twice).
    ViewResult writeView(int slot, QString path, QString name);
    // The file of the case database.
    QString databaseFile() const;
    // False, and nothing stored, for empty data.
    [[nodiscard]] bool writeImage(int slot, QString name, QByteArray data);
    [[nodiscard]] bool insertExternalImage(QString name, QByteArray data);
    [[nodiscard]] bool dropImage(int slot, QByteArray data);
    // A picture dropped on a slot: dropImage and writeImage, both or neither.
    [[nodiscard]] bool dropOnView(int slot, QString name, QByteArray data);
    // The flag of the mole at the flag-menu point; false when it was not stored (while
    // signed too).
    [[nodiscard]] bool writeFlag(int flag);
    // The current photo view turned a quarter left with its files and moles, all or none.
    // Nothing for a body picture, a view with a followed-up mole (1 or 4) or a view that is
    // no picture. The view's pictures stay as they were.
    ViewResult rotateCurrentView();
    // "yyyy-MM-dd-Thhmmsszzz.jpg" from the data object's clock.
    QString newPictureName() const;
    // The database's mole snap tolerance, passed on unchanged.
    void setCurrentViewField(int tolerance);
    void setSnapTolerance(int tolerance) { setCurrentViewField(tolerance); }
    void setCurrentPoint(int x, int y);
    void setHoverPoint(int x, int y);
    // The flag-menu point.
    void setRotation(int x, int y);
    QPoint getFlagMenuPoint() const { return flagMenuPoint; }
    void setFlagMenuPoint(int x, int y) { setRotation(x, y); }

protected:
    // After stored files the flag at the current point is 1 when it was 1 or 4, else 0.
    [[nodiscard, gnu::warn_unused_result]] bool storeFileFlag() override;

    QPoint hoverPoint;
    QPoint flagMenuPoint;
    QList<QPixmap> bodyPictures;

private:
    // Before a store: the database is there and the examination is not signed. The reason
    // of an earlier refused name is forgotten: writeFailureText() tells of this store.
    bool mayStore(const char* operation);
    // Whether a slot of the examination holds a picture of that name with that data.
    bool holdsImage(const QString& name, const QByteArray& data);
    int deleteFileAt(const QString& fileName, std::optional<QPoint> at);
    // The first flag of the examination within the snap window of the point, 1000 when none.
    int firstFlagAt(const QString& examination, QPoint point);
    [[nodiscard]] bool keepMoleFlag(QPoint point);
    [[nodiscard]] LaidOut list(std::optional<QPoint> mole);
    void exportExamination(QDir caseFolder, const QString& examination);
    void exportView(QDir examinationFolder, const QString& examination, int view, const QByteArray& picture);
    // `stored`: one of the case's stored files, which the export counts.
    bool writeExportFile(const QDir& folder, const QString& name, const QByteArray& data, bool stored = true);
    void progressed();

    // What the list shows: its case, examination, view and mole (none: the whole view), and
    // each listed file's position by name.
    struct Listed
    {
        int caseId = 0;
        QString examination;
        int view = -1;
        std::optional<QPoint> mole;
        bool operator==(const Listed& other) const
        {
            return caseId == other.caseId && examination == other.examination && view == other.view
                && mole == other.mole;
        }
    };
    Listed m_listed;
    QHash<QString, QPoint> m_listedAt;
    QHash<QString, QString> m_rowOfName;   // the row each name was listed with last
    QStringList m_relisted;

    WriteFailures m_exportFailures;
    int m_exportDone = 0;
    int m_exportTotal = 1;
};
