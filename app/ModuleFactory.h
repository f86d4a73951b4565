#pragma once
#include <QString>

class GraphicsScene;
class ModuleBase;
class PatientDatabase;
class PatientGUI;
class Preferences;
class QWidget;
struct measureData;

// What the main window hands a module kind when it opens it.
struct ModuleContext {
    QWidget* window = nullptr;               // the main window
    QString group;                           // the module's settings group
    QString tempFolder;                      // its private folder ending in "/"; empty when none
    GraphicsScene** currentScene = nullptr;  // the window's current-scene pointer
    ::measureData* record = nullptr;         // the window's measurement record
};

// Creates the four parts of one module kind. Every object is created without a parent
// (the case manager as its kind needs); the main window owns what it gets and deletes it:
// the case manager, then the database, then the module, and a preference page when it is
// replaced.
class ModuleFactory
{
public:
    virtual ~ModuleFactory() = default;

    virtual PatientDatabase* createDatabase() = 0;
    // The case manager's constructor opens the database.
    virtual PatientGUI* createCaseManager(PatientDatabase* database, const ModuleContext& context) = 0;
    virtual ModuleBase* createModule(PatientDatabase* database, const ModuleContext& context) = 0;
    virtual Preferences* createPreferences() = 0;
};
