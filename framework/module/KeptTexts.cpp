#include "framework/module/KeptTexts.h"

#include "framework/database/PatientDatabase.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace {
const QString FileName = QStringLiteral("CorvaneKeptTexts.json");
const QString Format = QStringLiteral("Corvane kept texts");
const int Version = 1;

const char* const KindNames[] = {"notes", "summary", "comments", "inspection notes"};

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
}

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
    load();
}

void KeptTexts::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    QJsonObject root;
    if (file.open(QIODevice::ReadOnly)) {
        root = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
    }
    if (root.value(QStringLiteral("format")).toString() != Format
        || root.value(QStringLiteral("version")).toInt() != Version) {
        // Never written over: it may hold texts that another version reads.
        const QString aside = m_path + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
        const bool putAside = QFile::rename(m_path, aside);
        CV_TRACE() << "unreadable, put aside" << putAside;
        return;
    }
    for (const QJsonValue& value : root.value(QStringLiteral("texts")).toArray()) {
        const QJsonObject object = value.toObject();
        const std::optional<Kind> kind = kindNamed(object.value(QStringLiteral("kind")).toString());
        if (!kind)
            continue;
        Entry entry;
        entry.key.module = object.value(QStringLiteral("module")).toString();
        entry.key.database = object.value(QStringLiteral("database")).toString();
        entry.key.caseId = object.value(QStringLiteral("case")).toInt();
        entry.key.examination = object.value(QStringLiteral("examination")).toString();
        entry.key.kind = *kind;
        entry.key.place = object.value(QStringLiteral("place")).toString();
        entry.key.fileName = object.value(QStringLiteral("file")).toString();
        for (const QJsonValue& text : object.value(QStringLiteral("texts")).toArray())
            entry.texts << text.toString();
        if (indexOf(entry.key) < 0)
            m_entries << entry;
    }
    CV_TRACE() << m_entries.size() << "kept";
}

bool KeptTexts::write()
{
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
        object.insert(QStringLiteral("texts"), QJsonArray::fromStringList(entry.texts));
        texts.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), Format);
    root.insert(QStringLiteral("version"), Version);
    root.insert(QStringLiteral("texts"), texts);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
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
        if (m_entries.at(i).key == key)
            return i;
    }
    return -1;
}

bool KeptTexts::keep(const Key& key, const QStringList& texts)
{
    // Exit discarded this run's texts: the closing stores keep nothing more.
    if (m_discarded)
        return true;
    const int at = indexOf(key);
    if (at >= 0) {
        Entry& entry = m_entries[at];
        entry.thisRun = true;
        if (entry.texts == texts && m_written)
            return true;
        entry.texts = texts;
    } else {
        m_entries << Entry {key, texts, true};
    }
    return write();
}

bool KeptTexts::forget(const Key& key)
{
    const int at = indexOf(key);
    if (at < 0)
        return writeAgain();
    m_entries.removeAt(at);
    return write();
}

bool KeptTexts::forgetWhere(const std::function<bool(const Key&)>& matches)
{
    const int before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                        [&matches](const Entry& entry) { return matches(entry.key); }),
        m_entries.end());
    return m_entries.size() == before ? writeAgain() : write();
}

bool KeptTexts::forgetExamination(const QString& database, int caseId, const QString& examination)
{
    return forgetWhere([&](const Key& key) {
        return key.database == database && key.caseId == caseId && key.examination == examination;
    });
}

bool KeptTexts::forgetCase(const QString& database, int caseId)
{
    return forgetWhere([&](const Key& key) { return key.database == database && key.caseId == caseId; });
}

QString KeptTexts::databaseFile(const PatientDatabase* database)
{
    if (!database || database->openedFile().isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(database->openedFile()).absoluteFilePath());
}

std::optional<QStringList> KeptTexts::find(const Key& key) const
{
    const int at = indexOf(key);
    if (at < 0)
        return std::nullopt;
    return m_entries.at(at).texts;
}

QList<KeptTexts::Key> KeptTexts::keptThisRun() const
{
    QList<Key> keys;
    for (const Entry& entry : m_entries) {
        if (entry.thisRun)
            keys << entry.key;
    }
    return keys;
}

bool KeptTexts::discardThisRun()
{
    CV_TRACE();
    m_discarded = true;
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).thisRun)
            m_entries.removeAt(i);
    }
    return write();
}

bool KeptTexts::writeAgain()
{
    return m_written || write();
}

QString KeptTexts::writeFailureText() const
{
    return StorageProblem::notWritten(m_path, m_problem);
}

QString KeptTexts::keptSentence() const
{
    if (m_written)
        return tr("They are kept until they are stored, also when the program is closed meanwhile.");
    return tr("They are kept only while the program runs: %1").arg(writeFailureText());
}

QString KeptTexts::describe(const Key& key)
{
    switch (key.kind) {
    case Kind::Notes:
        return tr("the notes of examination %1").arg(key.examination);
    case Kind::Summary:
        return tr("the summary of examination %1").arg(key.examination);
    case Kind::Comments:
        return tr("the comments of \"%1\" in examination %2").arg(key.fileName, key.examination);
    case Kind::InspectionNotes:
        return tr("the notes of inspection %1").arg(key.examination);
    }
    return QString();
}
