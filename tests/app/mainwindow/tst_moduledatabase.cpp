#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/startup/Startup.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/database/BlowFishEnc.h"
#include "framework/files/CopyWidget.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/GraphicsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/FakeModules.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>

namespace {
const int Kinds[] = { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ };

// A small plain database: the header, some content, trailing zero bytes.
QByteArray plainDatabase()
{
    QByteArray bytes("SQLite format 3", 16);
    for (int i = 16; i < 4000; ++i)
        bytes.append(char((i * 7) % 251 + 1));
    bytes.append(QByteArray(96, '\0'));
    return bytes;
}

QByteArray encipher(const QByteArray& plain, const char* key)
{
    BlowFishEnc cipher(key);
    QByteArray out((plain.size() + 7) / 8 * 8, '\0');
    const unsigned int length = cipher.encrypt(reinterpret_cast<const unsigned char*>(plain.constData()),
        unsigned(plain.size()), reinterpret_cast<unsigned char*>(out.data()));
    out.resize(int(length));
    return out;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
    std::unique_ptr<MainWindow> window;
    QString folder;   // the capillaroscopy group's database folder
    QDate today { 2024, 6, 20 };

    void start()
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        window->currentTime = [this] { return QDateTime(today, QTime(10, 0)); };
        window->show();
    }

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
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        folder = sandbox->path() + "/capillaroscopy/";
        QDir().mkpath(folder);
        AppSettings settings;
        settings.setValue("Capillaroscopy/databaseDir", folder);
        // The general folder differs: nothing may land there.
        settings.setValue("Database/dir", sandbox->path() + "/general/");
    }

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
        QTest::addColumn<QString>("existing");   // "plain file", "plain folder", "current" or none
        QTest::addColumn<bool>("deciphered");
        QTest::addColumn<QString>("told");
        QTest::newRow("legacy database") << encipher(plainDatabase(), "609827") << QString() << true << "";
        QTest::newRow("plain one already there") << encipher(plainDatabase(), "609827") << "plain file" << false
                                                 << "";
        QTest::newRow("current one already there") << encipher(plainDatabase(), "609827") << "current" << false
                                                   << "a current database";
        QTest::newRow("empty legacy file") << QByteArray() << QString() << false << "could not be deciphered";
        QTest::newRow("another key") << encipher(plainDatabase(), "123456") << QString() << false
                                     << "could not be deciphered";
        QTest::newRow("target cannot be written") << encipher(plainDatabase(), "609827") << "plain folder" << false
                                                  << "could not be deciphered";
    }

    // The plain file is written, for the owner only, only when the migration can follow, in
    // the group's own folder; the legacy file stays until the migration has taken it over.
    void decipher()
    {
        QFETCH(QByteArray, legacy);
        QFETCH(QString, existing);
        QFETCH(bool, deciphered);
        QFETCH(QString, told);
        const QString ebb = folder + "CorvaneData.ebb";
        const QString dbb = folder + "CorvaneData.dbb";
        QVERIFY(write(ebb, legacy));
        if (existing == "plain file")
            QVERIFY(write(dbb, "kept as it is"));
        else if (existing == "plain folder")
            QVERIFY(QDir().mkpath(dbb));
        else if (existing == "current")
            QVERIFY(write(folder + "CorvaneData.dbb2", "current"));
        start();
        TraceRecorder trace;
        window->decryptDatabase("CorvaneData");

        QCOMPARE(read(ebb), legacy);
        QCOMPARE(prompts->count("warning"), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(prompts->last("warning")->text.contains(told), qPrintable(prompts->last("warning")->text));
        if (deciphered) {
            QCOMPARE(read(dbb), plainDatabase());
            QCOMPARE(QFileInfo(dbb).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
            QVERIFY(trace.lines().contains("MainWindow::decryptDatabase Decrypt Done"));
        } else if (existing == "plain file") {
            QCOMPARE(read(dbb), QByteArray("kept as it is"));
        } else if (existing == "plain folder") {
            QVERIFY(QFileInfo(dbb).isDir());
        } else {
            QVERIFY(!QFileInfo::exists(dbb));
        }
        QVERIFY(!QFileInfo::exists(sandbox->path() + "/general/CorvaneData.dbb"));
        for (const QString& line : trace.lines())
            QVERIFY(!line.contains("609827"));
    }

    // A database that does not take the deciphered file over: the plain copy goes, the
    // legacy file stays and the user is told.
    void decipheredButNotTakenOver()
    {
        const QString ebb = folder + "CorvaneData.ebb";
        const QByteArray legacy = encipher(plainDatabase(), "609827");
        QVERIFY(write(ebb, legacy));
        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
        start();
        openCapillaroscopy();
        QVERIFY(!QFileInfo::exists(folder + "CorvaneData.dbb"));
        QCOMPARE(read(ebb), legacy);
        QCOMPARE(prompts->count("warning"), 1);
        QVERIFY(prompts->last("warning")->text.contains("could not be turned into a current database"));
    }

    void backupDue_data()
    {
        QTest::addColumn<int>("daysBefore");   // -1: never offered
        QTest::addColumn<bool>("offered");
        QTest::newRow("first opening") << -1 << true;
        QTest::newRow("7 counted days") << 7 << false;
        QTest::newRow("8 counted days") << 8 << true;
    }

    // An offer shows the copy dialog; the case manager runs once, after the copy ended.
    void backupDue()
    {
        QFETCH(int, daysBefore);
        QFETCH(bool, offered);
        const int todayCount = today.year() * 365 + today.month() * 30 + today.day();
        if (daysBefore >= 0)
            AppSettings().setValue("database/CorvaneData", todayCount - daysBefore);
        start();
        openCapillaroscopy();

        QCOMPARE(window->copyWidget->isVisible(), offered);
        QCOMPARE(AppSettings().value("database/CorvaneData").toInt(), offered ? todayCount : todayCount - daysBefore);
        QCOMPARE(prompts->count("dialog"), offered ? 0 : 1);
        if (!offered)
            return;
        QVERIFY(QFileInfo(folder + "backup").isDir());
        QCOMPARE(window->copyWidget->destinationEdit()->text(), folder + "backup/CorvaneData 20-06-2024.dbb2");
        emit window->copyWidget->copyIsFinished();
        QCOMPARE(prompts->count("dialog"), 1);
        QVERIFY(!window->copyWidget->isVisible());
        emit window->copyWidget->copyIsClosed();
        emit window->copyWidget->copyIsFinished();
        QCOMPARE(prompts->count("dialog"), 1);
    }

    // Only real backups count and go, the oldest first.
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
            QVERIFY(file.setFileTime(base.addDays(8 * i), QFileDevice::FileModificationTime));
        }
        for (const QString& other : { "CorvaneData notes.txt", "CorvaneData.dbb2.old" }) {
            QFile file(backups + other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(base.addYears(-3), QFileDevice::FileModificationTime));
        }
        start();
        QVERIFY(window->backupDatabase(folder + "CorvaneData.dbb2"));
        QStringList left = QDir(backups).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, QStringList({ "CorvaneData 09-01-2024.dbb2", "CorvaneData 17-01-2024.dbb2",
                           "CorvaneData 25-01-2024.dbb2", "CorvaneData notes.txt", "CorvaneData.dbb2.old" }));

        // Three backups left: the next offer removes none.
        AppSettings().remove("database/CorvaneData");
        window->copiedDatabase();
        QVERIFY(window->backupDatabase(folder + "CorvaneData.dbb2"));
        QCOMPARE(QDir(backups).entryList(QDir::Files, QDir::Name), left);
    }

    void deleteCase_data()
    {
        QTest::addColumn<int>("openCase");   // -2: no module
        QTest::addColumn<int>("deleted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the open case") << 4 << 4 << true;
        QTest::newRow("another case") << 4 << 9 << false;
        QTest::newRow("no case open yet") << -1 << 9 << false;
    }

    void deleteCase()
    {
        QFETCH(int, openCase);
        QFETCH(int, deleted);
        QFETCH(bool, refused);
        start();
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
        Preferences* viewerPreferences = window->preferences;
        window->closingDatabaseWidget();
        QCOMPARE(window->preferences, viewerPreferences);

        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
        FakeModuleFactory* factory = openCapillaroscopy();
        emit factory->caseManager->mainOpenCase(2);
        QVERIFY(window->databaseDock->isVisible());
        window->databaseDock->close();

        QVERIFY(!window->databaseDock->isVisible());
        QVERIFY(window->ui->dockWidget_6->isVisible());
        QCOMPARE(window->databaseMode, 0);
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
        QCOMPARE(window->databaseDock->pos(), docked + QPoint(10, 25));
        const QPoint floating = window->databaseDock->pos();
        window->moveDatabaseWidget(QPointF(-3.9, 4.0));
        QCOMPARE(window->databaseDock->pos(), floating + QPoint(-3, 4));
    }
};

CORVANE_TEST_MAIN(TestModuleDatabase)
#include "tst_moduledatabase.moc"
