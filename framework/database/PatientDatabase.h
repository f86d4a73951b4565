#pragma once
#include "framework/database/DatabaseManager.h"
#include "framework/database/StorageProblem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QVariant>
#include <QSqlDatabase>
#include <functional>
#include <memory>
#include <optional>

class IntegrityCheck;
class QSqlQuery;
class QSqlQueryModel;

// Base of every module's case database: the common tables (cases, examinations, files,
// additionalFields) and their operations. A module database sets `name` in its
// constructor and opens, keys and creates its tables in its own open().
//
// Ownership: the object owns `model` and the connection registered under `name` by
// openKeyed(); remove() (run by the destructor) releases both. A connection of the same
// name that another object registered is never touched.
// Threads: the connection is used on the GUI thread only. The deferred check (m_check)
// reads the file on its own thread over a read-only connection of its own; remove()
// cancels and joins it before the connection closes.
class PatientDatabase : public DatabaseManager
{
    Q_OBJECT

public:
    explicit PatientDatabase(QObject* parent = nullptr);
    ~PatientDatabase() override;

    [[nodiscard, gnu::warn_unused_result]] bool open() override;
    [[nodiscard, gnu::warn_unused_result]] int addCase(QStringList record) override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteCase(int caseId) override;

    // Creates the tables the file lacks and the columns an older file's tables lack; true
    // when the file holds them all now. Run by the opening inside its one transaction.
    [[nodiscard, gnu::warn_unused_result]] virtual bool createDatabase();
    virtual QStringList getPatientInfo(int caseId);
    virtual QStringList getPatientCases(int caseId);
    // True when the record is stored.
    [[nodiscard, gnu::warn_unused_result]] virtual bool updateCase(int caseId, QStringList record);
    // The new examination's name, or the empty text when it could not be stored.
    [[nodiscard, gnu::warn_unused_result]] virtual QString addExamination(int caseId);
    virtual QStringList openExamination(int caseId);
    // The examination's rows of every table, in one transaction: all or nothing.
    [[nodiscard, gnu::warn_unused_result]] virtual bool deleteExamination(int caseId, QString examinationDate);
    virtual QSqlQueryModel* getModel();
    virtual QSqlQueryModel* searchModel(QString text, QString sortColumn, QString searchColumn, bool ascending);
    // file: file name, examination name, finger. True when the row was stored.
    [[nodiscard, gnu::warn_unused_result]] virtual bool writeFileToDatabase(int caseId, QStringList file, QByteArray data);
    virtual QStringList getFileNames(int caseId, QString examinationDate);
    virtual QStringList getFileNames(int caseId, QString examinationDate, QString finger);
    virtual QList<QByteArray> getFiles(int caseId, QString examinationDate);
    virtual QList<QByteArray> getFiles(int caseId, QString examinationDate, QString finger);
    virtual QString loadText(int caseId, QString examinationDate);
    virtual int amountOfImages(int caseId, QString examinationDate, QString finger);
    // False when a statement failed; true when the comments are stored (now or before).
    [[nodiscard, gnu::warn_unused_result]] virtual bool saveFile(int caseId, QString examinationDate, QByteArray data);
    // The view picture of a body-map slot; true when stored. Nothing is stored here.
    [[nodiscard, gnu::warn_unused_result]] virtual bool writeViewsToDatabase(int caseId, QString examinationDate, int imageId, QByteArray data);
    // True when the statement ran (also when no row had the name).
    [[nodiscard, gnu::warn_unused_result]] virtual bool deleteFile(int caseId, QString examinationDate, QString fileName);
    virtual int getId(QString firstName, QString lastName, QString idNumber, QString birthDate);
    // Whether the case is stored; none when the file could not be read.
    std::optional<bool> hasCase(int caseId);

    // True when the file's row holds the data now (false also when there is no such row).
    [[nodiscard]] bool changeDataOfFile(int caseId, QString examinationDate, QString fileName, QByteArray data);
    void getAdditionalFields(int caseId, QStringList* titles, QStringList* texts);
    // True when the case's fields are stored.
    [[nodiscard]] bool writeAdditionalFields(int caseId, QStringList titles, QStringList texts);
    bool remove();
    // True while this object's own connection is open.
    bool isOpen() const;
    // Runs the work as one transaction: committed when it answers true, rolled back when it
    // answers false. Inside a running one it is part of that one, whose outcome decides.
    // False when the transaction could not start or commit.
    [[nodiscard]] bool inTransaction(const std::function<bool()>& work);
    // Why the last write did not reach the file: one sentence in the user's terms
    // (read-only, full, damaged), never SQL.
    QString writeFailureText() const;
    // The same, as a kind: a file moved away or replaced meanwhile first, then a read-only
    // one, then what SQLite answered.
    StorageProblem::Kind writeProblem() const;
    // The file this object opened, while it is open.
    QString openedFile() const { return m_openedFile; }
    // True when the last addCase() refused the record (its unique value is taken, or it is
    // too short) rather than failing to store it.
    bool lastAddRefused() const { return m_addRefused; }
    // True when the open file turned out damaged: a check still running in the background
    // is waited for (the GUI painting meanwhile). The user is told once, as at a write.
    bool foundDamaged();

    // True when the plain (not enciphered) database file holds no `cases` table, read on a
    // read-only connection of that name: no case database. False also when it cannot be read.
    static bool lacksCaseTable(const QString& plainPath, const QString& connectionName);

    // The thumbnail stored beside a picture: at most 100×75, aspect kept, as a JPEG of
    // quality 100. None for a name containing ".txt" or data that is no picture.
    static QByteArray makeThumbnail(const QString& fileName, const QByteArray& data);

    // The clock that names examinations; replaceable for tests.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    QSqlQueryModel* model = nullptr;

protected:
    // Texts and bytes are stored as such, never as NULL.
    static QVariant textValue(const QString& value);
    static QVariant blobValue(const QByteArray& value);
    // A stored text, read as UTF-8 up to its first NUL.
    static QString storedText(QByteArray data);

    // The connection registered under `name`, looked up without opening it.
    QSqlDatabase connection() const;
    // The key pragma with the key from the settings as a quoted literal. Never trace it.
    static QString keyStatement();
    static QString keyStatementFor(const QString& key);
    // Sends the key pragma on the query's connection unless it is this object's own
    // connection, opened with that same key: SQLCipher would derive the key again.
    bool applyKey(QSqlQuery& query) const;
    // Registers a "QSQLCIPHER" connection under `name` for the file, opens it, applies the
    // key, probes it and runs SQLite's quick check over it before anything is written (not
    // when the file is as the program left it at its last close: CheckedFileStamp; that
    // file is checked by startDeferredCheck). A file that does not open, does not decipher
    // or is damaged closes and removes the connection again, is left as it is, and answers
    // false; reportOpenFailure() then says why.
    bool openKeyed(const QString& filePath);
    // After the whole opening, for a file whose check openKeyed skipped: the quick check
    // runs in the background (IntegrityCheck), and the first write waits for it. A file
    // found damaged is named to the user at that write, and no write reaches it.
    void startDeferredCheck();
    // Tells the user, once the file is open, when it cannot be written to.
    void warnIfReadOnly(const QString& filePath);
    // The box for the last failed openKeyed() or unreadable legacy file, in the user's terms.
    void reportOpenFailure() const;
    // Titles of the boxes of a failed legacy migration, in the module's own words.
    struct MigrationTitles {
        QString cannotCreate;
        QString cannotExport;
        QString cannotDetach;
    };
    enum class Migration { Done, Unreadable, Failed };
    // Exports the plain legacy file, enciphered with the case key, into targetPath through
    // "encrypted.db" in the same folder, on a connection of its own. The legacy file goes
    // once the new file is in place. A failed step shows its box with the SQL error text,
    // removes the export file and leaves the legacy file for the next opening; an unreadable
    // legacy file is left to the caller's reportOpenFailure().
    Migration migrateLegacyFile(const QString& legacyPath, const QString& targetPath,
        const MigrationTitles& titles);
    // What tells one module's case file from another's.
    struct CaseFile {
        QString folderKey;               // the setting that names the folder, ending in "/"
        bool workingFolderWhenUnset;     // an unset folder means the working directory's path
        QString listStatement;           // the case list's statement
        QStringList headers;             // the case list's column titles
        QStringList indexes;             // the module's own, as createIndexes takes them
        QString listedColumns;           // as createIndexes takes them
        QStringList caseColumns;         // what its `cases` table holds: a file whose table
                                         // lacks one of them is some other file
    };
    // A clinical module's case file: the case list of ID, names, ID number and birth date,
    // the indexes of the notes and summary rows by examination and the module's own.
    static CaseFile clinicalCaseFile(const QString& folderKey, const QStringList& caseColumns,
        const QStringList& placeIndexes);
    // The column titles of the clinical modules' case list: ID, names, ID number, birth date.
    static QStringList clinicalHeaders();
    // Opens dir + name + ".dbb2" afresh (whatever this object had open goes first): reads
    // the folder, migrates a legacy ".dbb" when there is no ".dbb2" yet (both present: the
    // enciphered one is the database, the plain one is left alone, and no box, which would
    // come back at every opening), opens the file keyed, creates the tables
    // (createDatabase()) and the indexes, brings an older schema up to date
    // (checkDatabase()), all in one transaction, and makes the case list. False, with the
    // reason shown, when it cannot be opened: a file (or legacy file) that is not this
    // module's case database, and one that could not be brought up to date, are left as
    // they were. A read-only file opens for viewing as it is.
    bool openCaseFile(const CaseFile& file);
    // Brings the tables of an older schema up to date and stores the schema's number; true
    // when done. Run last by the opening, inside its transaction.
    [[nodiscard, gnu::warn_unused_result]] virtual bool checkDatabase();
    // The schema the file had before this opening: 100 where createDatabase() found the
    // cases table but no version table, else the stored number (0 when there is none).
    // False when it could not be read.
    [[nodiscard]] bool storedSchemaVersion(int* version);
    // Stores the number unless it is stored already; false when it could not be.
    [[nodiscard]] bool storeSchemaVersion(int number);

    // A table of the schema, as createTables takes it.
    struct Table {
        QString name;
        QString create;              // the statement that makes it
        QString seed;                // run once, right after the table was made; or empty
        QStringList addedColumns;    // "name type" that an older file's table may lack
    };
    // The tables every module keeps alike.
    static Table examinationsTable();
    static Table versionTable();
    static Table additionalFieldsTable();
    // Makes the tables that are not there (with their seed rows) and adds the columns an
    // existing one lacks, in the order given; notes in casesTableExisted and
    // versionTableExisted what was there before. False at the first statement that fails.
    [[nodiscard]] bool createTables(const QList<Table>& tables);
    // The columns of `table` (one of our own names), in lower case; empty when it is not there.
    static QStringList columnsOf(const QSqlDatabase& db, const QString& table);

    // Adds a case unless `uniqueColumn` holds record[uniqueField] already: `insert` takes
    // the new id for %1 and the record's first `fields` texts for its placeholders. The
    // new (largest) id, or -1 (also for a record of fewer texts).
    [[nodiscard]] int insertCase(const QString& uniqueColumn, int uniqueField, const QString& insert, const QStringList& record,
        int fields);
    // Stores a case's record through `replace`, which takes caseId and then the record's
    // first `fields` texts, once the cases table answers; nothing for a shorter record.
    // True when stored.
    [[nodiscard]] bool replaceCase(int caseId, const QString& replace, const QStringList& record, int fields);
    // The id of the first case (in storage order) that `select` finds with `values`; 0 for none.
    int findCase(const QString& select, const QStringList& values);
    // The columns of one examination's row of `table`: the first stored, or the last one
    // with `last`; empty when there is none or the select failed.
    QVariantList examinationRow(const QString& table, const QString& columns, int caseId,
        const QString& examinationDate, bool last = false);
    // Replaces the examination's one row of `table` (see replaceRow).
    [[nodiscard]] bool writeExaminationRow(const QString& table, int caseId, const QString& examinationDate,
        const QStringList& columns, const QVariantList& values);
    // Makes the stored thumbnail of the picture in the files row `rowid` again; true when stored.
    [[nodiscard]] bool storeThumbnail(qint64 rowid, const QString& fileName);
    // Deletes the case's rows of `tables` (by caseId, in that order), then its `cases` row,
    // in one transaction: all or nothing.
    [[nodiscard]] bool deleteCaseFrom(int caseId, const QStringList& tables);
    // Runs the statements in one transaction, each with the same values bound: all or nothing.
    // The key goes first where the connection needs it (applyKey).
    // A failing one is traced with its failure text, followed by the statement (placeholders
    // only) where that text ends in "SQL:"; the transaction is rolled back and false returned.
    [[nodiscard]] bool deleteInTransaction(const QList<QPair<QString, const char*>>& steps, const QVariantList& values);
    // Stores the one row of `table` whose key columns hold `keys`: replaced in place with its
    // own id, else added with 1 in an empty table or the largest id plus one. False, and
    // nothing written, when the table or the lookup cannot be read. Names are our own.
    [[nodiscard]] bool replaceRow(const QString& table, const QStringList& keyColumns, const QVariantList& keys,
        const QStringList& valueColumns, const QVariantList& values);
    // Adds a row to `table` with a new id (see newIdSql) and the values in `columns`; false,
    // and nothing written, when the table cannot be read or the row not stored.
    [[nodiscard]] bool insertRow(const QString& table, const QStringList& columns, const QVariantList& values);
    // The same, unless `table` holds a row where `condition` (its values bound) holds
    // already: that row stays as it is. True when such a row is there now.
    [[nodiscard]] bool insertRowUnless(const QString& table, const QString& condition, const QVariantList& conditionValues,
        const QStringList& columns, const QVariantList& values);
    // The id of a new row, decided inside the inserting statement: 1 in an empty table,
    // otherwise the largest id plus one. `table` is one of our own table names.
    static QString newIdSql(const QString& table, bool tableEmpty);
    // The emptiness test before an insert; *ok is false when the select failed.
    static bool tableIsEmpty(QSqlQuery& query, const QString& table, bool* ok);
    // Points `model` at the cases that searchModel asks for, listing `listedColumns` of
    // `cases`; a search column that is one of the additional fields' titles in use in
    // `fieldsGroup` matches the field's text instead.
    QSqlQueryModel* searchCases(const QString& listedColumns, const QString& fieldsGroup, const QString& text,
        const QString& sortColumn, const QString& searchColumn, bool ascending);
    // From this many matching field rows on, an additional-field search walks the case list
    // in its order instead of collecting the matches first.
    static constexpr int ManyFieldMatches = 2048;
    // Appends column 1 (text) and column 2 (bytes) of every row of an executed query whose
    // column 0 is the rowid, in the order the rows were stored. Used where an ORDER BY
    // rowid would make SQLite read the rows through the table instead of a covering index.
    static void appendInStorageOrder(QSqlQuery& query, QStringList* names, QList<QByteArray>* values);
    // Indexes on the columns the per-case, per-examination and per-finger statements filter
    // on: those of the common tables, of the case list's columns (`listedColumns` as given
    // to searchCases; empty for the clinical modules' list) and the module's own ("name ON
    // table (columns)"). IF NOT EXISTS, so a file made before them gains them at its next
    // opening; rows and results stay the same, since every statement that lists rows names
    // its whole order.
    // False when one could not be made.
    [[nodiscard]] bool createIndexes(const QStringList& moduleIndexes, const QString& listedColumns = QString());

    // What createDatabase() found already there: the schema's age follows from them.
    bool casesTableExisted = false;
    bool versionTableExisted = false;

private:
    // Why a database file was not opened.
    enum class OpenFailure {
        None,
        CannotOpen,         // the file cannot be opened or created
        WrongKey,           // whole pages that do not decipher: another key, or not ours
        NotACaseDatabase,   // a plain database, or bytes that are no database pages
        Damaged             // deciphers, but pages or their structure are broken
    };
    // What an open file's tables say of it: no table at all (a new file), this module's
    // cases table among them, or some other file (another module's, another program's).
    enum class Layout { Empty, Ours, Foreign, Unreadable };
    static Layout layoutOf(const QSqlDatabase& db, const QStringList& caseColumns);
    // The same of a plain legacy file, read on a read-only connection of its own.
    Layout legacyLayout(const QString& legacyPath, const QStringList& caseColumns) const;
    static Layout plainLayout(const QString& plainPath, const QStringList& caseColumns, const QString& connectionName);
    // Closes the file just opened and tells the user why it is not used; nothing was written.
    void refuseOpened(OpenFailure failure);
    // Tells the user that the file could not be brought up to date, and why.
    void reportNotUpToDate(StorageProblem::Kind problem) const;
    // The read-only warning, once per opening.
    void tellReadOnly(const QString& filePath);
    // What a file that does not decipher with the key is, judged from its bytes.
    static OpenFailure undecipherable(const QString& filePath);
    static QString damagedText(const QString& filePath);
    // The write guard of the connection: a file opened read-only is opened afresh once its
    // disk takes writes; a write waits for a deferred check and is refused after damage.
    bool mayWrite();
    // Opens the file afresh for writing when it was opened read-only and its disk takes
    // writes now (only between transactions), and makes the schema the opening could not;
    // true when it did.
    bool reopenIfWritableAgain();
    // Names the damaged file to the user, once per opening.
    void reportDamage();
    // Appends a case's examination dates, newest first; false when the select failed.
    bool examinationDates(int caseId, QStringList& dates);

    OpenFailure m_openFailure = OpenFailure::None;
    int m_transactionDepth = 0;
    QString m_failedFile;
    bool m_ownsConnection = false;
    QString m_openedKey;   // the key openKeyed gave the connection; never traced
    QString m_openedFile;  // the file openKeyed opened, while its connection is open
    bool m_checkDeferred = false;   // openKeyed skipped the check of an unchanged file
    bool m_checkedSound = false;    // openKeyed's check passed
    bool m_damageReported = false;
    bool m_readOnly = false;
    bool m_readOnlyTold = false;
    bool m_addRefused = false;
    StorageProblem::FileId m_openedId;   // which file m_openedFile named when it opened
    // The deferred check: its worker thread has a connection of its own, never this one.
    std::unique_ptr<IntegrityCheck> m_check;
    std::function<QDateTime()> m_clock;
    // What the opening of a read-only file could not make of its schema, for the reopening.
    std::function<bool()> m_bringUpToDate;
};
