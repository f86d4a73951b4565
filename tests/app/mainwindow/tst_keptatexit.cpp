#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "app/startup/Startup.h"
#include "framework/cases/PatientGUI.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/database/PatientDatabase.h"
#include "framework/module/KeptTexts.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>

#include <memory>

// Exit with notes the case database refused: one question for all of them, whose answers
// do what they say, and no box per text while the program closes.
class TestKeptAtExit : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<TmpfsMount> m_profileDisk;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<MainWindow> m_window;
    QString m_examination;

    CapillaryModuleCapi* module() const { return qobject_cast<CapillaryModuleCapi*>(m_window->module); }

    // The capillaroscopy module from the Database menu's entry, a case opened from its case
    // manager, and notes typed that the database refuses.
    void typeRefusedNotes()
    {
        m_window = std::make_unique<MainWindow>();
        m_window->readSettings();
        m_window->AppInit();
        m_window->show();
        m_window->initCapilaryModule();
        QVERIFY(module());
        auto* database = qobject_cast<CapiDatabase*>(m_window->moduleDatabase);
        QVERIFY(database);
        QVERIFY(database->addCase({"John", "Doe", "ID-1", "5-03-1970"}) > 0);
        QVERIFY(!database->addExamination(1).isEmpty());
        emit m_window->caseManager->mainOpenCase(1);
        m_examination = module()->data()->getCurrentExamination();
        QVERIFY(!m_examination.isEmpty());
        module()->notes()->flushPendingSave();
        QSqlQuery refuse(QSqlDatabase::database(QStringLiteral("CorvaneData"), false));
        for (const char* change : {"INSERT", "UPDATE"})
            QVERIFY(refuse.exec(QString("CREATE TEMP TRIGGER refuse%1 BEFORE %1 ON report BEGIN "
                                        "SELECT RAISE(ABORT, 'full'); END")
                                    .arg(change)));
        module()->notes()->notesEditor->setPlainText("typed on a full disk");
        m_prompts->asked.clear();
    }
    // The profile folder (settings and kept texts) on a small disk of its own, with the
    // settings init() wrote; false where mounting is not allowed.
    bool profileOnItsOwnDisk()
    {
        m_profileDisk = std::make_unique<TmpfsMount>(1024 * 1024);
        if (!m_profileDisk->isMounted())
            return false;
        const QString folder = AppSettings().value("Capillaroscopy/databaseDir").toString();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profileDisk->path());
        AppSettings().setValue("Capillaroscopy/databaseDir", folder);
        const QDate today = QDate::currentDate();
        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
        return true;
    }
    std::optional<QStringList> keptInTheFile() const
    {
        KeptTexts::Key key;
        key.module = QStringLiteral("Capillaroscopy");
        key.database = QFileInfo(QDir(AppSettings().value("Capillaroscopy/databaseDir").toString())
                                     .filePath(QStringLiteral("CorvaneData.dbb2")))
                           .absoluteFilePath();
        key.caseId = 1;
        key.examination = m_examination;
        return KeptTexts(KeptTexts::profileFile()).find(key);
    }

private slots:
    void initTestCase()
    {
        Startup::installServices();
        registerCapillaroscopyModule();
    }
    void cleanupTestCase() { ModuleRegistry::instance().remove(ModuleType::Capillaroscopy); }

    void init()
    {
        simdevices::setDescription("");
        m_sandbox = std::make_unique<SettingsSandbox>();
        m_prompts = std::make_unique<FakePrompts>();
        const QString folder = m_sandbox->path() + "/capillaroscopy/";
        QDir().mkpath(folder);
        AppSettings settings;
        settings.setValue("Capillaroscopy/databaseDir", folder);
        // No backup offer at the opening.
        const QDate today = QDate::currentDate();
        settings.setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
    }
    void cleanup()
    {
        m_window.reset();
        m_prompts.reset();
        m_profileDisk.reset();
        m_sandbox.reset();
        simdevices::clearDescription();
    }

    void exitAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("stay") << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("leave and keep") << int(QMessageBox::Close) << true << true;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
    }
    void exitAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, kept);
        typeRefusedNotes();
        m_prompts->answer(answer);
        QCOMPARE(m_window->close(), closes);
        QCOMPARE(m_prompts->count("question"), 1);
        const FakePrompts::Asked* asked = m_prompts->last("question");
        QCOMPARE(asked->title, QStringLiteral("Exit Corvane"));
        QVERIFY2(asked->text.startsWith("The case database did not take these texts:\n- the notes of examination "
                     + m_examination + " of John Doe (ID ID-1)\n\nClose leaves the program and keeps them"),
            qPrintable(asked->text));
        // Asked once, for all: no box about the notes alone, neither before nor while closing.
        m_window.reset();
        QCOMPARE(m_prompts->count("warning"), closes ? 0 : 1);
        QCOMPARE(keptInTheFile(), kept ? std::optional<QStringList>(QStringList {"typed on a full disk", "", "", "", ""})
                                       : std::nullopt);
    }

    // Where not even the file of kept texts can be written, Exit says so and offers to stay.
    void exitWhereTheyCannotBeKept_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("stay") << int(QMessageBox::Cancel);
        QTest::newRow("leave without them") << int(QMessageBox::Discard);
    }
    void exitWhereTheyCannotBeKept()
    {
        QFETCH(int, answer);
        if (!profileOnItsOwnDisk())
            QSKIP("mounting a small disk needs root");
        typeRefusedNotes();
        QVERIFY(m_profileDisk->makeReadOnly());
        module()->notes()->flushPendingSave();
        m_prompts->answer(answer);
        // The settings cannot be written to that disk either; that box lets the program go.
        if (answer == int(QMessageBox::Discard))
            m_prompts->answer(int(QMessageBox::Close));
        QCOMPARE(m_window->close(), answer == int(QMessageBox::Discard));
        QCOMPARE(m_prompts->count("question"), 1);
        QCOMPARE(m_prompts->count("warning"), answer == int(QMessageBox::Discard) ? 1 : 0);
        const QString text = m_prompts->last("question")->text;
        QVERIFY2(text.startsWith("The case database did not take these texts, and they cannot be kept for the next "
                                 "start either:\n- the notes of examination " + m_examination + " of John Doe (ID ID-1)\n\n\""
                     + QDir::toNativeSeparators(KeptTexts::profileFile()) + "\" could not be written.")
                && text.endsWith("Cancel stays, to store them once the case database can be written to. Discard "
                                 "leaves the program without them."),
            qPrintable(text));
        if (answer == int(QMessageBox::Cancel))
            QVERIFY(m_window->isVisible());
    }

    // Kept in the file, which then takes no writes: Discard cannot let them go, and says that
    // they stay (the next start would store them) rather than leaving them without a word.
    void discardWhereTheFileTakesNoWrites()
    {
        if (!profileOnItsOwnDisk())
            QSKIP("mounting a small disk needs root");
        typeRefusedNotes();
        module()->notes()->flushPendingSave();
        QVERIFY(keptInTheFile());
        QVERIFY(m_profileDisk->makeReadOnly());
        m_prompts->answer(int(QMessageBox::Discard));
        m_prompts->answer(int(QMessageBox::Ok));
        m_prompts->answer(int(QMessageBox::Close));
        QVERIFY(m_window->close());
        QCOMPARE(m_prompts->count("question"), 1);
        QStringList warnings;
        for (const FakePrompts::Asked& asked : qAsConst(m_prompts->asked)) {
            if (asked.kind == QLatin1String("warning"))
                warnings << asked.title + QLatin1Char('|') + asked.text;
        }
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings.at(0).startsWith("Exit Corvane|These texts cannot be discarded: \""
                     + QDir::toNativeSeparators(KeptTexts::profileFile()) + "\" could not be written."),
            qPrintable(warnings.at(0)));
        QVERIFY(warnings.at(1).startsWith("Settings not saved|"));
        m_window.reset();
        QCOMPARE(keptInTheFile(), std::optional<QStringList>(QStringList {"typed on a full disk", "", "", "", ""}));
    }

    // Discard is done only once every question let the program go: Cancel on "Settings not
    // saved" after it keeps the texts, and the next Exit asks about them again.
    void discardThenStayKeepsThem()
    {
        if (!profileOnItsOwnDisk())
            QSKIP("mounting a small disk needs root");
        typeRefusedNotes();
        QVERIFY(m_profileDisk->makeReadOnly());
        m_prompts->answer(int(QMessageBox::Discard));
        m_prompts->answer(int(QMessageBox::Cancel));
        QVERIFY(!m_window->close());
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Settings not saved"));
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->module);
        m_prompts->asked.clear();
        QVERIFY(!m_window->close());
        QCOMPARE(m_prompts->count("question"), 1);
        QCOMPARE(m_prompts->last("question")->title, QStringLiteral("Exit Corvane"));
    }
};

CORVANE_TEST_MAIN(TestKeptAtExit)
#include "tst_keptatexit.moc"
