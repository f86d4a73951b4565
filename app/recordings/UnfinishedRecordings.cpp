/*
 * Keeps a JSON record of the open record window and of repaired recordings not yet filed, and
 * mends that window's AVI files after a run that ended early. The constructor loads the file into
 * m_sessionOpen, m_session and m_waiting; opened, closed, recover and forget change these and
 * write the file anew as a whole. recover must run before opened or closed, which replace or drop
 * the session the last run left. A waiting recording stays until forget takes it off.
 */
#include "app/recordings/UnfinishedRecordings.h"

#include "framework/files/FileKinds.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"
#include "platform/capkit/AviRepair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {
const QString FileName = QStringLiteral("CorvaneRecordings.json");
const QString Format = QStringLiteral("Corvane recordings in progress");
const int Version = 1;
// A file's time may lie a little before the window's opening on the clock (a coarse
// file-system clock).
const qint64 SlackSeconds = 2;

// Paths as the file system's bytes, which JSON text cannot always hold as they are.
QString pathText(const QString& path)
{
    // Percent encoding leaves only ASCII characters, so fromLatin1 loses nothing. Slashes stay as
    // they are, and a space becomes %20.
    return QString::fromLatin1(QFile::encodeName(path).toPercentEncoding("/"));
}

QString pathFrom(const QJsonValue& value)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(value.toString().toLatin1()));
}

QJsonObject sessionObject(const UnfinishedRecordings::Session& session)
{
    return {
        {QStringLiteral("folder"), pathText(session.folder)},
        {QStringLiteral("opened"), session.opened.toString(Qt::ISODateWithMs)},
        {QStringLiteral("module"), session.module},
        {QStringLiteral("database"), pathText(session.database)},
        {QStringLiteral("case"), session.caseId},
        {QStringLiteral("examination"), session.examination},
    };
}

UnfinishedRecordings::Session sessionFrom(const QJsonObject& object)
{
    UnfinishedRecordings::Session session;
    session.folder = pathFrom(object.value(QStringLiteral("folder")));
    session.opened = QDateTime::fromString(object.value(QStringLiteral("opened")).toString(), Qt::ISODateWithMs);
    session.module = object.value(QStringLiteral("module")).toString();
    session.database = pathFrom(object.value(QStringLiteral("database")));
    session.caseId = object.value(QStringLiteral("case")).toInt();
    session.examination = object.value(QStringLiteral("examination")).toString();
    return session;
}

// The recordings of the window's folder that it may have begun: AVI files not older than it.
QStringList begunIn(const UnfinishedRecordings::Session& session)
{
    QStringList found;
    const QDir folder(session.folder);
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        // Without a valid opening time the age is not asked. Otherwise a window opened at 10:00:05
        // takes in the files last changed from 10:00:03 on.
        if (FileKinds::hasSuffix(file.fileName(), "avi")
            && (!session.opened.isValid() || file.lastModified() >= session.opened.addSecs(-SlackSeconds)))
            found << file.filePath();
    }
    return found;
}
}

QString UnfinishedRecordings::profileFile()
{
    return QFileInfo(AppSettings().fileName()).absolutePath() + QLatin1Char('/') + FileName;
}

UnfinishedRecordings& UnfinishedRecordings::ofProfile()
{
    static std::unique_ptr<UnfinishedRecordings> recordings;
    // One profile per run; a test that points the settings elsewhere gets that one's.
    const QString path = profileFile();
    // A changed path replaces the object and destroys the former one, so a reference from an
    // earlier call must not be kept across such a change.
    if (!recordings || recordings->m_path != path)
        recordings = std::make_unique<UnfinishedRecordings>(path);
    return *recordings;
}

UnfinishedRecordings::UnfinishedRecordings(const QString& filePath)
    : m_path(filePath)
{
    load();
}

void UnfinishedRecordings::load()
{
    QFile file(m_path);
    // A missing file is the normal state with nothing open and nothing waiting, as write removes
    // it then.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // Text that does not parse gives an empty object, which fails this test too. The members then
    // keep their empty defaults.
    if (root.value(QStringLiteral("format")).toString() != Format
        || root.value(QStringLiteral("version")).toInt() != Version) {
        CV_TRACE() << "unreadable";
        return;
    }
    if (root.contains(QStringLiteral("session"))) {
        m_sessionOpen = true;
        m_session = sessionFrom(root.value(QStringLiteral("session")).toObject());
    }
    for (const QJsonValue& value : root.value(QStringLiteral("waiting")).toArray()) {
        const QJsonObject object = value.toObject();
        Recording recording;
        recording.path = pathFrom(object.value(QStringLiteral("path")));
        recording.session = sessionFrom(object.value(QStringLiteral("session")).toObject());
        // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53.
        recording.frames = qint64(object.value(QStringLiteral("frames")).toDouble());
        recording.seconds = object.value(QStringLiteral("seconds")).toDouble();
        m_waiting << recording;
    }
}

bool UnfinishedRecordings::write()
{
    // With nothing to keep, the file itself goes. Success means that none is left, so a file that
    // was never there counts as well.
    if (!m_sessionOpen && m_waiting.isEmpty()) {
        QFile::remove(m_path);
        return !QFileInfo::exists(m_path);
    }
    QJsonObject root{{QStringLiteral("format"), Format}, {QStringLiteral("version"), Version}};
    if (m_sessionOpen)
        root.insert(QStringLiteral("session"), sessionObject(m_session));
    QJsonArray waiting;
    for (const Recording& recording : qAsConst(m_waiting))
        waiting.append(QJsonObject{{QStringLiteral("path"), pathText(recording.path)},
            {QStringLiteral("session"), sessionObject(recording.session)},
            {QStringLiteral("frames"), double(recording.frames)}, {QStringLiteral("seconds"), recording.seconds}});
    root.insert(QStringLiteral("waiting"), waiting);
    // Names a patient's case: ours alone.
    const WholeFileWriter::Saved saved = WholeFileWriter::save(
        m_path, QJsonDocument(root).toJson(QJsonDocument::Indented), WholeFileWriter::Access::OwnerOnly);
    if (!saved)
        CV_TRACE() << "not written";
    return saved.ok;
}

bool UnfinishedRecordings::opened(const Session& session)
{
    m_sessionOpen = true;
    m_session = session;
    // If this fails the session is still held in memory, and the next write tries it again.
    return write();
}

bool UnfinishedRecordings::closed()
{
    if (!m_sessionOpen)
        return true;
    m_sessionOpen = false;
    return write();
}

UnfinishedRecordings::Recovered UnfinishedRecordings::recover()
{
    Recovered recovered;
    if (!m_sessionOpen)
        return recovered;
    // The list is complete before the first repair, so renaming and removing files in the loop
    // does not disturb it.
    for (const QString& path : begunIn(m_session)) {
        const capkit::AviRepair::Result repaired = capkit::AviRepair::repair(QFile::encodeName(path).toStdString());
        CV_TRACE() << int(repaired.outcome) << repaired.frames;
        switch (repaired.outcome) {
        case capkit::AviRepair::Outcome::Whole:
            // Finished, and filed by the window.
            break;
        case capkit::AviRepair::Outcome::Repaired: {
            const Recording recording{path, m_session, repaired.frames, repaired.seconds};
            recovered.finished << recording;
            // A session without a module has no examination to file into: its recording is
            // reported to the caller but does not wait.
            if (!m_session.module.isEmpty())
                m_waiting << recording;
            break;
        }
        case capkit::AviRepair::Outcome::Empty:
            // Reported as removed only if the file could in fact be deleted.
            if (QFile::remove(path))
                recovered.removed << path;
            break;
        case capkit::AviRepair::Outcome::Damaged: {
            const QFileInfo file(path);
            const QString renamed = file.dir().filePath(damagedName(file.fileName()));
            // A file that already has the new name is not replaced. In that case, or when renaming
            // fails, the recording keeps its name and is reported under it.
            const bool moved = !QFileInfo::exists(renamed) && QFile::rename(path, renamed);
            recovered.damaged << (moved ? renamed : path);
            break;
        }
        }
    }
    // Until the write below, the file still names the session, so a run that ends inside the loop
    // leaves it for the next start. If the write fails, the caller still gets what was recovered.
    m_sessionOpen = false;
    if (!write())
        CV_TRACE() << "what was recovered is not kept";
    return recovered;
}

QList<UnfinishedRecordings::Recording> UnfinishedRecordings::waitingFor(
    const QString& module, const QString& database, int caseId, const QString& examination) const
{
    QList<Recording> found;
    for (const Recording& recording : m_waiting) {
        const Session& at = recording.session;
        // All four values must be equal. A recording whose file is missing is passed over here but
        // stays in m_waiting, so it shows up again if the file comes back.
        if (at.module == module && at.database == database && at.caseId == caseId && at.examination == examination
            && QFileInfo(recording.path).isFile())
            found << recording;
    }
    return found;
}

bool UnfinishedRecordings::forget(const QString& path)
{
    const int before = m_waiting.size();
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                        [&path](const Recording& recording) { return recording.path == path; }),
        m_waiting.end());
    // An unchanged size means the path was not waiting: there is nothing to write, and the answer
    // is true.
    return m_waiting.size() == before || write();
}

QString UnfinishedRecordings::damagedName(const QString& fileName)
{
    const QFileInfo file(fileName);
    // Only the last suffix is split off: "a.b.avi" becomes "a.b (damaged).avi" where the word is
    // not translated.
    return file.completeBaseName() + QStringLiteral(" (") + tr("damaged") + QStringLiteral(").")
        + file.suffix();
}
