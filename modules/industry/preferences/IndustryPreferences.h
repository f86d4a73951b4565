#pragma once
#include "framework/settings/ModuleDatabasePreferences.h"

#include <QList>

// The preferences dialog of the industrial module: the general dialog with a page for the
// database folder and the seven additional case fields of the group "Industry".
class IndustryPreferences : public ModuleDatabasePreferences
{
    Q_OBJECT

public:
    IndustryPreferences();
    ~IndustryPreferences() override;

    // The page's fields under the names the industrial code knows them by.
    QLineEdit* const pathEdit;
    QPushButton* const chooseButton;
    const QList<QLineEdit*> fieldEdits;

signals:
    // [database folder changed].
    void applyIndustryPreferences(QList<bool> changed);

protected:
    explicit IndustryPreferences(const PageTexts& texts);
    void announce(const QList<bool>& changed) override;
};
