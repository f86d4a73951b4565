/*
 * Keeps a module's patient cases in one enciphered SQLite file, reached through the Qt connection
 * registered under `name`. openCaseFile leads the opening: it converts a plain .dbb file if there
 * is no .dbb2 yet, keys and checks the file, refuses a foreign layout, brings the schema up to
 * date in one transaction, fills the list model and starts the deferred check. From then on the
 * driver's write guard asks mayWrite, which waits for that check and refuses writes to a damaged
 * file. remove() ends the session in a fixed order: model, guard and check go before the
 * connection, and the file's stamp is settled last. The case, examination, file and
 * additional-field methods share that connection and rest largely on insertRow, replaceRow and
 * deleteInTransaction.
 */
#include "framework/database/PatientDatabase.h"

#include "framework/cases/AdditionalFields.h"
#include "framework/database/CheckedFileStamp.h"
#include "framework/database/IntegrityCheck.h"
#include "framework/database/OpeningProgress.h"
#include "framework/database/PlainDatabaseExport.h"
#include "framework/database/StorageProblem.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/files/PictureReader.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <algorithm>
#include <vector>

namespace {
// The order has to match clinicalHeaders(), which labels the model's columns by position.
// createIndexes also splits this list at its commas to make one sort index for each column but id.
const char* const CaseColumns = "id, name, lastname, idNumber, birthDate";
// The comments of an examination are a row of `files` under this name. Its ".txt" is also what
// makes makeThumbnail pass over it.
const char* const CommentsName = "report.txt";
// Stored as the finger of the comments row. saveFile looks for it together with the name, while
// loadText goes by the name alone.
const char* const NoFinger = "NA";
// The picture keeps its proportions inside this box: 1600x1200 becomes 100x75, 1000x1000 becomes
// 75x75, and a small 40x30 grows to 100x75.
const QSize ThumbnailBox(100, 75);
}

// Opens nothing. addExamination takes the time from m_clock, so another function put there changes
// the names that new examinations get.
PatientDatabase::PatientDatabase(QObject* parent)
    : DatabaseManager(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    CV_TRACE();
}

PatientDatabase::~PatientDatabase()
{
    CV_TRACE();
    // While a destructor runs, this call reaches this class's remove() and no override of a
    // derived class. It has to happen here at the latest, because the driver's write guard holds
    // `this`.
    remove();
}

// Qt binds a null string as SQL NULL, and `column = NULL` matches no row. Turning null into a
// non-null text, both when storing and when searching, lets a value that was stored as null be
// found again.
QVariant PatientDatabase::textValue(const QString& value)
{
    return value.isNull() ? QVariant(QString::fromLatin1("")) : QVariant(value);
}

// The same for blobs: a null array is stored as a blob of length 0 instead of NULL.
QVariant PatientDatabase::blobValue(const QByteArray& value)
{
    return value.isNull() ? QVariant(QByteArray("", 0)) : QVariant(value);
}

// Text ends at the first zero byte, so the bytes "abc", zero, "xyz" give "abc", and data without a
// zero byte is taken whole. The array comes by value, so cutting it does not touch the caller's.
QString PatientDatabase::storedText(QByteArray data)
{
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}

// The false keeps Qt from opening a closed connection on its own, which would happen without the
// key. After remove() the result is an invalid database, not an error.
QSqlDatabase PatientDatabase::connection() const
{
    return QSqlDatabase::database(name, false);
}

QString PatientDatabase::keyStatement()
{
    return keyStatementFor(Common::databaseKey());
}

QString PatientDatabase::keyStatementFor(const QString& key)
{
    return QStringLiteral("pragma key = ") + Common::sqlLiteral(key) + QLatin1Char(';');
}

// The statement is skipped if three things hold: the connection is ours, the key is the one it was
// opened with, and the query runs on this very connection. A query on another driver still gets
// the key.
bool PatientDatabase::applyKey(QSqlQuery& query) const
{
    // The same key again changes nothing but costs a whole key derivation (about 0.1 s):
    // only a key that differs from the one this connection was opened with is sent.
    const QString key = Common::databaseKey();
    if (m_ownsConnection && key == m_openedKey && query.driver() == connection().driver())
        return true;
    return query.exec(keyStatement());
}

// Expects that no connection of this name is in use, which openCaseFile ensures by calling
// remove() first. On success the connection is open and exactly one of m_checkDeferred and
// m_checkedSound is true. On failure the connection is gone again, and m_openFailure and
// m_failedFile tell reportOpenFailure what to say.
bool PatientDatabase::openKeyed(const QString& filePath)
{
    CV_TRACE() << name;
    m_openFailure = OpenFailure::None;
    m_failedFile = filePath;
    m_checkDeferred = false;
    m_checkedSound = false;
    m_damageReported = false;
    {
        // The braces end the life of this handle and of the query before removeDatabase below; Qt
        // wants no handle or query of a connection left when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
        m_ownsConnection = true;
        db.setDatabaseName(filePath);
        if (!db.open()) {
            m_openFailure = OpenFailure::CannotOpen;
        } else {
            QSqlQuery query(db);
            m_openedKey.clear();
            // The key has to come before any statement that reads the file, since SQLCipher needs
            // it to decipher the first page.
            query.exec(keyStatement());
            // A wrong key only shows on the first read of the file.
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
                // SQLITE_CORRUPT: the first page deciphers, the rest does not hold together.
                const bool corrupt = query.lastError().nativeErrorCode() == QLatin1String("11");
                // Any other error leaves open whether the key or the file is to blame, so
                // undecipherable looks at the raw bytes.
                m_openFailure = corrupt ? OpenFailure::Damaged : undecipherable(filePath);
            } else if (CheckedFileStamp::isUnchanged(filePath)) {
                // Damage that kept the size and time (a disk's, another program's) is still
                // found: by a check after the opening (startDeferredCheck).
                m_checkDeferred = true;
            } else {
                // quick_check answers with a single row "ok" for a sound file and with
                // descriptions of problems otherwise. Any other first row therefore counts as
                // damage, and so does a check that cannot run. Unlike integrity_check it does not
                // compare the contents of indexes with their tables.
                query.finish();
                // Nothing is written to a damaged file: the check comes before any change.
                if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
                    || query.value(0).toString() != QLatin1String("ok"))
                    m_openFailure = OpenFailure::Damaged;
                else
                    m_checkedSound = true;
            }
        }
        if (m_openFailure == OpenFailure::None) {
            m_openedFile = filePath;
            // The identity is kept beside the path so that writeProblem, reopenIfWritableAgain and
            // remove can notice when the path has come to lead to another file.
            m_openedId = StorageProblem::idOf(filePath);
            // Pages stay deciphered between the case manager's keystrokes (the default
            // keeps 2 MB); a setting of this connection, not of the file.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -65536"));
            // Kept apart from Common::databaseKey(), which may give another key later: the
            // deferred check and a reopening need the one that fits this file.
            m_openedKey = Common::databaseKey();
            // Set only now, after the opening's own key and check statements. The function holds
            // `this`, so remove() takes it away before the connection goes.
            if (auto* driver = qobject_cast<SqlCipherDriver*>(db.driver()))
                driver->setWriteGuard([this] { return mayWrite(); });
            return true;
        }
        CV_TRACE() << name << "cannot open database" << int(m_openFailure);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    m_ownsConnection = false;
    return false;
}

// Sorts a file that did not decipher by its raw bytes. A plain SQLite header means it is no
// enciphered case database. Otherwise the size decides: 8192 bytes are 16 times 512, so the key is
// blamed, while 8200 leave a rest of 8 and cannot be whole pages. SQLite's page sizes are powers
// of two from 512 up, so files with larger pages pass the test too.
PatientDatabase::OpenFailure PatientDatabase::undecipherable(const QString& filePath)
{
    // What every plain database file starts with, its terminating zero included.
    static const QByteArray PlainHeader("SQLite format 3", 16);
    // Enciphered files are whole pages of at least this size.
    const qint64 SmallestPage = 512;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return OpenFailure::CannotOpen;
    if (file.read(PlainHeader.size()) == PlainHeader)
        return OpenFailure::NotACaseDatabase;
    const qint64 size = file.size();
    return size > 0 && size % SmallestPage == 0 ? OpenFailure::WrongKey : OpenFailure::NotACaseDatabase;
}

QString PatientDatabase::damagedText(const QString& filePath)
{
    return tr("The case database \"%1\" is damaged: some of its contents cannot be read. Restore it from a "
              "backup copy (in the folder \"backup\" beside it).")
        .arg(QDir::toNativeSeparators(filePath));
}

// Makes m_check for a file that was opened on the strength of its stamp. For mayWrite and
// foundDamaged a null m_check means that the file was already checked while it was opened.
void PatientDatabase::startDeferredCheck()
{
    if (!m_checkDeferred || !isOpen())
        return;
    m_check = std::make_unique<IntegrityCheck>(m_openedFile, m_openedKey);
}

// The driver's write guard comes here. A file that can be written to again is reopened first; then
// the call blocks until the deferred check has ended. Outcomes other than Damaged let the write go
// on.
bool PatientDatabase::mayWrite()
{
    reopenIfWritableAgain();
    // A write during the check waits for it: the check's read lock would hold the write
    // back anyway, and nothing may go into a file that turns out damaged.
    if (!m_check || m_check->wait() != IntegrityCheck::Outcome::Damaged)
        return true;
    reportDamage();
    return false;
}

// Waits for the deferred check as mayWrite does, but lets the GUI paint meanwhile, and answers
// true for a damaged file after telling the user. Pending events are handled during the wait, so
// other code of the program may run before this returns.
bool PatientDatabase::foundDamaged()
{
    // Without a deferred check the opening checked the file: a damaged one did not open.
    if (!m_check)
        return false;
    OpeningProgress progress;
    if (m_check->wait([&progress] { progress.step(); }) != IntegrityCheck::Outcome::Damaged)
        return false;
    reportDamage();
    return true;
}

void PatientDatabase::reportDamage()
{
    if (m_damageReported)
        return;
    // Set before the message: if events are handled while it is shown, another refused write can
    // arrive here and must not bring up a second one. openKeyed clears the flag for the next file.
    m_damageReported = true;
    CV_TRACE() << name << "damaged, writes refused";
    // Without its stamp the file gets the full check at its next opening, instead of being let in
    // and checked afterwards.
    CheckedFileStamp::forget(m_openedFile);
    Prompts::instance().critical(nullptr, tr("Damaged database"),
        damagedText(m_openedFile) + QStringLiteral("\n\n")
            + tr("Nothing more is stored in it, so that it stays as it is."),
        QMessageBox::Ok);
}

// Returns true only when the file was in fact reopened. Callers use it before they begin a
// transaction, since a fresh connection knows nothing of work that is under way.
bool PatientDatabase::reopenIfWritableAgain()
{
    // SQLite keeps a file that it could only open for reading read-only while it is open:
    // once its disk takes writes again, the next store opens it afresh.
    auto* driver = m_ownsConnection ? qobject_cast<SqlCipherDriver*>(connection().driver()) : nullptr;
    // Each condition stops a reopening that would do harm or be of no use: inside a transaction it
    // would lose the work so far, a connection that can write needs none, and a path that now
    // leads to a different file must not be taken for the opened one. Kind::Unknown is the answer
    // when no such change was noticed.
    if (!driver || m_transactionDepth > 0 || !driver->isReadOnly() || !StorageProblem::isWritable(m_openedFile)
        || StorageProblem::ofOpened(m_openedFile, m_openedId) != StorageProblem::Kind::Unknown)
        return false;
    if (!driver->reopenWritable(keyStatementFor(m_openedKey).toUtf8())) {
        CV_TRACE() << name << "not reopened";
        return false;
    }
    CV_TRACE() << name << "writable again";
    m_readOnly = false;
    // openKeyed's larger cache belongs to a connection and not to the file, so it has to be asked
    // for again after the reopening.
    QSqlQuery(connection()).exec(QStringLiteral("PRAGMA cache_size = -65536"));
    if (m_bringUpToDate) {
        // Opened as it was, since nothing could be written to it: its schema is made now.
        const std::function<bool()> work = std::move(m_bringUpToDate);
        // Emptied before the work runs: inTransaction and the write guard both come back to this
        // method, which must not start the same work inside itself. A moved-from std::function has
        // no defined content, so it is cleared explicitly.
        m_bringUpToDate = nullptr;
        if (!inTransaction(work)) {
            CV_TRACE() << name << "still not up to date";
            // Put back for the next reopening. The file itself is writable now, so the method
            // still returns true.
            m_bringUpToDate = work;
        }
    }
    return true;
}

// Starts the account for a newly opened file: the warning may be shown again, at most once for
// this opening.
void PatientDatabase::warnIfReadOnly(const QString& filePath)
{
    m_readOnlyTold = false;
    m_readOnly = !StorageProblem::isWritable(filePath);
    if (m_readOnly)
        tellReadOnly(filePath);
}

// openCaseFile can get here twice for one file: through warnIfReadOnly, and again when the file
// looked writable but the schema work failed as read-only. m_readOnlyTold keeps it to one message.
void PatientDatabase::tellReadOnly(const QString& filePath)
{
    m_readOnly = true;
    if (m_readOnlyTold)
        return;
    m_readOnlyTold = true;
    CV_TRACE() << name << "read-only";
    Prompts::instance().warning(nullptr, tr("Read-only database"),
        tr("The case database \"%1\" is on a disk or in a folder that cannot be written to (read-only). Its "
           "cases can be viewed, but nothing can be stored in it.")
            .arg(QDir::toNativeSeparators(filePath)));
}

QString PatientDatabase::writeFailureText() const
{
    return StorageProblem::sentence(writeProblem());
}

// The most telling cause wins: first a moved or replaced file, then a known read-only one, and
// last the driver's latest SQLite error. Ask before remove(), which clears the opened path and
// identity and ends the connection whose driver holds the error.
StorageProblem::Kind PatientDatabase::writeProblem() const
{
    // SQLite calls a file that was moved or replaced under it read-only.
    const StorageProblem::Kind moved = StorageProblem::ofOpened(m_openedFile, m_openedId);
    if (moved != StorageProblem::Kind::Unknown)
        return moved;
    if (m_readOnly)
        return StorageProblem::Kind::ReadOnly;
    const auto* driver = qobject_cast<const SqlCipherDriver*>(connection().driver());
    return StorageProblem::ofSqlite(driver ? driver->lastFailure() : 0, m_openedFile);
}

// Speaks of m_failedFile, because m_openedFile is not set after a failed opening. For a plain file
// that is refused, m_failedFile is the .dbb path and not the .dbb2 one. With OpenFailure::None
// nothing is shown.
void PatientDatabase::reportOpenFailure() const
{
    const QString file = QDir::toNativeSeparators(m_failedFile);
    const QString leftAsItIs = QStringLiteral("\n\n") + tr("The file was left as it is.");
    QString text;
    switch (m_openFailure) {
    case OpenFailure::CannotOpen:
        text = tr("The case database \"%1\" cannot be opened or created. Check that its folder exists and that "
                  "you may write to it.")
                   .arg(file);
        break;
    case OpenFailure::WrongKey:
        text = tr("The case database \"%1\" cannot be read with the database key: it was made with another key, "
                  "or it is not a case database.")
                   .arg(file)
            + leftAsItIs;
        break;
    case OpenFailure::NotACaseDatabase:
        text = tr("The file \"%1\" is not a case database.").arg(file) + leftAsItIs;
        break;
    case OpenFailure::Damaged:
        text = damagedText(m_failedFile) + leftAsItIs;
        break;
    case OpenFailure::None:
        return;
    }
    Prompts::instance().critical(nullptr, tr("Cannot open database"), text, QMessageBox::Ok);
}

void PatientDatabase::refuseOpened(OpenFailure failure)
{
    // Copied first, because remove() clears m_openedFile and the message still needs the path.
    const QString filePath = m_openedFile;
    // Nothing is remembered of a file that is not used.
    m_checkedSound = false;
    remove();
    m_openFailure = failure;
    m_failedFile = filePath;
    reportOpenFailure();
}

// The cause is handed in because the connection is closed by now and writeProblem could no longer
// find it. Both texts go into one arg() call, which replaces the marks in a single pass, so a "%2"
// within the path stays as it is.
void PatientDatabase::reportNotUpToDate(StorageProblem::Kind problem) const
{
    Prompts::instance().critical(nullptr, tr("Cannot open database"),
        tr("The case database \"%1\" could not be brought up to date for this version of the program. %2")
                .arg(QDir::toNativeSeparators(m_failedFile), StorageProblem::sentence(problem))
            + QStringLiteral("\n\n") + tr("The file was left as it is."),
        QMessageBox::Ok);
}

QStringList PatientDatabase::columnsOf(const QSqlDatabase& db, const QString& table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return columns;
    while (query.next())
        columns << query.value(1).toString().toLower();
    return columns;
}

// Decides whose file this is without changing it. No table or view at all is Empty, as in a file
// just created. No table `cases`, or one that lacks an expected column, is Foreign. Additional
// columns do no harm: with `id` and `name` expected, a table with ID, Name and notes is Ours. An
// empty caseColumns asks just for a table `cases`.
PatientDatabase::Layout PatientDatabase::layoutOf(const QSqlDatabase& db, const QStringList& caseColumns)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Views count: a file whose `cases` is a view is someone else's, and a table of that
    // name could not be made in it anyway.
    if (!query.exec(QStringLiteral("SELECT lower(name), type FROM sqlite_master WHERE type IN ('table', 'view') "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        return Layout::Unreadable;
    QStringList tables;
    // SQLite's own tables, such as sqlite_sequence, do not make a file count as used. In LIKE an
    // underscore stands for any character, so it is escaped; a table named sqliteX is therefore
    // still counted.
    bool anything = false;
    while (query.next()) {
        anything = true;
        if (query.value(1).toString() == QLatin1String("table"))
            tables << query.value(0).toString();
    }
    query.finish();
    if (!anything)
        return Layout::Empty;
    if (!tables.contains(QLatin1String("cases")))
        return Layout::Foreign;
    const QStringList columns = columnsOf(db, QStringLiteral("cases"));
    for (const QString& column : caseColumns) {
        if (!columns.contains(column.toLower()))
            return Layout::Foreign;
    }
    return Layout::Ours;
}

PatientDatabase::Layout PatientDatabase::legacyLayout(const QString& legacyPath, const QStringList& caseColumns) const
{
    return plainLayout(legacyPath, caseColumns, name + QStringLiteral("_layout"));
}

// True only if the file could be read and has no table `cases`. A file that cannot be read gives
// false, so false does not prove that the table is there.
bool PatientDatabase::lacksCaseTable(const QString& plainPath, const QString& connectionName)
{
    const Layout layout = plainLayout(plainPath, {}, connectionName);
    return layout == Layout::Empty || layout == Layout::Foreign;
}

// Looks into a file without sending a key, so an enciphered one comes out as Unreadable. The
// connection name must not be in use, because addDatabase would replace the connection that has
// it.
PatientDatabase::Layout PatientDatabase::plainLayout(
    const QString& plainPath, const QStringList& caseColumns, const QString& connectionName)
{
    Layout layout = Layout::Unreadable;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), connectionName);
        db.setDatabaseName(plainPath);
        // Opened read-only, the look neither changes the file nor creates one where there is none.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            layout = layoutOf(db, caseColumns);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return layout;
}

// Turns the plain file into the enciphered one and deletes the plain one only after the new one is
// in place. Unreadable comes back without a message, with the failure fields filled for the
// caller's reportOpenFailure. For other failures the message is shown here.
PatientDatabase::Migration PatientDatabase::migrateLegacyFile(const QString& legacyPath,
    const QString& targetPath, const MigrationTitles& titles)
{
    CV_TRACE() << name;
    PlainDatabaseExport exporting(legacyPath, targetPath);
    PlainDatabaseExport::Step step = exporting.exportFile(name + QStringLiteral("_legacy"));
    if (step == PlainDatabaseExport::Step::Unreadable) {
        CV_TRACE() << "legacy file unreadable";
        m_openFailure = OpenFailure::NotACaseDatabase;
        m_failedFile = legacyPath;
        return Migration::Unreadable;
    }
    // openCaseFile takes an existing .dbb2 as a finished conversion, so the file gets that name in
    // a step of its own, after the export ended well.
    if (step == PlainDatabaseExport::Step::Done)
        step = exporting.moveIntoPlace();
    if (step == PlainDatabaseExport::Step::Done) {
        // No reason to fail: at the next opening both files are there, and the .dbb2 is the one
        // used.
        if (!QFile::remove(legacyPath))
            CV_TRACE() << "legacy file not removed";
        CV_TRACE() << "legacy file migrated";
        return Migration::Done;
    }
    CV_TRACE() << "migration failed";
    const QString title = step == PlainDatabaseExport::Step::Attach ? titles.cannotCreate
        : step == PlainDatabaseExport::Step::Detach                 ? titles.cannotDetach
                                                                    : titles.cannotExport;
    const QString text = tr("The database \"%1\" could not be turned into the current database \"%2\". %3")
                             .arg(QDir::toNativeSeparators(legacyPath), QDir::toNativeSeparators(targetPath),
                                 StorageProblem::sentence(exporting.problem()))
        + QStringLiteral("\n\n") + tr("The file was left as it is.");
    Prompts::instance().critical(nullptr, title, text, QMessageBox::Cancel);
    return Migration::Failed;
}

// When this returns false the user has been told why and no connection is left, so callers need no
// message of their own. True means the model is filled, though the file may be read-only and its
// schema still that of an older version.
bool PatientDatabase::openCaseFile(const CaseFile& file)
{
    CV_TRACE() << name;
    // A second opening starts from scratch: one connection, one case model.
    remove();
    {
        AppSettings s;
        dir = s.value(file.folderKey).toString();
    }
    if (dir.isEmpty() && file.workingFolderWhenUnset)
        dir = QDir::currentPath() + QLatin1Char('/');
    // The folder setting ends with a separator: the names join it directly.
    const QString legacyPath = dir + name + QStringLiteral(".dbb");
    // With the folder "/data/" and the name "cases" this is "/data/cases.dbb2". Without the last
    // separator it would be "/datacases.dbb2".
    const QString filePath = dir + name + QStringLiteral(".dbb2");
    if (QFileInfo(legacyPath).isFile()) {
        // An enciphered file always wins over a plain one of the same name, which is then neither
        // read nor deleted.
        if (QFileInfo::exists(filePath)) {
            CV_TRACE() << "legacy file kept";
        } else if (legacyLayout(legacyPath, file.caseColumns) == Layout::Foreign) {
            CV_TRACE() << "legacy file of another layout";
            m_openFailure = OpenFailure::NotACaseDatabase;
            m_failedFile = legacyPath;
            reportOpenFailure();
            return false;
        } else {
            // Files found Ours, Empty or Unreadable come here. The last kind is not refused above,
            // because the export finds out itself and answers Migration::Unreadable.
            const Migration migration = migrateLegacyFile(legacyPath, filePath,
                {tr("Cannot create database"), tr("Cannot export database"), tr("Cannot detached database")});
            if (migration == Migration::Unreadable)
                reportOpenFailure();
            if (migration != Migration::Done)
                return false;
        }
    }
    if (!openKeyed(filePath)) {
        reportOpenFailure();
        return false;
    }
    // Another module's file copied under this name, or another program's: not a word is
    // added to it.
    const Layout layout = layoutOf(connection(), file.caseColumns);
    if (layout == Layout::Foreign || layout == Layout::Unreadable) {
        CV_TRACE() << name << "not this module's case database";
        // The key was already proved right by openKeyed's first read, so a schema that cannot be
        // read now is put down to damage.
        refuseOpened(layout == Layout::Foreign ? OpenFailure::NotACaseDatabase : OpenFailure::Damaged);
        return false;
    }
    warnIfReadOnly(filePath);
    // The lists are captured as copies because the function can outlive `file`: for a read-only
    // file it is kept in m_bringUpToDate. The order is fixed, since createIndexes needs the tables
    // that createDatabase makes. The first false ends the work, and inTransaction rolls back what
    // was done.
    const std::function<bool()> bringUpToDate = [this, indexes = file.indexes, listed = file.listedColumns] {
        return createDatabase() && createIndexes(indexes, listed) && checkDatabase();
    };
    bool upToDate = false;
    {
        // The first opening of a file from another version makes indexes (and, in a module,
        // more): the GUI keeps painting and a second of it shows the loading dialog.
        const OpeningProgress progress(connection());
        // All or nothing: a half-made schema would pass for a newer one at the next opening.
        upToDate = inTransaction(bringUpToDate);
    }
    if (!upToDate) {
        // Asked for at once: the remove() below takes away all that writeProblem looks at.
        const StorageProblem::Kind problem = writeProblem();
        if (problem != StorageProblem::Kind::ReadOnly) {
            CV_TRACE() << name << "not brought up to date" << int(problem);
            m_checkedSound = false;
            remove();
            m_failedFile = filePath;
            reportNotUpToDate(problem);
            return false;
        }
        // Nothing can be stored in it: its cases are shown as they are, until its disk takes
        // writes again.
        CV_TRACE() << name << "read-only, opened as it is";
        // reopenIfWritableAgain runs this once the disk takes writes, before the store that led to
        // the reopening goes on.
        m_bringUpToDate = bringUpToDate;
        tellReadOnly(filePath);
    }
    CV_TRACE() << "databaseName: " << name;
    // Owned here and deleted by remove(), which the start of this method called, so no earlier
    // model is left behind.
    model = new QSqlQueryModel;
    model->setQuery(file.listStatement, connection());
    // After setQuery, because the model refuses a header for a column it does not have yet. The
    // headers belong to the columns of listStatement by position.
    for (int column = 0; column < file.headers.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, file.headers.at(column), Qt::EditRole);
    startDeferredCheck();
    return true;
}

// The last step of the schema work, inside its transaction: a false here would roll back the
// tables and indexes as well.
bool PatientDatabase::checkDatabase()
{
    return true;
}

// Describes a module whose tables include `report` and `summary`: both need the columns caseId and
// examinationDate before createIndexes runs, or the whole opening fails. The empty column list
// makes createIndexes use CaseColumns for the sort indexes.
PatientDatabase::CaseFile PatientDatabase::clinicalCaseFile(
    const QString& folderKey, const QStringList& caseColumns, const QStringList& placeIndexes)
{
    return {folderKey, false, QStringLiteral("SELECT %1 FROM cases").arg(QLatin1String(CaseColumns)),
        clinicalHeaders(),
        placeIndexes
            + QStringList{QStringLiteral("report_examination ON report (caseId, examinationDate)"),
                QStringLiteral("summary_examination ON summary (caseId, examinationDate)")},
        QString(), caseColumns};
}

QStringList PatientDatabase::clinicalHeaders()
{
    return {tr("ID"), tr("First Name"), tr("Last Name"), tr("ID Number"), tr("Birth Date")};
}

// Call createTables first, because the two flags tell what the file held before that call. Cases
// without a version table count as version 100. Otherwise the stored number is read, and a version
// table without a row, as in a new file without a seed, gives 0.
bool PatientDatabase::storedSchemaVersion(int* version)
{
    *version = 0;
    if (casesTableExisted && !versionTableExisted) {
        *version = 100;
    } else {
        QSqlQuery query(connection());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT number FROM version WHERE id = 0"))) {
            CV_TRACE() << "ERROR SELECTING number FROM version";
            return false;
        }
        if (query.next())
            *version = query.value(0).toInt();
    }
    CV_TRACE() << "databaseVersion" << *version;
    return true;
}

// "int primary key" is not SQLite's "integer primary key": the column is an ordinary one beside
// the rowid, gets no number by itself and would accept NULL. That is why inserts take their id
// from newIdSql.
PatientDatabase::Table PatientDatabase::examinationsTable()
{
    return {QStringLiteral("examinations"),
        QStringLiteral("create table examinations (id int primary key , date varchar(40), caseId int)"), QString(), {}};
}

// Holds one row, with id 0. The primary key is what lets storeSchemaVersion's INSERT OR REPLACE
// overwrite it instead of adding another.
PatientDatabase::Table PatientDatabase::versionTable()
{
    return {QStringLiteral("version"), QStringLiteral("CREATE TABLE version(id int primary key, number int)"), QString(),
        {}};
}

// Appends one pair for each field, the first being ", title1 varchar(40), text1 text". SQLite does
// not enforce the 40. getAdditionalFields spells out its pairs, so a change of
// AdditionalFields::Count has to be carried over there.
PatientDatabase::Table PatientDatabase::additionalFieldsTable()
{
    QString fields;
    for (int n = 1; n <= AdditionalFields::Count; ++n)
        fields += QStringLiteral(", title%1 varchar(40), text%1 text").arg(n);
    return {QStringLiteral("additionalFields"),
        QStringLiteral("CREATE TABLE additionalFields(id int primary key ,caseId int%1)").arg(fields), QString(), {}};
}

// Creates the tables that are missing and adds missing columns to those that are there. A seed
// statement runs only for a table created in this call, so it never meets existing rows.
bool PatientDatabase::createTables(const QList<Table>& tables)
{
    CV_TRACE() << name;
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Whether a table is there is read, never guessed from a failed "create table".
    if (!query.exec(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"))) {
        CV_TRACE() << "ERROR SELECTING tables";
        return false;
    }
    QStringList existing;
    while (query.next())
        existing << query.value(0).toString();
    query.finish();
    // Taken before anything is created, as afterwards both tables could be there.
    // storedSchemaVersion depends on these two.
    casesTableExisted = existing.contains(QLatin1String("cases"));
    versionTableExisted = existing.contains(QLatin1String("version"));
    for (const Table& table : tables) {
        if (!existing.contains(table.name.toLower())) {
            if (!query.exec(table.create) || (!table.seed.isEmpty() && !query.exec(table.seed))) {
                CV_TRACE() << "FAILED CREATING" << table.name;
                return false;
            }
            // addedColumns is for older tables only: a new one has just the columns of its create
            // statement, which must therefore name them all.
            continue;
        }
        const QStringList columns = columnsOf(db, table.name);
        for (const QString& column : table.addedColumns) {
            // An entry is a whole column definition, and its first word is the name: "Notes text"
            // is looked up as "notes" and, if missing, becomes ALTER TABLE ... ADD Notes text.
            if (columns.contains(column.section(QLatin1Char(' '), 0, 0).toLower()))
                continue;
            if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD %2").arg(table.name, column))) {
                CV_TRACE() << "FAILED ADDING" << table.name << column;
                return false;
            }
            CV_TRACE() << "added" << table.name << column;
        }
    }
    return true;
}

bool PatientDatabase::storeSchemaVersion(int number)
{
    QSqlQuery query(connection());
    // An opening writes nothing to a file that is up to date: one as the program last
    // closed it is then checked in the background before anything goes into it.
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT number FROM version WHERE id = 0")) && query.next()
        && query.value(0).toInt() == number)
        return true;
    query.finish();
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO version (id, number) VALUES (0, ?)"));
    query.addBindValue(number);
    if (query.exec())
        return true;
    CV_TRACE() << "Couldn't add version of database";
    return false;
}

// A row without a picture, or with one that cannot be decoded, gets a blob of length 0, so its
// thumbnail is no longer NULL. A rowid that matches no row still returns true.
bool PatientDatabase::storeThumbnail(qint64 rowid, const QString& fileName)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM files WHERE rowid = ?"));
    query.addBindValue(rowid);
    const QByteArray picture = query.exec() && query.next() ? query.value(0).toByteArray() : QByteArray();
    query.finish();
    // By row: equal names in other cases or examinations have pictures of their own.
    query.prepare(QStringLiteral("UPDATE files SET thumbnail = ? WHERE rowid = ?"));
    query.addBindValue(blobValue(makeThumbnail(fileName, picture)));
    query.addBindValue(rowid);
    if (query.exec())
        return true;
    CV_TRACE() << "ERROR Updating files";
    return false;
}

// Returns a JPEG, or a null array if there is nothing to show: a name with ".txt" anywhere in it,
// no data, a picture that PictureReader does not admit, or one that fails to decode. The name is
// not used to tell the picture's format; the reader is given only the data.
QByteArray PatientDatabase::makeThumbnail(const QString& fileName, const QByteArray& data)
{
    if (fileName.contains(QLatin1String(".txt")) || data.isEmpty())
        return QByteArray();
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    // Has to stand before read(), so that a refused picture is not decoded.
    if (!PictureReader::admits(reader))
        return QByteArray();
    // Decoding at the small size spares the full decode of a large picture.
    reader.setScaledSize(PictureReader::sizeOf(reader).scaled(ThumbnailBox, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (picture.isNull())
        return QByteArray();
    // Readers that cannot scale while decoding leave it to us.
    const QSize fitted = picture.size().scaled(ThumbnailBox, Qt::KeepAspectRatio);
    // A picture already decoded at the small size passes unchanged: 600x1200 was read as 37x75,
    // which fits the box as it is. `fitted` already has the right proportions, so the ratio is not
    // worked out a second time here, where rounding could take off another pixel.
    if (picture.size() != fitted)
        picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray thumbnail;
    QBuffer target(&thumbnail);
    target.open(QIODevice::WriteOnly);
    picture.save(&target, "jpg", 100);
    return thumbnail;
}

// Gives an SQL expression to be set into the INSERT, so the number is worked out in the same
// statement that uses it. Ids 1, 2 and 7 lead to 8: gaps stay open, but if the row with 7 is
// deleted, 7 no longer counts and 3 comes next. In an empty table max(id) is NULL and so is NULL +
// 1, hence the fixed 1.
QString PatientDatabase::newIdSql(const QString& table, bool tableEmpty)
{
    return tableEmpty ? QStringLiteral("1") : QStringLiteral("(SELECT max(id) + 1 FROM %1)").arg(table);
}

// Returns true after a failed statement as well, so look at *ok before believing it. The query can
// still be on its row afterwards; callers finish it or prepare it anew.
bool PatientDatabase::tableIsEmpty(QSqlQuery& query, const QString& table, bool* ok)
{
    *ok = query.exec(QStringLiteral("SELECT id FROM %1 LIMIT 1").arg(table));
    return !(*ok && query.next());
}

// Adds a row under the next free id. `columns` must leave out id and have one value each, in the
// same order: caseId and finger in an empty table give "(id, caseId, finger) VALUES (1, ?, ?)".
// Table and column names go into the statement as text, so they must come from the program and not
// from input.
bool PatientDatabase::insertRow(const QString& table, const QStringList& columns, const QVariantList& values)
{
    QSqlQuery query(connection());
    bool ok = false;
    const bool empty = tableIsEmpty(query, table, &ok);
    if (!ok) {
        CV_TRACE() << "ERROR SELECTING" << table;
        return false;
    }
    query.finish();
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    query.prepare(QStringLiteral("INSERT INTO %1 (id, %2) VALUES (%3, %4)")
                      .arg(table, columns.join(QStringLiteral(", ")), newIdSql(table, empty),
                          marks.join(QStringLiteral(", "))));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        CV_TRACE() << "ERROR" << table;
        return false;
    }
    return true;
}

// Adds the row unless one already meets the condition, and returns true in both cases; the
// existing row is not changed. The condition is SQL with question marks, filled from
// conditionValues in order.
bool PatientDatabase::insertRowUnless(const QString& table, const QString& condition,
    const QVariantList& conditionValues, const QStringList& columns, const QVariantList& values)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, condition));
    for (const QVariant& value : conditionValues)
        query.addBindValue(value);
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING" << table;
        return false;
    }
    if (query.next())
        return true;
    query.finish();
    return insertRow(table, columns, values);
}

// Each entry is what follows CREATE INDEX IF NOT EXISTS, that is "name ON table (columns)". SQLite
// looks at the name alone, so an index whose columns change needs a new name to be made in
// existing files. A failure does not end the loop, so each one is traced, but the result is false
// and the opening rolls back.
bool PatientDatabase::createIndexes(const QStringList& moduleIndexes, const QString& listedColumns)
{
    CV_TRACE() << name;
    QStringList common = {
        QStringLiteral("examinations_case ON examinations (caseId)"),
        QStringLiteral("additionalFields_case ON additionalFields (caseId)"),
        QStringLiteral("files_examination ON files (caseId, examinationDate)"),
    };
    // The case search's "title = ? AND text LIKE 'typed%'": LIKE ignores the case of
    // ASCII letters, so only a NOCASE index serves it.
    for (int n = 1; n <= AdditionalFields::Count; ++n)
        common << QStringLiteral("additionalFields_field%1 ON additionalFields (title%1, text%1 COLLATE NOCASE)").arg(n);
    // The case list walked in the order of its sort column, so that its first screen
    // comes without sorting every match.
    const QStringList listed = (listedColumns.isEmpty() ? QLatin1String(CaseColumns) : listedColumns)
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString column : listed) {
        column = column.trimmed();
        // The primary key already gives id an index. For `name` this makes "cases_name ON cases
        // (name, id)", the same order in which searchCases lists an ascending search by an
        // additional field.
        if (column != QLatin1String("id"))
            common << QStringLiteral("cases_%1 ON cases (%1, id)").arg(column);
    }
    QSqlQuery query(connection());
    bool all = true;
    for (const QString& index : common + moduleIndexes) {
        if (!query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + index)) {
            CV_TRACE() << "FAILED CREATING INDEX" << index;
            all = false;
        }
    }
    query.finish();
    return all;
}

// Expects an executed query whose columns are rowid, name and value, in that order. The rows are
// sorted here by rowid, so the statement needs no ORDER BY. Either list may be null, and the
// results are added behind what the lists hold already.
void PatientDatabase::appendInStorageOrder(QSqlQuery& query, QStringList* names, QList<QByteArray>* values)
{
    struct Row {
        qint64 rowid;
        QString name;
        QByteArray value;
    };
    std::vector<Row> rows;
    while (query.next())
        rows.push_back({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toByteArray()});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.rowid < b.rowid; });
    for (const Row& row : rows) {
        if (names)
            names->append(row.name);
        if (values)
            values->append(row.value);
    }
}

// Only reads the folder from the settings; the file itself is opened by openCaseFile.
bool PatientDatabase::open()
{
    CV_TRACE();
    AppSettings s;
    dir = s.value(QStringLiteral("Database/dir")).toString();
    return true;
}

// Ownership is tested first, so that a connection registered under the same name by someone else
// does not count as this object's.
bool PatientDatabase::isOpen() const
{
    return m_ownsConnection && connection().isOpen();
}

// A call from within running work joins the transaction that is open: it commits nothing itself,
// and its false undoes the work only if the outer work passes it on by returning false too. The
// outermost call commits, and rolls back if the work or the commit fails.
bool PatientDatabase::inTransaction(const std::function<bool()>& work)
{
    if (m_transactionDepth > 0)
        return work();
    // Before the transaction begins, since the method refuses to reopen once one is counted.
    reopenIfWritableAgain();
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        CV_TRACE() << "no transaction";
        return false;
    }
    ++m_transactionDepth;
    const bool done = work();
    --m_transactionDepth;
    if (done && db.commit())
        return true;
    CV_TRACE() << (done ? "commit failed" : "rolled back");
    db.rollback();
    return false;
}

// Can be called at any time, also when nothing is open, and then leaves the object ready for
// another opening.
bool PatientDatabase::remove()
{
    CV_TRACE() << name;
    if (model) {
        // The model's query has to let go of the connection before that is closed. Pointers handed
        // out by getModel and searchModel are invalid from here on.
        model->clear();
        delete model;
        model = nullptr;
    }
    m_bringUpToDate = nullptr;
    if (m_ownsConnection) {
        // The result of the check made at the opening, if there was one; a deferred check replaces
        // it below.
        IntegrityCheck::Outcome checked =
            m_checkedSound ? IntegrityCheck::Outcome::Sound : IntegrityCheck::Outcome::Unknown;
        if (auto* driver = qobject_cast<SqlCipherDriver*>(connection().driver()))
            driver->setWriteGuard({});
        if (m_check) {
            // A check still running is stopped, so closing does not wait for it to go through the
            // whole file. The outcome has to be read before the object is let go.
            m_check->cancel();
            checked = m_check->outcome();
            m_check.reset();
        }
        {
            QSqlDatabase db = connection();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        m_ownsConnection = false;
        // Found sound and closed after a whole session: the next opening needs no check of
        // the file while it stays as it is now. A file whose check did not end keeps the
        // stamp it had (nothing was written: writes wait for the check); a damaged one none.
        // A file that took the path meanwhile was never checked.
        if (StorageProblem::ofOpened(m_openedFile, m_openedId) != StorageProblem::Kind::Unknown)
            checked = IntegrityCheck::Outcome::Unknown;
        // After the connection is closed, so that the stamp describes the file as this session
        // leaves it.
        if (!m_openedFile.isEmpty() && checked == IntegrityCheck::Outcome::Sound)
            CheckedFileStamp::remember(m_openedFile);
        else if (!m_openedFile.isEmpty() && checked == IntegrityCheck::Outcome::Damaged)
            CheckedFileStamp::forget(m_openedFile);
        m_openedFile.clear();
        m_openedId = StorageProblem::FileId();
    }
    CV_TRACE();
    return true;
}

// Makes no tables itself. createIndexes follows it in openCaseFile and fails unless `cases`,
// `examinations`, `additionalFields` and `files` exist by then.
bool PatientDatabase::createDatabase()
{
    CV_TRACE();
    return true;
}

// ---- cases

int PatientDatabase::addCase(QStringList record)
{
    CV_TRACE() << record.size();
    // The record has five fields in the order of the table's columns after id, and field 3,
    // counted from 0, is the idNumber that no other case may have.
    return insertCase(
        QStringLiteral("idNumber"), 3, QStringLiteral("INSERT INTO cases VALUES (%1, ?, ?, ?, ?, ?)"), record, 5);
}

// Returns the new id or -1. m_addRefused tells the two kinds of -1 apart: true for a record that
// is too short or a value already taken, false for a statement that failed. uniqueField must be
// less than `fields`, because only that length is checked.
int PatientDatabase::insertCase(
    const QString& uniqueColumn, int uniqueField, const QString& insert, const QStringList& record, int fields)
{
    m_addRefused = record.size() < fields;
    if (m_addRefused)
        return -1;
    QSqlQuery query(connection());
    applyKey(query);
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE %1 = ?").arg(uniqueColumn));
    query.addBindValue(textValue(record.at(uniqueField)));
    if (query.exec() && query.next()) {
        CV_TRACE() << "FALSE SELECTING";
        m_addRefused = true;
        return -1;
    }
    bool ok = false;
    const bool empty = tableIsEmpty(query, QStringLiteral("cases"), &ok);
    if (!ok) {
        // Taking id 1 blindly could collide with a case that is there.
        CV_TRACE() << "FALSE SELECTING";
        return -1;
    }
    query.prepare(insert.arg(newIdSql(QStringLiteral("cases"), empty)));
    for (int i = 0; i < fields; ++i)
        query.addBindValue(textValue(record.at(i)));
    if (!query.exec()) {
        CV_TRACE() << "FALSE INSERTING";
        return -1;
    }
    // newIdSql gave the new row the highest id, so max(id) is its own. Qt's lastInsertId would
    // return the rowid, which need not be the same number.
    if (!query.exec(QStringLiteral("SELECT max(id) FROM cases"))) {
        CV_TRACE() << "false selecting max id";
        return -1;
    }
    if (!query.next() || query.value(0).isNull())
        return 1;
    const int id = query.value(0).toInt();
    CV_TRACE() << id;
    return id;
}

bool PatientDatabase::updateCase(int caseId, QStringList record)
{
    CV_TRACE() << caseId;
    return replaceCase(caseId, QStringLiteral("INSERT OR REPLACE INTO cases VALUES (?, ?, ?, ?, ?, ?)"), record, 5);
}

// The statement takes the case's id first and then the fields, in the order of the table's
// columns. INSERT OR REPLACE removes the old row and writes a whole new one, so it has to name
// every column; an id that is not in the table is added.
bool PatientDatabase::replaceCase(int caseId, const QString& replace, const QStringList& record, int fields)
{
    if (record.size() < fields)
        return false;
    QSqlQuery query(connection());
    applyKey(query);
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec()) {
        CV_TRACE() << "FALSE id";
        return false;
    }
    query.finish();
    query.prepare(replace);
    query.addBindValue(caseId);
    for (int i = 0; i < fields; ++i)
        query.addBindValue(textValue(record.at(i)));
    if (query.exec())
        return true;
    CV_TRACE() << "FALSE updating";
    return false;
}

// Runs the statements in order, all or none. Every step gets the same values, so each needs the
// same question marks in the same order. It begins a transaction of its own and must not be called
// from inTransaction's work: SQLite refuses a second BEGIN, and this would return false. The
// second part of a step is its trace text.
bool PatientDatabase::deleteInTransaction(const QList<QPair<QString, const char*>>& steps, const QVariantList& values)
{
    // As every store: a file opened read-only is opened afresh once its disk takes writes.
    reopenIfWritableAgain();
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    applyKey(query);
    query.finish();
    if (!db.transaction()) {
        CV_TRACE() << "no transaction";
        return false;
    }
    for (const auto& step : steps) {
        query.prepare(step.first);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec()) {
            if (QLatin1String(step.second).endsWith(QLatin1String("SQL:")))
                CV_TRACE() << step.second << step.first;
            else
                CV_TRACE() << step.second;
            query.finish();
            db.rollback();
            return false;
        }
        query.finish();
    }
    if (!db.commit()) {
        CV_TRACE() << "commit failed";
        db.rollback();
        return false;
    }
    return true;
}

// Writes the row that belongs to `keys`, taking over the id of the one there or the next free id
// if there is none. With the key columns caseId and examinationDate the lookup reads "WHERE caseId
// = ? AND examinationDate = ? ORDER BY rowid LIMIT 1", so the oldest wins if several match. The
// replaced row is written anew: columns named in neither list fall back to their defaults.
bool PatientDatabase::replaceRow(const QString& table, const QStringList& keyColumns, const QVariantList& keys,
    const QStringList& valueColumns, const QVariantList& values)
{
    QSqlQuery query(connection());
    bool ok = false;
    const bool empty = tableIsEmpty(query, table, &ok);
    if (!ok) {
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }
    QVariant id;
    if (empty) {
        CV_TRACE() << "First Time";
    } else {
        query.prepare(QStringLiteral("SELECT id FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                          .arg(table, keyColumns.join(QStringLiteral(" = ? AND "))));
        for (const QVariant& key : keys)
            query.addBindValue(key);
        if (!query.exec()) {
            CV_TRACE() << "GOES HERE?";
            return false;
        }
        if (query.next())
            id = query.value(0);
    }
    const QStringList columns = QStringList{QStringLiteral("id")} + keyColumns + valueColumns;
    QStringList marks;
    // A known id is bound, while a new one is an SQL expression and cannot be. The bindings below
    // must follow: the id only if there is one, then keys, then values.
    marks << (id.isValid() ? QStringLiteral("?") : newIdSql(table, empty));
    for (int i = 1; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    if (id.isValid())
        query.addBindValue(id);
    for (const QVariant& value : keys + values)
        query.addBindValue(value);
    if (!query.exec()) {
        CV_TRACE() << "ERROR";
        return false;
    }
    return true;
}

bool PatientDatabase::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    // All or nothing: a half-deleted case would keep files without an examination.
    return deleteCaseFrom(
        caseId, {QStringLiteral("files"), QStringLiteral("examinations"), QStringLiteral("additionalFields")});
}

bool PatientDatabase::deleteCaseFrom(int caseId, const QStringList& tables)
{
    // The steps hold bare pointers into these texts, so the list must live, unchanged, until
    // deleteInTransaction has returned.
    QList<QByteArray> traces;
    for (const QString& table : tables)
        traces << "FALSE DELETING " + table.toLatin1();
    QList<QPair<QString, const char*>> steps;
    for (int i = 0; i < tables.size(); ++i)
        steps.append({QStringLiteral("DELETE FROM %1 WHERE caseId = ?").arg(tables.at(i)), traces.at(i).constData()});
    steps.append({QStringLiteral("DELETE FROM cases WHERE id = ?"), "FALSE DELETING cases"});
    return deleteInTransaction(steps, {caseId});
}

QStringList PatientDatabase::getPatientInfo(int caseId)
{
    CV_TRACE();
    CV_TRACE() << "idS: " << caseId;
    QStringList result;
    QSqlQuery query(connection());
    applyKey(query);
    query.prepare(QStringLiteral("SELECT * FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec())
        CV_TRACE() << "FALSE SELECTING";
    const bool found = query.isActive() && query.next();
    // Five entries whatever happens, null ones for a case that is missing or a failed statement,
    // so callers may index 0 to 4. Column 0 is the id and is left out; entry 0 is column 1, the
    // same order that addCase takes.
    for (int column = 1; column <= 5; ++column)
        result << (found && column < query.record().count() ? query.value(column).toString() : QString());
    return result;
}

// No value means that the question failed, which callers must not take for a case that is gone.
std::optional<bool> PatientDatabase::hasCase(int caseId)
{
    QSqlQuery query(connection());
    applyKey(query);
    query.prepare(QStringLiteral("SELECT 1 FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING";
        return std::nullopt;
    }
    return query.next();
}

int PatientDatabase::getId(QString firstName, QString lastName, QString idNumber, QString birthDate)
{
    CV_TRACE() << name;
    return findCase(
        QStringLiteral("SELECT id FROM cases WHERE name = ? AND lastname = ? AND idNumber = ? AND birthDate = ?"),
        {firstName, lastName, idNumber, birthDate});
}

// The statement must give the id as its first column and have one question mark for each value. 0
// stands for both no match and a failed statement; ids from newIdSql start at 1, so it does not
// clash with a case.
int PatientDatabase::findCase(const QString& select, const QStringList& values)
{
    QSqlQuery query(connection());
    query.prepare(select);
    for (const QString& value : values)
        query.addBindValue(textValue(value));
    if (!query.exec()) {
        CV_TRACE() << "FALSE SELECTING id";
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

// Returns the values of one row in the order of `columns`, or an empty list both for no row and
// for a failed statement. If the examination has several rows, the first one stored is taken, or
// the latest with `last`.
QVariantList PatientDatabase::examinationRow(const QString& table, const QString& columns, int caseId,
    const QString& examinationDate, bool last)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE caseId = ? AND examinationDate = ? ORDER BY rowid%3 LIMIT 1")
                      .arg(columns, table, last ? QStringLiteral(" DESC") : QString()));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    QVariantList row;
    if (!query.exec()) {
        CV_TRACE() << "FALSE SELECTING" << table;
        return row;
    }
    if (query.next()) {
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
    }
    return row;
}

// Keeps one row for each case and examination: a second call replaces the first one's values under
// the same id.
bool PatientDatabase::writeExaminationRow(const QString& table, int caseId, const QString& examinationDate,
    const QStringList& columns, const QVariantList& values)
{
    return replaceRow(table, {QStringLiteral("caseId"), QStringLiteral("examinationDate")},
        {caseId, textValue(examinationDate)}, columns, values);
}

// ---- case list

QSqlQueryModel* PatientDatabase::getModel()
{
    CV_TRACE();
    // Runs the unfiltered list afresh, which also ends a search shown in the same model. The
    // result is null before a file is opened.
    if (model)
        model->setQuery(QStringLiteral("SELECT %1 FROM cases").arg(QLatin1String(CaseColumns)), connection());
    return model;
}

QSqlQueryModel* PatientDatabase::searchModel(QString text, QString sortColumn, QString searchColumn, bool ascending)
{
    // The search text is personal data: only the column names are traced.
    CV_TRACE() << sortColumn << searchColumn;
    const QString group = name == QLatin1String("dermoDatabase") ? QStringLiteral("Capillaroscopy Perlan")
                                                                  : QStringLiteral("Capillaroscopy");
    return searchCases(QLatin1String(CaseColumns), group, text, sortColumn, searchColumn, ascending);
}

// Lists the cases whose searched value begins with `text`, in the model that the views already
// use. searchColumn is either a column of `cases` or the title of an additional field; an unknown
// name gives an empty list, and its text never reaches a statement.
QSqlQueryModel* PatientDatabase::searchCases(const QString& listedColumns, const QString& fieldsGroup,
    const QString& text, const QString& sortColumn, const QString& searchColumn, bool ascending)
{
    if (!model)
        return model;
    QSqlDatabase db = connection();
    const QStringList titles = AdditionalFields::searchable(fieldsGroup);

    // Column names cannot be bound: they go into the statement only when they are
    // columns of `cases` as the table itself names them.
    const QSqlRecord columns = db.record(QStringLiteral("cases"));
    auto isColumn = [&columns](const QString& column) {
        for (int i = 0; i < columns.count(); ++i) {
            if (columns.fieldName(i) == column)
                return true;
        }
        return false;
    };
    const QString select = QStringLiteral("SELECT %1 FROM cases").arg(listedColumns);
    // A name that is both a field title and a column of the table is searched as a field.
    const bool additional = titles.contains(searchColumn);
    if (!isColumn(sortColumn) || (!additional && !isColumn(searchColumn))) {
        CV_TRACE() << "unknown column";
        // A condition that is never true empties the list but keeps its columns.
        model->setQuery(select + QStringLiteral(" WHERE 0"), db);
        return model;
    }
    // Equal values keep the order they always had: the rows' storage order for a search
    // by a case column, the ids' for one by an additional field.
    const QString order = QStringLiteral(" ORDER BY %1%2, %3")
                              .arg(db.driver()->escapeIdentifier(sortColumn, QSqlDriver::FieldName),
                                  ascending ? QString() : QStringLiteral(" DESC"),
                                  additional ? QStringLiteral("id") : QStringLiteral("rowid"));
    // The text has to stand at the start of the value: "mil" finds "Miller" but not "Emil".
    const QString pattern = text + QLatin1Char('%');

    QSqlQuery query(db);
    if (!additional) {
        query.prepare(select + QStringLiteral(" WHERE %1 LIKE ?")
                                   .arg(db.driver()->escapeIdentifier(searchColumn, QSqlDriver::FieldName))
            + order);
        query.addBindValue(pattern);
    } else {
        // One statement whatever the number of matches: the ids never become bound values,
        // of which SQLite takes at most 999. Which statement depends on how many field rows
        // match, counted up to a bound: few are fetched by their ids and sorted; for many,
        // SQLite walks the sort column's index and asks of each case whether a field row
        // matches, so it stops when the list has its first screen instead of collecting
        // every match first. Both list the same cases in the same order.
        QStringList terms;
        // A title may be in any of the numbered places, so there is one term for each: "(title1 =
        // ? AND text1 LIKE ?) OR (title2 = ? AND text2 LIKE ?)" and so on. Each term can use its
        // own additionalFields_field index.
        for (int n = 1; n <= AdditionalFields::Count; ++n)
            terms << QStringLiteral("(title%1 = ? AND text%1 LIKE ?)").arg(n);
        const QString fields = terms.join(QStringLiteral(" OR "));
        // Binds title and pattern once for each term, in the order of the terms. A statement with
        // `fields` in it must therefore have no other question marks before them.
        auto bindFields = [&](QSqlQuery& q) {
            for (int n = 1; n <= AdditionalFields::Count; ++n) {
                q.addBindValue(searchColumn);
                q.addBindValue(pattern);
            }
        };
        QSqlQuery count(db);
        // The inner LIMIT ends the count at the bound, so a common value does not cost a walk
        // through every match.
        count.prepare(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM additionalFields WHERE %1 LIMIT %2)")
                          .arg(fields)
                          .arg(ManyFieldMatches));
        bindFields(count);
        // If the count fails, the statement for few matches is used; the list is the same, only
        // the way to it differs.
        const bool many = count.exec() && count.next() && count.value(0).toInt() >= ManyFieldMatches;
        count.finish();
        if (many) {
            query.prepare(select
                + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM additionalFields WHERE caseId = cases.id AND (%1))")
                      .arg(fields)
                + order);
        } else {
            query.prepare(select + QStringLiteral(" WHERE id IN (SELECT caseId FROM additionalFields WHERE %1)").arg(fields)
                + order);
        }
        bindFields(query);
    }
    if (!query.exec())
        CV_TRACE() << "FALSE SELECTING";
    model->setQuery(query);
    return model;
}

// ---- examinations

QString PatientDatabase::addExamination(int caseId)
{
    CV_TRACE() << caseId;
    // Returns the new examination's name, which its rows in `files` carry as examinationDate, or a
    // null string if it could not be stored.
    QDateTime when = m_clock();
    QSqlDatabase db = connection();
    QSqlQuery select(db);
    applyKey(select);
    bool ok = false;
    const bool empty = tableIsEmpty(select, QStringLiteral("examinations"), &ok);
    if (!ok)
        CV_TRACE() << "FALSE SELECTING";

    // Two examinations of a case in one minute would share a name and mix their files:
    // the later one takes the next free minute.
    QStringList taken;
    select.prepare(QStringLiteral("SELECT date FROM examinations WHERE caseId = ?"));
    select.addBindValue(caseId);
    if (select.exec()) {
        while (select.next())
            taken << select.value(0).toString();
    }
    select.finish();
    QString examination = when.toString(QStringLiteral("dd-MM-yyyy hh.mm"));
    // With 10.15 and 10.16 taken, a call at 10.15 gets 10.17. The whole date is worked out anew
    // each time, so the step also carries over midnight.
    while (taken.contains(examination)) {
        when = when.addSecs(60);
        examination = when.toString(QStringLiteral("dd-MM-yyyy hh.mm"));
    }

    QSqlQuery insert(db);
    applyKey(insert);
    insert.prepare(QStringLiteral("INSERT INTO examinations VALUES (%1, ?, ?)")
                       .arg(newIdSql(QStringLiteral("examinations"), empty || !ok)));
    // In the table's column order, which puts the date before the caseId.
    insert.addBindValue(examination);
    insert.addBindValue(caseId);
    if (!insert.exec()) {
        CV_TRACE() << (empty || !ok ? "FALSE INSERTING Just one" : "FALSE INSERTING More than one");
        return QString();
    }
    return examination;
}

// The same two values go to both statements, although the date's column is called examinationDate
// in one table and `date` in the other.
bool PatientDatabase::deleteExamination(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    return deleteInTransaction(
        {
            {QStringLiteral("DELETE FROM files WHERE caseId = ? AND examinationDate = ?"), "FALSE DELETING files"},
            {QStringLiteral("DELETE FROM examinations WHERE caseId = ? AND date = ?"), "FALSE DELETING examinations"},
        },
        {caseId, textValue(examinationDate)});
}

// Adds the dates to the list, the newest first. They are ordered by id, as the stored text starts
// with the day and would not sort by time. On failure the list is left as it was, and false tells
// this apart from a case without examinations.
bool PatientDatabase::examinationDates(int caseId, QStringList& dates)
{
    QSqlQuery query(connection());
    applyKey(query);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT date FROM examinations WHERE caseId = ? ORDER BY id DESC"));
    query.addBindValue(caseId);
    if (!query.exec())
        return false;
    while (query.next())
        dates << query.value(0).toString();
    return true;
}

QStringList PatientDatabase::getPatientCases(int caseId)
{
    CV_TRACE() << caseId;
    QStringList result;
    if (!examinationDates(caseId, result)) {
        CV_TRACE() << "FALSE SELECTING";
        return result;
    }
    CV_TRACE() << "end";
    return result;
}

// Gives the same list as getPatientCases; nothing is opened or changed.
QStringList PatientDatabase::openExamination(int caseId)
{
    CV_TRACE() << caseId;
    QStringList result;
    if (!examinationDates(caseId, result))
        CV_TRACE() << "FALSE SELECTING";
    return result;
}

// ---- files

bool PatientDatabase::writeFileToDatabase(int caseId, QStringList file, QByteArray data)
{
    CV_TRACE() << "2";
    {
        QSqlQuery query(connection());
        applyKey(query);
    }
    // The entries are file name, examination date and finger, in this order. Missing ones are
    // filled up so that at() below stays within the list.
    while (file.size() < 3)
        file << QString();
    CV_TRACE() << ", currentCaseId: " << caseId << ", finger: " << file.at(2) << ", bytes: " << data.size();
    return insertRow(QStringLiteral("files"),
        {QStringLiteral("caseId"), QStringLiteral("examinationDate"), QStringLiteral("finger"), QStringLiteral("fileName"),
            QStringLiteral("data")},
        {caseId, textValue(file.at(1)), textValue(file.at(2)), textValue(file.at(0)), blobValue(data)});
}

// Lists the examination's files with the comments row among them. The order and conditions are
// those of getFiles, so entry i here belongs to entry i there as long as nothing is stored in
// between. A failed statement gives an empty list.
QStringList PatientDatabase::getFileNames(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    QStringList result;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // `id` is not SQLite's row id; rowid is the order in which the rows were stored.
    query.prepare(QStringLiteral("SELECT fileName FROM files WHERE caseId = ? AND examinationDate = ? ORDER BY rowid"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    if (query.exec()) {
        while (query.next())
            result << query.value(0).toString();
    }
    return result;
}

// Pairs with the getFiles that takes a finger. The comments row is left out unless the finger
// asked for is the one it is stored under.
QStringList PatientDatabase::getFileNames(int caseId, QString examinationDate, QString finger)
{
    CV_TRACE() << caseId << finger;
    QStringList result;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT fileName FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ? ORDER BY rowid"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    if (query.exec()) {
        while (query.next())
            result << query.value(0).toString();
    }
    return result;
}

// Loads the contents of all the examination's files into memory at once, in the order of
// getFileNames.
QList<QByteArray> PatientDatabase::getFiles(int caseId, QString examinationDate)
{
    CV_TRACE() << caseId;
    QList<QByteArray> result;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM files WHERE caseId = ? AND examinationDate = ? ORDER BY rowid"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    if (query.exec()) {
        while (query.next())
            result << query.value(0).toByteArray();
    }
    return result;
}

QList<QByteArray> PatientDatabase::getFiles(int caseId, QString examinationDate, QString finger)
{
    CV_TRACE() << caseId << finger;
    QList<QByteArray> result;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT data FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ? ORDER BY rowid"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    if (query.exec()) {
        while (query.next())
            result << query.value(0).toByteArray();
    }
    return result;
}

// Counts rows whatever they contain. 0 can also mean that the statement failed.
int PatientDatabase::amountOfImages(int caseId, QString examinationDate, QString finger)
{
    CV_TRACE() << caseId << finger;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT count(*) FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(finger));
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

// Deletes every file of this name in the examination, whichever finger it belongs to. It returns
// true also when there was none.
bool PatientDatabase::deleteFile(int caseId, QString examinationDate, QString fileName)
{
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("DELETE FROM files WHERE caseId = ? AND examinationDate = ? AND fileName = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(fileName));
    if (query.exec())
        return true;
    CV_TRACE() << "FALSE DELETING files";
    return false;
}

// Unlike deleteFile, this returns false if no row had the name. It writes the data column alone
// and leaves the row's thumbnail as it is.
bool PatientDatabase::changeDataOfFile(int caseId, QString examinationDate, QString fileName, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("UPDATE files SET data = ? WHERE caseId = ? AND examinationDate = ? AND fileName = ?"));
    query.addBindValue(blobValue(data));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(textValue(fileName));
    if (query.exec() && query.numRowsAffected() > 0)
        return true;
    CV_TRACE() << "FALSE UPDATING files";
    return false;
}

bool PatientDatabase::writeViewsToDatabase(int, QString, int, QByteArray)
{
    return false;
}

// ---- comments

bool PatientDatabase::saveFile(int caseId, QString examinationDate, QByteArray data)
{
    CV_TRACE() << caseId << data.size();
    QSqlQuery query(connection());
    // True means that the examination has comments, not that `data` was stored. To change them,
    // use changeDataOfFile with the same file name.
    query.prepare(QStringLiteral(
        "SELECT id FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ? AND fileName = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(QString::fromLatin1(NoFinger));
    query.addBindValue(QString::fromLatin1(CommentsName));
    if (!query.exec()) {
        CV_TRACE() << "ERROR SELECTING";
        return false;
    }
    // Later texts never replace the first comments through this operation.
    if (query.next())
        return true;
    query.finish();
    CV_TRACE() << "FIRST TIME";
    return insertRow(QStringLiteral("files"),
        {QStringLiteral("caseId"), QStringLiteral("examinationDate"), QStringLiteral("finger"), QStringLiteral("fileName"),
            QStringLiteral("data")},
        {caseId, textValue(examinationDate), QString::fromLatin1(NoFinger), QString::fromLatin1(CommentsName),
            blobValue(data)});
}

QString PatientDatabase::loadText(int caseId, QString examinationDate)
{
    CV_TRACE() << "id: " << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM files WHERE caseId = ? AND examinationDate = ? AND fileName = ?"));
    query.addBindValue(caseId);
    query.addBindValue(textValue(examinationDate));
    query.addBindValue(QString::fromLatin1(CommentsName));
    // No comments and a failed read both give a null string.
    if (!query.exec() || !query.next())
        return QString();
    return storedText(query.value(0).toByteArray());
}

// ---- additional fields

void PatientDatabase::getAdditionalFields(int caseId, QStringList* titles, QStringList* texts)
{
    // Either list may be null. Values are added behind what the lists hold, and for a case without
    // a row both stay as they are.
    CV_TRACE() << caseId;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT title1, text1, title2, text2, title3, text3, title4, text4, title5, text5, "
                                 "title6, text6, title7, text7 FROM additionalFields WHERE caseId = ?"));
    query.addBindValue(caseId);
    if (!query.exec() || !query.next())
        return;
    // Titles and texts alternate in the SELECT, so i = 2 reads columns 4 and 5, title3 and text3.
    // The 7 must match the pairs named there.
    for (int i = 0; i < 7; ++i) {
        if (titles)
            titles->append(query.value(2 * i).toString());
        if (texts)
            texts->append(query.value(2 * i + 1).toString());
    }
}

bool PatientDatabase::writeAdditionalFields(int caseId, QStringList titles, QStringList texts)
{
    CV_TRACE() << caseId;
    // The case's one row, replaced under its own id.
    QStringList columns;
    QVariantList values;
    // value() gives a null string beyond the end of a list, so short lists leave the remaining
    // fields blank, and entries beyond the last field are ignored. Columns and values grow in
    // step, which replaceRow relies on.
    for (int n = 1; n <= AdditionalFields::Count; ++n) {
        columns << QStringLiteral("title%1").arg(n) << QStringLiteral("text%1").arg(n);
        values << textValue(titles.value(n - 1)) << textValue(texts.value(n - 1));
    }
    return replaceRow(QStringLiteral("additionalFields"), {QStringLiteral("caseId")}, {caseId}, columns, values);
}
