#pragma once
#include "framework/settings/Preferences.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The preferences dialog of the combined module: the general dialog with the page
// "Capillaroscopy Perlan" (database folder, body pictures with or without genitals, seven
// additional case fields). Nothing is written before OK or Apply. The page's widgets are
// owned by the Qt parent chain; the choice group has no parent and is deleted here.
class DermoPreferences : public Preferences
{
    Q_OBJECT

public:
    DermoPreferences();
    ~DermoPreferences() override;

    QGroupBox* page;
    QLineEdit* pathField;
    QPushButton* choosePathButton;
    QRadioButton* showButton;
    QRadioButton* hideButton;
    QList<QLineEdit*> titleFields;
    QList<QCheckBox*> addBoxes;

signals:
    // [genitals changed, database folder changed].
    void applyDermoPreferences(QList<bool> changed);

public slots:
    void savePreferences() override;
    void genitalButtonsClicked(int id);
    void chooseFolder();

private:
    void readSettings();

    bool m_genitals = false;
    QButtonGroup* m_choices;
    QLabel* m_genitalsLabel;
    QHBoxLayout* m_genitalsRow;
    QHBoxLayout* m_choiceRow;
    QLabel* m_pathLabel;
    QHBoxLayout* m_pathRow;
    QHBoxLayout* m_fieldRow;
    QGroupBox* m_fieldsGroup;
    QVBoxLayout* m_rowsLayout;
    QList<QHBoxLayout*> m_rows;
    QVBoxLayout* m_pageLayout;
};
