#pragma once
#include "app/ModuleRegistry.h"
#include "framework/cases/PatientGUI.h"
#include "framework/database/PatientDatabase.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/Preferences.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <functional>

// Module doubles for the main window's tests: each kind has exactly that kind's signals,
// and every operation the window calls is written to `calls` ("saveFile a.wav",
// "saveFiles a.jpg a.txt", "saveFiles a.jpg a.txt replacing", ...).
class FakeModule : public ModuleBase
{
    Q_OBJECT
public:
    explicit FakeModule(int moduleType, const QString& folder = QString());
    ~FakeModule() override;

    QStringList calls;
    QList<QPair<QString, QByteArray>> savedFiles;
    QString folder;
    QString name = QStringLiteral("Fake");
    QString helpFile = QStringLiteral("FakeHelp.chm");
    QString dateAndFinger = QStringLiteral("JD R2-A");
    bool signedExamination = false;
    bool storeSucceeds = true;   // false: saveFiles stores nothing, as a full database
    // Where the examination keeps files by name (at the current place, or at another one);
    // names not listed are free.
    QHash<QString, StoredName> stored;
    int currentCase = -1;
    QString examination;   // the examination shown
    QWidget* notes = nullptr;   // the notes field, a real one that takes typed text; owned when set
    // Run in the destructor and in cleanFiles (tests check the database is still there).
    std::function<void(const QString& when)> onTeardown;

    void setType(int moduleType) { type = moduleType; }

    void openCase(int caseId) override;
    QString getName() override;
    QString getHelpFileName() override;
    bool cleanFiles() override;
    void getFiles() override;
    QString getFolderPath() override;
    void reloadPicFolder() override;
    void videoPaused() override;
    void videoPlayed() override;
    bool isExaminationSigned() override;
    int getCurrentCaseId() override;
    QString getCurrentExamination() override;
    QWidget* getNotesWidget() override;
    QString getDateNFinger() override;
    void setFilter(int kind, bool on) override;
    QString getTextData(QString fileName) override;
    void removeFolderThumbnail(QString path) override;
    bool saveFile(QString fileName, QByteArray data) override;
    bool saveFiles(QStringList names, QList<QByteArray> contents, bool replace) override;
    bool deleteFile(QString fileName) override;
    StoredName storedName(const QString& fileName) override;
    void flushPendingWrites() override;
    void caseEdited(int caseId) override;
};

class FakeCapillaroscopyModule : public FakeModule
{
    Q_OBJECT
public:
    explicit FakeCapillaroscopyModule(const QString& folder = QString()) : FakeModule(0, folder) {}
signals:
    void openImage(QImage image);
    void loadMeasurement(QByteArray bytes);
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void saveVideoAs(QString name);
    void setLoading(int percent);
    void openRecord();
    void filterToggled(bool on);
};

class FakeCombinedModule : public FakeModule
{
    Q_OBJECT
public:
    explicit FakeCombinedModule(const QString& folder = QString()) : FakeModule(0, folder) {}
signals:
    void openImage(QImage image);
    void loadMeasurement(QByteArray bytes);
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void saveVideoAs(QString name);
    void setLoading(int percent);
    void openRecord();
    void filterToggled(bool on);
    void gridFunc();
};

class FakeIndustrialModule : public FakeModule
{
    Q_OBJECT
public:
    explicit FakeIndustrialModule(const QString& folder = QString()) : FakeModule(3, folder) {}
signals:
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void setLoading(int percent);
};

class FakeXYZModule : public FakeModule, public XYZModuleInterface
{
    Q_OBJECT
public:
    explicit FakeXYZModule(const QString& folder = QString()) : FakeModule(4, folder) {}
    double zValue = 0;
    double getZValue() override;
    void pauseSerial() override;
    void resumeSerial() override;
    void updateUnitType() override;
signals:
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void setLoading(int percent);
    void saveXYZValuesSignal(QString path);
    void playVideoSignal();
    void crosshairSignal(bool on);
    void circleSignal(bool on);
};

// A case manager that records what the window asks of it; `exec` goes through Prompts.
class FakeCaseManager : public PatientGUI
{
    Q_OBJECT
public:
    explicit FakeCaseManager(PatientDatabase* database, QWidget* parent = nullptr);
    ~FakeCaseManager() override;

    QStringList calls;
    PatientDatabase* givenDatabase = nullptr;   // not handed to the base: nothing reads it
    bool newCaseAccepted = true;
    std::function<void()> onDestroy;

    void open() override;
    void procedeDeletingCase(int caseId) override;
    bool newCase() override;
};

class FakePreferences : public Preferences
{
    Q_OBJECT
};

// The combined module's page has a second change list of its own.
class FakeCombinedPreferences : public Preferences
{
    Q_OBJECT
signals:
    void applyDermoPreferences(QList<bool> changed);
};

// Creates one kind's doubles and keeps weak pointers to them; `calls` holds the factory
// operations in order. install() registers one; tests remove it from the registry again.
class FakeModuleFactory : public ModuleFactory
{
public:
    explicit FakeModuleFactory(int key) : key(key) {}

    // Registers a new factory of that kind and answers it (owned by the registry).
    static FakeModuleFactory* install(int key);

    int key;
    QStringList calls;
    ModuleContext context;
    bool withNotes = true;   // capillaroscopy and combined doubles get a notes widget
    bool withCaseManager = true;
    bool databaseOpens = true;   // false: a database file that cannot be opened
    QString databaseFile;        // where the database lies; empty: a fresh temporary file
    QPointer<PatientDatabase> database;
    QPointer<FakeCaseManager> caseManager;
    QPointer<FakeModule> module;
    QPointer<Preferences> preferences;

    PatientDatabase* createDatabase() override;
    PatientGUI* createCaseManager(PatientDatabase* database, const ModuleContext& context) override;
    ModuleBase* createModule(PatientDatabase* database, const ModuleContext& context) override;
    Preferences* createPreferences() override;
};
