#pragma once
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

        bool operator==(const Key& other) const;
        bool operator!=(const Key& other) const { return !(*this == other); }
    };

    // The kept texts of the profile the settings live in, read from its file at first use.
    static KeptTexts& ofProfile();
    // The file of the profile folder that keeps them.
    static QString profileFile();

    explicit KeptTexts(const QString& filePath);

    // Keeps the texts under the key (in place of what it held) and writes the file. False when
    // the file did not take them: they are still kept while the program runs.
    bool keep(const Key& key, const QStringList& texts);
    // The key's texts were stored or discarded: they leave the file.
    bool forget(const Key& key);
    std::optional<QStringList> find(const Key& key) const;
    // A deleted examination or case takes its kept texts along: a later one may get its
    // date or id again.
    bool forgetExamination(const QString& database, int caseId, const QString& examination);
    bool forgetCase(const QString& database, int caseId);
    // The case database's file as keys name it; "" while it is not open.
    static QString databaseFile(const PatientDatabase* database);

    // What was kept, or kept again, since the program started, in the order it was kept.
    QList<Key> keptThisRun() const;
    // What Exit discards: this run's texts leave the file, and nothing more is kept until
    // the program has ended.
    bool discardThisRun();
    // False while the file does not hold everything kept (its last write failed).
    bool isWritten() const { return m_written; }
    // Writes the file again when its last write failed; true when it holds everything now.
    bool writeAgain();
    // Why the file was not written, in the user's words.
    QString writeFailureText() const;
    // What the box about one text says of its keeping: past Exit, or only while the program
    // runs when the file could not be written.
    QString keptSentence() const;
    // A line that names the text for the user ("the notes of examination …").
    static QString describe(const Key& key);

    // While the program closes, boxes about single kept texts stay away: Exit asked about
    // all of them at once, or the close asks nothing.
    void setClosing(bool closing) { m_closing = closing; }
    bool isClosing() const { return m_closing; }

private:
    struct Entry {
        Key key;
        QStringList texts;
        bool thisRun = false;
    };
    void load();
    bool write();
    bool forgetWhere(const std::function<bool(const Key&)>& matches);
    int indexOf(const Key& key) const;

    QString m_path;
    QList<Entry> m_entries;
    bool m_written = true;
    StorageProblem::Kind m_problem = StorageProblem::Kind::Unknown;
    bool m_discarded = false;
    bool m_closing = false;
};
