#pragma once
#include <QStyledItemDelegate>

// Shows the case table's stored dates of birth in the interface language's order; the model,
// its search and its sorting keep the stored text.
class BirthDateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
