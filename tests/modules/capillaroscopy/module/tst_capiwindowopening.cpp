#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "app/startup/Startup.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/PatientGUI.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/capillaroscopy/settings/CapiPreferences.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QPointer>

using namespace capi;

// The real capillaroscopy module, opened from the main window through its registered factory.
class TestCapiWindowOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Startup::installServices();
        registerCapillaroscopyModule();
    }

    void cleanupTestCase()
    {
        ModuleRegistry::instance().remove(ModuleType::Capillaroscopy);
    }

    void openedChosenAndClosed()
    {
        simdevices::setDescription("");
        SettingsSandbox sandbox;
        FakePrompts prompts;
        const QString folder = sandbox.path() + "/capillaroscopy/";
        QVERIFY(QDir().mkpath(folder));
        setDatabaseDir(folder);
        const QDate today(2014, 3, 5);
        // The weekly backup was offered today already.
        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());

        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.currentTime = [today] { return QDateTime(today, QTime(14, 22, 33)); };
        window.show();

        QStringList newest;
        prompts.onDialog([&](QDialog* dialog) {
            auto* manager = qobject_cast<PatientGUI*>(dialog);
            auto* database = manager ? qobject_cast<CapiDatabase*>(manager->database) : nullptr;
            if (!database)
                return int(QDialog::Rejected);
            const int id = database->addCase({ "John", "Doe", "ID-1", "5-03-1970" });
            database->addExamination(id);
            database->addExamination(id);
            newest = database->getPatientCases(id);
            emit manager->mainOpenCase(id);
            return int(QDialog::Accepted);
        });
        window.initCapilaryModule();

        QCOMPARE(prompts.count("dialog"), 1);
        QVERIFY(QFileInfo::exists(folder + "CorvaneData.dbb2"));
        QCOMPARE(AppSettings().value("Capillaroscopy/Category/0").toString(), QString("Capillary"));
        auto* module = qobject_cast<CapillaryModuleCapi*>(window.module);
        QVERIFY(module);
        QPointer<CapillaryModuleCapi> watch(module);
        QCOMPARE(window.databaseDock->widget(), static_cast<QWidget*>(module));
        QCOMPARE(window.notesDock->widget(), module->getNotesWidget());
        QVERIFY(window.databaseDock->isVisible());
        QVERIFY(window.notesDock->isVisible());
        QVERIFY(qobject_cast<CapiPreferences*>(window.preferences));
        QVERIFY(!newest.isEmpty());
        QCOMPARE(module->data()->getCurrentExamination(), newest.first());
        QCOMPARE(module->data()->getCurrentFinger(), QString("R5"));

        window.checkDatabase();
        QVERIFY(!watch);
        QVERIFY(!window.module && !window.moduleDatabase && !window.caseManager);
        QCOMPARE(window.moduleGroup, QString("Corvane"));
        QVERIFY(QFileInfo::exists(folder + "CorvaneData.dbb2"));
        simdevices::clearDescription();
    }
};

CORVANE_TEST_MAIN(TestCapiWindowOpening)
#include "tst_capiwindowopening.moc"
