/*
 * Runs copies, pastes, cuts and removals of folders on real directories below one temporary
 * folder, then compares what the disk holds: contents, link texts, permission bits, dates and
 * inode numbers. The file-name codec is installed once before the first test, since names that are
 * not UTF-8 must survive the way from bytes to QString and back. The temporary folder is emptied
 * before each test and data row, so none relies on another's files. Small helpers make system
 * calls where Qt has no equal, and guard objects hold a changed user id or a mount for as long as
 * a test needs it.
 */
#include "app/folders/FileNameCodec.h"
#include "app/folders/FolderOperations.h"
#include "tests/support/ChunkGate.h"
#include "tests/support/FolderMount.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <thread>

namespace {
// Files reached as an ordinary user would reach them, on this thread alone (its file-system
// user id) for the guard's lifetime: root reads every folder, a user does not.
class AsOrdinaryUser
{
public:
    // Only the file-system ids change. Leaving user id 0 this way makes the kernel drop root's
    // override of file permissions for this thread, while the effective user stays root, which is
    // what lets the destructor switch back.
    AsOrdinaryUser()
    {
        ::setfsgid(65534);
        ::setfsuid(65534);
        // setfsuid reports no error, it returns the id that was in force before. Asking for the
        // invalid id -1 changes nothing, so the answer is the current id: 65534 only if the switch
        // above took.
        m_on = ::setfsuid(uid_t(-1)) == 65534;
    }
    // Goes back to root's ids, not to remembered ones, so the guard is meant for a thread that
    // started as root. Checks that need root's access must come after it has ended.
    ~AsOrdinaryUser()
    {
        ::setfsuid(0);
        ::setfsgid(0);
    }
    bool isOn() const { return m_on; }

private:
    bool m_on = false;
};

// Uses lstat, so for a link it tells the link's own inode and date, not those of its target.
struct stat statusOf(const QString& path)
{
    // Zeroed first: if lstat fails, the caller gets mode 0, inode 0 and date 0, which isDated()
    // refuses, instead of leftover memory.
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Takes the bits of chmod itself, set-user-id and set-group-id included, for which Qt's permission
// flags have no value.
bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// 2 January 2020, noon, and a few nanoseconds: the date of a picture taken long ago.
const struct timespec Dated = {1577966400, 123456789};

// Sets the access and the modification time alike, and on a link the link's own. Call it once the
// entry is finished: writing a file, or adding an entry to a folder, moves the date on again.
bool setDated(const QString& path)
{
    const struct timespec times[2] = {Dated, Dated};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Nanoseconds count too, so a copy that kept only whole seconds does not pass.
bool isDated(const struct stat& status)
{
    return status.st_mtim.tv_sec == Dated.tv_sec && status.st_mtim.tv_nsec == Dated.tv_nsec;
}

QByteArray linkText(const QString& path)
{
    // readlink adds no closing NUL and returns the length, hence the cut to that length. A failure
    // returns -1, which becomes 0 and so an empty text.
    QByteArray text(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text.data(), size_t(text.size()));
    return text.left(int(qMax<ssize_t>(length, 0)));
}

// A paste as the folder tree makes it: a cut on one disk moves the folder itself, a link
// is pasted as a link.
FolderOperations::Pasted pasteAsTheTree(const FolderOperations& ops, const QString& source, const QString& copy,
    bool cut)
{
    std::atomic<int> never{0};
    // No value means that the move in place does not apply, and the cut goes on as a copy followed
    // by a removal. A value ends the paste here, whatever it says.
    if (cut)
        if (const std::optional<FolderOperations::Pasted> moved = FolderOperations::moveInPlace(source, copy))
            return *moved;
    // Asked of the entry itself, so a link to a folder is not taken for the folder, and a dangling
    // link counts as well.
    if (QFileInfo(source).isSymLink())
        return FolderOperations::pasteLink(source, copy, cut);
    return ops.paste(source, copy, cut, nullptr, never);
}
}

class TestFolderOperations : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path(const QString& relative) const { return dir.path() + "/" + relative; }
    // A failing QVERIFY leaves only this function: the failure is recorded, but the calling test
    // runs on.
    void mk(const QString& relative) { QVERIFY(QDir().mkpath(path(relative))); }

private slots:
    // As the program: names that are not UTF-8 are reached too.
    void initTestCase() { FileNameCodec::install(); }

    // Qt Test calls this before each test function and each data row. The folder itself is removed
    // and made anew, so that wider permissions given to it by one row do not reach the next.
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void removesAPlainFolder()
    {
        mk("a/b/c");
        writeFile(path("a/b/c/x.jpg"));
        writeFile(path("a/y.txt"));
        FolderOperations ops;
        // An empty Shortfall is how a removal tells that nothing was left behind.
        QVERIFY(ops.removeTree(path("a")).isEmpty());
        QVERIFY(!QFileInfo::exists(path("a")));
    }

    void hiddenFileKeepsTheFolder()
    {
        mk("a/b");
        writeFile(path("a/b/.hidden"));
        writeFile(path("a/visible"));
        FolderOperations ops;
        // Entries are named from the removed folder's own name on, not by their full path. The
        // removal does not stop at the hidden file: its visible neighbour goes, while the folders
        // above it have to stay.
        QCOMPARE(ops.removeTree(path("a")).lines(true),
            QStringLiteral("a/b/.hidden: It is hidden: hidden files and folders are left as they are."));
        QVERIFY(QFileInfo::exists(path("a/b/.hidden")));
        QVERIFY(!QFileInfo::exists(path("a/visible")));
    }

    // A link inside the folder goes as a link; what it points at stays.
    void linksAreNeverFollowed()
    {
        mk("a");
        mk("outside");
        writeFile(path("outside/keep.jpg"));
        QVERIFY(QFile::link(path("outside"), path("a/link")));
        FolderOperations ops;
        QVERIFY(ops.removeTree(path("a")).isEmpty());
        QVERIFY(!QFileInfo::exists(path("a")));
        QVERIFY(QFileInfo::exists(path("outside/keep.jpg")));
    }

    void refusesWhatIsNoFolderOfTheTree_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty path") << "";
        QTest::newRow("file-system root") << "/";
    }

    void refusesWhatIsNoFolderOfTheTree()
    {
        QFETCH(QString, target);
        mk("a");
        writeFile(path("a/keep"));
        const QString old = QDir::currentPath();
        // An empty path resolved against the working directory would mean this very folder, and
        // a/keep would be lost. The old directory is restored before init() has to remove this
        // one.
        QDir::setCurrent(path("a"));
        FolderOperations ops;
        QVERIFY(!ops.removeTree(target).isEmpty());
        QDir::setCurrent(old);
        QVERIFY(QFileInfo::exists(path("a/keep")));
        QVERIFY(!FolderOperations::isOperableFolder(target));
    }

    // Names that are not UTF-8 are copied and removed like others, links as links of the
    // same text (one into the copied folder points into the copy; a dangling or looping one
    // stays so); hidden files are not copied, and no failure of a copy.
    void copiesEveryNameAndLinkAsItIs()
    {
        // Neither 0xff nor 0xe4 followed by "s" is valid UTF-8, so both names depend on the
        // installed codec to come back as the same bytes.
        const QString odd = QFile::decodeName("sub\xff");
        const QString oddFile = QFile::decodeName("K\xe4se.jpg");
        mk("src/" + odd);
        mk("outside");
        mk("dst");
        writeFile(path("src/" + odd + "/" + oddFile), "x");
        writeFile(path("src/.hidden"), "h");
        QVERIFY(QFile::link(path("outside"), path("src/link")));
        // The link's text is just the folder's name, relative to where the link lies. Copied
        // unchanged, it leads to dst's own sub-folder and no longer to the one in src.
        QVERIFY(QFile::link(odd, path("src/inner")));
        QVERIFY(QFile::link("nowhere", path("src/dangling")));
        QVERIFY(QFile::link("loop", path("src/loop")));
        FolderOperations ops;
        std::atomic<int> never{0};
        // The contents of src go straight into the existing dst, without a level "src" between
        // them.
        const FolderOperations::Copied copied = ops.copyTree(path("src"), path("dst"), nullptr, never);
        // The hidden file is counted as not copied, yet not among the visible entries: one in all,
        // none visible.
        QCOMPARE(copied.notCopied.count(), 1);
        QCOMPARE(copied.notCopied.visibleCount(), 0);
        QCOMPARE(readAll(path("dst/" + odd + "/" + oddFile)), QByteArray("x"));
        QVERIFY(!QFileInfo::exists(path("dst/.hidden")));
        QCOMPARE(QFileInfo(path("dst/link")).symLinkTarget(), path("outside"));
        QCOMPARE(QFileInfo(path("dst/inner")).symLinkTarget(), path("dst/" + odd));
        // symLinkTarget() resolves a relative text against the folder the link lies in, so the
        // unchanged text "nowhere" reads as dst/nowhere here.
        QCOMPARE(QFileInfo(path("dst/dangling")).symLinkTarget(), path("dst/nowhere"));
        QCOMPARE(QFileInfo(path("dst/loop")).symLinkTarget(), path("dst/loop"));

        // The copy holds a link to "outside" as well, so removing it shows again that the link
        // goes and its target stays.
        QVERIFY(ops.removeTree(path("dst")).isEmpty());
        QVERIFY(!QFileInfo::exists(path("dst")));
        QVERIFY(QFileInfo::exists(path("outside")));
    }

    void aFailedCopyDeepBelowIsReported()
    {
        mk("src/a/b");
        mk("dst");
        writeFile(path("src/a/b/fails.jpg"));
        writeFile(path("src/ok.jpg"));
        FolderOperations ops;
        // Stands in for the copying of single files: one chosen name gets a default Result, which
        // counts as a failed write, and the others are passed on to the real copier with the same
        // progress and cancel flag.
        ops.setCopyFile([](const QString& from, const QString& to, const FileCopier::Progress& progress,
                             std::atomic<int>& cancel) {
            if (from.endsWith("fails.jpg"))
                return FileCopier::Result();
            return FileCopier::copyToNew(from, to, progress, cancel);
        });
        std::atomic<int> never{0};
        const FolderOperations::Copied copied = ops.copyTree(path("src"), path("dst"), nullptr, never);
        QCOMPARE(copied.notCopied.lines(false), QStringLiteral("src/a/b/fails.jpg: It could not be written to the disk."));
        // A failure deep in the tree does not end the copy: the file in the top folder still
        // arrives.
        QVERIFY(QFileInfo::exists(path("dst/ok.jpg")));
    }

    // The bytes told add up to the whole folder; a cut removes the source only once all of
    // it is copied.
    void pasteTellsTheBytesAndMoves()
    {
        mk("src/sub");
        writeFile(path("src/a.jpg"), QByteArray(3000, 'a'));
        writeFile(path("src/sub/b.jpg"), QByteArray(5000, 'b'));
        FolderOperations ops;
        // Starting at -1 lets a first report of 0 bytes pass the check that progress never goes
        // back, and makes the test fail if no report comes at all.
        qint64 total = -1;
        qint64 done = -1;
        std::atomic<int> cancel{0};
        const FolderOperations::Pasted pasted = ops.paste(path("src"), path("dst"), true,
            [&](qint64 all, qint64 sofar) {
                // Leaves only the lambda when it fails; the paste goes on and the test is still
                // marked as failed.
                QVERIFY(sofar >= done);
                total = all;
                done = sofar;
            },
            cancel);
        QVERIFY(pasted.copied());
        QVERIFY(pasted.moved);
        QCOMPARE(pasted.files, 2);
        // 3000 bytes of a.jpg and 5000 of sub/b.jpg make 8000; the last report must have reached
        // that total. The count of files above leaves out the sub-folder.
        QCOMPARE(total, qint64(8000));
        QCOMPARE(done, qint64(8000));
        QCOMPARE(readAll(path("dst/sub/b.jpg")), QByteArray(5000, 'b'));
        QVERIFY(!QFileInfo::exists(path("src")));
    }

    // Stopped midway, a paste leaves neither a part of the copy nor a change to the source.
    void stoppedPasteLeavesNoCopy()
    {
        mk("src");
        writeFile(path("src/a.avi"), QByteArray(8192, 'a'));
        writeFile(path("src/b.avi"), QByteArray(8192, 'b'));
        // Made before the worker starts, so that the copy is already held when it gets to the
        // gate.
        ChunkGate gate;
        std::atomic<int> cancel{0};
        FolderOperations::Pasted pasted;
        std::thread worker([&] { pasted = FolderOperations().paste(path("src"), path("dst"), true, nullptr, cancel); });
        // Waits at most 10000 ms for the worker to be in the middle of copying. Without this the
        // cancel could come before the paste has begun, and nothing would need to be cleaned up.
        QVERIFY(gate.reached().tryAcquire(1, 10000));
        // The flag is set before the gate opens, so the worker finds it as soon as it goes on. The
        // other way round, the paste could finish first. The join must come before pasted is read,
        // as the worker writes it.
        cancel = 1;
        gate.open();
        worker.join();
        QVERIFY(pasted.cancelled);
        QVERIFY(pasted.copyLeft.isEmpty());
        QVERIFY(!QFileInfo::exists(path("dst")));
        QCOMPARE(readAll(path("src/a.avi")), QByteArray(8192, 'a'));
        QCOMPARE(readAll(path("src/b.avi")), QByteArray(8192, 'b'));
    }

    // A link pasted elsewhere keeps its own text, byte for byte (a relative one stays
    // relative), and its date; a cut on one disk moves the link itself.
    void linkPastedAsALink_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("copy") << false;
        QTest::newRow("cut") << true;
    }
    void linkPastedAsALink()
    {
        QFETCH(bool, cut);
        // "a" and "b" are neighbours, so the same relative text leads to the same folder from
        // either of them.
        const QByteArray text = "../elsewhere/K\xe4se";
        mk("a");
        mk("b");
        mk("elsewhere/" + QFile::decodeName("K\xe4se"));
        // Made by the system call, so the link holds exactly these bytes without passing through
        // the codec.
        QVERIFY(::symlink(text.constData(), QFile::encodeName(path("a/link")).constData()) == 0);
        QVERIFY(setDated(path("a/link")));
        const ino_t inode = statusOf(path("a/link")).st_ino;
        const FolderOperations::Pasted pasted = pasteAsTheTree(FolderOperations(), path("a/link"), path("b/link"), cut);
        QVERIFY(pasted.copied());
        QCOMPARE(pasted.moved, cut);
        QCOMPARE(QFileInfo(path("a/link")).isSymLink(), !cut);
        QCOMPARE(linkText(path("b/link")), text);
        QVERIFY(isDated(statusOf(path("b/link"))));
        // A cut must give the very same inode, the mark of a rename. A copy must give another one,
        // which is certain since the source link still exists and holds its own.
        QCOMPARE(statusOf(path("b/link")).st_ino == inode, cut);
        // The link leads to a folder that exists, and as such it may be worked on like a folder.
        QVERIFY(FolderOperations::isOperableFolder(path("b/link")));
    }

    void pasteKeepsWhatEachEntryIs_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("copy") << "copy";
        QTest::newRow("copy as an ordinary user") << "user copy";
        QTest::newRow("cut on one disk") << "cut";
        QTest::newRow("cut onto another disk") << "cut across";
    }

    // Each entry keeps its permission bits (a private folder and file stay private, a
    // read-only file read-only, a script runnable, a folder's set-group-id bit) and its
    // date, as cp -p and mv do; a copy drops set-user-id. On one disk a cut moves the
    // entries themselves: the same inodes, nothing rewritten.
    void pasteKeepsWhatEachEntryIs()
    {
        QFETCH(QString, work);
        // True for "cut" and "cut across", false for "copy" and "user copy". Only plain "cut"
        // stays on one disk, and the checks below tell it apart by its full name.
        const bool cut = work.startsWith("cut");
        std::unique_ptr<TmpfsMount> disk;
        QString into = path("into");
        if (work == "cut across") {
            disk = std::make_unique<TmpfsMount>(16 << 20);
            if (!disk->isMounted())
                QSKIP("another disk needs root (a tmpfs mount)");
            into = disk->path();
        } else {
            mk("into");
        }
        mk("src/private");
        mk("src/shared");
        writeFile(path("src/private/pic.jpg"), "private");
        writeFile(path("src/readonly.jpg"), "read only");
        writeFile(path("src/script.sh"), "#!/bin/sh\n");
        writeFile(path("src/setuid"), "elevated");
        writeFile(path("src/dated.jpg"), "old");
        const QList<QPair<QString, mode_t>> modes = {{"src/private/pic.jpg", 0600}, {"src/private", 0700},
            {"src/shared", 02775}, {"src/readonly.jpg", 0444}, {"src/script.sh", 0755}, {"src/setuid", 04755},
            {"src/dated.jpg", 0640}, {"src", 0750}};
        std::optional<AsOrdinaryUser> user;
        if (work == "user copy") {
            QVERIFY(setMode(dir.path(), 0777));
            QVERIFY(setMode(into, 0777));
            // The owner has to change before the modes are set: Linux clears set-user-id on a file
            // when its owner changes, so 04755 would already be 0755 before the paste.
            for (const auto& entry : modes)
                QVERIFY(::lchown(QFile::encodeName(path(entry.first)).constData(), 65534, 65534) == 0);
        }
        for (const auto& entry : modes)
            QVERIFY(setMode(path(entry.first), entry.second));
        // Dated last, once the folders have all their entries, as each new entry would change its
        // folder's date. The modes set above leave this date alone.
        for (const QString& dated : {"src/dated.jpg", "src/private", "src"})
            QVERIFY(setDated(path(dated)));
        QMap<QString, ino_t> inodes;
        for (const auto& entry : modes)
            inodes[entry.first] = statusOf(path(entry.first)).st_ino;
        // The switch comes after all the preparation, which needs root to give files away; from
        // here until the reset only the paste runs as the user.
        if (work == "user copy" && !user.emplace().isOn())
            QSKIP("acting as an ordinary user needs root");

        const FolderOperations::Pasted pasted = pasteAsTheTree(FolderOperations(), path("src"), into + "/src", cut);
        // Back to root before the results are looked at, so that reading them does not depend on
        // what the ordinary user may reach.
        user.reset();
        QVERIFY2(pasted.copied(), qPrintable(pasted.failure + pasted.notCopied.lines(true)));
        QCOMPARE(pasted.moved, cut);
        QCOMPARE(QFileInfo::exists(path("src")), !cut);
        for (const auto& entry : modes) {
            const struct stat copy = statusOf(into + "/" + entry.first);
            // For src/setuid, 04755 without 04000 leaves 0755; a cut on one disk keeps 04755. A
            // cut across disks has to copy, so it loses the bit like any copy. The 02000 of
            // src/shared is kept in every case.
            const mode_t kept = work == "cut" ? entry.second : entry.second & ~mode_t(S_ISUID);
            QCOMPARE(int(copy.st_mode & 07777), int(kept));
            QCOMPARE(copy.st_ino == inodes.value(entry.first), work == "cut");
            // A new file belongs to the file-system user that made it, so this also proves that
            // the paste ran under the guard.
            if (work == "user copy")
                QCOMPARE(int(copy.st_uid), 65534);
        }
        // Filling a folder changes its date, so a paste that dated src or src/private before
        // writing their entries would fail here.
        for (const QString& dated : {"src/dated.jpg", "src/private", "src"})
            QVERIFY2(isDated(statusOf(into + "/" + dated)), qPrintable(dated));
        QCOMPARE(readAll(into + "/src/private/pic.jpg"), QByteArray("private"));
    }

    void leftOutEntriesAreNamed_data()
    {
        QTest::addColumn<QString>("odd");
        QTest::addColumn<QString>("copyWhy");     // after "src/<odd>: "
        QTest::addColumn<QString>("removeWhy");   // empty: it went
        const QString noRead = "It cannot be read: there is no permission to read it.";
        const QString mounted = "Another disk or folder is mounted there: it is left as it is.";
        const QString special = "It is neither a file, a folder nor a link (a device or a pipe, say): ";
        QTest::newRow("a folder a user cannot read") << "locked" << noRead << noRead;
        QTest::newRow("a folder a user can list but not enter") << "lockedlisted" << noRead << noRead;
        // No reason for the removal: deleting a file takes write permission on its folder, not the
        // right to read the file.
        QTest::newRow("a file a user cannot read") << "locked.jpg" << noRead << "";
        QTest::newRow("a pipe") << "pipe" << special + "it is not copied." << special + "it is left as it is.";
        QTest::newRow("a folder bound there") << "bound" << mounted << mounted;
        QTest::newRow("another disk") << "disk" << mounted << mounted;
    }

    // What a copy cannot take is named with its cause and leaves nothing (no empty folder);
    // a cut of such a folder leaves the source whole; a removal leaves it and says so, and
    // never reaches into what is mounted there.
    void leftOutEntriesAreNamed()
    {
        QFETCH(QString, odd);
        QFETCH(QString, copyWhy);
        QFETCH(QString, removeWhy);
        mk("src/sub");
        mk("dst");
        mk("outside");
        writeFile(path("src/ok.jpg"), "ok");
        writeFile(path("src/sub/x.jpg"), "x");
        writeFile(path("outside/keep.jpg"), "keep");
        // Kept until the end of the test, because the last check reads what lies in the mounted
        // folder after the removal.
        std::unique_ptr<FolderMount> mount;
        if (odd == "pipe") {
            QVERIFY(::mkfifo(QFile::encodeName(path("src/pipe")).constData(), 0666) == 0);
        } else if (odd == "locked.jpg") {
            writeFile(path("src/locked.jpg"), "secret");
        } else {
            mk("src/" + odd);
            if (odd.startsWith("locked"))
                writeFile(path("src/" + odd + "/secret.jpg"), "secret");
            else
                mount = std::make_unique<FolderMount>(path("src/" + odd), odd == "bound" ? path("outside") : QString());
            // There is no mount for the "locked" rows, so the pointer is tested first.
            if (mount && !mount->isMounted())
                QSKIP("mounting needs root");
            // Written after mounting, so the file lies on the other disk and not hidden beneath
            // it.
            if (odd == "disk")
                writeFile(path("src/disk/keep.jpg"), "keep");
        }
        const bool asUser = odd.startsWith("locked");
        if (asUser) {
            // Qt's flags use one hex digit for each class of user, so 0x7777 is read, write and
            // enter for everybody. The user needs that on the outer folder too, where "moved" is
            // made and "src" is taken away.
            for (const QString& folder : { dir.path(), path("src"), path("src/sub"), path("dst") })
                QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
            QVERIFY(setMode(path("src/" + odd), odd == "lockedlisted" ? 0600 : 0));
        }
        const QString kept = odd == "bound" ? path("outside/keep.jpg") : path("src/" + odd + "/keep.jpg");
        FolderOperations ops;
        std::atomic<int> never{0};
        {
            // Lives only in this block, so the checks after it are made as root again; a skip or a
            // failed check inside ends it as well.
            std::optional<AsOrdinaryUser> user;
            if (asUser && !user.emplace().isOn())
                QSKIP("acting as an ordinary user needs root");
            const FolderOperations::Copied copied = ops.copyTree(path("src"), path("dst"), nullptr, never);
            // The whole text is compared, so exactly one entry may be missing; its readable
            // neighbours are copied all the same.
            QCOMPARE(copied.notCopied.lines(false), "src/" + odd + ": " + copyWhy);
            QCOMPARE(readAll(path("dst/sub/x.jpg")), QByteArray("x"));
            QVERIFY(!QFileInfo::exists(path("dst/" + odd)));

            // A cut across disks: the part copied goes again.
            const FolderOperations::Pasted cut = ops.paste(path("src"), path("moved"), true, nullptr, never);
            // paste() is called directly, as pasteAsTheTree() would first try to move the folder
            // in place. Since the copy is incomplete, the removal of the source is never begun,
            // and "stays" has nothing to name.
            QVERIFY(!cut.moved);
            QVERIFY(cut.stays.isEmpty());
            QVERIFY(cut.copyLeft.isEmpty());
            // ok.jpg and sub/x.jpg: files that were copied are counted even though the partial
            // copy is gone again.
            QCOMPARE(cut.files, 2);
            QVERIFY(!QFileInfo::exists(path("moved")));
            QCOMPARE(readAll(path("src/ok.jpg")), QByteArray("ok"));
            QCOMPARE(readAll(path("src/sub/x.jpg")), QByteArray("x"));

            // Has to be the last step, since it takes away the source that the copy and the cut
            // above work on.
            const FolderOperations::Shortfall left = ops.removeTree(path("src"));
            QCOMPARE(left.lines(true), removeWhy.isEmpty() ? QString() : "src/" + odd + ": " + removeWhy);
        }
        // The source folder remains exactly when something in it could not go; in the locked.jpg
        // row the whole tree disappears.
        QCOMPARE(QFileInfo::exists(path("src")), !removeWhy.isEmpty());
        QVERIFY(!QFileInfo::exists(path("src/ok.jpg")));
        if (mount)
            QCOMPARE(readAll(kept), QByteArray("keep"));
    }

    // A folder that is itself a mount point is copied, but neither emptied nor moved.
    void aMountedFolderStaysWhole()
    {
        mk("src");
        mk("outside");
        writeFile(path("outside/keep.jpg"), "keep");
        const FolderMount mount(path("src"), path("outside"));
        if (!mount.isMounted())
            QSKIP("mounting needs root");
        FolderOperations ops;
        const QString why = "src: Another disk or folder is mounted there: it is left as it is.";
        // Here the refused entry is the top folder itself, so the line names just "src".
        QCOMPARE(ops.removeTree(path("src")).lines(true), why);
        // Nor moved in place, where the mount would go along.
        QVERIFY(!FolderOperations::moveInPlace(path("src"), path("dst")));
        mk("src2/inner");
        // This time the mount lies one level below the folder to be moved, so looking at the
        // folder alone would not find it.
        const FolderMount inner(path("src2/inner"), path("outside"));
        QVERIFY(!FolderOperations::moveInPlace(path("src2"), path("dst")));
        std::atomic<int> never{0};
        const FolderOperations::Pasted cut = ops.paste(path("src"), path("dst"), true, nullptr, never);
        // The copy is complete and yet the cut is no move: copied() holds, moved does not, and
        // "stays" carries the reason why the source was kept.
        QVERIFY(cut.copied());
        QVERIFY(!cut.moved);
        QCOMPARE(cut.stays.lines(true), why);
        QCOMPARE(readAll(path("dst/keep.jpg")), QByteArray("keep"));
        QCOMPARE(readAll(path("outside/keep.jpg")), QByteArray("keep"));
    }

    // A box lists the first few entries left, then how many more.
    void shortfallTellsTheFirstFew()
    {
        FolderOperations::Shortfall left;
        for (int i = 0; i < 9; ++i)
            left.add(QString("f/%1").arg(i), "Why.", i % 3 == 0);
        QCOMPARE(left.count(), 9);
        QCOMPARE(left.visibleCount(), 6);
        // With hidden entries included, the first six are listed and the other 9 - 6 = 3 only
        // counted.
        QCOMPARE(left.lines(true), QStringLiteral("f/0: Why.\nf/1: Why.\nf/2: Why.\nf/3: Why.\nf/4: Why.\nf/5: Why.\n"
                                                  "… and 3 more."));
        // Without the hidden ones exactly six are left, which still fit, so no closing line about
        // more follows.
        QCOMPARE(left.lines(false), QStringLiteral("f/1: Why.\nf/2: Why.\nf/4: Why.\nf/5: Why.\nf/7: Why.\nf/8: Why."));
    }

    void inside()
    {
        mk("a/b");
        mk("ab");
        QVERIFY(FolderOperations::isInside(path("a/b"), path("a")));
        QVERIFY(FolderOperations::isInside(path("a"), path("a")));
        // "ab" starts with the text "a" but is its neighbour: whole path components are compared,
        // not characters. A folder does count as inside itself, as the line before shows.
        QVERIFY(!FolderOperations::isInside(path("ab"), path("a")));
        QVERIFY(!FolderOperations::isInside(path("a"), path("a/b")));
    }

    void followRename_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("after");
        QTest::newRow("the folder") << "/t/a/b/" << "/t/a/z/";
        QTest::newRow("below it") << "/t/a/b/c/" << "/t/a/z/c/";
        // "/t/a/bc/" begins with the characters of "/t/a/b" but is another folder, so it must come
        // back unchanged.
        QTest::newRow("a sibling with the same start") << "/t/a/bc/" << "/t/a/bc/";
        QTest::newRow("above it") << "/t/a/" << "/t/a/";
        QTest::newRow("none chosen") << "/" << "/";
    }
    void followRename()
    {
        QFETCH(QString, path);
        QFETCH(QString, after);
        // The followed path ends in a slash and the two names of the renamed folder do not; the
        // result keeps the slash, so "/t/a/b/c/" becomes "/t/a/z/c/".
        QCOMPARE(FolderOperations::followRename(path, "/t/a/b", "/t/a/z"), after);
    }
};

CORVANE_TEST_MAIN(TestFolderOperations)
#include "tst_folderoperations.moc"
