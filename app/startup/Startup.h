#pragma once
#include "app/startup/Translations.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class ProcessLauncher;
class SingleInstance;
class SplashSink;
class StartupWindow;

// The program's start-up after the application object exists: the leftovers of an earlier
// run, style, language choice, translations, splash, the main window's construction and
// initialisation, the event loop, and the restart that exit code 10 asks for. main() takes the single-instance
// lock before the application exists and hands it in. SIGTERM and SIGINT close the window
// without a question and end the loop with exit code 0 (after the loop has started, when
// they come earlier).
class Startup
{
    Q_DECLARE_TR_FUNCTIONS(Startup)
public:
    static constexpr int RestartCode = 10;

    struct Seams {
        SingleInstance* lock = nullptr;        // held by this process; released before a restart
        ProcessLauncher* launcher = nullptr;   // null: the default launcher
        SplashSink* splash = nullptr;          // null: the splash screen
        std::function<std::unique_ptr<StartupWindow>()> createWindow;   // empty: the main window
    };

    explicit Startup(const Seams& seams);
    ~Startup();

    // Runs everything up to the end of the event loop; answers the process exit code.
    int run();

    // What the program sets up before its first window: the "QSQLCIPHER" driver of the case
    // databases, the device names that reports and results files recognise, and libtiff's
    // messages kept off standard error. run() calls it; tests that need these call it too
    // rather than setting them up themselves.
    static void installServices();

    // The stored language index; false when the user cancelled the first-start question.
    static bool chooseLanguage(int& index);

    const Translations& translations() const { return m_translations; }

private:
    void message(SplashSink& splash, const char* text);

    Seams m_seams;
    Translations m_translations;
};
