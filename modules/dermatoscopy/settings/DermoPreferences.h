#pragma once
#include "framework/settings/ModuleDatabasePreferences.h"

#include <QList>

class QButtonGroup;
class QRadioButton;

// The preferences dialog of the combined module: the general dialog with the page
// "Capillaroscopy Perlan" (database folder, body pictures with or without genitals, seven
// additional case fields). The choice group has no parent and is deleted here.
class DermoPreferences : public ModuleDatabasePreferences
{
    Q_OBJECT

public:
    DermoPreferences();
    ~DermoPreferences() override;

    QRadioButton* showButton;
    QRadioButton* hideButton;

signals:
    // [genitals changed, database folder changed].
    void applyDermoPreferences(QList<bool> changed);

public slots:
    void genitalButtonsClicked(int id);

protected:
    QString askForFolder() override;
    void saveModuleSettings(AppSettings& settings, QList<bool>& changed) override;
    void announce(const QList<bool>& changed) override;

private:
    bool m_genitals = false;
    QButtonGroup* m_choices;
    QLabel* m_genitalsLabel;
    QHBoxLayout* m_genitalsRow;
    QHBoxLayout* m_choiceRow;
};
