#include "app/startup/ProcessLauncher.h"
#include "app/startup/SplashScreen.h"
#include "app/startup/SplashSink.h"
#include "app/startup/Startup.h"
#include "app/startup/StartupWindow.h"
#include "app/startup/UnattendedPrompts.h"
#include "framework/module/PrivateFolder.h"
#include "framework/settings/AppSettings.h"
#include "platform/SingleInstance.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <functional>

namespace {
// One log for every seam, so the tests see the order of the steps.
QStringList events;

class RecordingLock : public SingleInstance
{
public:
    RecordingLock(const QString& path) : SingleInstance(path) {}
    void release() override
    {
        events << "release";
        SingleInstance::release();
    }
};

class RecordingLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        events << "launch";
        this->program = program;
        this->arguments = arguments;
        return true;
    }
    QString program;
    QStringList arguments;
};

class RecordingSplash : public SplashSink
{
public:
    void showMessage(const QString& message) override { events << "message:" + message; }
    void finish(QWidget*) override { events << "finish"; }
};

// Runs its action (by default: ends the event loop with the given code) once the loop turns
// after the window is shown.
class ExitingWidget : public QWidget
{
public:
    explicit ExitingWidget(std::function<void()> atFirstTurn) : m_atFirstTurn(std::move(atFirstTurn)) {}
    ~ExitingWidget() override { events << "destroyed"; }

protected:
    void showEvent(QShowEvent*) override
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        events << "show";
        QTimer::singleShot(0, m_atFirstTurn);
    }

private:
    std::function<void()> m_atFirstTurn;
    bool m_scheduled = false;
};

class FakeWindow : public StartupWindow
{
public:
    explicit FakeWindow(int code) : FakeWindow([code] { QCoreApplication::exit(code); }) {}
    explicit FakeWindow(std::function<void()> atFirstTurn) : m_widget(std::move(atFirstTurn))
    {
        events << "construct";
    }
    QWidget* widget() override { return &m_widget; }
    void readSettings() override { events << "readSettings"; }
    void appInit() override { events << "appInit"; }
    void generateTree() override { events << "generateTree"; }
    bool closeWithoutAsking() override
    {
        events << "closeWithoutAsking";
        // As the program's window does: nobody answers from here on.
        const UnattendedPrompts unattended;
        // What the window would ask on the way is answered without a box.
        events << "asked:" + QString::number(Prompts::instance().question(nullptr, "Exit", "Close?"));
        m_widget.close();
        return true;
    }

private:
    ExitingWidget m_widget;
};
}

class TestStartup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<RecordingLock> lock;
    RecordingLauncher launcher;
    RecordingSplash splash;

    int runWith(int loopCode)
    {
        return runWith([loopCode] { return std::make_unique<FakeWindow>(loopCode); });
    }
    int runWith(std::function<std::unique_ptr<StartupWindow>()> createWindow)
    {
        Startup::Seams seams;
        seams.lock = lock.get();
        seams.launcher = &launcher;
        seams.splash = &splash;
        seams.createWindow = std::move(createWindow);
        // Only a hang guard: the fake window ends the loop at its first turn.
        QTimer guard;
        guard.setSingleShot(true);
        hung = false;
        QObject::connect(&guard, &QTimer::timeout, [this] {
            hung = true;
            QCoreApplication::exit(99);
        });
        guard.start(60000);
        Startup startup(seams);
        const int code = startup.run();
        qtFileLoaded = startup.translations().qtFile();
        return code;
    }
    QString qtFileLoaded;
    bool hung = false;   // the guard ended the loop (and any box it ran in)

    void storeLanguage(const QVariant& value)
    {
        AppSettings().setValue("Language/Select Language", value);
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        lock = std::make_unique<RecordingLock>(sandbox->path() + "/runtime/test.lock");
        QVERIFY(lock->acquire());
        launcher = RecordingLauncher();
        events.clear();
    }

    void cleanup()
    {
        lock.reset();
        sandbox.reset();
    }

    // First, before any other run: the case databases' driver exists once the program's own
    // start has run, before its first window is built; nothing in this test registers it.
    void startRegistersTheCaseDatabaseDriverBeforeTheWindow()
    {
        storeLanguage(0);
        QVERIFY(!QSqlDatabase::drivers().contains("QSQLCIPHER"));
        bool registeredAtConstruction = false;
        Startup::Seams seams;
        seams.lock = lock.get();
        seams.launcher = &launcher;
        seams.splash = &splash;
        seams.createWindow = [&registeredAtConstruction] {
            registeredAtConstruction = QSqlDatabase::drivers().contains("QSQLCIPHER");
            return std::make_unique<FakeWindow>(0);
        };
        QCOMPARE(Startup(seams).run(), 0);
        QVERIFY(registeredAtConstruction);
    }

    // What a run that did not end cleanly left in the private folders (the modules' plain
    // working copies, a legacy file's deciphered scratch) is gone before the window is
    // built; files elsewhere stay.
    void leftoversGoFirst()
    {
        storeLanguage(0);
        const QString root = PrivateFolder::root();
        const QStringList leftovers { root + "/Capillaroscopy/AB R2-A 01-02-2024 10.00.00.jpg",
            root + "/Industry/report.txt", root + "/Capillaroscopy Perlan/incoming/p.jpg",
            root + "/Legacy/CorvaneData.dbb" };
        for (const QString& file : leftovers) {
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        const QString outside = sandbox->path() + "/outside.jpg";
        QFile(outside).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(outside, root + "/Industry/link.jpg"));

        QStringList leftAtConstruction { "not built" };
        Startup::Seams seams;
        seams.lock = lock.get();
        seams.launcher = &launcher;
        seams.splash = &splash;
        seams.createWindow = [&] {
            leftAtConstruction = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            return std::make_unique<FakeWindow>(0);
        };
        QCOMPARE(Startup(seams).run(), 0);
        QCOMPARE(leftAtConstruction, QStringList());
        QVERIFY(QFile::exists(outside));
    }

    void languageTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("English") << 0 << "" << QStringList();
        QTest::newRow("Spanish: program _sp, Qt _es") << 1 << "corvane_sp" << QStringList { "qt_es" };
        QTest::newRow("Chinese: Debian's qt_zh_CN behind qt_zh") << 6 << "corvane_zh"
                                                                  << QStringList { "qt_zh", "qt_zh_CN" };
        QTest::newRow("Russian") << 8 << "corvane_ru" << QStringList { "qt_ru" };
        QTest::newRow("beyond the table") << 9 << "" << QStringList();
        QTest::newRow("negative") << -1 << "" << QStringList();
    }

    void languageTable()
    {
        QFETCH(int, index);
        QFETCH(QString, program);
        QFETCH(QStringList, qt);
        QCOMPARE(Translations::programBaseName(index), program);
        QCOMPARE(Translations::qtBaseNames(index), qt);
        Translations translations;
        if (program.isEmpty())
            QCOMPARE(translations.install(index), 0);
    }

    void storedLanguageThatIsNoNumberReadsAsEnglish()
    {
        FakePrompts prompts;
        storeLanguage("abc");
        int index = -1;
        QVERIFY(Startup::chooseLanguage(index));
        QCOMPARE(index, 0);
        QCOMPARE(prompts.asked.size(), 0);
    }

    // The program's file comes from the folder beside the program only: a file planted
    // in the working folder would rewrite every prompt.
    void programTranslationOnlyFromTheProgramFolder()
    {
        const QString installed = Translations::programFolder() + "/corvane_sp.qm";
        QVERIFY(QDir().mkpath(Translations::programFolder()));
        QFile::remove(installed);
        const QString workFolder = sandbox->path() + "/work";
        QVERIFY(QDir().mkpath(workFolder));
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QFile::copy(QStringLiteral(CORVANE_FIXTURE_QM), workFolder + "/corvane_sp.qm"));
        QDir::setCurrent(workFolder);
        {
            Translations planted;
            planted.install(1);
            QCOMPARE(planted.programFile(), QString());
            QCOMPARE(QCoreApplication::translate("Startup", "Language"), QStringLiteral("Language"));
        }
        QDir::setCurrent(oldCurrent);

        QVERIFY(QFile::copy(QStringLiteral(CORVANE_FIXTURE_QM), installed));
        {
            Translations translations;
            translations.install(1);
            QCOMPARE(translations.programFile(), installed);
            QCOMPARE(QCoreApplication::translate("Startup", "Language"), QStringLiteral("Idioma"));
            if (QFile::exists(Translations::qtFolder() + "/qt_es.qm"))
                QCOMPARE(translations.qtFile(), Translations::qtFolder() + "/qt_es.qm");
        }
        QFile::remove(installed);
        QCOMPARE(QCoreApplication::translate("Startup", "Language"), QStringLiteral("Language"));
    }

    void chineseTakesDebiansQtFile()
    {
        if (!QFile::exists(Translations::qtFolder() + "/qt_zh_CN.qm"))
            QSKIP("Qt's translations are not installed (qttranslations5-l10n)");
        Translations translations;
        translations.install(6);
        QCOMPARE(translations.qtFile(), Translations::qtFolder() + "/qt_zh_CN.qm");
    }

    void firstStart_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("cancel") << QVariant() << 0 << QVariant();
        QTest::newRow("empty text") << QVariant(QString()) << 0 << QVariant();
        QTest::newRow("Spanish") << QVariant(QStringLiteral("Español")) << 7 << QVariant(1);
        QTest::newRow("English") << QVariant(QStringLiteral("English")) << 7 << QVariant(0);
    }

    void firstStart()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, exitCode);
        QFETCH(QVariant, stored);
        FakePrompts prompts;
        prompts.answer(answer);
        QCOMPARE(runWith(7), exitCode);
        const FakePrompts::Asked* asked = prompts.last("getItem");
        QVERIFY(asked);
        QCOMPARE(asked->title, QStringLiteral("Language"));
        QCOMPARE(asked->text, QStringLiteral("Select Language:"));
        QCOMPARE(asked->extra.split('|').size(), 9);
        AppSettings settings;
        QCOMPARE(settings.contains("Language/Select Language"), stored.isValid());
        if (stored.isValid())
            QCOMPARE(settings.value("Language/Select Language").toInt(), stored.toInt());
        QCOMPARE(events.contains("construct"), stored.isValid());
        if (stored == QVariant(1) && QFile::exists(Translations::qtFolder() + "/qt_es.qm"))
            QCOMPARE(qtFileLoaded, Translations::qtFolder() + "/qt_es.qm");
        if (stored == QVariant(0))
            QCOMPARE(qtFileLoaded, QString());
    }

    // The splash reports each step before it runs, "Reading settings..." only after both
    // readSettings and AppInit.
    void splashMessagesInterleaveWithTheSteps()
    {
        storeLanguage(0);
        QCOMPARE(runWith(0), 0);
        const QStringList expected {
            "message:  Initiating main window...", "construct",
            "message:  Building application...", "readSettings", "appInit",
            "message:  Reading settings...",
            "message:  Generating file tree...", "generateTree",
            "message:  Building the Graphical Interface...", "show", "finish", "destroyed"
        };
        QCOMPARE(events, expected);
    }

    // A logout or shutdown (SIGTERM) or Ctrl+C (SIGINT) closes the window without a question
    // and ends the program with exit code 0: in the event loop, during start-up (once the loop
    // runs), and while a box waits for an answer, which then ends unanswered.
    void closeSignals_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("when");
        QTest::newRow("SIGTERM in the event loop") << SIGTERM << "loop";
        QTest::newRow("SIGINT in the event loop") << SIGINT << "loop";
        QTest::newRow("SIGTERM during start-up") << SIGTERM << "start-up";
        QTest::newRow("SIGTERM while a box is open") << SIGTERM << "box";
        QTest::newRow("SIGTERM while the start-up asks") << SIGTERM << "start-up box";
    }
    void closeSignals()
    {
        QFETCH(int, number);
        QFETCH(QString, when);
        storeLanguage(0);
        struct sigaction before {};
        QVERIFY(::sigaction(number, nullptr, &before) == 0);
        const int code = runWith([number, when]() -> std::unique_ptr<StartupWindow> {
            if (when == "start-up")
                raise(number);
            // The start-up's questions, as a missing camera asks them: the open one ends, the
            // next is not asked of anybody.
            if (when == "start-up box") {
                QTimer::singleShot(100, [number] { raise(number); });
                for (int i = 0; i < 2; ++i)
                    events << "start-up box:" + QString::number(Prompts::instance().information(nullptr, "Corvane", "No camera."));
            }
            return std::make_unique<FakeWindow>([number, when] {
                if (when == "loop") {
                    raise(number);
                } else if (when == "box") {
                    QTimer::singleShot(100, [number] { raise(number); });
                    const int answer = Prompts::instance().information(nullptr, "Saved", "The picture is saved.");
                    events << "box:" + QString::number(answer);
                }
            });
        });
        QVERIFY(!hung);
        QCOMPARE(code, 0);
        if (when == "start-up box")
            QCOMPARE(events.filter("start-up box:").size(), 2);
        QStringList expected { "closeWithoutAsking", "asked:0" };
        if (when == "box")
            expected << "box:0";
        expected << "destroyed";
        QCOMPARE(events.mid(events.indexOf("finish") + 1), expected);
        // Once the run is over the signal has its earlier handler again.
        struct sigaction after {};
        QVERIFY(::sigaction(number, nullptr, &after) == 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    // On a first start a logout ends the language question: nothing is chosen or stored and
    // no window is made.
    void closeSignalDuringTheLanguageQuestion()
    {
        QTimer::singleShot(300, [] { raise(SIGTERM); });
        QCOMPARE(runWith(7), 0);
        QVERIFY(!hung);
        QVERIFY(!AppSettings().contains("Language/Select Language"));
        QVERIFY(!events.contains("construct"));
    }

    void splashMessageStandsOnLine21()
    {
        const QStringList lines = (SplashScreen::header() + "message").split('\n');
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.at(7), QStringLiteral("Corvane"));
        QVERIFY(lines.at(9).contains(QStringLiteral(CORVANE_VERSION_TEXT)));
        QCOMPARE(lines.at(10), QStringLiteral(" "));
        QCOMPARE(lines.at(20), QStringLiteral("message"));
    }

    void restart_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("10 restarts") << 10;
        QTest::newRow("0 ends") << 0;
        QTest::newRow("any other code ends") << 3;
    }

    // Exit code 10: the lock goes first, so the new instance can take it while this one
    // still destroys its window; the whole argument list goes along, program path included.
    void restart()
    {
        QFETCH(int, code);
        storeLanguage(0);
        QCOMPARE(runWith(code), code);
        const QStringList tail = events.mid(events.indexOf("finish") + 1);
        if (code == 10) {
            QCOMPARE(tail, (QStringList { "release", "launch", "destroyed" }));
            QCOMPARE(launcher.program, QCoreApplication::applicationFilePath());
            QCOMPARE(launcher.arguments, QCoreApplication::arguments());
            QVERIFY(!QFile::exists(lock->path()));
        } else {
            QCOMPARE(tail, QStringList { "destroyed" });
            QVERIFY(QFile::exists(lock->path()));
        }
    }

    // The real program, started while an instance holds the lock, ends at once with 0
    // and writes nothing.
    void secondInstanceEndsAtOnce()
    {
        SingleInstance running;
        QVERIFY(running.acquire());
        QProcess program;
        program.start(QStringLiteral(CORVANE_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        QVERIFY2(program.waitForFinished(60000), "hang guard");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFile::exists(sandbox->settingsFile()));
        QVERIFY(QFile::exists(running.path()));
        SingleInstance other;
        QVERIFY(!other.acquire());
    }
};

CORVANE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
