/*
 * Builds a module's page inside the general preferences dialog and moves its values between the
 * widgets and the module's settings group. The constructor creates the widgets, fills them from
 * the settings and registers the page with the base class. On OK or Apply the base calls the
 * overridden savePreferences(), which writes the module's group, announces the changes and then
 * has the base save the general settings.
 */
#include "framework/settings/ModuleDatabasePreferences.h"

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
// Must not exceed the number of editors the base class creates, since savePreferences() indexes
// categoryEditors() with it.
const int Categories = 6;

// The database joins its file name directly to the folder text: it ends with "/".
QString folderText(QString folder)
{
    // "/data/cases" becomes "/data/cases/". Empty text stays empty, as a slash alone would name
    // the root folder.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
}

ModuleDatabasePreferences::ModuleDatabasePreferences(const PageTexts& texts)
    : m_group(texts.group)
{
    CV_TRACE() << m_group;
    page = new QGroupBox(texts.boxTitle);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setModulePage(page);
    addNewTitle(texts.pageTitle, 2);

    m_pathLabel = new QLabel(texts.pathLabel);
    pathField = new QLineEdit;
    choosePathButton = new QPushButton(texts.chooseText);
    connect(choosePathButton, &QPushButton::released, this, &ModuleDatabasePreferences::chooseFolder);
    m_innerPathRow = new QHBoxLayout;
    m_innerPathRow->addWidget(pathField);
    m_innerPathRow->addWidget(choosePathButton);
    m_pathRow = new QHBoxLayout;
    m_pathRow->addWidget(m_pathLabel);
    m_pathRow->addLayout(m_innerPathRow);

    m_fieldsBox = new QGroupBox(texts.fieldsTitle);
    auto* fieldsColumn = new QVBoxLayout(m_fieldsBox);
    for (int i = 0; i < AdditionalFields; ++i) {
        auto* title = new QLineEdit;
        auto* add = new QCheckBox(texts.addText);
        auto* row = new QHBoxLayout;
        row->addWidget(title);
        row->addWidget(add);
        fieldsColumn->addLayout(row);
        titleFields << title;
        addBoxes << add;
    }
    // Needs the path field and all seven rows in place, because it fills them by index.
    readSettings();

    m_pageLayout = new QVBoxLayout(page);
    if (texts.alignTop)
        m_pageLayout->setAlignment(Qt::AlignTop);
    m_pageLayout->addLayout(m_pathRow);
    m_pageLayout->addWidget(m_fieldsBox);
    pagesLayout()->addWidget(page);
    page->hide();

    // The base constructor has already loaded the "Corvane" categories; they stay in the editors
    // if this group has none. From here on update() reloads from the module's group.
    updateCategories(m_group);
    visibleIconsDialog()->setModuleName(m_group);
}

ModuleDatabasePreferences::~ModuleDatabasePreferences()
{
    CV_TRACE() << m_group;
}

void ModuleDatabasePreferences::readSettings()
{
    AppSettings s;
    s.beginGroup(m_group);
    if (s.contains(QStringLiteral("databaseDir")))
        pathField->setText(s.value(QStringLiteral("databaseDir")).toString());
    // The first title stands for all seven: a group without it has none.
    if (s.contains(QStringLiteral("additionalFields/fields/0"))) {
        for (int i = 0; i < AdditionalFields; ++i) {
            titleFields.at(i)->setText(s.value(QStringLiteral("additionalFields/fields/%1").arg(i)).toString());
            addBoxes.at(i)->setChecked(s.value(QStringLiteral("additionalFields/checkbox/%1").arg(i)).toBool());
        }
    }
}

// Expects the folder row at position 0, so index 1 lands just above the fields box. A second call
// would put its row above the first one.
void ModuleDatabasePreferences::insertPageRow(QLayout* row)
{
    m_pageLayout->insertLayout(1, row);
    // The row's widgets joined the dialog last: put them back between the folder and the fields.
    QWidget* previous = choosePathButton;
    // Looks one layout deep, enough for a row shaped like the folder row: a label beside an inner
    // row with a field and a button. Widgets nested deeper keep their old place in the Tab order.
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        QList<QWidget*> widgets;
        if (item->widget())
            widgets << item->widget();
        else if (QLayout* inner = item->layout()) {
            for (int j = 0; j < inner->count(); ++j) {
                if (inner->itemAt(j)->widget())
                    widgets << inner->itemAt(j)->widget();
            }
        }
        for (QWidget* widget : qAsConst(widgets)) {
            setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

QString ModuleDatabasePreferences::askForFolder()
{
    return Prompts::instance().getExistingDirectory(this, QString(), pathField->text());
}

// Changes only the field; a cancelled choice leaves its text as it was.
void ModuleDatabasePreferences::chooseFolder()
{
    CV_TRACE() << m_group;
    const QString folder = askForFolder();
    if (!folder.isEmpty())
        pathField->setText(folderText(folder));
}

void ModuleDatabasePreferences::saveModuleSettings(AppSettings&, QList<bool>&)
{
}

void ModuleDatabasePreferences::savePreferences()
{
    CV_TRACE() << m_group;
    const QString folder = folderText(pathField->text());
    QList<bool> changed;
    {
        // The block ends the life of 's' before the change signals go out, so the module's values
        // are written by the time a receiver reads them.
        AppSettings s;
        s.beginGroup(m_group);
        saveModuleSettings(s, changed);
        // A missing key reads as empty text and would equal an empty folder, so contains() makes
        // the first save count as a change.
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
    // Shows the folder as stored, with its closing slash.
    pathField->setText(folder);
    CV_TRACE() << changed;
    announce(changed);
    saveCorvanePreferences();
}
