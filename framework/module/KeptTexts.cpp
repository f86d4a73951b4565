/*
 * Keeps a list of unsaved texts in memory and mirrors it to one JSON file, rewritten whole after a
 * change. The constructor settles copies left by an interrupted write and then loads the file. A
 * module calls keep when storing failed, forget once it succeeded, and shown when an examination
 * opens; shown uses offer to compare the entry with what the database holds. Entries set apart no
 * longer match a key and are reached through the lists by serial. A failed write leaves the change
 * in memory, and later calls try the file again.
 */
#include "framework/module/KeptTexts.h"

#include "framework/database/PatientDatabase.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/KeptTextChoice.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
const QString FileName = QStringLiteral("CorvaneKeptTexts.json");
const QString Format = QStringLiteral("Corvane kept texts");
// 1: texts by their key only; 2: with what the database held, the picture, the case's
// labels and why a text is set apart.
const int Version = 2;

// Indexed by the value of Kind, so the order must follow the enum. The names are also what the
// file holds: after changing one, load would pass over the entries written under the old name.
const char* const KindNames[] = {"notes", "summary", "comments", "inspection notes"};
// The reasons a text is set apart in the file (DatabaseGone is found at each start).
const char* const ApartNames[] = {"", "later", "signed", "other picture", "case gone", ""};

QString kindName(KeptTexts::Kind kind)
{
    return QString::fromLatin1(KindNames[static_cast<int>(kind)]);
}

std::optional<KeptTexts::Kind> kindNamed(const QString& name)
{
    for (int i = 0; i < int(sizeof KindNames / sizeof *KindNames); ++i) {
        if (name == QLatin1String(KindNames[i]))
            return static_cast<KeptTexts::Kind>(i);
    }
    return std::nullopt;
}

// An empty name never matches, so a missing "apart" value is not taken for DatabaseGone, whose
// name is empty too. A name not in the table reads as None.
KeptTexts::Apart apartNamed(const QString& name)
{
    for (int i = 1; i < int(sizeof ApartNames / sizeof *ApartNames); ++i) {
        if (!name.isEmpty() && name == QLatin1String(ApartNames[i]))
            return static_cast<KeptTexts::Apart>(i);
    }
    return KeptTexts::Apart::None;
}

// The file's contents when they are kept texts this version reads.
std::optional<QJsonObject> readable(const QString& path)
{
    // Broken JSON parses to an empty object and fails the format check, and a missing version
    // reads as 0. With Version at 2, files of version 1 and 2 are read and one of version 3 is
    // refused.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const int version = root.value(QStringLiteral("version")).toInt();
    if (root.value(QStringLiteral("format")).toString() != Format || version < 1 || version > Version)
        return std::nullopt;
    return root;
}
}

// The case's name and ID number are left out, so a text is still found after the case was renamed.
bool KeptTexts::Key::operator==(const Key& other) const
{
    return module == other.module && database == other.database && caseId == other.caseId
        && examination == other.examination && kind == other.kind && place == other.place
        && fileName == other.fileName;
}

QString KeptTexts::profileFile()
{
    return QFileInfo(AppSettings().fileName()).absolutePath() + QLatin1Char('/') + FileName;
}

// The object is replaced when the settings path changes, which ends references from earlier calls:
// fetch it anew for each use.
KeptTexts& KeptTexts::ofProfile()
{
    static std::unique_ptr<KeptTexts> kept;
    // One profile per run; a test that points the settings elsewhere gets that one's.
    const QString path = profileFile();
    if (!kept || kept->m_path != path)
        kept = std::make_unique<KeptTexts>(path);
    return *kept;
}

KeptTexts::KeptTexts(const QString& filePath)
    : m_path(filePath)
{
    // The copies must be settled first, because that decides which file load reads.
    load(cleanInterruptedWrites());
}

QString KeptTexts::cleanInterruptedWrites()
{
    // A write is a whole copy beside the file that then takes its name: a kill in between
    // leaves the copy, which holds the newer texts when it is whole and newer than the file.
    const QFileInfo target(m_path);
    // Matches the file's own name followed by a dot and six letters or digits, such as
    // "name.json.aB3xY9". The name is escaped so that its dots match only dots.
    const QRegularExpression copy(
        QStringLiteral("^") + QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QDir folder = target.absoluteDir();
    QStringList copies;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (copy.match(name).hasMatch())
            copies << folder.filePath(name);
    }
    if (copies.isEmpty())
        return m_path;
    // The newest readable copy wins, but only when it is newer than the file; with no file, the
    // first readable one sets the time to beat. A copy cut short in the middle is not readable and
    // so never chosen, whatever its time.
    QString newest;
    QDateTime newestTime = target.exists() ? target.lastModified() : QDateTime();
    for (const QString& path : qAsConst(copies)) {
        const QDateTime time = QFileInfo(path).lastModified();
        if (readable(path) && (!newestTime.isValid() || time > newestTime)) {
            newest = path;
            newestTime = time;
        }
    }
    // Copies that were not chosen are removed. The chosen one goes through std::rename, since
    // QFile::rename refuses a target that exists.
    QString readFrom = m_path;
    for (const QString& path : qAsConst(copies)) {
        // The newer copy takes the file's place in one step, as the write would have.
        const bool gone = path == newest
            ? std::rename(QFile::encodeName(path).constData(), QFile::encodeName(m_path).constData()) == 0
            : QFile::remove(path);
        if (gone)
            continue;
        CV_TRACE() << "an interrupted write's copy stays";
        // A folder that takes no change: the newer copy is read where it is.
        if (path == newest)
            readFrom = newest;
    }
    return readFrom;
}

void KeptTexts::load(const QString& path)
{
    // No file is the normal state while nothing is kept, as write removes it with the last entry.
    if (!QFile::exists(path))
        return;
    const std::optional<QJsonObject> root = readable(path);
    if (!root) {
        // Never written over: it may hold texts that another version reads.
        const QString aside = m_path + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
        const bool putAside = QFile::rename(path, aside);
        CV_TRACE() << "unreadable, put aside" << putAside;
        return;
    }
    for (const QJsonValue& value : root->value(QStringLiteral("texts")).toArray()) {
        const QJsonObject object = value.toObject();
        const std::optional<Kind> kind = kindNamed(object.value(QStringLiteral("kind")).toString());
        if (!kind)
            continue;
        // Fields missing from an older file become empty strings or 0.
        Entry entry;
        entry.key.module = object.value(QStringLiteral("module")).toString();
        entry.key.database = object.value(QStringLiteral("database")).toString();
        entry.key.caseId = object.value(QStringLiteral("case")).toInt();
        entry.key.examination = object.value(QStringLiteral("examination")).toString();
        entry.key.kind = *kind;
        entry.key.place = object.value(QStringLiteral("place")).toString();
        entry.key.fileName = object.value(QStringLiteral("file")).toString();
        entry.key.caseName = object.value(QStringLiteral("case name")).toString();
        entry.key.caseIdNumber = object.value(QStringLiteral("case ID")).toString();
        for (const QJsonValue& text : object.value(QStringLiteral("texts")).toArray())
            entry.texts << text.toString();
        // An older file's texts have no base: their next opening asks.
        if (object.contains(QStringLiteral("stored")))
            entry.base = QByteArray::fromHex(object.value(QStringLiteral("stored")).toString().toLatin1());
        entry.belongsTo = object.value(QStringLiteral("belongs to")).toString();
        entry.apart = apartNamed(object.value(QStringLiteral("apart")).toString());
        // At most one entry per key may be offered: of duplicates the first in the file stays.
        // Entries set apart may share a key, so they are all taken in. Serials are handed out anew
        // at each load and mean nothing in another run.
        if (entry.apart != Apart::None || indexOf(entry.key) < 0) {
            entry.serial = m_nextSerial++;
            m_entries << entry;
        }
    }
    CV_TRACE() << m_entries.size() << "kept";
}

// Sets m_written, which the other methods read to decide whether the file needs another attempt,
// and m_problem for the message to the user.
bool KeptTexts::write()
{
    // When the file cannot be removed, the code goes on and tries to write it with an empty list,
    // so that the texts leave it at least.
    if (m_entries.isEmpty()) {
        // Nothing kept: no file of patient texts stays behind.
        if (!QFile::exists(m_path) || QFile::remove(m_path)) {
            m_written = true;
            return true;
        }
    }
    QJsonArray texts;
    for (const Entry& entry : qAsConst(m_entries)) {
        QJsonObject object;
        object.insert(QStringLiteral("module"), entry.key.module);
        object.insert(QStringLiteral("database"), entry.key.database);
        object.insert(QStringLiteral("case"), entry.key.caseId);
        object.insert(QStringLiteral("examination"), entry.key.examination);
        object.insert(QStringLiteral("kind"), kindName(entry.key.kind));
        object.insert(QStringLiteral("place"), entry.key.place);
        object.insert(QStringLiteral("file"), entry.key.fileName);
        object.insert(QStringLiteral("case name"), entry.key.caseName);
        object.insert(QStringLiteral("case ID"), entry.key.caseIdNumber);
        object.insert(QStringLiteral("texts"), QJsonArray::fromStringList(entry.texts));
        // Left out when the base is not known, so that load gives none again and offer answers
        // Changed, not Kept.
        if (entry.base)
            object.insert(QStringLiteral("stored"), QString::fromLatin1(entry.base->toHex()));
        if (!entry.belongsTo.isEmpty())
            object.insert(QStringLiteral("belongs to"), entry.belongsTo);
        if (entry.apart != Apart::None)
            object.insert(QStringLiteral("apart"), QString::fromLatin1(ApartNames[static_cast<int>(entry.apart)]));
        texts.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), Format);
    root.insert(QStringLiteral("version"), Version);
    root.insert(QStringLiteral("texts"), texts);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The texts concern patients, so the file is written with access for its owner only.
    const WholeFileWriter::Saved saved = WholeFileWriter::save(
        m_path, QJsonDocument(root).toJson(QJsonDocument::Indented), WholeFileWriter::Access::OwnerOnly);
    m_written = saved.ok;
    m_problem = saved.problem;
    if (!m_written)
        CV_TRACE() << "not written";
    return m_written;
}

int KeptTexts::indexOf(const Key& key) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        // Skipping entries set apart lets a new text be kept under the same key beside an older
        // one that waits in the list.
        if (m_entries.at(i).apart == Apart::None && m_entries.at(i).key == key)
            return i;
    }
    return -1;
}

// Lists shown to the user hold serials, not indexes, since an index shifts when an earlier entry
// is removed.
int KeptTexts::indexOfSerial(int serial) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).serial == serial)
            return i;
    }
    return -1;
}

// The list is hashed as a JSON array so that the borders between texts count: "ab", "c" and "a",
// "bc" give different digests. Changing this form would make every stored base differ, and each
// kept text would then be asked about.
QByteArray KeptTexts::digest(const QStringList& texts)
{
    return QCryptographicHash::hash(
        QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256);
}

QString KeptTexts::pictureIdentity(const QByteArray& picture)
{
    // No picture gives "", which offer takes as belonging to no particular picture.
    if (picture.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex());
}

bool KeptTexts::keep(
    const Key& key, const QStringList& texts, const std::optional<QStringList>& stored, const QString& belongsTo)
{
    // Exit discarded this run's texts: the closing stores keep nothing more.
    if (m_discarded)
        return true;
    // None stays none here: an unknown state must not become the digest of an empty list, which
    // would claim that the database held nothing.
    const std::optional<QByteArray> base = stored ? std::optional<QByteArray>(digest(*stored)) : std::nullopt;
    const int at = indexOf(key);
    if (at < 0) {
        // The new entry is offered and marked as of this run, so Exit can discard it.
        m_entries << Entry {m_nextSerial++, key, texts, base, belongsTo, Apart::None, true};
        return write();
    }
    // An entry loaded from an earlier run counts as this run's once it is kept again, and
    // discardThisRun then removes it too.
    Entry& entry = m_entries[at];
    entry.thisRun = true;
    // A key that does not know its case's name keeps the one known.
    const bool labelled = !key.caseName.isEmpty() || !key.caseIdNumber.isEmpty();
    // A base or case name that the caller does not know is no difference. Keeping the same texts
    // repeatedly therefore costs no write, unless the last write failed.
    const bool same = entry.texts == texts && (!base || entry.base == base) && entry.belongsTo == belongsTo
        && (!labelled || (entry.key.caseName == key.caseName && entry.key.caseIdNumber == key.caseIdNumber));
    if (same && m_written)
        return true;
    entry.texts = texts;
    if (labelled)
        entry.key = key;
    // Not stored meanwhile: what the database holds is what it held when they were kept.
    if (base)
        entry.base = base;
    entry.belongsTo = belongsTo;
    return write();
}

// True also when nothing was kept under the key, provided the file is up to date; if its last
// write failed, this is the chance to repeat it.
bool KeptTexts::forget(const Key& key)
{
    const int at = indexOf(key);
    if (at < 0)
        return writeAgain();
    m_entries.removeAt(at);
    return write();
}

// Looks at every entry, those set apart included, so that nothing of a deleted examination or case
// stays in the list.
bool KeptTexts::forgetWhere(const std::function<bool(const Entry&)>& matches)
{
    const int before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), matches), m_entries.end());
    return m_entries.size() == before ? writeAgain() : write();
}

bool KeptTexts::forgetExamination(const QString& database, int caseId, const QString& examination)
{
    return forgetWhere([&](const Entry& entry) {
        return entry.key.database == database && entry.key.caseId == caseId && entry.key.examination == examination;
    });
}

bool KeptTexts::forgetCase(const QString& database, int caseId)
{
    return forgetWhere(
        [&](const Entry& entry) { return entry.key.database == database && entry.key.caseId == caseId; });
}

// Entries set apart are renamed too, as the list shows them by the same names. The file is written
// once after the loop, and only for a real change or an earlier failed write.
bool KeptTexts::renameCase(const QString& database, int caseId, const QString& caseName, const QString& caseIdNumber)
{
    bool changed = false;
    for (Entry& entry : m_entries) {
        Key& key = entry.key;
        if (key.database != database || key.caseId != caseId
            || (key.caseName == caseName && key.caseIdNumber == caseIdNumber))
            continue;
        key.caseName = caseName;
        key.caseIdNumber = caseIdNumber;
        changed = true;
    }
    return changed ? write() : writeAgain();
}

QList<int> KeptTexts::setApartWithoutCase(
    const QString& database, const std::function<std::optional<bool>(int)>& hasCase)
{
    QList<int> serials;
    // Remembers the answer for each case, so three texts of case 7 lead to one call of hasCase.
    QHash<int, bool> gone;
    for (Entry& entry : m_entries) {
        if (entry.apart != Apart::None || entry.key.database != database)
            continue;
        const int caseId = entry.key.caseId;
        if (!gone.contains(caseId)) {
            const std::optional<bool> held = hasCase(caseId);
            // Only a definite "no" counts as gone. When hasCase cannot tell, the texts stay on
            // offer, so a database that fails to answer does not set them apart.
            gone.insert(caseId, held && !*held);
        }
        if (gone.value(caseId)) {
            entry.apart = Apart::CaseGone;
            serials << entry.serial;
        }
    }
    // A failed write changes nothing in the result: the entries are set apart in memory, and the
    // caller gets their serials all the same.
    if (!serials.isEmpty() && !write())
        CV_TRACE() << "set apart while the program runs";
    return serials;
}

// The index must be valid, as it is not checked. False means that the reason is held in memory but
// did not reach the file. The trace gets the number of the reason, never a text.
bool KeptTexts::setApart(int at, Apart why)
{
    CV_TRACE() << static_cast<int>(why);
    m_entries[at].apart = why;
    return write();
}

QString KeptTexts::databaseFile(const PatientDatabase* database)
{
    if (!database || database->openedFile().isEmpty())
        return QString();
    // Keys compare the path as a string, so one file needs one spelling: "/data/x/../cases.db"
    // becomes "/data/cases.db".
    return QDir::cleanPath(QFileInfo(database->openedFile()).absoluteFilePath());
}

std::optional<QStringList> KeptTexts::find(const Key& key) const
{
    const int at = indexOf(key);
    if (at < 0)
        return std::nullopt;
    return m_entries.at(at).texts;
}

// Only compares and changes nothing. For texts "b" kept while the database held "a": "a" stored
// now gives Kept, "b" gives StoredAlready and "c" gives Changed.
KeptTexts::Offer KeptTexts::offer(const Key& key, const QStringList& stored, const QString& belongsTo) const
{
    const int at = indexOf(key);
    if (at < 0)
        return Offer::Nothing;
    const Entry& entry = m_entries.at(at);
    // Checked before the texts, so that even equal comments are not taken as stored when they
    // belong to another picture. An entry without a picture identity passes.
    if (!entry.belongsTo.isEmpty() && entry.belongsTo != belongsTo)
        return Offer::OtherPicture;
    // Must come before the digest check: once the kept texts are stored, the database no longer
    // matches the base and the answer would be Changed.
    if (entry.texts == stored)
        return Offer::StoredAlready;
    if (entry.base && *entry.base == digest(stored))
        return Offer::Kept;
    return Offer::Changed;
}

// Returns the stored texts unless the kept ones may take their place, and settles the entry on the
// way: left on offer, forgotten or set apart. It may open a modal box, so call it where waiting
// for the user is acceptable.
QStringList KeptTexts::shown(const Key& key, const QStringList& stored, const Opening& opening)
{
    const Offer found = offer(key, stored, opening.belongsTo);
    // Is -1 when nothing is kept; that case returns below before the index is used.
    const int at = indexOf(key);
    switch (found) {
    case Offer::Nothing:
        return stored;
    case Offer::StoredAlready:
        if (!forget(key))
            CV_TRACE() << "stored already, still in the file";
        return stored;
    case Offer::Kept:
        // The entry stays on offer after its texts are shown, until the module reports them stored
        // through forget. For a signed examination it goes on to be set apart.
        if (!opening.locked)
            return m_entries.at(at).texts;
        break;
    case Offer::OtherPicture:
    case Offer::Changed:
        break;
    }
    // Another picture outranks the lock as the reason. A signed examination is never asked about,
    // since the kept texts could not be stored there whatever the answer. Later is left for a
    // changed database in an open examination, and that is the case where the user chooses.
    const Apart why = found == Offer::OtherPicture ? Apart::OtherPicture : opening.locked ? Apart::Signed : Apart::Later;
    if (why == Apart::Later) {
        const KeptTextChoice::Choice choice
            = KeptTextChoice::ask(describe(key), stored, m_entries.at(at).texts, opening.titles);
        // With the new base, another opening over the same stored texts finds Kept and does not
        // ask again.
        if (choice == KeptTextChoice::Choice::Kept) {
            // Chosen over what is stored now: that is what it replaces.
            m_entries[at].base = digest(stored);
            if (!write())
                CV_TRACE() << "chosen while the program runs";
            return m_entries.at(at).texts;
        }
        if (choice == KeptTextChoice::Choice::Stored) {
            if (!forget(key))
                CV_TRACE() << "discarded while the program runs";
            return stored;
        }
        if (!setApart(at, why))
            CV_TRACE() << "set apart while the program runs";
        return stored;
    }
    if (!setApart(at, why))
        CV_TRACE() << "set apart while the program runs";
    // While the program closes the box is left out, but the entry is already set apart and can be
    // found in the list.
    if (!m_closing)
        Prompts::instance().warning(nullptr, listEntryName(),
            tr("Texts kept when the case database did not take them are not shown: %1.\n\n%2\n\nThey are listed "
               "by \"%3\" in the Database menu, to copy or discard.")
                .arg(describe(key), apartText(why), listEntryName()));
    return stored;
}

QStringList KeptTexts::shown(const Key& key, const QStringList& stored)
{
    return shown(key, stored, Opening());
}

QList<KeptTexts::Listed> KeptTexts::listed() const
{
    QList<Listed> all;
    for (const Entry& entry : m_entries) {
        // A missing database file is looked up at each call and marked only in the returned copy.
        // The entry itself stays on offer, so its texts are available again once the disk or file
        // is back.
        Apart apart = entry.apart;
        if (apart == Apart::None && !entry.key.database.isEmpty() && !QFileInfo::exists(entry.key.database))
            apart = Apart::DatabaseGone;
        all << Listed {entry.serial, entry.key, entry.texts, apart};
    }
    return all;
}

QList<KeptTexts::Listed> KeptTexts::unreachable() const
{
    // Starts from listed and not from the entries, because only listed knows about missing
    // database files.
    QList<Listed> apart = listed();
    apart.erase(std::remove_if(apart.begin(), apart.end(), [](const Listed& l) { return l.apart == Apart::None; }),
        apart.end());
    return apart;
}

bool KeptTexts::discard(int serial)
{
    const int at = indexOfSerial(serial);
    // A serial that is gone already is no failure: the result then says only whether the file is
    // up to date.
    if (at < 0)
        return writeAgain();
    m_entries.removeAt(at);
    return write();
}

// Leaves out entries set apart, matching what discardThisRun removes, so a question built on this
// list covers just the texts that would go.
QList<KeptTexts::Key> KeptTexts::keptThisRun() const
{
    QList<Key> keys;
    for (const Entry& entry : m_entries) {
        if (entry.thisRun && entry.apart == Apart::None)
            keys << entry.key;
    }
    return keys;
}

bool KeptTexts::discardThisRun()
{
    CV_TRACE();
    // Nothing here resets this, so keep stays without effect for the rest of this object's life.
    // Without it, a store that fails during the close would bring back texts the user just
    // discarded.
    m_discarded = true;
    // Runs backwards because removing an entry shifts those after it. Texts from earlier runs and
    // those set apart stay.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).thisRun && m_entries.at(i).apart == Apart::None)
            m_entries.removeAt(i);
    }
    return write();
}

bool KeptTexts::writeAgain()
{
    // Touches the disk only after a failed write, which makes it cheap enough for the paths where
    // nothing changed.
    return m_written || write();
}

QString KeptTexts::writeFailureText() const
{
    return StorageProblem::notWritten(m_path, m_problem);
}

QString KeptTexts::keptSentence() const
{
    // Reflects the last write, so ask for this sentence after keep and not before.
    if (m_written)
        return tr("They are kept until they are stored, also when the program is closed meanwhile.");
    return tr("They are kept only while the program runs: %1").arg(writeFailureText());
}

QString KeptTexts::caseText(const QString& caseName, const QString& caseIdNumber, int caseId)
{
    // Names of blanks only count as unknown. Without a name and ID, case 12 reads "case 12"; with
    // only an ID of "A7" it reads "the case with ID A7".
    const QString name = caseName.trimmed();
    const QString id = caseIdNumber.trimmed();
    if (name.isEmpty() && id.isEmpty())
        return tr("case %1").arg(caseId);
    if (id.isEmpty())
        return tr("%1 (case %2)").arg(name).arg(caseId);
    if (name.isEmpty())
        return tr("the case with ID %1").arg(id);
    return tr("%1 (ID %2)").arg(name, id);
}

QString KeptTexts::describe(const Key& key)
{
    const QString of = caseText(key.caseName, key.caseIdNumber, key.caseId);
    // Without a default branch, compilers can warn when a new Kind has no wording here.
    switch (key.kind) {
    case Kind::Notes:
        return tr("the notes of examination %1 of %2").arg(key.examination, of);
    case Kind::Summary:
        return tr("the summary of examination %1 of %2").arg(key.examination, of);
    case Kind::Comments:
        return tr("the comments of \"%1\" in examination %2 of %3").arg(key.fileName, key.examination, of);
    case Kind::InspectionNotes:
        return tr("the notes of inspection %1 of %2").arg(key.examination, of);
    }
    return QString();
}

QString KeptTexts::apartText(Apart apart)
{
    // None gives an empty text, as an entry on offer has no reason to explain.
    switch (apart) {
    case Apart::None:
        break;
    case Apart::Later:
        return tr("You chose to decide about them later.");
    case Apart::Signed:
        return tr("Their examination was signed since: nothing can be added to it.");
    case Apart::OtherPicture:
        return tr("They were kept for a picture that another picture of the same name replaced since.");
    case Apart::CaseGone:
        return tr("Their case is no longer in the case database.");
    case Apart::DatabaseGone:
        return tr("Their case database cannot be found: it was moved or renamed, or its disk is not there.");
    }
    return QString();
}

QString KeptTexts::listEntryName()
{
    // Window titles and messages take the name from here, so they agree on what the menu entry is
    // called.
    return tr("Kept Texts");
}
