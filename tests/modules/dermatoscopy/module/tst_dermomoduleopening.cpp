/*
 * Opens the combined module through MainWindow, shows a case in it and closes it again, then reads
 * the database file with a second DermoDatabase to see what was really stored. The window lives in
 * an inner block, so it is destroyed before the file is reopened. Two examinations with fixed
 * times make it predictable which one the tabs select and under which name the note is found.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/ModuleRegistry.h"
#include "app/startup/Startup.h"
#include "framework/audio/AudioSampleConverter.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/settings/AppSettings.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "modules/dermatoscopy/module/DermoModuleCapi.h"
#include "modules/dermatoscopy/module/DermoModuleCombined.h"
#include "modules/dermatoscopy/module/DermoModuleFactory.h"
#include "modules/dermatoscopy/notes/DermoNotes.h"
#include "platform/portabledevice/PortableDevices.h"
#include "platform/portabledevice/SimulatedPortableDevices.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QFileInfo>
#include <QTemporaryDir>

// The combined module opened, shown and closed by the main window.
class TestDermoModuleOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Startup::installServices();
    }

    void openShowAndClose()
    {
        simdevices::setDescription("");
        SettingsSandbox sandbox;
        FakePrompts prompts;
        FakeAudioSource audio(AudioSampleConverter::noteFormat());
        SimulatedPortableDevices devices;
        PortableDevices::install(&devices);
        QTemporaryDir folder;
        AppSettings().setValue("Capillaroscopy Perlan/databaseDir", folder.path() + "/");
        // Registered by the test itself and removed at the end, since the registry outlives the
        // test function.
        registerCombinedModule();
        {
            MainWindow window;
            window.readSettings();
            window.AppInit();
            // Opens the module: afterwards the database file exists and the window's module and
            // moduleDatabase are set. Settings and AppInit come first.
            window.dermatoscopyFunc();
            QVERIFY(QFileInfo::exists(folder.path() + "/dermoDatabase.dbb2"));
            auto* module = qobject_cast<DermoModuleCombined*>(window.module);
            QVERIFY(module);
            auto* db = qobject_cast<DermoDatabase*>(window.moduleDatabase);
            QVERIFY(db);
            const int caseId = db->addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
            // The clock gives an examination its name: 1 March 2024 at 10:00 becomes "01-03-2024
            // 10.00", the key used after reopening.
            db->setClock([] { return QDateTime(QDate(2024, 1, 1), QTime(10, 0)); });
            QVERIFY(!db->addExamination(caseId).isEmpty());
            db->setClock([] { return QDateTime(QDate(2024, 3, 1), QTime(10, 0)); });
            const QString newest = db->addExamination(caseId);

            window.openDermoModule(caseId);
            QCOMPARE(window.notesDock->widget(), static_cast<QWidget*>(module->notes()));
            QCOMPARE(window.databaseDock->widget(), static_cast<QWidget*>(module));
            // With examinations from January and March, both tabs must open on the March one,
            // although the test names no examination.
            QCOMPARE(module->bodyTab()->getModuleData()->getCurrentExamination(), newest);
            QCOMPARE(module->handTab()->getModuleData()->getCurrentExamination(), newest);

            // Closing stores what is still typed, then deletes the database before the module.
            module->notes()->notesEditor->setPlainText("typed");
            // This is the closing path: it stores the typed text and leaves both pointers null,
            // which the two checks below rely on.
            window.checkDatabase();
            QVERIFY(!window.module);
            QVERIFY(!window.moduleDatabase);
        }
        // Takes its folder from the same setting, which is still in force because the sandbox has
        // not ended.
        DermoDatabase reopened;
        QVERIFY(reopened.open());
        QStringList texts;
        QList<bool> flags;
        // The literal 1 is the id of the first case in a fresh file.
        reopened.getNotes(1, "01-03-2024 10.00", &texts, &flags);
        // value(0) yields an empty string when nothing was read, so a lost note fails the
        // comparison instead of asserting inside the list.
        QCOMPARE(texts.value(0), QStringLiteral("typed"));
        ModuleRegistry::instance().remove(ModuleType::Combined);
        PortableDevices::install(nullptr);
        simdevices::clearDescription();
    }
};

CORVANE_TEST_MAIN(TestDermoModuleOpening)
#include "tst_dermomoduleopening.moc"
