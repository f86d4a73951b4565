#pragma once
#include <QList>
#include <QString>

// What differs between the four module kinds the main window opens: one row per kind,
// looked up by its registry key (ModuleType::Capillaroscopy, Combined, Industrial, XYZ).
// Texts are the untranslated sources; the window passes them through its own tr().
struct ModuleDescriptor {
    int key = -1;                 // registry key
    int shownType = -1;           // what getModuleType answers while it is open
    const char* group = "";       // settings group
    const char* baseName = "";    // database file's base name
    const char* tempFolder = "";  // private folder's name; empty: none
    const char* newCaseText = "";
    const char* caseManagerText = "";
    const char* dockTitle = "";
    const char* openCaseSlot = "";  // the window slot the case manager's mainOpenCase(int) reaches
    QList<int> shownMagnifications;
    int defaultMagnification = 0;
    bool trimToolBars = false;
    bool defaultCategories = false;
    bool applyFlip = false;
    bool hasNotes = false;
    // The opening steps in their order, one letter each ("A" ... "N").
    const char* steps = "";

    // Null for any other key.
    static const ModuleDescriptor* forKey(int key);
    // The kind whose database file has that base name; null for none.
    static const ModuleDescriptor* forBaseName(const QString& baseName);

    // A module signal and the window slot it goes to, as signatures.
    struct Wire {
        const char* signal;
        const char* slot;
    };
    // The module's signals and the window's slots they reach, in connection order.
    QList<Wire> wires() const;
};
