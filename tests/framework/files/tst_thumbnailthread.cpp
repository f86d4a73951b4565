/*
 * Runs a thumbnail worker thread on folders made for the tests and checks the listing, the scaled
 * images, the progress values, the cache and the replacement of jobs. A job starts with
 * createThumbnails(), announces its end with done, and its names and images are then copied out
 * with getThumbnails() as two parallel lists. The worker keeps thumbnails between jobs, so a
 * second run over a folder can be served without reading the files again. Further tests cover the
 * compressed Thumbnail, the icon painted from it and the delegate that edits a file name.
 */
#include "framework/files/ThumbnailDelegate.h"
#include "framework/files/ThumbnailIconEngine.h"
#include "framework/files/ThumbnailThread.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

namespace {
// The two groups are treated differently: matches of the first are read and scaled and come first
// in the list, matches of the second get an icon.
const QStringList PictureFilters = { "*.jpg", "*.bmp", "*.tif", "*.tiff", "*.png" };
const QStringList OtherFilters = { "*.pdf", "*.doc", "*.docx", "*.xls", "*.xlsx", "*.avi", "*.wav", "*.txt" };

// A null format lets QImage::save() choose by the suffix. A failed check in these helpers ends the
// helper alone; the calling test goes on, marked as failed.
void writePicture(const QString& path, int w, int h, const char* format = nullptr)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, format));
}

void writeText(const QString& path, const QByteArray& text = "not a picture")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Call it after the last write, which would set the time anew. ReadWrite keeps the content, where
// WriteOnly alone would truncate it.
void setTime(const QString& path, const QDateTime& time)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// setLoading comes from the worker thread: collect it queued, on this thread.
struct LoadingLog : QObject {
    QList<int> values;
    explicit LoadingLog(ThumbnailThread& worker)
    {
        // The log is also the context object, so the connection ends with it. Values arrive when
        // this thread runs its event loop, so the list needs no lock.
        connect(&worker, &ThumbnailThread::setLoading, this, [this](int v) { values.append(v); },
            Qt::QueuedConnection);
    }
};
}

class TestThumbnailThread : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QTemporaryDir* m_dir = nullptr;
    std::unique_ptr<ThumbnailThread> m_worker;

    QString folder(const QString& sub = QString())
    {
        const QString path = m_dir->path() + "/" + sub;
        QDir().mkpath(path);
        return sub.isEmpty() ? path : path + "/";
    }

    // Runs one job to its done and copies the result out.
    bool run(const QString& dir, QStringList& names, QList<Thumbnail>& images, bool moduleOrder = true)
    {
        // The spy must exist before the job starts, or the done of a quick job could be missed.
        // After a timeout the lists are left untouched.
        QSignalSpy done(m_worker.get(), &ThumbnailThread::done);
        m_worker->createThumbnails(dir, PictureFilters, OtherFilters, moduleOrder);
        if (!done.wait(10000))
            return false;
        m_worker->getThumbnails(names, images);
        return done.count() == 1;
    }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_dir = new QTemporaryDir;
        m_worker.reset(new ThumbnailThread);
        m_worker->start();
    }
    void cleanup()
    {
        // The worker goes first: its destructor joins the thread, which may still be reading in
        // the folder removed next. After destroyMidJob() the pointer is null already and this does
        // nothing.
        m_worker.reset();
        delete m_dir;
        delete m_sandbox;
    }

    void thumbnailSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("picture");   // empty: a text file
        QTest::addColumn<QSize>("expected");  // empty: a null image
        QTest::addColumn<QByteArray>("content"); // without a picture size; empty: a text
        QTest::newRow("landscape") << "a.jpg" << QSize(300, 200) << QSize(150, 100) << QByteArray();
        QTest::newRow("portrait") << "a.png" << QSize(200, 300) << QSize(100, 150) << QByteArray();
        // 333 * 150 / 1000 is 49.95, and the height is cut to 49, not rounded to 50.
        QTest::newRow("truncated") << "a.bmp" << QSize(1000, 333) << QSize(150, 49) << QByteArray();
        QTest::newRow("square") << "a.tif" << QSize(150, 150) << QSize(150, 150) << QByteArray();
        QTest::newRow("upper-case suffix") << "B.JPG" << QSize(300, 200) << QSize(150, 100) << QByteArray();
        QTest::newRow("broken picture") << "broken.jpg" << QSize() << QSize() << QByteArray();
        QTest::newRow("header claims 65500 x 65500")
            << "huge.jpg" << QSize() << QSize() << pictureClaiming(QSize(65500, 65500));
        QImage topDown(300, 200, QImage::Format_RGB32);
        topDown.fill(Qt::gray);
        QTest::newRow("top-down bitmap") << "down.bmp" << QSize() << QSize(150, 100) << topDownBitmap(topDown);
        QTest::newRow("pdf gets its icon") << "REPORT.PDF" << QSize() << QSize(150, 150) << QByteArray();
        QTest::newRow("text gets its icon") << "notes.txt" << QSize() << QSize(150, 150) << QByteArray();
        QTest::newRow("sound note gets its icon")
            << "A01122023_090503.wav" << QSize() << QSize(150, 150) << QByteArray();
    }
    void thumbnailSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, picture);
        QFETCH(QSize, expected);
        QFETCH(QByteArray, content);
        const QString dir = folder("f");
        // A default QSize() is -1 x -1 and so not valid, which leads to the row's content or,
        // without one, to a plain text under the row's name.
        if (picture.isValid())
            writePicture(dir + name, picture.width(), picture.height(), name.endsWith("JPG") ? "JPG" : nullptr);
        else if (!content.isEmpty())
            writeText(dir + name, content);
        else
            writeText(dir + name);

        QStringList names;
        QList<Thumbnail> images;
        QVERIFY(run(dir, names, images));
        QCOMPARE(names, QStringList { name });
        QCOMPARE(images.size(), 1);
        // A file that cannot be read keeps its place with a null image, so names and images stay
        // in step.
        QCOMPARE(images[0].isNull(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(images[0].size(), expected);

        if (!expected.isValid()) {
            // A null image is not cached: once the file is readable, it shows.
            writePicture(dir + name, 300, 200, "PNG");
            // The rewritten file holds PNG data under a .jpg name: the content decides how it is
            // read, not the suffix.
            QVERIFY(run(dir, names, images));
            QCOMPARE(images[0].size(), QSize(150, 100));
        }
    }

    void listingOrder()
    {
        const QString dir = folder("order");
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        // a.jpg and C.PNG share a time to test the tie, which goes by ascending name in time
        // order: "C" before "a", the reverse of the module order. x.pdf is newer than the listed
        // pictures but still comes after them. The last two entries must not appear: one matches
        // no filter, the other is hidden.
        struct {
            const char* name;
            int minutes;
        } files[] = { { "a.jpg", 5 }, { "b.jpg", 1 }, { "C.PNG", 5 }, { "x.pdf", 9 }, { "w.avi", 0 },
            { "ignored.exe", 3 }, { ".hidden.jpg", 9 } };
        for (const auto& f : files) {
            writeText(dir + f.name);
            setTime(dir + f.name, base.addSecs(60 * f.minutes));
        }
        // Module order: by name descending, case-sensitive ("a" > "C"), pictures first.
        QCOMPARE(ThumbnailThread::listFolder(dir, PictureFilters, OtherFilters, true),
            (QStringList { "b.jpg", "a.jpg", "C.PNG", "x.pdf", "w.avi" }));
        // Time order: newest first, equal times by name.
        QCOMPARE(ThumbnailThread::listFolder(dir, PictureFilters, OtherFilters, false),
            (QStringList { "C.PNG", "a.jpg", "b.jpg", "x.pdf", "w.avi" }));
    }

    // Filters other than "*.ext" are wildcards too, without regard to case, as QDir has them.
    void listingByPatterns()
    {
        const QString dir = folder("patterns");
        // abbc.jpg and z3.png must stay out: "?" stands for exactly one character and "[xy]"
        // admits no z.
        for (const char* name : { "abc.jpg", "ABC.TIF", "abbc.jpg", "x1.png", "Y2.PNG", "z3.png", "notes.txt" })
            writeText(dir + name);
        // Case is ignored in matching but counts in sorting: descending by character code gives x,
        // a, Y, A.
        QCOMPARE(ThumbnailThread::listFolder(dir, { "a?c.*", "[xy]*.png" }, { "*.TXT" }, true),
            (QStringList { "x1.png", "abc.jpg", "Y2.PNG", "ABC.TIF", "notes.txt" }));
    }

    void progressAndDone()
    {
        const QString dir = folder("three");
        writePicture(dir + "a.jpg", 30, 20);
        writePicture(dir + "b.jpg", 30, 20);
        writeText(dir + "c.txt");
        LoadingLog log(*m_worker);
        QStringList names;
        QList<Thumbnail> images;
        QVERIFY(run(dir, names, images));
        QCOMPARE(names, (QStringList { "b.jpg", "a.jpg", "c.txt" }));
        // The step is 100 / 3 cut to 33 and then multiplied, so three files end at 99, not 100.
        // The text file counts as well.
        QCOMPARE(log.values, (QList<int> { 33, 66, 99 }));

        log.values.clear();
        QVERIFY(run(folder("empty"), names, images));
        QVERIFY(names.isEmpty());
        QVERIFY(log.values.isEmpty());
    }

    void replacedJobGivesOneDone()
    {
        const QString many = folder("many");
        writePicture(many + "p0.jpg", 1600, 1200);
        for (int i = 1; i < 150; ++i)
            QVERIFY(QFile::copy(many + "p0.jpg", many + QString("p%1.jpg").arg(i)));
        const QString other = folder("other");
        writePicture(other + "x.png", 20, 10);
        writeText(other + "y.txt");

        QSignalSpy done(m_worker.get(), &ThumbnailThread::done);
        // Back to back, ending on the small folder: only the last job may announce itself.
        for (int i = 0; i < 10; ++i) {
            m_worker->createThumbnails(many, PictureFilters, OtherFilters, true);
            m_worker->createThumbnails(other, PictureFilters, OtherFilters, true);
        }
        QVERIFY(done.wait(10000));
        QStringList names;
        QList<Thumbnail> images;
        m_worker->getThumbnails(names, images);
        QCOMPARE(names, (QStringList { "x.png", "y.txt" }));
        // 20 x 10 is scaled up to 150 x 75: small pictures are enlarged too.
        QCOMPARE(images[0].size(), QSize(150, 75));

        // Any stray done would have been delivered before this job's.
        m_worker->createThumbnails(folder("empty"), PictureFilters, OtherFilters, true);
        QVERIFY(done.wait(10000));
        QCOMPARE(done.count(), 2);
    }

    void cacheAndRemove()
    {
        const QString dir = folder("cache");
        const QString elsewhere = folder("elsewhere");
        writePicture(dir + "pic.jpg", 300, 200);
        writePicture(elsewhere + "pic.jpg", 300, 200);
        QStringList names;
        QList<Thumbnail> images;
        QVERIFY(run(dir, names, images));
        QCOMPARE(images[0].size(), QSize(150, 100));

        // Overwritten with text: still served from the cache.
        writeText(dir + "pic.jpg");
        QVERIFY(run(dir, names, images));
        QCOMPARE(images[0].size(), QSize(150, 100));

        // Same name in another folder: the current folder's entry stays.
        m_worker->removeThumbnail(elsewhere + "pic.jpg");
        QVERIFY(run(dir, names, images));
        QVERIFY(!images[0].isNull());

        // With its entry gone the file is read again and, now being text, gives a null image. The
        // name stays listed because the file itself is not deleted.
        m_worker->removeThumbnail(dir + "pic.jpg");
        QVERIFY(run(dir, names, images));
        QCOMPARE(names, QStringList { "pic.jpg" });
        QVERIFY(images[0].isNull());
    }

    void destroyMidJob()
    {
        const QString many = folder("big");
        writePicture(many + "p0.jpg", 2000, 1500);
        for (int i = 1; i < 200; ++i)
            QVERIFY(QFile::copy(many + "p0.jpg", many + QString("p%1.jpg").arg(i)));
        LoadingLog log(*m_worker);
        m_worker->createThumbnails(many, PictureFilters, OtherFilters, true);
        // Waits for the first progress value, so that the worker is destroyed in the middle of the
        // job rather than before it began.
        QTRY_VERIFY_WITH_TIMEOUT(!log.values.isEmpty(), 10000);
        QVERIFY(m_worker->isRunning());
        // Returns after the picture being read, joining the thread.
        m_worker.reset();
    }

    // A thumbnail is held compressed and comes back as read: an opaque one nearly so, one
    // with transparency exactly. Its icon is painted no larger than the strip's icon size.
    void thumbnailsAreHeldCompressed()
    {
        QImage opaque(150, 112, QImage::Format_RGB32);
        QPainter painter(&opaque);
        painter.fillRect(opaque.rect(), Qt::darkCyan);
        painter.fillRect(20, 20, 60, 40, Qt::yellow);
        painter.end();
        const Thumbnail held = Thumbnail::fromImage(opaque);
        QCOMPARE(held.size(), QSize(150, 112));
        // The raw image takes 150 * 112 * 4 = 67,200 bytes, so the bound is 16,800.
        QVERIFY(held.byteCount() < opaque.sizeInBytes() / 4);
        const QImage back = held.image();
        QCOMPARE(back.size(), opaque.size());
        // (40, 40) lies in the yellow rectangle, (100, 90) in the dark cyan around it; the
        // tolerance of 12 allows for lossy compression.
        QVERIFY(qAbs(qRed(back.pixel(40, 40)) - 255) < 12 && qAbs(qBlue(back.pixel(100, 90)) - 128) < 12);
        // The key belongs to the held thumbnail, not to its pixels: a copy shares it, compressing
        // the same picture again gives a new one.
        QCOMPARE(Thumbnail(held).key(), held.key());
        QVERIFY(Thumbnail::fromImage(opaque).key() != held.key());

        QImage clear(40, 30, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        clear.setPixel(3, 4, qRgba(200, 10, 10, 255));
        // The image may come back in another format, so it is converted before the exact
        // comparison.
        QCOMPARE(Thumbnail::fromImage(clear).image().convertToFormat(QImage::Format_ARGB32), clear);
        QVERIFY(Thumbnail::fromImage(QImage()).isNull());

        const QIcon icon = ThumbnailIconEngine::icon(held);
        // The height limits: 105 / 112 is 0.9375, and 150 * 0.9375 = 140.6 is cut to 140.
        QCOMPARE(icon.actualSize(QSize(150, 105)), QSize(140, 105));
        const QPixmap shown = icon.pixmap(QSize(150, 105));
        QCOMPARE(shown.size(), QSize(140, 105));
        QCOMPARE(icon.pixmap(QSize(150, 105)).cacheKey(), shown.cacheKey());   // decoded once
        QCOMPARE(icon.pixmap(QSize(300, 300)).size(), QSize(150, 112));
        QVERIFY(ThumbnailIconEngine::icon(Thumbnail()).isNull());
    }

    void delegateEditsTheName()
    {
        ThumbnailDelegate delegate;
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), "a.jpg", Qt::EditRole);
        QWidget parent;
        QStyleOptionViewItem option;
        option.rect = QRect(10, 20, 151, 120);
        // The unique_ptr is declared after the parent and so deletes the editor first, which takes
        // it out of the parent's children; otherwise it would be deleted twice.
        std::unique_ptr<QWidget> widget(delegate.createEditor(&parent, option, model.index(0, 0)));
        auto* editor = qobject_cast<QLineEdit*>(widget.get());
        QVERIFY(editor);
        QCOMPARE(editor->parentWidget(), &parent);
        QVERIFY(editor->styleSheet().startsWith("QLineEdit{border: 0px;"));
        QVERIFY(editor->alignment() & Qt::AlignBottom);
        // From here the calls follow the order in which a view uses a delegate: place the editor,
        // fill it, write its text back.
        delegate.updateEditorGeometry(editor, option, model.index(0, 0));
        QCOMPARE(editor->geometry(), option.rect);
        delegate.setEditorData(editor, model.index(0, 0));
        QCOMPARE(editor->text(), QStringLiteral("a.jpg"));
        editor->setText("b.jpg");
        delegate.setModelData(editor, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("b.jpg"));
    }

    void neverStartedWorkerDestroys()
    {
        ThumbnailThread idle;
        // The job is queued but no thread runs to take it; the destructor must return all the
        // same.
        idle.createThumbnails(folder(), PictureFilters, OtherFilters, false);
    }
};

CORVANE_TEST_MAIN(TestThumbnailThread)
#include "tst_thumbnailthread.moc"
