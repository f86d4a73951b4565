#pragma once
#include <QList>

#include "framework/settings/Preferences.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The preferences dialog while the capillaroscopy module is open: the general pages and
// "Capillary Preferences" with the database folder and seven additional case fields;
// the categories and enabled functions are the module's ("Capillaroscopy").
class CapiPreferences : public Preferences
{
    Q_OBJECT
public:
    CapiPreferences();
    ~CapiPreferences() override;

    QGroupBox* page;
    QLineEdit* pathField;
    QPushButton* choosePathButton;
    QList<QLineEdit*> titleFields;
    QList<QCheckBox*> addBoxes;

signals:
    // [the database folder changed]
    void applyCapiPreferences(QList<bool> changed);

public slots:
    void chooseFolder();
    void savePreferences() override;

private:
    void readSettings();

    QLabel* m_pathLabel;
    QHBoxLayout* m_pathRow;
    QGroupBox* m_fieldsGroup;
    QVBoxLayout* m_fieldsLayout;
    QVBoxLayout* m_pageLayout;
};
