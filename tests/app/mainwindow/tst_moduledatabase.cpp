/*
 * The tests drive MainWindow's handling of a module's database file: taking over an enciphered
 * legacy file, offering a dated backup copy, refusing to delete the open case, and closing or
 * moving the database dock. init() gives a test its own settings folder and recorded prompts; the
 * test then puts files and settings in place and calls start(), because the window reads its
 * settings there. Helpers at the top make legacy files by writing a plain database and enciphering
 * its bytes, and read the result back with the case key. Fake modules stand in for the real ones,
 * so results are read from files, settings, trace lines, prompts and the calls the fakes recorded.
 */
#include "app/database/LegacyDatabase.h"
#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/startup/Startup.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/database/BlowFishEnc.h"
#include "framework/files/CopyWidget.h"
#include "framework/module/PrivateFolder.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QStateMachine>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The module types cleanup() takes out of the registry after a test, whichever of them the test
// installed.
const int Kinds[] = { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ };

// The bytes of a plain database file made by the statements.
QByteArray plainFile(const QStringList& statements)
{
    // The folder is deleted on return, so the database survives only as the returned bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.db");
    {
        // No key is set, so SQLCipher writes an ordinary SQLite file. The inner block makes the
        // query and the connection object go out of scope before removeDatabase(), which Qt
        // requires.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "plainFixture");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const QString& statement : statements)
            q.exec(statement);
        db.close();
    }
    // Dropping the name lets the next call add the connection again; decipher_data() comes here
    // several times in a row.
    QSqlDatabase::removeDatabase("plainFixture");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A plain database file as the oldest program kept its cases: two cases, and `padding`
// bytes of pictures.
QByteArray plainDatabase(int padding = 0)
{
    QStringList statements { "CREATE TABLE cases (id int primary key, name text)",
        "INSERT INTO cases VALUES (1, 'Anna'), (2, 'Bo')" };
    // randomblob(n) stores n random bytes, so the file grows by at least the padding: 900 * 1024
    // makes it larger than 921600 bytes.
    if (padding > 0)
        statements << "CREATE TABLE files (data blob)" << QString("INSERT INTO files VALUES (randomblob(%1))").arg(padding);
    return plainFile(statements);
}

// Enciphers the bytes as a legacy file holds them. Blowfish works on blocks of 8 bytes, so the
// buffer is rounded up: 13 bytes give (13 + 7) / 8 * 8 = 16, and 16 stay 16. The result is then
// cut to the length the cipher reports.
QByteArray encipher(const QByteArray& plain, const char* key)
{
    BlowFishEnc cipher(key);
    QByteArray out((plain.size() + 7) / 8 * 8, '\0');
    const unsigned int length = cipher.encrypt(reinterpret_cast<const unsigned char*>(plain.constData()),
        unsigned(plain.size()), reinterpret_cast<unsigned char*>(out.data()));
    out.resize(int(length));
    return out;
}

// The names of the cases in a current database file, read with the case key.
QStringList caseNames(const QString& path)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "currentFixture");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // The key has to be given before the first read of the file. With a wrong key the SELECT
        // fails, next() returns false and the list stays empty, so a comparison with the expected
        // names fails too.
        q.exec("pragma key = '372946';");
        q.exec("SELECT name FROM cases ORDER BY id");
        while (q.next())
            names << q.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("currentFixture");
    return names;
}

// Files under the folder, sub-folders included, that hold a plain database.
QStringList plainFilesIn(const QString& folder)
{
    QStringList found;
    // Hidden files are included, so a scratch file with a leading dot would be found as well.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A plain SQLite file begins with this text, which is 15 characters long. An enciphered
        // file does not, so legacy and current databases are passed over.
        if (file.open(QIODevice::ReadOnly) && file.read(15) == "SQLite format 3")
            found << file.fileName();
    }
    return found;
}

// True when the file opened and took all the bytes. Existing contents are replaced, and an empty
// array counts as written, which the row with the empty legacy file relies on.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file reads as empty, so a match with non-empty bytes also shows that the file is
// there.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestModuleDatabase : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    // Null until start() is called, so that a test can prepare files and settings first.
    std::unique_ptr<MainWindow> window;
    QString folder;   // the capillaroscopy group's database folder
    // A fixed day makes the backup names and day counts predictable: copies are named 20-06-2024,
    // and the day counts as 2024 * 365 + 6 * 30 + 20 = 738960.
    QDate today { 2024, 6, 20 };

    // Builds the window in the order readSettings(), AppInit(), show(). It has to be shown because
    // isVisible() is false for docks and actions' widgets inside a hidden window.
    void start()
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // Replaced before a module opens, so the backup decision and the name of the copy use the
        // fixed day instead of the real clock.
        window->currentTime = [this] { return QDateTime(today, QTime(10, 0)); };
        window->show();
    }

    // The fake has to be registered before the window opens the module, since that is when the
    // registry is asked for it. The returned factory lets a test look at the fakes and emit their
    // signals.
    FakeModuleFactory* openCapillaroscopy()
    {
        FakeModuleFactory* factory = FakeModuleFactory::install(ModuleType::Capillaroscopy);
        window->initCapilaryModule();
        return factory;
    }

private slots:
    void initTestCase() { Startup::installServices(); }

    void init()
    {
        simdevices::setDescription("");
        // The sandbox comes before the first AppSettings below, so that these values land in it
        // and not in the user's own settings.
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        folder = sandbox->path() + "/capillaroscopy/";
        QDir().mkpath(folder);
        AppSettings settings;
        settings.setValue("Capillaroscopy/databaseDir", folder);
        // The general folder differs: nothing may land there.
        settings.setValue("Database/dir", sandbox->path() + "/general/");
    }

    // The window goes first, while the registry, the prompts and the settings folder it was using
    // still exist. A test that skipped before start() has no window, and reset() then does
    // nothing.
    void cleanup()
    {
        window.reset();
        for (int key : Kinds)
            ModuleRegistry::instance().remove(key);
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void decipher_data()
    {
        QTest::addColumn<QByteArray>("legacy");
        QTest::addColumn<QString>("existing");   // "plain file", "plain folder", "current", "full disk" or none
        QTest::addColumn<bool>("takenOver");
        QTest::addColumn<QString>("told");
        // Enciphered with the key the take-over expects; the row with another key differs from
        // this one in nothing else.
        const QByteArray ours = encipher(plainDatabase(), "609827");
        QTest::newRow("legacy database") << ours << QString() << true << "";
        // The next three rows differ in what already occupies a name. A plain file stops the
        // take-over without a word, a folder of that name does not stop it, and a current database
        // stops it with a warning.
        QTest::newRow("plain one already there") << ours << "plain file" << false << "";
        QTest::newRow("a folder named as the plain one") << ours << "plain folder" << true << "";
        QTest::newRow("current one already there") << ours << "current" << false << "a current database";
        QTest::newRow("empty legacy file") << QByteArray() << QString() << false << "could not be deciphered";
        QTest::newRow("another key") << encipher(plainDatabase(), "123456") << QString() << false
                                     << "could not be deciphered";
        // The key fits here but the end of the database is missing, and the user is told the same
        // as with a wrong key.
        QTest::newRow("cut short") << ours.left(ours.size() / 2) << QString() << false << "could not be deciphered";
        // This one deciphers into a sound database that has no cases table, so the contents are
        // checked as well as the key, and the message differs.
        QTest::newRow("a database without cases")
            << encipher(plainFile({ "CREATE TABLE foo (id int primary key, bar text)", "INSERT INTO foo VALUES (1, 'x')" }),
                   "609827")
            << QString() << false << "its contents are not a case database";
        QTest::newRow("full disk") << ours << "full disk" << false
                                   << "could not be written. The disk that holds it is full.";
    }

    // The legacy file becomes the current database in one step: the plain contents never
    // lie beside the database, nothing plain is left anywhere (nor a journal of a failed
    // export), and the legacy file goes only once the current file holds its cases. What
    // fails is said in the user's terms.
    void decipher()
    {
        QFETCH(QByteArray, legacy);
        QFETCH(QString, existing);
        QFETCH(bool, takenOver);
        QFETCH(QString, told);
        // Mounted for all rows but used by the full-disk row alone, which is skipped where
        // mounting is not permitted.
        TmpfsMount disk(128 * 1024);
        if (existing == "full disk") {
            if (!disk.isMounted())
                QSKIP("mounting a small disk needs root");
            // The folder and the setting move together, and before start(), so that the window and
            // the checks below look at the same place.
            folder = disk.path() + "/";
            AppSettings().setValue("Capillaroscopy/databaseDir", folder);
        }
        // The three forms differ in their extension: ebb is the enciphered legacy file, dbb a
        // plain one and dbb2 the current database.
        const QString ebb = folder + "CorvaneData.ebb";
        const QString dbb = folder + "CorvaneData.dbb";
        const QString current = folder + "CorvaneData.dbb2";
        // The legacy file is written before the disk is filled, as there would be no room for it
        // afterwards.
        QVERIFY(write(ebb, legacy));
        if (existing == "plain file")
            QVERIFY(write(dbb, "kept as it is"));
        else if (existing == "plain folder")
            QVERIFY(QDir().mkpath(dbb));
        else if (existing == "current")
            QVERIFY(write(current, "current"));
        else if (existing == "full disk")
            QVERIFY(disk.fill(4096));
        start();
        // Created after start(), so the lines it holds come from the take-over and not from the
        // window's own start.
        TraceRecorder trace;
        window->decryptDatabase("CorvaneData");

        QCOMPARE(prompts->count("warning"), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(prompts->last("warning")->text.contains(told), qPrintable(prompts->last("warning")->text));
        if (takenOver) {
            QVERIFY(!QFileInfo::exists(ebb));
            QCOMPARE(caseNames(current), QStringList({ "Anna", "Bo" }));
            QVERIFY(trace.lines().contains("MainWindow::decryptDatabase Decrypt Done"));
        } else {
            // Whatever stopped the take-over, the legacy file must be unchanged to the last byte,
            // as it may be the sole copy of the cases.
            QCOMPARE(read(ebb), legacy);
        }
        if (existing == "plain file")
            QCOMPARE(read(dbb), QByteArray("kept as it is"));
        else if (existing == "plain folder")
            QVERIFY(QFileInfo(dbb).isDir());
        else
            QVERIFY(!QFileInfo::exists(dbb));
        // A failure must not leave a partly made current file: the next opening would find the
        // name taken and refuse the take-over, as in the row above with a current one.
        if (existing == "current")
            QCOMPARE(read(current), QByteArray("current"));
        else if (!takenOver)
            QVERIFY(!QFileInfo::exists(current));
        // Looks for the scratch database of the export and the journal SQLite keeps next to it, in
        // the failing rows too.
        QVERIFY(!QFileInfo::exists(folder + "encrypted.db"));
        QVERIFY(!QFileInfo::exists(folder + "encrypted.db-journal"));
        // The file kept in the plain-file row holds just a line of text without the SQLite header,
        // so the list is empty there as well.
        QCOMPARE(plainFilesIn(folder), QStringList());
        QCOMPARE(plainFilesIn(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)), QStringList());
        QVERIFY(!QFileInfo::exists(sandbox->path() + "/general/CorvaneData.dbb2"));
        // The trace is meant for reading by others, so the key must not appear in any line of it.
        for (const QString& line : trace.lines())
            QVERIFY(!line.contains("609827"));

        // Opening again after a success finds the legacy file gone and the current one in place,
        // and must not ask or warn.
        if (takenOver) {
            prompts->asked.clear();
            window->decryptDatabase("CorvaneData");
            QCOMPARE(prompts->asked.size(), 0);
        }
    }

    // The private folder's disk is full while the legacy file is deciphered: the user is told
    // so (not that the legacy file is bad), the module does not open (so no empty current
    // database takes the legacy file's place), and the next opening takes it over.
    void takeOverOnAFullPrivateDisk()
    {
        TmpfsMount disk(2 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString privateData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Makes the parent folder only. The last part of the path has to stay free, because the
        // link to the small disk takes that name and cannot replace an existing folder.
        QVERIFY(QDir().mkpath(QFileInfo(privateData).path()));
        QVERIFY(QFile::link(disk.path(), privateData));
        const QString ebb = folder + "CorvaneData.ebb";
        // Larger than the room left, which is more than a full disk keeps back once the
        // half-written scratch file is gone.
        const QByteArray legacy = encipher(plainDatabase(900 * 1024), "609827");
        QVERIFY(write(ebb, legacy));
        // Filled after the legacy file was written to the other disk. The plain form needs more
        // than 900 KiB, while 512 KiB are left, so deciphering starts but cannot finish.
        QVERIFY(disk.fill(512 * 1024));
        start();

        // False tells the caller not to open the module.
        QVERIFY(!window->decryptDatabase("CorvaneData"));
        QCOMPARE(prompts->count("warning"), 1);
        const QString told = prompts->last("warning")->text;
        QVERIFY2(told.contains("could not be deciphered into the program's own folder")
                && told.contains("The disk that holds it is full."),
            qPrintable(told));
        QCOMPARE(read(ebb), legacy);
        // One file in the list means that neither a current database nor a scratch file was begun
        // beside the legacy one.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "CorvaneData.ebb" });
        QCOMPARE(plainFilesIn(privateData), QStringList());

        // Making room is enough: the same window takes the file over at the next call, without a
        // restart.
        QVERIFY(QFile::remove(disk.path() + "/filler"));
        prompts->asked.clear();
        QVERIFY(window->decryptDatabase("CorvaneData"));
        QCOMPARE(prompts->asked.size(), 0);
        QVERIFY(!QFileInfo::exists(ebb));
        QCOMPARE(caseNames(folder + "CorvaneData.dbb2"), QStringList({ "Anna", "Bo" }));
    }

    void killedDuringTakeOver_data()
    {
        QTest::addColumn<QString>("stage");
        // The stage completes a trace message: "deciphered" makes the child die at
        // "LegacyDatabase::decipherAndExport deciphered".
        QTest::newRow("deciphered") << "deciphered";
        QTest::newRow("exported") << "exported";
        QTest::newRow("in place") << "in place";
    }

    // A run killed at any stage of the take-over leaves no plain database beside the
    // database, and none at all once the next start has run; the next opening finishes the
    // take-over, or knows it finished, without a word.
    void killedDuringTakeOver()
    {
        QFETCH(QString, stage);
        const QString ebb = folder + "CorvaneData.ebb";
        QVERIFY(write(ebb, encipher(plainDatabase(), "609827")));
        // The take-over runs in a child process so that the kill does not end the test program.
        // Parent and child share the files on disk, which is how the parent sees what was left
        // behind.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The program's own trace of its steps is where it dies.
            static QString dieAt;
            dieAt = "LegacyDatabase::decipherAndExport " + stage;
            // The handler sees the debug messages only while the category is on. The change is
            // made in the child's memory and does not reach the parent.
            const_cast<QLoggingCategory&>(lcTrace()).setEnabled(QtDebugMsg, true);
            // Qt takes a plain function pointer here, so the lambda cannot capture anything; that
            // is why dieAt is static. SIGKILL cannot be caught, so no destructor gets to tidy up.
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
                if (message == dieAt)
                    ::raise(SIGKILL);
            });
            // Called directly, without a window. Should it return, _exit() ends the child at once,
            // so it neither goes on with the tests nor runs the exit handlers it inherited.
            LegacyDatabase(folder, "CorvaneData").takeOver();
            ::_exit(0);
        }
        int status = 0;
        QVERIFY(::waitpid(child, &status, 0) == child);
        // Tells a kill at the stage from a normal exit. Without this check a renamed trace message
        // would let the test pass with a take-over that was never interrupted.
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the take-over did not reach the stage");
        QCOMPARE(plainFilesIn(folder), QStringList());

        const QString privateFiles = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // At this stage the plain scratch file must exist, which proves that the check after
        // emptyRoot() has something to find.
        if (stage == "deciphered")
            QCOMPARE(plainFilesIn(privateFiles).size(), 1);
        PrivateFolder::emptyRoot();   // as the next start does before anything else
        QCOMPARE(plainFilesIn(privateFiles), QStringList());

        start();
        prompts->asked.clear();
        window->decryptDatabase("CorvaneData");
        QCOMPARE(prompts->asked.size(), 0);
        QVERIFY(!QFileInfo::exists(ebb));
        // A scratch export the killed run may have left is gone too, and did not hinder the second
        // try.
        QVERIFY(!QFileInfo::exists(folder + "encrypted.db"));
        QCOMPARE(caseNames(folder + "CorvaneData.dbb2"), QStringList({ "Anna", "Bo" }));
        window->decryptDatabase("CorvaneData");
        QCOMPARE(prompts->asked.size(), 0);
    }

    void backupDue_data()
    {
        QTest::addColumn<int>("daysBefore");   // -1: never offered
        QTest::addColumn<bool>("offered");
        // An offer is due from a difference of 8. Today counts 738960, so a stored 738953 gives 7
        // and no offer, and 738952 gives 8 and an offer. Nothing stored counts as due.
        QTest::newRow("first opening") << -1 << true;
        QTest::newRow("7 counted days") << 7 << false;
        QTest::newRow("8 counted days") << 8 << true;
    }

    // An offer shows the copy dialog; the case manager runs once, after the copy ended. The
    // day of the offer is kept only once a copy is made: an offer closed unused comes back.
    void backupDue()
    {
        QFETCH(int, daysBefore);
        QFETCH(bool, offered);
        // The count takes 365 days a year and 30 a month, so it is not a calendar difference. It
        // must be formed as the window forms it, or the stored value means another day.
        const int todayCount = today.year() * 365 + today.month() * 30 + today.day();
        if (daysBefore >= 0)
            AppSettings().setValue("database/CorvaneData", todayCount - daysBefore);
        start();
        openCapillaroscopy();

        QCOMPARE(window->copyWidget->isVisible(), offered);
        if (daysBefore < 0)
            QVERIFY(!AppSettings().contains("database/CorvaneData"));
        else
            QCOMPARE(AppSettings().value("database/CorvaneData").toInt(), todayCount - daysBefore);
        // The case manager is counted as a dialog: it runs at once without an offer, and waits
        // while the copy dialog is open.
        QCOMPARE(prompts->count("dialog"), offered ? 0 : 1);
        if (!offered)
            return;
        // The offer itself makes the backup folder; nothing in the test created it.
        QVERIFY(QFileInfo(folder + "backup").isDir());
        QCOMPARE(window->copyWidget->destinationEdit()->text(), folder + "backup/CorvaneData 20-06-2024.dbb2");
        window->copyWidget->close();
        QCOMPARE(prompts->count("dialog"), 1);
        QVERIFY(!window->copyWidget->isVisible());
        // A late end signal, after the dialog was already closed, must not run the case manager a
        // second time.
        emit window->copyWidget->copyIsFinished();
        QCOMPARE(prompts->count("dialog"), 1);
        // Still due, since closing the dialog made no copy and stored no day.
        QVERIFY(window->backupDatabase(folder + "CorvaneData.dbb2"));
    }

    // The oldest of four copies goes only once a new copy is there; a copy that fails keeps
    // all four and the offer for the next opening.
    void rotation()
    {
        const QString backups = folder + "backup/";
        QDir().mkpath(backups);
        const QStringList names { "CorvaneData 01-01-2024.dbb2", "CorvaneData 09-01-2024.dbb2",
            "CorvaneData 17-01-2024.dbb2", "CorvaneData 25-01-2024.dbb2" };
        const QDateTime base(QDate(2024, 1, 1), QTime(12, 0));
        for (int i = 0; i < names.size(); ++i) {
            QFile file(backups + names.at(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The times follow the names, 8 days apart: 1, 9, 17 and 25 January. The first is
            // therefore the oldest by either measure.
            QVERIFY(file.setFileTime(base.addDays(8 * i), QFileDevice::FileModificationTime));
        }
        // These two are three years older than the oldest copy but are not copies. Choosing by age
        // alone, or by the start of the name, would delete them.
        for (const QString& other : { "CorvaneData notes.txt", "CorvaneData.dbb2.old" }) {
            QFile file(backups + other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(base.addYears(-3), QFileDevice::FileModificationTime));
        }
        QVERIFY(write(folder + "CorvaneData.dbb2", QByteArray(20000, 'd')));
        // Lists files only, so the folder made below at the copy's name does not disturb the later
        // comparisons.
        const QStringList before = QDir(backups).entryList(QDir::Files, QDir::Name);
        start();
        prompts->asked.clear();

        // The copy fails: a folder stands where it would go.
        const QString copy = backups + "CorvaneData 20-06-2024.dbb2";
        QVERIFY(QDir().mkpath(copy));
        QVERIFY(window->backupDatabase(folder + "CorvaneData.dbb2"));
        QCOMPARE(QDir(backups).entryList(QDir::Files, QDir::Name), before);
        // A QStateMachine starts from the event loop, so a click before it runs would find no
        // state to act on.
        QTRY_VERIFY(window->copyWidget->machine()->isRunning());
        window->copyWidget->copyButton()->click();
        QTRY_VERIFY(prompts->last("information"));
        QVERIFY(prompts->last("information")->text.contains("could not be exported"));
        QCOMPARE(QDir(backups).entryList(QDir::Files, QDir::Name), before);
        QVERIFY(!AppSettings().contains("database/CorvaneData"));

        // The next offer's copy is made: then the oldest goes and the day is kept.
        QVERIFY(QDir(copy).removeRecursively());
        // The earlier message has to go, or the wait below would be met at once by the report of
        // the failed copy.
        prompts->asked.clear();
        QVERIFY(window->backupDatabase(folder + "CorvaneData.dbb2"));
        window->copyWidget->copyButton()->click();
        QTRY_VERIFY(prompts->last("information"));
        QVERIFY(prompts->last("information")->text.contains("is now exported"));
        QCOMPARE(read(copy), QByteArray(20000, 'd'));
        // Sorted by name, so the new copy stands between 17 and 25. The copy of 1 January is gone
        // and both other files are still there.
        QCOMPARE(QDir(backups).entryList(QDir::Files, QDir::Name),
            QStringList({ "CorvaneData 09-01-2024.dbb2", "CorvaneData 17-01-2024.dbb2",
                "CorvaneData 20-06-2024.dbb2", "CorvaneData 25-01-2024.dbb2", "CorvaneData notes.txt",
                "CorvaneData.dbb2.old" }));
        QCOMPARE(AppSettings().value("database/CorvaneData").toInt(), today.year() * 365 + today.month() * 30 + 20);
        // The difference is now 0, so the same day brings no second offer.
        QVERIFY(!window->backupDatabase(folder + "CorvaneData.dbb2"));
    }

    void deleteCase_data()
    {
        QTest::addColumn<int>("openCase");   // -2: no module
        QTest::addColumn<int>("deleted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the open case") << 4 << 4 << true;
        QTest::newRow("another case") << 4 << 9 << false;
        // With -1 the fake's openCase() is not called, so the module is there but shows no case.
        QTest::newRow("no case open yet") << -1 << 9 << false;
    }

    void deleteCase()
    {
        QFETCH(int, openCase);
        QFETCH(int, deleted);
        QFETCH(bool, refused);
        start();
        // The backup counts as offered today, so the case manager comes up directly and not behind
        // the copy dialog.
        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
        FakeModuleFactory* factory = openCapillaroscopy();
        if (openCase >= 0)
            factory->module->openCase(openCase);
        emit factory->caseManager->deleteACase(deleted);

        QCOMPARE(prompts->count("critical"), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(prompts->last("critical")->title, QString("Error deleting case"));
            QCOMPARE(prompts->last("critical")->text, QString("Cannot delete a case that is open!"));
        }
        // The window answers the case manager's request by calling back; the recorded call carries
        // the number of the case, and is missing when the request was refused.
        QCOMPARE(factory->caseManager->calls.contains(QString("procedeDeletingCase %1").arg(deleted)), !refused);
    }

    void deleteCaseWithoutCaseManager()
    {
        start();
        window->deleteACase(3);   // no module, no case manager: nothing to ask
        QCOMPARE(prompts->count("critical"), 0);
    }

    // Closing the database dock goes back to the viewer docks and keeps the module open.
    void closingDatabaseWidget()
    {
        start();
        // With no database shown the call must leave the page alone, so the pointer is compared
        // before and after.
        Preferences* viewerPreferences = window->preferences;
        window->closingDatabaseWidget();
        QCOMPARE(window->preferences, viewerPreferences);

        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
        FakeModuleFactory* factory = openCapillaroscopy();
        // Showing a case swaps in the module's docks and preferences page, which closing the dock
        // has to undo.
        emit factory->caseManager->mainOpenCase(2);
        QVERIFY(window->databaseDock->isVisible());
        window->databaseDock->close();

        QVERIFY(!window->databaseDock->isVisible());
        QVERIFY(window->ui->dockWidget_6->isVisible());
        QCOMPARE(window->databaseMode, 0);
        // The module's own page is deleted and the viewer has a page of its own again, while the
        // module object stays the same one.
        QVERIFY(!factory->preferences);
        QVERIFY(!qobject_cast<FakePreferences*>(window->preferences));
        QVERIFY(window->module == factory->module.data());
        QVERIFY(window->ui->actionHideFolder->isEnabled());

        // Hidden already: nothing more happens.
        Preferences* plain = window->preferences;
        window->closingDatabaseWidget();
        QCOMPARE(window->preferences, plain);
    }

    void closingPausesInstrument()
    {
        AppSettings().setValue("XYZMeasurements/databaseDir", folder);
        AppSettings().setValue("database/XYZDatabase", today.year() * 365 + today.month() * 30 + today.day());
        start();
        FakeModuleFactory* factory = FakeModuleFactory::install(ModuleType::XYZ);
        window->XYZModuleFunc();
        emit factory->caseManager->mainOpenCase(2);
        // Forgets the calls made while the case was opened, so the list below holds what closing
        // the dock caused: a single pause.
        factory->module->calls.clear();
        window->databaseDock->close();
        QCOMPARE(factory->module->calls, QStringList { "pauseSerial" });
        QVERIFY(!window->ui->actionRecord->isVisible());
    }

    void moveDatabaseWidget()
    {
        start();
        window->databaseDock->show();
        QVERIFY(!window->databaseDock->isFloating());
        const QPoint docked = window->databaseDock->pos();
        window->moveDatabaseWidget(QPointF(10.7, 5.2));
        QVERIFY(window->databaseDock->isFloating());
        // The first move makes the docked widget float. The offsets lose their fractions, 10.7 to
        // 10 and 5.2 to 5, and 20 more are added downwards, giving 25.
        QCOMPARE(window->databaseDock->pos(), docked + QPoint(10, 25));
        const QPoint floating = window->databaseDock->pos();
        window->moveDatabaseWidget(QPointF(-3.9, 4.0));
        // Already floating, so nothing is added; -3.9 is cut towards zero to -3.
        QCOMPARE(window->databaseDock->pos(), floating + QPoint(-3, 4));
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included after the class.
CORVANE_TEST_MAIN(TestModuleDatabase)
#include "tst_moduledatabase.moc"
