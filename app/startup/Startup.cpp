#include "app/startup/Startup.h"

#include "app/startup/AppStyle.h"
#include "app/startup/CloseSignals.h"
#include "app/startup/MainWindowStartup.h"
#include "app/startup/ProcessLauncher.h"
#include "app/startup/SplashScreen.h"
#include "app/startup/TiffMessages.h"
#include "app/startup/UnattendedPrompts.h"
#include "capture/categories/ProductCategories.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/module/PrivateFolder.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {
const char* const LanguageKey = "Language/Select Language";
}

Startup::Startup(const Seams& seams)
    : m_seams(seams)
{
}

Startup::~Startup() = default;

bool Startup::chooseLanguage(int& index)
{
    AppSettings settings;
    if (settings.contains(QLatin1String(LanguageKey))) {
        index = settings.value(QLatin1String(LanguageKey)).toInt();
        return true;
    }
    const QStringList languages = Common::getLanguages();
    bool ok = false;
    const QString chosen = Prompts::instance().getItem(nullptr, tr("Language"), tr("Select Language:"),
        languages, 0, false, &ok);
    if (!ok || chosen.isEmpty())
        return false;
    index = languages.lastIndexOf(chosen);
    CV_TRACE() << "main" << "Language" << index;
    settings.setValue(QLatin1String(LanguageKey), index);
    return true;
}

void Startup::installServices()
{
    registerSqlCipherDriver();
    ProductCategories::installReportProvider();
    TiffMessages::route();
}

void Startup::message(SplashSink& splash, const char* text)
{
    splash.showMessage(tr(text));
    QCoreApplication::processEvents();
}

int Startup::run()
{
    // Before anything else, and only now that this is the one instance: the plain copies
    // of patients' files that a run which did not end cleanly left in the private folders.
    PrivateFolder::emptyRoot();
    // From here on a logout or shutdown closes the program as Exit does, asking nothing.
    CloseSignals closeSignals;
    // From a close asked during start-up on, what the start-up still asks is answered at once.
    std::optional<UnattendedPrompts> unattendedStart;
    std::unique_ptr<StartupWindow> window;
    bool closeAsked = false;
    bool looping = false;
    // The window's close knows whether a close is under way: every signal goes to it, and a
    // signal during a close that had to wait is not lost.
    const auto closeUnasked = [&window] {
        if (window->closeWithoutAsking())
            QCoreApplication::exit(0);
    };
    QObject::connect(&closeSignals, &CloseSignals::closeRequested, [&](int) {
        if (looping) {
            closeUnasked();
            return;
        }
        // Before the event loop runs, the close waits for it.
        if (closeAsked)
            return;
        closeAsked = true;
        // A question open now (the first start's language, a missing camera) ends unanswered.
        unattendedStart.emplace();
        UnattendedPrompts::endOpen();
    });
    QApplication::setStyle(new AppStyle);

    int language = 0;
    if (!chooseLanguage(language) || closeAsked)
        return 0;
    m_translations.install(language);
    installServices();

    std::unique_ptr<SplashScreen> ownSplash;
    SplashSink* splash = m_seams.splash;
    if (!splash) {
        ownSplash = std::make_unique<SplashScreen>();
        splash = ownSplash.get();
    }
    QCoreApplication::processEvents();

    message(*splash, QT_TR_NOOP("  Initiating main window..."));
    window = m_seams.createWindow ? m_seams.createWindow() : std::make_unique<MainWindowStartup>();
    QWidget* widget = window->widget();
    widget->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));

    message(*splash, QT_TR_NOOP("  Building application..."));
    window->readSettings();
    window->appInit();
    message(*splash, QT_TR_NOOP("  Reading settings..."));
    CV_TRACE() << "read settings done!";

    message(*splash, QT_TR_NOOP("  Generating file tree..."));
    window->generateTree();
    message(*splash, QT_TR_NOOP("  Building the Graphical Interface..."));

    widget->show();
    widget->activateWindow();
    splash->finish(widget);
    widget->showMaximized();

    looping = true;
    if (closeAsked)
        QTimer::singleShot(0, &closeSignals, closeUnasked);
    const int code = QApplication::exec();
    looping = false;   // a signal while the window goes changes nothing
    CV_TRACE() << "Aplication exits";
    if (code == RestartCode) {
        if (m_seams.lock)
            m_seams.lock->release();
        ProcessLauncher fallback;
        ProcessLauncher& launcher = m_seams.launcher ? *m_seams.launcher : fallback;
        launcher.startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments());
    }
    window.reset();
    return code;
}
