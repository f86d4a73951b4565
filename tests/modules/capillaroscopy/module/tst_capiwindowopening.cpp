/*
 * Runs the real capillaroscopy module inside a MainWindow, from the opening of its database to its
 * closing, with scripted answers to the dialogs. A test prepares a database folder in the settings
 * sandbox, queues its answers and calls initCapilaryModule(), which opens the database, deals with
 * a legacy file or a due backup and shows the case manager. Then the outcome is checked in the
 * window's members, the files on disk, the settings and the prompts that were shown. The answers
 * must be in place before the opening, as the dialogs are answered while it runs. checkDatabase()
 * closes the module again at the end.
 */
#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "app/startup/Startup.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/PatientGUI.h"
#include "framework/database/BlowFishEnc.h"
#include "framework/files/CopyWidget.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/capillaroscopy/settings/CapiPreferences.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSqlQuery>

using namespace capi;

namespace {
// A legacy ".ebb": a plain database of one case, enciphered with the legacy key (the
// scratch file is removed again).
QByteArray enciphered(const QString& scratch)
{
    // The table is filled inside the callback, and the file is read only after withPlainFile() has
    // returned.
    withPlainFile(scratch, [](QSqlDatabase plain) {
        exec(plain, "create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                    "idNumber varchar(40), birthDate varchar(40), caseFolder varchar(40))");
        exec(plain, "INSERT INTO cases VALUES (1, 'Ann', 'Legacy', 'ID-OLD', '1-1-1950', '')");
    });
    QByteArray bytes = readAll(scratch);
    QFile::remove(scratch);
    // The cipher works on blocks of 8 bytes, so zero bytes fill up the last one: a size of 13 gets
    // 3, a size of 16 gets none, thanks to the second % 8.
    bytes.append(QByteArray((8 - bytes.size() % 8) % 8, '\0'));
    BlowFishEnc cipher("609827");
    // Taken after the append, which may move the buffer. The same pointer serves as input and
    // output, so the bytes are enciphered in place and then cut or extended to the length
    // encrypt() returns.
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    bytes.resize(int(cipher.encrypt(data, unsigned(bytes.size()), data)));
    return bytes;
}
}

// The real capillaroscopy module, opened from the main window through its registered factory.
class TestCapiWindowOpening : public QObject
{
    Q_OBJECT

    // A fresh folder for the module's database, whose weekly backup was offered today already.
    static QString databaseFolder(const SettingsSandbox& sandbox, const QDate& today)
    {
        // Ends with a slash, as file names are appended to it directly.
        const QString folder = sandbox.path() + "/capillaroscopy/";
        QDir().mkpath(folder);
        setDatabaseDir(folder);
        // The day is kept as one number, year * 365 + month * 30 + day: 5 March 2014 gives 735110
        // + 90 + 5 = 735205. It must be the day the window takes for today, or the weekly offer
        // could come up among the expected prompts.
        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
        return folder;
    }
    // Answers the case manager with a new case "John Doe" of that many examinations, opened;
    // its id goes to *caseId.
    static void answerWithNewCase(FakePrompts& prompts, int examinations, int* caseId)
    {
        // Runs when the opening shows a dialog, so *caseId is filled only then. A dialog that is
        // not the case manager, or has no CapiDatabase, is rejected. The int() casts give all
        // returns the same type, which a lambda without a declared return type needs.
        prompts.onDialog([=](QDialog* dialog) {
            auto* manager = qobject_cast<PatientGUI*>(dialog);
            auto* database = manager ? qobject_cast<CapiDatabase*>(manager->database) : nullptr;
            if (!database)
                return int(QDialog::Rejected);
            *caseId = database->addCase({ "John", "Doe", "ID-1", "5-03-1970" });
            for (int i = 0; i < examinations; ++i) {
                // qFail() records the failure and goes on. QVERIFY does not fit here: it returns
                // without a value, and this lambda returns an int.
                if (database->addExamination(*caseId).isEmpty())
                    QTest::qFail("the examination was not stored", __FILE__, __LINE__);
            }
            // The signal hands over which case to open; the result of the dialog says only that it
            // was accepted. So it has to come before the return.
            emit manager->mainOpenCase(*caseId);
            return int(QDialog::Accepted);
        });
    }

private slots:
    void initTestCase()
    {
        // The services and the registered factory serve the whole process, so they are set up once
        // for all tests; cleanupTestCase() takes the factory out of the registry again.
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
        const QDate today(2014, 3, 5);
        const QString folder = databaseFolder(sandbox, today);

        MainWindow window;
        window.readSettings();
        window.AppInit();
        // Replaced before the opening, so that the window's day is the one databaseFolder()
        // recorded and no backup is due.
        window.currentTime = [today] { return QDateTime(today, QTime(14, 22, 33)); };
        window.show();

        int caseId = 0;
        answerWithNewCase(prompts, 2, &caseId);
        window.initCapilaryModule();

        // Exactly one dialog, the case manager; another one would mean an unexpected step in the
        // opening.
        QCOMPARE(prompts.count("dialog"), 1);
        QVERIFY(QFileInfo::exists(folder + "CorvaneData.dbb2"));
        QCOMPARE(AppSettings().value("Capillaroscopy/Category/0").toString(), QString("Capillary"));
        auto* module = qobject_cast<CapillaryModuleCapi*>(window.module);
        QVERIFY(module);
        // Turns null when the module is destroyed, so the check after checkDatabase() proves the
        // deletion itself and not just a cleared member of the window.
        QPointer<CapillaryModuleCapi> watch(module);
        // QCOMPARE wants both sides of the same type, hence the cast.
        QCOMPARE(window.databaseDock->widget(), static_cast<QWidget*>(module));
        QCOMPARE(window.notesDock->widget(), module->getNotesWidget());
        QVERIFY(window.databaseDock->isVisible());
        QVERIFY(window.notesDock->isVisible());
        QVERIFY(qobject_cast<CapiPreferences*>(window.preferences));
        const QStringList newest = window.moduleDatabase->getPatientCases(caseId);
        QCOMPARE(newest.size(), 2);
        // The list is newest first: a case just opened stands at its latest examination and, with
        // nothing stored in it yet, at finger R5.
        QCOMPARE(module->data()->getCurrentExamination(), newest.first());
        QCOMPARE(module->data()->getCurrentFinger(), QString("R5"));

        window.checkDatabase();
        QVERIFY(!watch);
        // Closing lets go of the module, the database and the case manager together and sets the
        // group back to "Corvane". Only the database file stays.
        QVERIFY(!window.module && !window.moduleDatabase && !window.caseManager);
        QCOMPARE(window.moduleGroup, QString("Corvane"));
        QVERIFY(QFileInfo::exists(folder + "CorvaneData.dbb2"));
        simdevices::clearDescription();
    }

    // A database folder that does not exist locks the user out of the module (its folder is
    // set on a page of the open module): the failed opening offers another folder, and the
    // folder chosen there opens the module and is kept.
    void wrongFolderOffersAnother()
    {
        simdevices::setDescription("");
        SettingsSandbox sandbox;
        FakePrompts prompts;
        // This folder is never created, so the first opening has to fail.
        setDatabaseDir(sandbox.path() + "/gone/");
        const QString chosen = sandbox.path() + "/chosen";
        QVERIFY(QDir().mkpath(chosen));
        // The window keeps its own clock in this test, so the real date is recorded as the day of
        // the last backup offer.
        const QDate today = QDate::currentDate();
        AppSettings().setValue("database/CorvaneData", today.year() * 365 + today.month() * 30 + today.day());
        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.show();

        // The order of these three must follow the order of the prompts: the error, the question,
        // then the folder.
        prompts.answer(QMessageBox::Ok);    // the database says why it did not open
        prompts.answer(QMessageBox::Yes);   // another folder?
        prompts.answer(chosen);
        prompts.onDialog([](QDialog* dialog) {
            auto* manager = qobject_cast<PatientGUI*>(dialog);
            auto* database = manager ? qobject_cast<CapiDatabase*>(manager->database) : nullptr;
            // The case manager may come only once the database is open in the new folder.
            // Otherwise the dialog is rejected and no case is added.
            if (!database || !database->isOpen())
                return int(QDialog::Rejected);
            emit manager->mainOpenCase(database->addCase({ "Ann", "Doe", "ID-2", "1-01-1980" }));
            return int(QDialog::Accepted);
        });
        window.initCapilaryModule();

        QCOMPARE(prompts.count("critical"), 1);
        QCOMPARE(prompts.count("question"), 1);
        QCOMPARE(prompts.count("getExistingDirectory"), 1);
        // The folder was chosen without a slash at its end; the setting has to get one, as
        // setDatabaseDir() is given elsewhere too.
        QCOMPARE(AppSettings().value("Capillaroscopy/databaseDir").toString(), chosen + "/");
        QVERIFY(QFileInfo::exists(chosen + "/CorvaneData.dbb2"));
        QVERIFY(qobject_cast<CapillaryModuleCapi*>(window.module));
        QVERIFY(window.databaseDock->isVisible());
        window.checkDatabase();
        simdevices::clearDescription();
    }

    // Save Image into the module: an examination holds a name once, so the name another
    // finger holds is refused, saying which finger; nothing is stored or left for the finger
    // shown.
    void saveImageUnderAnotherFingersName()
    {
        simdevices::setDescription("");
        SettingsSandbox sandbox;
        FakePrompts prompts;
        databaseFolder(sandbox, QDate::currentDate());
        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.show();
        int caseId = 0;
        answerWithNewCase(prompts, 1, &caseId);
        window.initCapilaryModule();
        auto* module = qobject_cast<CapillaryModuleCapi*>(window.module);
        auto* database = qobject_cast<CapiDatabase*>(window.moduleDatabase);
        QVERIFY(module && database);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // Makes this the picture shown, which saveFunc() then stores.
        window.changeLabel(picture);
        const QString exam = module->data()->getCurrentExamination();

        // The name is typed without an ending. The save stores KeepMe.jpg and KeepMe.txt under R5,
        // the finger a new examination starts with.
        prompts.answer(QString("KeepMe"));
        window.saveFunc();
        QCOMPARE(database->fingersHolding(caseId, exam, "KeepMe.jpg"), QStringList{"R5"});

        // A click on finger R4 of the hand map, and the same name again.
        const QPoint r4 = MapScene::fingerToPoint("R4");
        // The map itself gives the point for R4, so the test holds no coordinates of its own.
        module->moduleWindow()->handMap->drawPoint(r4.x(), r4.y());
        QCOMPARE(module->data()->getCurrentFinger(), QString("R4"));
        prompts.answer(QString("KeepMe"));
        window.saveFunc();
        QCOMPARE(prompts.last("information")->text,
            QString("\"KeepMe\" is stored already in this examination (finger R5).\n"
                    "An examination holds one file of a name: choose another name."));
        // The refusal comes as information about the name, and no warning may follow it.
        QCOMPARE(prompts.count("warning"), 0);
        QCOMPARE(database->fingersHolding(caseId, exam, "KeepMe.jpg"), QStringList{"R5"});
        QCOMPARE(database->fingersHolding(caseId, exam, "KeepMe.txt"), QStringList{"R5"});
        // The module's folder has to be empty as well, so the refused picture leaves no file
        // behind.
        QCOMPARE(QDir(module->getFolderPath()).entryList(QDir::Files), QStringList());
        window.checkDatabase();
        simdevices::clearDescription();
    }

    // A database damaged in place (size and time kept, so its opening skips the check) gets
    // no backup offer: the offer waits for the check, which names the damage, and the
    // earlier copies all stay. The offer comes again at the next opening.
    void damagedDatabaseGetsNoBackup()
    {
        simdevices::setDescription("");
        SettingsSandbox sandbox;
        FakePrompts prompts;
        const QDate today(2014, 3, 5);
        const QString folder = databaseFolder(sandbox, today);
        const QString file = folder + "CorvaneData.dbb2";
        const QString backups = folder + "backup/";
        QVERIFY(QDir().mkpath(backups));
        // Four copies, eight days apart, that have to be listed unchanged at the end.
        for (const char* day : {"01-01-2014", "09-01-2014", "17-01-2014", "25-01-2014"})
            writeFile(backups + "CorvaneData " + day + ".dbb2", "a sound copy");
        {
            // The inner block closes the module and destroys this window, so the file is no longer
            // in use when its bytes are changed below.
            MainWindow window;
            window.readSettings();
            window.AppInit();
            window.currentTime = [today] { return QDateTime(today, QTime(14, 22, 33)); };
            int caseId = 0;
            answerWithNewCase(prompts, 1, &caseId);
            window.initCapilaryModule();
            // Pictures fill the file's last pages.
            const QString exam = window.moduleDatabase->getPatientCases(caseId).value(0);
            // With 60000 bytes of picture at the end of the file, the byte changed below, 3000
            // from the end, falls into picture data and leaves the pages needed for opening alone.
            QVERIFY(window.moduleDatabase->writeFileToDatabase(caseId, {"a.jpg", exam, "R5"}, QByteArray(60000, 'a')));
            window.checkDatabase();
        }
        QByteArray bytes = readAll(file);
        const QDateTime closed = QFileInfo(file).lastModified();
        // Flips a single bit, so the size of the file stays the same.
        bytes[bytes.size() - 3000] = char(bytes.at(bytes.size() - 3000) ^ 0x40);
        writeFile(file, bytes);
        {
            // Writing the bytes moved the modification time, so it is set back to the one noted at
            // closing. setFileTime() works only on an open file.
            QFile kept(file);
            QVERIFY(kept.open(QIODevice::ReadWrite));
            QVERIFY(kept.setFileTime(closed, QFileDevice::FileModificationTime));
        }
        // Eight less than today's number, 735205 - 8 = 735197: more than a week has gone by, so an
        // offer is due and only the damage can hold it back.
        const int dueCount = today.year() * 365 + today.month() * 30 + today.day() - 8;
        AppSettings().setValue("database/CorvaneData", dueCount);
        const QStringList before = QDir(backups).entryList(QDir::Files, QDir::Name);

        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.currentTime = [today] { return QDateTime(today, QTime(14, 22, 33)); };
        // Drops the prompts of the first opening, so that the counts below belong to the second
        // one alone.
        prompts.asked.clear();
        window.initCapilaryModule();
        // Damage does not keep the module shut: it opens and the user is told, but the copy widget
        // stays hidden.
        QVERIFY(window.module);
        QVERIFY(!window.copyWidget->isVisible());
        QCOMPARE(prompts.count("critical"), 1);
        QCOMPARE(prompts.last("critical")->title, QString("Damaged database"));
        QCOMPARE(prompts.count("dialog"), 1);   // the case manager, at once
        QCOMPARE(QDir(backups).entryList(QDir::Files, QDir::Name), before);
        // The number must stay at 735197. Recording today instead would put the offer off by
        // another week.
        QCOMPARE(AppSettings().value("database/CorvaneData").toInt(), dueCount);
        // The check only reports: the file is byte for byte the one written above.
        QCOMPARE(readAll(file), bytes);
        window.checkDatabase();
        simdevices::clearDescription();
    }

    // A legacy file is deciphered only for a migration that follows; whatever happens, no
    // plain copy is left beside it, and a legacy file that was not taken over stays and is said.
    void legacyFile_data()
    {
        QTest::addColumn<QString>("beside");   // what else the folder holds
        QTest::addColumn<bool>("takenOver");
        QTest::addColumn<QString>("told");
        // An empty last column means that no warning is expected.
        QTest::newRow("taken over") << "" << true << "";
        QTest::newRow("the migration fails") << "export target is a folder" << false
                                             << "could not be written";
        QTest::newRow("a current database is there") << "current database" << false
                                                     << "a current database";
    }
    void legacyFile()
    {
        QFETCH(QString, beside);
        QFETCH(bool, takenOver);
        QFETCH(QString, told);
        simdevices::setDescription("");
        SettingsSandbox sandbox;
        FakePrompts prompts;
        const QDate today(2014, 3, 5);
        const QString folder = databaseFolder(sandbox, today);
        const QString ebb = folder + "CorvaneData.ebb";
        const QByteArray legacy = enciphered(folder + "scratch.db");
        writeFile(ebb, legacy);
        QByteArray current;
        if (beside == "export target is a folder") {
            // A folder takes the name the migration exports to, so no database file can be created
            // there and the export fails.
            QVERIFY(QDir().mkpath(folder + "encrypted.db"));
        } else if (beside == "current database") {
            // A case database of this module, without cases yet.
            withKeyedFile(folder + "CorvaneData.dbb2", [](QSqlDatabase keyed) {
                // The same table as in the legacy file but without rows, so a name found under id
                // 1 could only come from the legacy file.
                exec(keyed, "create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                            "idNumber varchar(40), birthDate varchar(40), caseFolder varchar(40))");
            });
            current = readAll(folder + "CorvaneData.dbb2");
        }

        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.currentTime = [today] { return QDateTime(today, QTime(14, 22, 33)); };
        window.show();
        QStringList names;
        prompts.onDialog([&](QDialog* dialog) {
            auto* manager = qobject_cast<PatientGUI*>(dialog);
            auto* database = manager ? qobject_cast<CapiDatabase*>(manager->database) : nullptr;
            // Id 1 is the one case of the legacy file. It is read while the case manager is up, as
            // the database is open then; names stays empty if no manager comes. Rejecting the
            // dialog opens no case, yet the module itself may still open.
            if (database)
                names = database->getPatientInfo(1);
            return int(QDialog::Rejected);
        });
        window.initCapilaryModule();

        // The .dbb would be the deciphered copy; it must be gone in all three rows, while the .ebb
        // goes only when its case was taken over.
        QVERIFY(!QFileInfo::exists(folder + "CorvaneData.dbb"));
        QCOMPARE(QFileInfo::exists(ebb), !takenOver);
        QCOMPARE(prompts.count("warning"), told.isEmpty() ? 0 : 1);
        if (takenOver) {
            // Index 1 is the last name. value() gives an empty string for a list that is too
            // short, so the comparison fails without an access out of range.
            QCOMPARE(names.value(1), QString("Legacy"));
            QVERIFY(window.module);
        } else {
            QCOMPARE(readAll(ebb), legacy);
            QCOMPARE(prompts.last("warning")->title, QString("Legacy database"));
            QVERIFY2(prompts.last("warning")->text.contains(told), qPrintable(prompts.last("warning")->text));
        }
        // With a current database the module opens on that one and shows nothing of the legacy
        // case. After a failed migration it stays closed, and no .dbb2 may remain: the next
        // opening would take it for a current database and pass over the legacy file.
        if (beside == "current database") {
            QVERIFY(window.module);
            QVERIFY(names.isEmpty() || names.value(1).isEmpty());
        } else if (!takenOver) {
            QVERIFY(!window.module);
            QVERIFY(!QFileInfo::exists(folder + "CorvaneData.dbb2"));
        }
        window.checkDatabase();
        simdevices::clearDescription();
    }
};

// As the class is declared in this .cpp, its moc output has to be included after it.
CORVANE_TEST_MAIN(TestCapiWindowOpening)
#include "tst_capiwindowopening.moc"
