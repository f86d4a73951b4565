#include "modules/dermatoscopy/settings/DermoPreferences.h"

#include "framework/settings/AppSettings.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char* const SettingsGroup = "Capillaroscopy Perlan";
const int AdditionalFields = 7;
const int Categories = 6;
const int ShowId = -2;
const int HideId = -3;

// The database joins its file name directly to the folder text: it ends with "/".
QString folderText(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
}

DermoPreferences::DermoPreferences()
{
    CV_TRACE();
    page = new QGroupBox(tr("Capillaroscopy Perlan"));
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setModulePage(page);
    addNewTitle(tr("Capillaroscopy Perlan"), 2);

    m_pathLabel = new QLabel(tr("Database Path:"));
    pathField = new QLineEdit;
    choosePathButton = new QPushButton(tr("Choose Path"));
    m_fieldRow = new QHBoxLayout;
    m_fieldRow->addWidget(pathField);
    m_fieldRow->addWidget(choosePathButton);
    m_pathRow = new QHBoxLayout;
    m_pathRow->addWidget(m_pathLabel);
    m_pathRow->addLayout(m_fieldRow);
    connect(choosePathButton, &QPushButton::released, this, &DermoPreferences::chooseFolder);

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

    m_fieldsGroup = new QGroupBox(tr("Additional Information for a New Case"));
    m_rowsLayout = new QVBoxLayout(m_fieldsGroup);
    for (int i = 0; i < AdditionalFields; ++i) {
        auto* title = new QLineEdit;
        auto* add = new QCheckBox(tr("Add"));
        auto* row = new QHBoxLayout;
        row->addWidget(title);
        row->addWidget(add);
        m_rowsLayout->addLayout(row);
        titleFields << title;
        addBoxes << add;
        m_rows << row;
    }
    readSettings();

    m_pageLayout = new QVBoxLayout(page);
    m_pageLayout->addLayout(m_pathRow);
    m_pageLayout->addLayout(m_genitalsRow);
    m_pageLayout->addWidget(m_fieldsGroup);
    pagesLayout()->addWidget(page);
    page->hide();

    updateCategories(QString::fromLatin1(SettingsGroup));
    visibleIconsDialog()->setModuleName(QString::fromLatin1(SettingsGroup));
}

DermoPreferences::~DermoPreferences()
{
    CV_TRACE();
    delete m_choices;
}

void DermoPreferences::readSettings()
{
    AppSettings s;
    s.beginGroup(QString::fromLatin1(SettingsGroup));
    if (s.contains(QStringLiteral("genitals"))) {
        m_genitals = s.value(QStringLiteral("genitals")).toBool();
        (m_genitals ? showButton : hideButton)->setChecked(true);
    }
    if (s.contains(QStringLiteral("databaseDir")))
        pathField->setText(s.value(QStringLiteral("databaseDir")).toString());
    if (s.contains(QStringLiteral("additionalFields/fields/0"))) {
        for (int i = 0; i < AdditionalFields; ++i) {
            titleFields.at(i)->setText(s.value(QStringLiteral("additionalFields/fields/%1").arg(i)).toString());
            addBoxes.at(i)->setChecked(s.value(QStringLiteral("additionalFields/checkbox/%1").arg(i)).toBool());
        }
    }
}

void DermoPreferences::genitalButtonsClicked(int id)
{
    CV_TRACE() << id;
    if (id == ShowId)
        m_genitals = true;
    else if (id == HideId)
        m_genitals = false;
}

void DermoPreferences::chooseFolder()
{
    CV_TRACE();
    const QString folder = Prompts::instance().getExistingDirectory(this, pathField->text());
    if (!folder.isEmpty())
        pathField->setText(folderText(folder));
}

void DermoPreferences::savePreferences()
{
    CV_TRACE();
    const QString folder = folderText(pathField->text());
    QList<bool> changed;
    {
        AppSettings s;
        s.beginGroup(QString::fromLatin1(SettingsGroup));
        changed << (!s.contains(QStringLiteral("genitals")) || s.value(QStringLiteral("genitals")).toBool() != m_genitals);
        changed << (!s.contains(QStringLiteral("databaseDir")) || s.value(QStringLiteral("databaseDir")).toString() != folder);
        s.setValue(QStringLiteral("genitals"), m_genitals);
        s.setValue(QStringLiteral("databaseDir"), folder);
        for (int i = 0; i < AdditionalFields; ++i) {
            s.setValue(QStringLiteral("additionalFields/fields/%1").arg(i), titleFields.at(i)->text());
            s.setValue(QStringLiteral("additionalFields/checkbox/%1").arg(i), addBoxes.at(i)->isChecked());
        }
        for (int i = 0; i < Categories; ++i)
            s.setValue(QStringLiteral("Category/%1").arg(i), categoryEditors().at(i)->text());
    }
    pathField->setText(folder);
    CV_TRACE() << changed;
    emit applyDermoPreferences(changed);
    saveCorvanePreferences();
}
