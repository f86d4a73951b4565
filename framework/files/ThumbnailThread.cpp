#include "framework/files/ThumbnailThread.h"

#include "framework/files/FileKinds.h"
#include "framework/files/PictureReader.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <vector>

namespace {
// Milliseconds of the file's last change on a clock of their own, good for ordering files:
// QFileInfo::lastModified goes through the local time zone, which costs ten times the file's
// stat and made listing a folder of thousands take tens of milliseconds. A file that cannot
// be read comes last, as one dated at the epoch did.
qint64 modifiedMSecs(const QString& path)
{
    std::error_code failed;
    const auto time = std::filesystem::last_write_time(QFile::encodeName(path).toStdString(), failed);
    if (failed)
        return std::numeric_limits<qint64>::min();
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// A listing's name filters, matched as QDir matches them: wildcards, without regard to case.
// "*.jpg" and the like (all the program uses) are told by the name's ending, without a
// pattern run per file; anything else goes through a pattern.
class NameFilters
{
public:
    explicit NameFilters(const QStringList& filters)
    {
        static const QRegularExpression wild(QStringLiteral("[*?\\[]"));
        for (const QString& filter : filters) {
            const QString ending = filter.mid(1);
            if (filter.startsWith(QLatin1Char('*')) && !ending.contains(wild))
                m_endings << ending;
            else
                m_patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                    QRegularExpression::CaseInsensitiveOption);
        }
    }
    bool matches(const QString& name) const
    {
        for (const QString& ending : m_endings)
            if (name.endsWith(ending, Qt::CaseInsensitive))
                return true;
        for (const QRegularExpression& pattern : m_patterns)
            if (pattern.match(name).hasMatch())
                return true;
        return false;
    }

private:
    QStringList m_endings;
    QList<QRegularExpression> m_patterns;
};
}

static void initFileTypeIcons()
{
    // The icons live in this static library; make sure the linker keeps them.
    static const bool once = [] {
        Q_INIT_RESOURCE(file_type_icons);
        return true;
    }();
    Q_UNUSED(once);
}

ThumbnailThread::ThumbnailThread()
{
    CV_TRACE();
    initFileTypeIcons();
    connect(this, &ThumbnailThread::jobFinished, this, &ThumbnailThread::finishJob, Qt::QueuedConnection);
}

ThumbnailThread::~ThumbnailThread()
{
    CV_TRACE();
    {
        QMutexLocker lock(&m_lock);
        m_running = false;
        m_queue.clear();
        m_wakeUp.wakeAll();
    }
    // The loop ends after the file it is reading; this only guards against a stuck read.
    for (int tries = 0; !wait(500); ++tries) {
        CV_TRACE() << "Still running";
        quit();
        if (tries >= 20) {
            wait();
            break;
        }
    }
    QMutexLocker lock(&m_lock);
    m_images.clear();
    m_names.clear();
    CV_TRACE() << "end";
}

void ThumbnailThread::createThumbnails(QString folder, QStringList pictureFilters, QStringList otherFilters,
    bool moduleOrder)
{
    CV_TRACE();
    QMutexLocker lock(&m_lock);
    m_restart = true;
    m_index = 0;
    m_images.clear();
    m_names.clear();
    m_queue.clear();
    m_folder = folder;
    m_listing = {pictureFilters, otherFilters, moduleOrder};
    m_listingPending = true;
    ++m_job;
    m_jobOpen = true;
    m_wakeUp.wakeAll();
    CV_TRACE() << "end";
}

void ThumbnailThread::getThumbnails(QStringList& names, QList<Thumbnail>& images)
{
    QMutexLocker lock(&m_lock);
    names = m_names;
    images = m_images;
    CV_TRACE() << names.size();
}

void ThumbnailThread::removeThumbnail(QString path)
{
    CV_TRACE();
    const QFileInfo info(path);
    QMutexLocker lock(&m_lock);
    // A file of the same name in another folder is a different file.
    if (path.contains(QLatin1Char('/')) && QDir::cleanPath(info.path()) != QDir::cleanPath(m_folder))
        return;
    m_cache.remove(m_folder + info.fileName());
}

QStringList ThumbnailThread::listFolder(const QString& folder, const QStringList& pictureFilters,
    const QStringList& otherFilters, bool moduleOrder)
{
    struct Entry {
        QString name;
        qint64 time;   // read once per file
    };
    std::vector<Entry> pictures;
    std::vector<Entry> others;
    const NameFilters pictureNames(pictureFilters);
    const NameFilters otherNames(otherFilters);
    // One walk for both groups. QDir::Files as a listing by QDir: no folders, no hidden
    // or system files.
    QDirIterator walk(folder, QDir::Files);
    while (walk.hasNext()) {
        walk.next();
        const QString name = walk.fileName();
        const bool picture = pictureNames.matches(name);
        const bool other = otherNames.matches(name);
        if (!picture && !other)
            continue;
        const qint64 time = moduleOrder ? 0 : modifiedMSecs(walk.filePath());
        if (picture)
            pictures.push_back({name, time});
        if (other)
            others.push_back({name, time});
    }
    auto sorted = [moduleOrder](std::vector<Entry>& entries) {
        if (moduleOrder) {
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name > b.name; });
        } else {
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                if (a.time != b.time)
                    return a.time > b.time;
                return a.name < b.name;
            });
        }
        QStringList names;
        names.reserve(int(entries.size()));
        for (const Entry& entry : entries)
            names.append(entry.name);
        return names;
    };
    return sorted(pictures) + sorted(others);
}

QSize ThumbnailThread::thumbnailSize(const QSize& size, int longer)
{
    const qint64 w = size.width();
    const qint64 h = size.height();
    // A sliver of a picture still gets one pixel rather than an unreadable 0.
    if (w > h)
        return QSize(longer, int(std::max<qint64>(1, h * longer / w)));
    if (w < h)
        return QSize(int(std::max<qint64>(1, w * longer / h)), longer);
    return QSize(longer, longer);
}

QImage ThumbnailThread::createThumbnail(const QString& source, int longer)
{
    QImageReader reader(source);
    reader.setQuality(0);
    // Even scaled, a picture past the limit costs seconds and hundreds of megabytes.
    if (!PictureReader::admits(reader))
        return QImage();
    reader.setScaledSize(thumbnailSize(PictureReader::sizeOf(reader), longer));
    return reader.read();
}

void ThumbnailThread::run()
{
    CV_TRACE();
    QMutexLocker lock(&m_lock);
    while (m_running) {
        if (m_listingPending) {
            // Listed without the lock; a newer job meanwhile makes this listing void.
            m_listingPending = false;
            const quint64 job = m_job;
            const QString folder = m_folder;
            const Listing listing = m_listing;
            lock.unlock();
            const QStringList queue = listFolder(folder, listing.pictureFilters, listing.otherFilters,
                listing.moduleOrder);
            lock.relock();
            if (job == m_job) {
                m_queue = queue;
                m_index = 0;
            }
        } else if (m_index < m_queue.size()) {
            m_restart = false;
            const int position = m_index;
            const int queueLength = m_queue.size();
            const QString name = m_queue.at(position);
            // A document's type icon is one for all of its kind.
            const QString icon = FileKinds::typeIcon(name);
            const QString source = icon.isEmpty() ? m_folder + name : icon;
            Thumbnail image;
            const auto cached = m_cache.constFind(source);
            if (cached != m_cache.constEnd()) {
                image = *cached;
            } else {
                // Read without the lock, so the GUI thread can replace the job meanwhile.
                lock.unlock();
                image = Thumbnail::fromImage(createThumbnail(source, ThumbnailSide));
                lock.relock();
                if (!m_running)
                    break;
                if (m_restart || m_queue.isEmpty())
                    continue;   // replaced: the new job starts at its first entry
                if (!image.isNull())
                    m_cache.insert(source, image);
            }
            // A null image is listed too, with an empty icon.
            m_names.append(name);
            m_images.append(image);
            m_index = position + 1;
            emit setLoading(int((position + 1) * 100 / (queueLength + 0.01)));
        } else if (m_jobOpen) {
            m_jobOpen = false;
            emit jobFinished(m_job);
        } else {
            // Checked under the lock just before sleeping, so no wake-up is lost.
            m_wakeUp.wait(&m_lock);
        }
    }
}

void ThumbnailThread::finishJob(quint64 job)
{
    {
        QMutexLocker lock(&m_lock);
        if (job != m_job)
            return;   // a newer job replaced it
    }
    emit done();
}
