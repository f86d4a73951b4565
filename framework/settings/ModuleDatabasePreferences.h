#pragma once
#include "framework/settings/Preferences.h"

#include <QList>
#include <QString>

class AppSettings;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The preferences dialog of a module with a case database: the general pages and one module
// page with the database folder and the seven additional case fields of the module's
// settings group, which the case dialogs and the case search read. A module gives its texts
// and its changed-flags signal; a module setting of its own goes in through the hooks.
// Nothing is written before OK or Apply. The page's widgets are owned by the Qt parent chain.
class ModuleDatabasePreferences : public Preferences
{
    Q_OBJECT

public:
    ~ModuleDatabasePreferences() override;

    QString group() const { return m_group; }

    QGroupBox* page;
    QLineEdit* pathField;
    QPushButton* choosePathButton;
    QList<QLineEdit*> titleFields;
    QList<QCheckBox*> addBoxes;

public slots:
    void savePreferences() override;
    void chooseFolder();

protected:
    // What tells the module pages apart, translated in the module's own context.
    struct PageTexts {
        QString group;
        QString boxTitle;
        QString pageTitle;
        QString fieldsTitle;
        QString addText;
        QString pathLabel;
        QString chooseText;
        bool alignTop = true;
    };
    explicit ModuleDatabasePreferences(const PageTexts& texts);

    // Puts a row of the module's own between the folder row and the additional fields,
    // in the same place of the Tab order.
    void insertPageRow(QLayout* row);
    // The chosen folder, or "" when the user cancels.
    virtual QString askForFolder();
    // Compares and writes the module's own settings inside its group; their flags come
    // before the folder's.
    virtual void saveModuleSettings(AppSettings& settings, QList<bool>& changed);
    // Emits the module's changed-flags signal.
    virtual void announce(const QList<bool>& changed) = 0;

private:
    void readSettings();

    QString m_group;
    QLabel* m_pathLabel;
    QHBoxLayout* m_pathRow;
    QHBoxLayout* m_innerPathRow;
    QGroupBox* m_fieldsBox;
    QVBoxLayout* m_pageLayout;
};
