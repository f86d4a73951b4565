#include "app/folders/RawFolder.h"
#include "tests/support/FolderMount.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// Works on names by their bytes, without the program's locale codec: the fixture is made by
// system calls too.
class TestRawFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QByteArray at(const QByteArray& relative) const { return QFile::encodeName(dir.path()) + "/" + relative; }
    void mk(const QByteArray& relative) { QVERIFY(::mkdir(at(relative).constData(), 0777) == 0); }
    void link(const QByteArray& target, const QByteArray& relative)
    {
        QVERIFY(::symlink(target.constData(), at(relative).constData()) == 0);
    }
    void file(const QByteArray& relative, const QByteArray& content)
    {
        const int fd = ::open(at(relative).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
        ::close(fd);
    }

    static QByteArray linkText(const QByteArray& path)
    {
        QByteArray text(512, '\0');
        const ssize_t length = ::readlink(path.constData(), text.data(), size_t(text.size()));
        return length < 0 ? QByteArray("<none>") : text.left(int(length));
    }

    static int removeOne(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

private slots:
    // What a test left, names that are no text too.
    void cleanup()
    {
        for (const char* top : { "top", "a", "b", "elsewhere" })
            ::nftw(at(top).constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
    }

    // Each entry by its bytes and what it is: a name that is no text, dangling and looping
    // links (never followed), a pipe, a hidden file.
    void readsEveryEntry()
    {
        mk("top");
        file("top/K\xe4se.jpg", "12345");
        mk("top/sub\xff");
        link("nowhere", "top/dangling");
        link("loop", "top/loop");
        link("sub\xff", "top/tosub");
        QVERIFY(::mkfifo(at("top/pipe").constData(), 0666) == 0);
        file("top/.hidden", "");
        const RawFolder top(at("top"));
        QVector<RawFolder::Entry> entries;
        int error = -1;
        QVERIFY(top.read(entries, error));
        QCOMPARE(error, 0);
        QMap<QByteArray, RawFolder::Entry> byName;
        for (const RawFolder::Entry& entry : entries)
            byName.insert(entry.name, entry);
        QCOMPARE(byName.keys(),
            (QList<QByteArray> { ".hidden", "K\xe4se.jpg", "dangling", "loop", "pipe", "sub\xff", "tosub" }));
        QCOMPARE(byName["K\xe4se.jpg"].kind, RawFolder::Kind::File);
        QCOMPARE(byName["K\xe4se.jpg"].size, qint64(5));
        QCOMPARE(byName["sub\xff"].kind, RawFolder::Kind::Folder);
        QVERIFY(!byName["sub\xff"].mounted);
        for (const char* name : { "dangling", "loop", "tosub" })
            QCOMPARE(byName[name].kind, RawFolder::Kind::Link);
        QCOMPARE(byName["pipe"].kind, RawFolder::Kind::Other);
        QVERIFY(byName[".hidden"].isHidden());
        QCOMPARE(top.entry("gone").error, ENOENT);
        // A sub-folder is never opened through a link; a path the caller names is.
        QVERIFY(!RawFolder(top, "tosub").isOpen());
        QVERIFY(RawFolder(at("top/tosub")).isOpen());
    }

    // Links are copied as their text and removed as links; a rename never takes the place
    // of an entry.
    void changesEntriesByTheirBytes()
    {
        mk("a");
        mk("b");
        mk("a/f\xfe");
        link("../../nowhere\xff", "a/dangling");
        link("loop", "a/loop");
        const RawFolder a(at("a"));
        const RawFolder b(at("b"));
        QCOMPARE(a.copyLink("dangling", b), 0);
        QCOMPARE(a.copyLink("loop", b), 0);
        QCOMPARE(linkText(at("b/dangling")), QByteArray("../../nowhere\xff"));
        QCOMPARE(linkText(at("b/loop")), QByteArray("loop"));
        QCOMPARE(a.copyLink("loop", b), EEXIST);
        QCOMPARE(a.removeEntry("dangling"), 0);
        QCOMPARE(linkText(at("a/dangling")), QByteArray("<none>"));

        QCOMPARE(a.rename("f\xfe", "loop"), EEXIST);
        QCOMPARE(linkText(at("a/loop")), QByteArray("loop"));
        QCOMPARE(a.rename("f\xfe", "g\xfd"), 0);
        QCOMPARE(a.makeFolder("g\xfd"), EEXIST);
        QCOMPARE(a.removeEmptyFolder("g\xfd"), 0);
        QCOMPARE(a.entry("g\xfd").error, ENOENT);
        QCOMPARE(RawFolder::parentOf("/t/a"), QByteArray("/t"));
        QCOMPARE(RawFolder::parentOf("/t"), QByteArray("/"));
        QCOMPARE(RawFolder::nameOf("/t/a\xff"), QByteArray("a\xff"));
    }

    void tellsMounts_data()
    {
        QTest::addColumn<bool>("disk");
        QTest::newRow("a folder of the same disk bound there") << false;
        QTest::newRow("another disk") << true;
    }

    // A folder with something mounted on it is told, from above and from itself.
    void tellsMounts()
    {
        QFETCH(bool, disk);
        mk("top");
        mk("top/mounted");
        mk("top/plain");
        mk("elsewhere");
        const FolderMount mount(QFile::decodeName(at("top/mounted")), disk ? QString() : QFile::decodeName(at("elsewhere")));
        if (!mount.isMounted())
            QSKIP("mounting needs root");
        const RawFolder top(at("top"));
        QVERIFY(top.entry("mounted").mounted);
        QVERIFY(!top.entry("plain").mounted);
        QVERIFY(RawFolder(top, "mounted").isMounted());
        QVERIFY(!RawFolder(top, "plain").isMounted());
        QVERIFY(!top.isMounted());
    }
};

CORVANE_TEST_MAIN(TestRawFolder)
#include "tst_rawfolder.moc"
