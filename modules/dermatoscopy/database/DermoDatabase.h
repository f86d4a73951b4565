#pragma once
#include "framework/database/PatientDatabase.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QSqlQuery;

// The combined module's case database "dermoDatabase.dbb2" in the folder of
// "Capillaroscopy Perlan/databaseDir": cases with a gender, and per examination the view
// pictures, slot images, mole files and flags (body-map slots 0 to 11, the hand map as
// view 1000), the notes row and the hand-map summary form.
//
// Ownership: as the base, the object owns the connection "dermoDatabase" and the case
// model once open() succeeded; a failed open() leaves neither behind.
class DermoDatabase : public PatientDatabase
{
    Q_OBJECT

public:
    explicit DermoDatabase(QObject* parent = nullptr);
    ~DermoDatabase() override;

    [[nodiscard, gnu::warn_unused_result]] bool open() override;
    // All rows of the case in every table, in one transaction: everything or nothing.
    [[nodiscard, gnu::warn_unused_result]] bool deleteCase(int caseId) override;
    [[nodiscard, gnu::warn_unused_result]] bool createDatabase() override;
    [[nodiscard, gnu::warn_unused_result]] bool updateCase(int caseId, QStringList record) override;
    // 1 male, 0 female; 0 for an unknown case.
    int getGender(int caseId);

    // The rows of one examination in one transaction; a signed examination is kept (false).
    [[nodiscard, gnu::warn_unused_result]] bool deleteExamination(int caseId, QString examinationDate) override;

    // The notes record: eight texts (data, anamnesis, hereditary, skinType, prevSkinDis,
    // status, actions, printedName) and two flags (acceptPhoto, signed). getNotes appends
    // exactly eight texts and two flags, empty and false without a row.
    void getNotes(int caseId, QString examinationDate, QStringList* texts, QList<bool>* flags);
    bool getSigned(int caseId, QString examinationDate);
    // True when stored; false, and nothing written, with fewer than eight texts or two flags.
    [[nodiscard]] bool writeNotes(int caseId, QString examinationDate, QStringList texts, QList<bool> flags);

    // The hand map's summary form, one row per examination; true when stored.
    QByteArray getSummary(int caseId, QString examinationDate);
    [[nodiscard]] bool writeSummary(int caseId, QString examinationDate, QByteArray data);

    // The view pictures of the photo slots, one row per examination and slot.
    QByteArray getView(int caseId, QString examinationDate, int imageId);
    // The slots that hold a picture, ascending.
    QList<int> getViewIds(int caseId, QString examinationDate);
    // Appends slot and picture of every view row, in storage order; a null data list reads
    // the slots alone.
    void getViews(int caseId, QString examinationDate, QList<int>* imageIds, QList<QByteArray>* data);
    [[nodiscard, gnu::warn_unused_result]] bool writeViewsToDatabase(int caseId, QString examinationDate, int imageId, QByteArray data) override;
    [[nodiscard]] bool deleteView(int caseId, QString examinationDate, int imageId);

    // The body map's positional writers. A file snaps to the first flag stored inside the
    // mole window of (x, y); a flag write updates every flag inside it, or adds one.
    // True when the row was stored or updated.
    using PatientDatabase::writeFileToDatabase;
    [[nodiscard]] bool writeFileToDatabase(int caseId, QString examinationDate, int imageId, int x, int y,
        QString fileName, QByteArray data);
    [[nodiscard]] bool writeFlags(int caseId, QString examinationDate, int imageId, int x, int y, int flag);

    // Every row added, also for a name the view already holds. True when stored.
    [[nodiscard]] bool writeImagesToDatabase(
        int caseId, QString examinationDate, int imageId, QString fileName, QByteArray data);

    // Changers and deleters of one view (case, examination and view matched exactly);
    // true when the statement ran. A file is chosen by its exact position too: another mole's
    // or finger's file of the same name stays. "*" as name deletes every image of the view.
    using PatientDatabase::changeDataOfFile;
    using PatientDatabase::deleteFile;
    [[nodiscard]] bool changeDataOfFile(int caseId, QString examinationDate, int imageId, int x, int y,
        QString fileName, QByteArray data);
    [[nodiscard]] bool changeFilesXY(int caseId, QString examinationDate, int imageId, int x, int y, int oldX,
        int oldY, QString fileName);
    [[nodiscard]] bool changeFlagsXY(int caseId, QString examinationDate, int imageId, int x, int y, int oldX,
        int oldY);
    [[nodiscard]] bool deleteFile(int caseId, QString examinationDate, int imageId, int x, int y, QString fileName);
    [[nodiscard]] bool deleteFiles(int caseId, QString examinationDate, int imageId);
    [[nodiscard]] bool deleteFlag(int caseId, QString examinationDate, int imageId, int x, int y);
    [[nodiscard]] bool deleteFlags(int caseId, QString examinationDate, int imageId);
    [[nodiscard]] bool deleteImage(int caseId, QString examinationDate, int imageId, QString fileName);

    // Getters of one view. Rows come in storage order unless sorted by y (ties in storage
    // order); out-lists are appended to, never cleared. A recording or sound note is a name
    // containing "avi" or "wav", case-sensitive.
    // One point per file that is no recording, by y.
    QList<QPoint> amountOfMoles(int caseId, QString examinationDate, int imageId);
    // The view's moles: its flag rows.
    int getFileNumbers(int caseId, QString examinationDate, int imageId);
    QByteArray getFile(int caseId, QString examinationDate, int imageId, QString fileName, int x, int y);
    // (0, 0) for an unknown name.
    QPointF getFileXY(int caseId, QString examinationDate, int imageId, QString fileName);
    // The stored position of the first file of that name inside the mole window of (x, y).
    std::optional<QPoint> fileXYNear(int caseId, QString examinationDate, int imageId, QString fileName, int x, int y);
    using PatientDatabase::getFiles;
    void getFiles(int caseId, QString examinationDate, int imageId, QStringList* names, QList<QByteArray>* data);
    // The files inside the mole window of (x, y).
    void getFiles(int caseId, QString examinationDate, int imageId, int x, int y, QStringList* names,
        QList<QByteArray>* data);
    // The files at exactly (x, y).
    void getFilesForXY(int caseId, QString examinationDate, int imageId, int x, int y, QStringList* names,
        QList<QByteArray>* data);
    void getFilesSortedByY(int caseId, QString examinationDate, int imageId, QStringList* names,
        QList<QByteArray>* data);
    void getRecordedFiles(int caseId, QString examinationDate, int imageId, QStringList* names,
        QList<QByteArray>* data);
    // Each file's name and position, and its data where a list is given.
    void getFilesXY(int caseId, QString examinationDate, int imageId, QStringList* names, QList<QPointF>* positions,
        QList<QByteArray>* data = nullptr);
    void getThumbnailsForXY(int caseId, QString examinationDate, int imageId, int x, int y, QStringList* names,
        QList<QByteArray>* thumbnails);
    // Every flag inside the mole window of (x, y).
    QList<int> getFlag(int caseId, QString examinationDate, int imageId, int x, int y);
    // The first flag's position inside the window, (0, 0) when none.
    QPoint getFlagXY(int caseId, QString examinationDate, int imageId, int x, int y);
    // Every flag's position; the flags are appended to `flags` in the same order.
    QList<QPoint> getFlags(int caseId, QString examinationDate, int imageId, QList<int>* flags);
    void getImages(int caseId, QString examinationDate, int imageId, QStringList* names, QList<QByteArray>* data);
    // Counts over the whole examination: every view and the hand map.
    int getAmountOfFiles(int caseId, QString examinationDate);
    int getAmountOfImages(int caseId, QString examinationDate);
    // Where the examination keeps files of that name, over every view and the hand map, in
    // storage order: each file row's view and position, and each slot image row's view.
    void namePlaces(int caseId, QString examinationDate, QString fileName, QList<QPair<int, QPoint>>* files,
        QList<int>* images);

    // Half-width in pixels of the square window in which a position snaps to a stored
    // mole; the body map sets it from the circles on show, the hand map to 1.
    int moleTolerance = 4;

protected:
    [[nodiscard, gnu::warn_unused_result]] bool checkDatabase() override;
    // Thumbnails for the pictures, a flags row of 0 for a mole that has none; then as
    // updateDatabaseFromV110. True when all stored.
    [[nodiscard]] bool updateDatabaseFromV100();
    // The views of the body pictures, which come from the program itself, go.
    [[nodiscard]] bool updateDatabaseFromV110();

    // " AND x BETWEEN ? AND ? AND y BETWEEN ? AND ?" and its four values for the mole
    // window around (x, y); a negative tolerance counts as 0.
    static QString windowCondition();
    void bindWindow(QSqlQuery& query, int x, int y) const;
    // Prepares head + " WHERE caseId = ? AND examinationDate = ? AND imageId = ?" + tail
    // with the head's values and the three keys bound; the caller binds what the tail asks for.
    QSqlQuery viewQuery(const QString& head, int caseId, const QString& examinationDate, int imageId,
        const QString& tail = QString(), const QVariantList& headValues = {}) const;

private:
    // Rows of an examination over every view; `table` is one of our own table names.
    int countExaminationRows(const QString& table, int caseId, const QString& examinationDate) const;
};
