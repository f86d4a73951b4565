/*
 * Passes the cell's text through BirthDate::shown() and ignores the view's locale.
 */
#include "framework/cases/BirthDateDelegate.h"

#include "framework/cases/BirthDate.h"

QString BirthDateDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return BirthDate::shown(value.toString());
}
