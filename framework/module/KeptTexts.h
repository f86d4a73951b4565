#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "framework/database/StorageProblem.h"

class PatientDatabase;

// Texts the user typed that the case database did not take (notes, a summary form,
// comments, inspection notes), kept until they are stored or the user discards them. They
// live in a file of the user's profile folder, written whole at every change, so that Exit,
// a crash or a close that asks nothing loses none of them: the next opening of their
// examination offers them again. The file is ours alone and holds patient text: it is
// readable by the owner only, and its texts never reach the trace.
//
// A kept text remembers what the database held where it goes (a digest) and, for comments,
// the picture they belong to: it replaces only that. When the database holds something else
// at the opening (another program changed it, or an entry the file could not let go was
// stored already and changed since), the user is shown both and chooses; texts that cannot
// go where they were kept (their case or database cannot be found, their examination is
// signed, their picture was replaced, or the user chose to decide later) are set apart and
// listed, to copy or discard, never applied.
class KeptTexts
{
    Q_DECLARE_TR_FUNCTIONS(KeptTexts)
public:
    enum class Kind { Notes, Summary, Comments, InspectionNotes };

    // A text by its whole key: the module, the case database file, the case, the
    // examination, and for comments the place (a finger, a view) and the file they belong to.
    struct Key {
        QString module;
        QString database;
        int caseId = 0;
        QString examination;
        Kind kind = Kind::Notes;
        QString place;
        QString fileName;
        // How the user knows the case (its name and ID), as shown when the text was kept.
        // Not part of the key: Edit Case changes them.
        QString caseName;
        QString caseIdNumber;

        bool operator==(const Key& other) const;
        bool operator!=(const Key& other) const { return !(*this == other); }
    };

    // Why a kept text is not offered at the opening of its examination.
    enum class Apart {
        None,           // offered
        Later,          // the user chose to decide later
        Signed,         // its examination was signed meanwhile
        OtherPicture,   // kept for a picture that another of the same name replaced
        CaseGone,       // its case is no longer in the case database
        DatabaseGone    // its case database is not where it was (moved, renamed, or its disk away)
    };

    // What the opening of an examination finds for a key, from what the database holds there.
    enum class Offer {
        Nothing,        // nothing kept (or only texts set apart)
        Kept,           // kept over just what is stored: shown, and stored as the module stores it
        StoredAlready,  // the database holds the kept texts: they go
        OtherPicture,   // kept for another picture of the name
        Changed         // the database holds something else than when they were kept (or an older
                        // file did not say what it held)
    };

    // How a module shows what is stored at an opening.
    struct Opening {
        QString belongsTo;     // comments: the picture's identity (pictureIdentity)
        QStringList titles;    // the record's texts by name, for the box that shows both
        bool locked = false;   // the examination is signed: nothing kept can go there
    };

    // One kept text, as the list of kept texts shows it.
    struct Listed {
        int serial = 0;   // this run's handle of the entry
        Key key;
        QStringList texts;
        Apart apart = Apart::None;
    };

    // The kept texts of the profile the settings live in, read from its file at first use.
    static KeptTexts& ofProfile();
    // The file of the profile folder that keeps them.
    static QString profileFile();

    // Reads the file; what an interrupted write left beside it is cleaned up first.
    explicit KeptTexts(const QString& filePath);

    // Keeps the texts under the key (in place of what it held) and writes the file. `stored`
    // is what the database held where they go (none when not known: their next opening asks),
    // `belongsTo` the picture comments belong to. False when the file did not take them: they
    // are still kept while the program runs.
    bool keep(const Key& key, const QStringList& texts, const std::optional<QStringList>& stored,
        const QString& belongsTo = QString());
    // The key's texts were stored or discarded: they leave the file.
    bool forget(const Key& key);
    // The texts kept for the key that are offered (none set apart).
    std::optional<QStringList> find(const Key& key) const;
    // What the opening would do with the key while the database holds `stored`.
    Offer offer(const Key& key, const QStringList& stored, const QString& belongsTo = QString()) const;
    // The texts to show (and so to store) for the key at an opening while the database holds
    // `stored`: the kept ones where they were kept over it, else the stored ones. Kept texts
    // stored already go; those of another picture or a signed examination are set apart, and
    // the user is told; where the database changed since they were kept the user is shown both
    // and chooses: the kept texts, the stored ones (the kept go), or to decide later (they are
    // set apart).
    QStringList shown(const Key& key, const QStringList& stored, const Opening& opening);
    QStringList shown(const Key& key, const QStringList& stored);
    // A deleted examination or case takes its kept texts along: a later one may get its
    // date or id again.
    bool forgetExamination(const QString& database, int caseId, const QString& examination);
    bool forgetCase(const QString& database, int caseId);
    // The case's texts name it anew (Edit Case).
    bool renameCase(const QString& database, int caseId, const QString& caseName, const QString& caseIdNumber);
    // The case database's texts whose case it no longer holds are set apart; `hasCase` answers
    // none where it could not tell. The serials of those set apart now.
    QList<int> setApartWithoutCase(const QString& database, const std::function<std::optional<bool>(int)>& hasCase);
    // The case database's file as keys name it; "" while it is not open.
    static QString databaseFile(const PatientDatabase* database);
    // A picture's identity for the key of its comments: a digest of its bytes.
    static QString pictureIdentity(const QByteArray& picture);

    // Every kept text, and those that cannot be offered (set apart, or their database is not
    // where it was): what the start lists.
    QList<Listed> listed() const;
    QList<Listed> unreachable() const;
    // A listed text the user discarded.
    bool discard(int serial);

    // What was kept, or kept again, since the program started, in the order it was kept.
    QList<Key> keptThisRun() const;
    // What Exit discards: this run's texts leave the file, and nothing more is kept until
    // the program has ended.
    bool discardThisRun();
    // False while the file does not hold everything kept (its last write failed).
    bool isWritten() const { return m_written; }
    // Writes the file again when its last write failed; true when it holds everything now.
    bool writeAgain();
    // Writes the file as it stands: whether it takes writes now (so that a discard would reach it).
    [[nodiscard]] bool writeNow() { return write(); }
    // Why the file was not written, in the user's words.
    QString writeFailureText() const;
    // What the box about one text says of its keeping: past Exit, or only while the program
    // runs when the file could not be written.
    QString keptSentence() const;
    // A line that names the text for the user ("the notes of examination … of …").
    static QString describe(const Key& key);
    // The case as such lines name it: its name and ID, or its number where they are not known.
    static QString caseText(const QString& caseName, const QString& caseIdNumber, int caseId);
    // Why a listed text is apart, for the user.
    static QString apartText(Apart apart);
    // The name of the Database menu's entry that lists the kept texts.
    static QString listEntryName();

    // While the program closes, boxes about single kept texts stay away: Exit asked about
    // all of them at once, or the close asks nothing.
    void setClosing(bool closing) { m_closing = closing; }
    bool isClosing() const { return m_closing; }

private:
    struct Entry {
        int serial = 0;
        Key key;
        QStringList texts;
        std::optional<QByteArray> base;   // digest of what the database held; none from an older file
        QString belongsTo;
        Apart apart = Apart::None;
        bool thisRun = false;
    };
    void load(const QString& path);
    // The file to read: the profile's, or the newer copy an interrupted write left.
    QString cleanInterruptedWrites();
    bool write();
    bool forgetWhere(const std::function<bool(const Entry&)>& matches);
    bool setApart(int at, Apart why);
    // The entry offered for the key; set-apart ones are never found.
    int indexOf(const Key& key) const;
    int indexOfSerial(int serial) const;
    static QByteArray digest(const QStringList& texts);

    QString m_path;
    QList<Entry> m_entries;
    int m_nextSerial = 1;
    bool m_written = true;
    StorageProblem::Kind m_problem = StorageProblem::Kind::Unknown;
    bool m_discarded = false;
    bool m_closing = false;
};
