/*
 * Adds a show or hide choice to the general database preferences page and stores it as one
 * boolean. The constructor reads the stored value and checks the matching button, clicks change
 * only the member, and saveModuleSettings writes it back. The list of change flags filled during
 * saving goes out through applyDermoPreferences.
 */
#include "modules/dermatoscopy/settings/DermoPreferences.h"

#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
const char* const SettingsGroup = "Capillaroscopy Perlan";
// QButtonGroup numbers buttons added without an id from -2 downwards, so these values depend on
// showButton being added before hideButton.
const int ShowId = -2;
const int HideId = -3;
}

DermoPreferences::DermoPreferences()
    : ModuleDatabasePreferences(PageTexts {QString::fromLatin1(SettingsGroup), tr("Capillaroscopy Perlan"),
        tr("Capillaroscopy Perlan"), tr("Additional Information for a New Case"), tr("Add"), tr("Database Path:"),
        tr("Choose Path"), false})
{
    CV_TRACE();
    m_genitalsLabel = new QLabel(tr("Genitals"));
    showButton = new QRadioButton(tr("Show"));
    hideButton = new QRadioButton(tr("Hide"));
    m_choices = new QButtonGroup;
    m_choices->addButton(showButton);
    m_choices->addButton(hideButton);
    m_choiceRow = new QHBoxLayout;
    m_choiceRow->addWidget(showButton);
    m_choiceRow->addWidget(hideButton);
    m_genitalsRow = new QHBoxLayout;
    m_genitalsRow->addWidget(m_genitalsLabel);
    m_genitalsRow->addLayout(m_choiceRow);
    connect(m_choices, &QButtonGroup::idClicked, this, &DermoPreferences::genitalButtonsClicked);

    AppSettings s;
    s.beginGroup(QString::fromLatin1(SettingsGroup));
    // Without a stored value neither button is checked and m_genitals stays false. setChecked does
    // not emit idClicked, so the member is set here directly.
    if (s.contains(QStringLiteral("genitals"))) {
        m_genitals = s.value(QStringLiteral("genitals")).toBool();
        (m_genitals ? showButton : hideButton)->setChecked(true);
    }
    insertPageRow(m_genitalsRow);
}

DermoPreferences::~DermoPreferences()
{
    CV_TRACE();
    delete m_choices;
}

void DermoPreferences::genitalButtonsClicked(int id)
{
    CV_TRACE() << id;
    if (id == ShowId)
        m_genitals = true;
    else if (id == HideId)
        m_genitals = false;
}

QString DermoPreferences::askForFolder()
{
    // This page's folder dialog carries the present path as its title.
    return Prompts::instance().getExistingDirectory(this, pathField->text());
}

void DermoPreferences::saveModuleSettings(AppSettings& settings, QList<bool>& changed)
{
    // Compared before setValue overwrites the old value. A missing key counts as changed, even
    // when m_genitals is still false.
    changed << (!settings.contains(QStringLiteral("genitals"))
        || settings.value(QStringLiteral("genitals")).toBool() != m_genitals);
    // No group is opened here: the settings must already be in the group the constructor reads
    // from.
    settings.setValue(QStringLiteral("genitals"), m_genitals);
}

void DermoPreferences::announce(const QList<bool>& changed)
{
    emit applyDermoPreferences(changed);
}
