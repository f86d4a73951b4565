#include "modules/capillaroscopy/settings/CapiPreferences.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/settings/AppSettings.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

namespace {
const char* const SettingsGroup = "Capillaroscopy";
const int AdditionalFields = 7;
const int Categories = 6;

// The database joins its file name directly to the folder text: it ends with "/".
QString folderText(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
}

CapiPreferences::CapiPreferences()
{
    CV_TRACE();
    page = new QGroupBox(tr("Capillary Database Preferences"));
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setModulePage(page);
    addNewTitle(tr("Capillary Preferences"), 2);

    m_pathLabel = new QLabel(tr("Database Path:"));
    pathField = new QLineEdit;
    choosePathButton = new QPushButton(tr("Choose Path"));
    m_pathRow = new QHBoxLayout;
    m_pathRow->addWidget(m_pathLabel);
    m_pathRow->addWidget(pathField);
    m_pathRow->addWidget(choosePathButton);
    connect(choosePathButton, &QPushButton::released, this, &CapiPreferences::chooseFolder);

    m_fieldsGroup = new QGroupBox(tr("Additional Information for a New Case"));
    m_fieldsLayout = new QVBoxLayout(m_fieldsGroup);
    for (int i = 0; i < AdditionalFields; ++i) {
        auto* title = new QLineEdit;
        auto* add = new QCheckBox(tr("Add"));
        auto* row = new QHBoxLayout;
        row->addWidget(title);
        row->addWidget(add);
        m_fieldsLayout->addLayout(row);
        titleFields << title;
        addBoxes << add;
    }
    readSettings();

    m_pageLayout = new QVBoxLayout(page);
    m_pageLayout->setAlignment(Qt::AlignTop);
    m_pageLayout->addLayout(m_pathRow);
    m_pageLayout->addWidget(m_fieldsGroup);
    pagesLayout()->addWidget(page);
    page->hide();

    updateCategories(QString::fromLatin1(SettingsGroup));
    visibleIconsDialog()->setModuleName(QString::fromLatin1(SettingsGroup));
}

CapiPreferences::~CapiPreferences()
{
    CV_TRACE();
}

void CapiPreferences::readSettings()
{
    AppSettings s;
    s.beginGroup(QString::fromLatin1(SettingsGroup));
    if (s.contains(QStringLiteral("databaseDir")))
        pathField->setText(s.value(QStringLiteral("databaseDir")).toString());
    if (s.contains(QStringLiteral("additionalFields/fields/0"))) {
        for (int i = 0; i < AdditionalFields; ++i) {
            titleFields.at(i)->setText(s.value(QStringLiteral("additionalFields/fields/%1").arg(i)).toString());
            addBoxes.at(i)->setChecked(s.value(QStringLiteral("additionalFields/checkbox/%1").arg(i)).toBool());
        }
    }
}

void CapiPreferences::chooseFolder()
{
    CV_TRACE();
    const QString folder = Prompts::instance().getExistingDirectory(this, QString(), pathField->text());
    if (!folder.isEmpty())
        pathField->setText(folderText(folder));
}

void CapiPreferences::savePreferences()
{
    CV_TRACE();
    const QString folder = folderText(pathField->text());
    QList<bool> changed;
    {
        AppSettings s;
        s.beginGroup(QString::fromLatin1(SettingsGroup));
        changed << (!s.contains(QStringLiteral("databaseDir"))
            || s.value(QStringLiteral("databaseDir")).toString() != folder);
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
    emit applyCapiPreferences(changed);
    saveCorvanePreferences();
}
