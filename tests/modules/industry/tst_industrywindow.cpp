/*
 * Drives the main window with a simulated camera through one scenario, run once per data row.
 * Settings are written first, then the window starts, and a dialog handler fills the case database
 * and opens the first case. The test then shows a stored picture, moves to a new inspection or
 * another case, and takes a snapshot. The pictures are told apart by size alone, so the stored one
 * is made small and the live size is read before the snapshot.
 */
#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "app/startup/Startup.h"
#include "capture/controller/TrackController.h"
#include "framework/cases/PatientGUI.h"
#include "framework/settings/AppSettings.h"
#include "modules/industry/data/IndustryModuleData.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/module/IndustryModuleIndustry.h"
#include "modules/industry/module/IndustryRegistration.h"
#include "modules/industry/window/IndustryModuleGUI.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>

// The real industrial module in the main window, with a simulated camera.
class TestIndustryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Startup::installServices();
        registerIndustryModule();
    }

    void cleanupTestCase() { ModuleRegistry::instance().remove(ModuleType::Industrial); }

    // A stored picture clicked in the module's list, then another inspection or another case:
    // F11 stores what the camera shows, never the picture of the one before.
    void snapshotAfterAnotherPlaceTakesTheLivePicture_data()
    {
        QTest::addColumn<bool>("newInspection");   // false: another case opened
        QTest::newRow("New Inspection") << true;
        QTest::newRow("another case") << false;
    }
    void snapshotAfterAnotherPlaceTakesTheLivePicture()
    {
        QFETCH(bool, newInspection);
        simdevices::setDescription("5MP Camera");
        // Declared before the window, so the sandbox and the prompts are destroyed after it.
        SettingsSandbox sandbox;
        FakePrompts prompts;
        const QString folder = sandbox.path() + "/industry/";
        QVERIFY(QDir().mkpath(folder));
        const QDate today = QDate::currentDate();
        AppSettings().setValue("Industry/databaseDir", folder);
        // A rough day number, not a calendar count: 5 March 2024 gives 738760 + 90 + 5 = 738855,
        // and 31 January and 1 February of one year give the same number.
        AppSettings().setValue("database/industryDatabase", today.year() * 365 + today.month() * 30 + today.day());
        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.show();

        QImage blue(64, 48, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(blue.save(&buffer, "JPG"));
        int first = 0;
        int second = 0;
        // Set before industryFunc(), because the module checked after that call needs the case
        // opened here. Dialogs without an industry database are rejected. The ids are captured by
        // reference, as the checks below use them.
        prompts.onDialog([&](QDialog* dialog) {
            auto* manager = qobject_cast<PatientGUI*>(dialog);
            auto* database = manager ? qobject_cast<IndustryDatabase*>(manager->database) : nullptr;
            if (!database)
                return int(QDialog::Rejected);
            first = database->addCase({"Pump", "P-7", "Acme", "Jo"});
            second = database->addCase({"Valve", "V-1", "Acme", "Jo"});
            const QString date = database->addExamination(first);
            // QVERIFY returns without a value, which a lambda returning int cannot do. qFail only
            // records the failure, so the handler still goes on to open the case.
            if (date.isEmpty() || database->addExamination(second).isEmpty()
                || !database->writeFileToDatabase(first, {"blue.jpg"}, jpeg, date))
                QTest::qFail("the cases were not stored", __FILE__, __LINE__);
            emit manager->mainOpenCase(first);
            return int(QDialog::Accepted);
        });
        window.industryFunc();
        auto* module = qobject_cast<IndustryModuleIndustry*>(window.module);
        QVERIFY(module);
        // The frame size is the reference for the last comparison, so it is read only once frames
        // wider than 10 pixels arrive.
        QTRY_VERIFY_WITH_TIMEOUT(window.trackController->getFrameWidth() > 10, 30000);
        const QSize live(window.trackController->getFrameWidth(), window.trackController->getFrameHeight());

        module->selectImage(module->getFolderPath() + "blue.jpg");
        QCOMPARE(window.viewMode, 2);
        if (newInspection)
            module->window()->newExaminationAction->trigger();
        else
            emit window.caseManager->mainOpenCase(second);
        // The view must have left mode 2, the stored picture, before the snapshot is taken.
        QCOMPARE(window.viewMode, 0);
        window.snapFunc();

        IndustryModuleData* data = module->data();
        // A new inspection stays in the first case; the other row must have moved to the second.
        QCOMPARE(data->getCaseId(), newInspection ? first : second);
        const QStringList names = window.moduleDatabase->getFileNames(data->getCaseId(), data->getCurrentExamination());
        QCOMPARE(names.size(), 2);
        // With no .jpg among the names, value(0) gives an empty string instead of reading out of
        // range.
        const QImage stored = QImage::fromData(data->getFileWithName(names.filter(".jpg").value(0)));
        QCOMPARE(stored.size(), live);
        window.checkDatabase();
        simdevices::clearDescription();
    }
};

CORVANE_TEST_MAIN(TestIndustryWindow)
#include "tst_industrywindow.moc"
