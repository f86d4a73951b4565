#pragma once
#include "framework/database/PatientDatabase.h"

#include <QByteArray>
#include <QString>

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

    bool open() override;
    void createDatabase() override;
    void updateCase(int caseId, QStringList record) override;
    // 1 male, 0 female; 0 for an unknown case.
    int getGender(int caseId);

    // The body map's positional writers. A file snaps to the first flag stored inside the
    // mole window of (x, y); a flag write updates every flag inside it, or adds one.
    // True when the row was stored or updated.
    using PatientDatabase::writeFileToDatabase;
    bool writeFileToDatabase(int caseId, QString examinationDate, int imageId, int x, int y, QString fileName,
        QByteArray data);
    bool writeFlags(int caseId, QString examinationDate, int imageId, int x, int y, int flag);

    // The thumbnail stored beside a file: the picture fitted into 100 x 75 as JPEG of
    // quality 100; empty for a results text and for data that is no picture.
    static QByteArray makeThumbnail(const QString& fileName, const QByteArray& data);

    // Half-width in pixels of the square window in which a position snaps to a stored
    // mole; the body map sets it from the circles on show, the hand map to 1.
    int moleTolerance = 4;

protected:
    void checkDatabase();
    void updateDatabaseFromV100();
    void updateDatabaseFromV110();

    // " AND x BETWEEN ? AND ? AND y BETWEEN ? AND ?" and its four values for the mole
    // window around (x, y); a negative tolerance counts as 0.
    static QString windowCondition();
    void bindWindow(QSqlQuery& query, int x, int y) const;

private:
    bool migrateLegacyFile(const QString& legacyPath, const QString& filePath);
    void showOpenError();

    bool casesTableExisted = false;
    bool versionTableExisted = false;
};
