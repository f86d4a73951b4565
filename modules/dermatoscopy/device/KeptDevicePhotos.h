#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Photos from the portable device that the case database could not take, kept until it
// can: each for the examination that was open when it arrived, under the name it is to be
// stored with. They lie in a private folder of their own beside the module folders (which a
// start empties), so they outlast a restart; the receiver's folder is on the same disk, so
// keeping a photo moves it and needs no room. Photos and folder are the owner's alone.
class KeptDevicePhotos
{
public:
    // An examination by its whole key.
    struct Examination
    {
        QString database;   // the case database's file
        int caseId = 0;
        QString date;       // "dd-MM-yyyy hh.mm"

        bool operator==(const Examination& other) const
        {
            return database == other.database && caseId == other.caseId && date == other.date;
        }
    };
    struct Photo
    {
        QString path;
        QString storedName;   // "yyyy-MM-dd-Thhmmsszzz.jpg", from its arrival
    };

    explicit KeptDevicePhotos(QString folder = defaultFolder());
    // The program's: "device-photos" in the application's local data folder.
    static QString defaultFolder();

    // Moves the received file into the keep. False, the file left where it was, when it could
    // not be kept (or the examination is none).
    [[nodiscard]] bool keep(const QString& path, const Examination& examination, const QString& storedName);
    // The photos kept for the examination, in the order they arrived.
    QList<Photo> of(const Examination& examination) const;
    // The photo leaves the keep: false when it could not be removed.
    [[nodiscard]] bool remove(const Photo& photo) const;
    // A deleted examination's or case's photos go with it (its date and id may be given
    // again); false when one stays.
    [[nodiscard]] bool forgetExamination(const Examination& examination) const;
    [[nodiscard]] bool forgetCase(const QString& database, int caseId) const;
    // The case's photos of examinations other than those of `dates` go (deleted meanwhile,
    // from another tab or an earlier run); nothing when `dates` is empty.
    [[nodiscard]] bool forgetOtherExaminations(const QString& database, int caseId, const QStringList& dates) const;

private:
    static QString casePrefix(const QString& database, int caseId);
    static QString prefix(const Examination& examination);
    bool removeStartingWith(const QString& start) const;

    QString m_folder;
};
