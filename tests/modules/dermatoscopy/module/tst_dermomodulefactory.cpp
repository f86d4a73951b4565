/*
 * Drives the factory registered for ModuleType::Combined in the order a module is opened: the
 * database first, then the case manager on that database, then the module on the same database and
 * context. One test runs this on an empty temporary folder and goes on to store a note; the other
 * puts a file that is no database where the database is expected. Both delete the manager and the
 * database before the module, so the module has to cope with outliving its database. They find the
 * factory through the registry that initTestCase fills.
 */
#include "modules/dermatoscopy/module/DermoModuleFactory.h"

#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "framework/audio/AudioSampleConverter.h"
#include "framework/cases/PatientGUI.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Preferences.h"
#include "modules/dermatoscopy/cases/DermoGUI.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/module/DermoModuleCombined.h"
#include "modules/dermatoscopy/notes/DermoNotes.h"
#include "modules/dermatoscopy/settings/DermoPreferences.h"
#include "platform/portabledevice/PortableDevices.h"
#include "platform/portabledevice/SimulatedPortableDevices.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

// The combined module as the main window opens and closes it.
class TestDermoModuleFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSqlCipherDriver();
        registerCombinedModule();
    }

    void openAndCloseThroughTheRegistry()
    {
        SettingsSandbox sandbox;
        FakePrompts prompts;
        FakeAudioSource audio(AudioSampleConverter::noteFormat());
        SimulatedPortableDevices devices;
        PortableDevices::install(&devices);
        QTemporaryDir folder;
        // Set before the factory creates anything, so that the database file lands in the
        // temporary folder, where the test looks for it.
        AppSettings().setValue("Capillaroscopy Perlan/databaseDir", folder.path() + "/");

        ModuleFactory* factory = ModuleRegistry::instance().factory(ModuleType::Combined);
        QVERIFY(factory);
        ModuleContext context;
        PatientDatabase* database = factory->createDatabase();
        QVERIFY(qobject_cast<DermoDatabase*>(database));
        PatientGUI* manager = factory->createCaseManager(database, context);
        QVERIFY(qobject_cast<DermoGUI*>(manager));
        // The test makes no open call itself: by the time the case manager exists, the file must
        // be on disk.
        QVERIFY(QFileInfo::exists(folder.path() + "/dermoDatabase.dbb2"));
        QCOMPARE(prompts.count("critical"), 0);
        auto* module = qobject_cast<DermoModuleCombined*>(factory->createModule(database, context));
        QVERIFY(module);
        // Scoped, because its lifetime does not matter here; the manager, database and module are
        // deleted by hand as their order is under test.
        QScopedPointer<Preferences> preferences(factory->createPreferences());
        QVERIFY(qobject_cast<DermoPreferences*>(preferences.data()));

        auto* dermo = static_cast<DermoDatabase*>(database);
        const int caseId = dermo->addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
        QVERIFY(!dermo->addExamination(caseId).isEmpty());
        module->openCase(caseId);
        // The combined module reports Capillaroscopy, not the Combined type it is registered
        // under.
        QCOMPARE(module->getType(), int(ModuleType::Capillaroscopy));

        // Closing: pending notes stored first, then the database goes before the module,
        // whose destruction writes nothing.
        module->notes()->notesEditor->setPlainText("typed");
        module->flushPendingWrites();
        QStringList texts;
        QList<bool> flags;
        // One examination was added, so the first in the list is the one the editor's text was
        // flushed to.
        dermo->getNotes(caseId, dermo->getPatientCases(caseId).first(), &texts, &flags);
        QCOMPARE(texts.first(), QStringLiteral("typed"));
        // Leaves unsaved text in the editor while the database is deleted below. A write from the
        // notes window or the module's destructor would then reach a deleted object.
        module->notes()->notesEditor->setPlainText("typed after the flush");
        delete manager;
        delete database;
        module->notes()->close();
        delete module;
        // The installed pointer refers to a local object, so it is reset before that object goes
        // out of scope.
        PortableDevices::install(nullptr);
    }

    // A foreign file: told once, and the module still opens and closes on the unopened database.
    void databaseThatCannotBeOpened()
    {
        SettingsSandbox sandbox;
        FakePrompts prompts;
        FakeAudioSource audio(AudioSampleConverter::noteFormat());
        SimulatedPortableDevices devices;
        PortableDevices::install(&devices);
        QTemporaryDir folder;
        AppSettings().setValue("Capillaroscopy Perlan/databaseDir", folder.path() + "/");
        // Must exist under this exact name before the factory looks for its database.
        QFile foreign(folder.path() + "/dermoDatabase.dbb2");
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("a foreign file");
        foreign.close();

        ModuleFactory* factory = ModuleRegistry::instance().factory(ModuleType::Combined);
        ModuleContext context;
        PatientDatabase* database = factory->createDatabase();
        PatientGUI* manager = factory->createCaseManager(database, context);
        // One message for both calls together: creating the manager after the database must not
        // repeat it.
        QCOMPARE(prompts.count("critical"), 1);
        QCOMPARE(prompts.last("critical")->title, QStringLiteral("Cannot open database"));
        ModuleBase* module = factory->createModule(database, context);
        QCOMPARE(module->getType(), int(ModuleType::Capillaroscopy));
        module->flushPendingWrites();
        delete manager;
        delete database;
        // Called after the database is deleted, and must still report success.
        QVERIFY(module->cleanFiles());
        delete module;
        PortableDevices::install(nullptr);
    }
};

CORVANE_TEST_MAIN(TestDermoModuleFactory)
#include "tst_dermomodulefactory.moc"
