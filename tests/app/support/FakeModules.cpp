/*
 * Test doubles for a module, its case manager, its preferences and the factory that makes them,
 * steered by public fields a test sets beforehand and reads afterwards. install() puts a factory
 * into the registry, and its create methods then hand out the doubles. Recorded operations go to
 * the object's own call list, so their order can be checked within one object but not between two.
 * Methods that only answer a field leave no line.
 */
#include "tests/app/support/FakeModules.h"

#include "framework/cases/TextEditNotes.h"
#include "framework/ui/Trace.h"
#include "tests/support/TestCaseDatabase.h"

FakeModule::FakeModule(int moduleType, const QString& folder)
    : folder(folder)
{
    type = moduleType;
}

FakeModule::~FakeModule()
{
    // Runs before notes is deleted, so the callback still finds the module's own fields intact.
    if (onTeardown)
        onTeardown(QStringLiteral("destructor"));
    delete notes;
}

void FakeModule::openCase(int caseId)
{
    calls << QStringLiteral("openCase %1").arg(caseId);
    currentCase = caseId;
}

QString FakeModule::getName()
{
    return name;
}

QString FakeModule::getHelpFileName()
{
    return helpFile;
}

bool FakeModule::cleanFiles()
{
    calls << QStringLiteral("cleanFiles");
    if (onTeardown)
        onTeardown(QStringLiteral("cleanFiles"));
    return true;
}

void FakeModule::getFiles()
{
    calls << QStringLiteral("getFiles");
}

QString FakeModule::getFolderPath()
{
    return folder;
}

void FakeModule::reloadPicFolder()
{
    calls << QStringLiteral("reloadPicFolder");
}

void FakeModule::videoPaused()
{
    calls << QStringLiteral("videoPaused");
}

void FakeModule::videoPlayed()
{
    calls << QStringLiteral("videoPlayed");
}

bool FakeModule::isExaminationSigned()
{
    return signedExamination;
}

int FakeModule::getCurrentCaseId()
{
    return currentCase;
}

QString FakeModule::getCurrentExamination()
{
    return examination;
}

QWidget* FakeModule::getNotesWidget()
{
    return notes;
}

QString FakeModule::getDateNFinger()
{
    return dateAndFinger;
}

void FakeModule::setFilter(int kind, bool on)
{
    // The flag is written as 0 or 1: kind 2 switched on gives "setFilter 2 1".
    calls << QStringLiteral("setFilter %1 %2").arg(kind).arg(on);
}

QString FakeModule::getTextData(QString)
{
    return QString();
}

void FakeModule::removeFolderThumbnail(QString path)
{
    calls << QStringLiteral("removeFolderThumbnail ") + path;
}

bool FakeModule::saveFile(QString fileName, QByteArray data)
{
    // Written before the outcome is decided: a refused save shows in calls but not in savedFiles.
    calls << QStringLiteral("saveFile ") + fileName;
    if (!storeSucceeds)
        return false;
    savedFiles.append({ fileName, data });
    return true;
}

bool FakeModule::saveFiles(QStringList names, QList<QByteArray> contents, bool replace)
{
    calls << QStringLiteral("saveFiles ") + names.join(QLatin1Char(' ')) + (replace ? " replacing" : "");
    if (!storeSucceeds)
        return false;
    // value(i) yields empty bytes when contents is shorter: names a.jpg and a.txt with one content
    // store a.txt empty. Entries are appended even with replace set, so an earlier one of the same
    // name stays.
    for (int i = 0; i < names.size(); ++i)
        savedFiles.append({ names.at(i), contents.value(i) });
    return true;
}

bool FakeModule::deleteFile(QString fileName)
{
    calls << QStringLiteral("deleteFile ") + fileName;
    return true;
}

StoredName FakeModule::storedName(const QString& fileName)
{
    // A name not in the table yields a default-constructed StoredName.
    return stored.value(fileName);
}

void FakeModule::flushPendingWrites()
{
    calls << QStringLiteral("flushPendingWrites");
}

void FakeModule::caseEdited(int caseId)
{
    calls << QStringLiteral("caseEdited %1").arg(caseId);
}

double FakeXYZModule::getZValue()
{
    return zValue;
}

void FakeXYZModule::pauseSerial()
{
    calls << QStringLiteral("pauseSerial");
}

void FakeXYZModule::resumeSerial()
{
    calls << QStringLiteral("resumeSerial");
}

void FakeXYZModule::updateUnitType()
{
    calls << QStringLiteral("updateUnitType");
}

FakeCaseManager::FakeCaseManager(PatientDatabase* database, QWidget* parent)
    : PatientGUI(parent)
    , givenDatabase(database)
{
    // As every module's case manager: the constructor opens the database, which has said
    // why when it does not open.
    if (database && !database->open())
        qWarning("FakeCaseManager: database not opened");
}

FakeCaseManager::~FakeCaseManager()
{
    if (onDestroy)
        onDestroy();
}

void FakeCaseManager::open()
{
    calls << QStringLiteral("open");
}

void FakeCaseManager::procedeDeletingCase(int caseId)
{
    calls << QStringLiteral("procedeDeletingCase %1").arg(caseId);
}

bool FakeCaseManager::newCase()
{
    calls << QStringLiteral("newCase");
    // Hidden whichever answer follows, so a refused new case hides the manager too.
    hide();
    return newCaseAccepted;
}

FakeModuleFactory* FakeModuleFactory::install(int key)
{
    auto factory = std::make_unique<FakeModuleFactory>(key);
    // Taken before the move, which empties the unique_ptr. The pointer is valid only while the
    // registry keeps the factory.
    FakeModuleFactory* raw = factory.get();
    ModuleRegistry::instance().add(key, std::move(factory));
    return raw;
}

PatientDatabase* FakeModuleFactory::createDatabase()
{
    CV_TRACE() << key;
    calls << QStringLiteral("createDatabase");
    // Only builds the object; FakeCaseManager's constructor opens it. The failing variant points
    // into a folder that is not expected to exist.
    database = databaseOpens ? new TestCaseDatabase(databaseFile, QStringLiteral("fakeModuleDatabase"))
                             : new TestCaseDatabase(QStringLiteral("/nonexistent/folder/fake.dbb2"),
                                 QStringLiteral("fakeModuleDatabase"));
    return database;
}

PatientGUI* FakeModuleFactory::createCaseManager(PatientDatabase* db, const ModuleContext& given)
{
    CV_TRACE() << key;
    calls << QStringLiteral("createCaseManager");
    context = given;
    // Without a manager nothing here opens db, and caseManager keeps its earlier value.
    if (!withCaseManager)
        return nullptr;
    caseManager = new FakeCaseManager(db);
    return caseManager;
}

ModuleBase* FakeModuleFactory::createModule(PatientDatabase*, const ModuleContext& given)
{
    CV_TRACE() << key;
    calls << QStringLiteral("createModule");
    context = given;
    FakeModule* created = nullptr;
    // key picks the class; the type number could not, as the capillaroscopy and combined doubles
    // both carry type 0.
    switch (key) {
    case ModuleType::Capillaroscopy:
        created = new FakeCapillaroscopyModule(given.tempFolder);
        break;
    case ModuleType::Combined:
        created = new FakeCombinedModule(given.tempFolder);
        break;
    case ModuleType::Industrial:
        created = new FakeIndustrialModule(given.tempFolder);
        break;
    // Any key not named above gets the XYZ double.
    default:
        created = new FakeXYZModule(given.tempFolder);
        break;
    }
    // FakeModule's destructor deletes this widget; otherwise notes stays null and getNotesWidget()
    // answers null.
    if (withNotes && (key == ModuleType::Capillaroscopy || key == ModuleType::Combined))
        created->notes = new TextEditNotes;
    module = created;
    return created;
}

Preferences* FakeModuleFactory::createPreferences()
{
    CV_TRACE() << key;
    calls << QStringLiteral("createPreferences");
    // Of the two doubles only the combined one declares applyDermoPreferences, so a connection to
    // that signal needs this class.
    if (key == ModuleType::Combined)
        preferences = new FakeCombinedPreferences;
    else
        preferences = new FakePreferences;
    return preferences;
}
