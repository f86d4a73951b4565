#pragma once
#include "framework/files/Thumbnail.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

// Builds the thumbnails of one folder off the GUI thread and keeps every one it read,
// keyed by full path, for its whole lifetime, compressed (Thumbnail); the type icons of
// documents, recordings and notes once each.
//
// Threads: the owner (a PicFolder) calls createThumbnails, getThumbnails,
// removeThumbnail and the destructor on the GUI thread; run() is the worker. Every field
// below the lock is shared and touched only under it. Only images and thumbnails are made
// on the worker; icons and pixmaps are the owner's business on the GUI thread. setLoading is emitted on
// the worker thread, so its receivers must live on another thread (queued); done is
// emitted on the thread that owns this object, and only for the job still current.
class ThumbnailThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int ThumbnailSide = 150;

    ThumbnailThread();
    ~ThumbnailThread() override;   // stops the loop and joins the thread

    // Replaces the current job; a job in progress is dropped without a done. The folder is
    // listed and sorted on the worker thread, never on the caller's.
    void createThumbnails(QString folder, QStringList pictureFilters, QStringList otherFilters, bool moduleOrder);
    // Names and images produced so far for the current job, in queue order.
    void getThumbnails(QStringList& names, QList<Thumbnail>& images);
    // Forgets the cached thumbnail of the file of that name in the current folder; a
    // path into another folder changes nothing.
    void removeThumbnail(QString path);

    // Pictures first, then the other files; each group by name descending in module
    // order, else newest first (equal times by name), each file's time read once. Filters
    // match case-insensitively.
    static QStringList listFolder(const QString& folder, const QStringList& pictureFilters,
        const QStringList& otherFilters, bool moduleOrder);
    // The size a picture of that size is read at: longer side 'longer', aspect kept.
    static QSize thumbnailSize(const QSize& size, int longer);
    // Reads the source scaled (quality 0); a null image when it has no readable size.
    static QImage createThumbnail(const QString& source, int longer);

signals:
    void done();
    void setLoading(int percent);
    // Worker -> owner thread; turned into done() only while 'job' is still current.
    void jobFinished(quint64 job);

protected:
    void run() override;

private slots:
    void finishJob(quint64 job);

private:
    bool m_running = true;
    QMutex m_lock;
    QWaitCondition m_wakeUp;
    QList<Thumbnail> m_images;
    QStringList m_names;
    QStringList m_queue;
    QString m_folder;
    // The listing the current job still needs before its queue exists.
    struct Listing {
        QStringList pictureFilters;
        QStringList otherFilters;
        bool moduleOrder = false;
    };
    Listing m_listing;
    bool m_listingPending = false;
    QHash<QString, Thumbnail> m_cache;   // by the file's path, or the type icon's
    bool m_restart = false;
    int m_index = 0;
    quint64 m_job = 0;          // serial of the current job
    bool m_jobOpen = false;     // the current job still owes its done
};
