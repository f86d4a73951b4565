#pragma once
#include <QCoreApplication>
#include <QString>

// A field's title as the caption before its value: the colon as the interface language
// writes it (full-width in Chinese, spaced in French).
class FieldCaption
{
    Q_DECLARE_TR_FUNCTIONS(FieldCaption)

public:
    static QString of(const QString& title);
};
