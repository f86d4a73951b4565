#pragma once
#include <QList>

#include "framework/settings/ModuleDatabasePreferences.h"

// The preferences dialog while the capillaroscopy module is open: the general pages and
// "Capillary Preferences" with the database folder and seven additional case fields;
// the categories and enabled functions are the module's ("Capillaroscopy").
class CapiPreferences : public ModuleDatabasePreferences
{
    Q_OBJECT
public:
    CapiPreferences();
    ~CapiPreferences() override;

signals:
    // [the database folder changed]
    void applyCapiPreferences(QList<bool> changed);

protected:
    void announce(const QList<bool>& changed) override;
};
