#include "modules/industry/preferences/IndustryPreferences.h"

#include "framework/settings/AppSettings.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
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

IndustryPreferences::IndustryPreferences()
{
    CV_TRACE();
    build({QStringLiteral("Industry"), tr("Industry Database Preferences"), tr("Industry Preferences"),
        tr("Additional Information for a New Case"), tr("Add"), tr("Database Path:"), tr("Choose Path")});
}

IndustryPreferences::IndustryPreferences(const PageTexts& texts)
{
    CV_TRACE() << texts.group;
    build(texts);
}

IndustryPreferences::~IndustryPreferences()
{
    CV_TRACE();
}

void IndustryPreferences::build(const PageTexts& texts)
{
    m_group = texts.group;
    page = new QGroupBox(texts.boxTitle);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setModulePage(page);
    addNewTitle(texts.pageTitle, 2);

    m_pathLabel = new QLabel(texts.pathLabel);
    pathEdit = new QLineEdit;
    chooseButton = new QPushButton(texts.chooseText);
    connect(chooseButton, &QPushButton::released, this, &IndustryPreferences::chooseFolder);
    m_innerPathRow = new QHBoxLayout;
    m_innerPathRow->addWidget(pathEdit);
    m_innerPathRow->addWidget(chooseButton);
    m_pathRow = new QHBoxLayout;
    m_pathRow->addWidget(m_pathLabel);
    m_pathRow->addLayout(m_innerPathRow);

    AppSettings s;
    s.beginGroup(m_group);
    if (s.contains(QStringLiteral("databaseDir")))
        pathEdit->setText(s.value(QStringLiteral("databaseDir")).toString());

    m_fieldsBox = new QGroupBox(texts.fieldsTitle);
    m_fieldsColumn = new QVBoxLayout(m_fieldsBox);
    for (int i = 0; i < AdditionalFields; ++i) {
        auto* edit = new QLineEdit;
        auto* add = new QCheckBox(texts.addText);
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(add);
        m_fieldsColumn->addLayout(row);
        fieldEdits << edit;
        addBoxes << add;
        m_fieldRows << row;
    }
    if (s.contains(QStringLiteral("additionalFields/fields/0"))) {
        for (int i = 0; i < AdditionalFields; ++i) {
            fieldEdits.at(i)->setText(s.value(QStringLiteral("additionalFields/fields/%1").arg(i)).toString());
            addBoxes.at(i)->setChecked(s.value(QStringLiteral("additionalFields/checkbox/%1").arg(i)).toBool());
        }
    }
    s.endGroup();

    m_pageLayout = new QVBoxLayout(page);
    m_pageLayout->setAlignment(Qt::AlignTop);
    m_pageLayout->addLayout(m_pathRow);
    m_pageLayout->addWidget(m_fieldsBox);
    pagesLayout()->addWidget(page);
    page->hide();

    updateCategories(m_group);
    visibleIconsDialog()->setModuleName(m_group);
}

void IndustryPreferences::chooseFolder()
{
    CV_TRACE();
    const QString folder = Prompts::instance().getExistingDirectory(this, QString(), pathEdit->text());
    if (!folder.isEmpty())
        pathEdit->setText(folderText(folder));
}

void IndustryPreferences::savePreferences()
{
    CV_TRACE() << m_group;
    const QString folder = folderText(pathEdit->text());
    QList<bool> changed;
    {
        AppSettings s;
        s.beginGroup(m_group);
        changed << (!s.contains(QStringLiteral("databaseDir"))
            || s.value(QStringLiteral("databaseDir")).toString() != folder);
        s.setValue(QStringLiteral("databaseDir"), folder);
        for (int i = 0; i < AdditionalFields; ++i) {
            s.setValue(QStringLiteral("additionalFields/fields/%1").arg(i), fieldEdits.at(i)->text());
            s.setValue(QStringLiteral("additionalFields/checkbox/%1").arg(i), addBoxes.at(i)->isChecked());
        }
        for (int i = 0; i < Categories; ++i)
            s.setValue(QStringLiteral("Category/%1").arg(i), categoryEditors().at(i)->text());
        s.endGroup();
    }
    pathEdit->setText(folder);
    announce(changed);
    saveCorvanePreferences();
}

void IndustryPreferences::announce(const QList<bool>& changed)
{
    emit applyIndustryPreferences(changed);
}
