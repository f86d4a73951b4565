#pragma once
#include "framework/settings/Preferences.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The preferences dialog of the industrial module: the general dialog with a page for the
// database folder and the seven additional case fields of the group "Industry". Nothing is
// written before OK or Apply. The page's widgets are owned by the Qt parent chain.
class IndustryPreferences : public Preferences
{
    Q_OBJECT

public:
    IndustryPreferences();
    ~IndustryPreferences() override;

    QString group() const { return m_group; }

    QGroupBox* page;
    QLineEdit* pathEdit;
    QPushButton* chooseButton;
    QList<QLineEdit*> fieldEdits;
    QList<QCheckBox*> addBoxes;

signals:
    // [database folder changed].
    void applyIndustryPreferences(QList<bool> changed);

public slots:
    void savePreferences() override;
    void chooseFolder();

protected:
    // What tells the two module pages apart, translated in the page's own context.
    struct PageTexts {
        QString group;
        QString boxTitle;
        QString pageTitle;
        QString fieldsTitle;
        QString addText;
        QString pathLabel;
        QString chooseText;
    };
    explicit IndustryPreferences(const PageTexts& texts);
    virtual void announce(const QList<bool>& changed);

private:
    void build(const PageTexts& texts);

    QString m_group;
    QLabel* m_pathLabel;
    QHBoxLayout* m_pathRow;
    QHBoxLayout* m_innerPathRow;
    QVBoxLayout* m_fieldsColumn;
    QList<QHBoxLayout*> m_fieldRows;
    QGroupBox* m_fieldsBox;
    QVBoxLayout* m_pageLayout;
};
