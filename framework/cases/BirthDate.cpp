/*
 * Converts dates of birth between their stored text, their numbers and the order of the interface
 * language, and supplies the lists they are chosen from. compose() builds the stored text and
 * split() takes it apart. shown() and inShownOrder() read the same translated format, so displayed
 * dates and input boxes follow one order.
 */
#include "framework/cases/BirthDate.h"

#include <algorithm>

#include <QComboBox>
#include <QWidget>

namespace {
const int OldestYear = 1895;
const char* const Months[] = {QT_TRANSLATE_NOOP("BirthDate", "January"), QT_TRANSLATE_NOOP("BirthDate", "February"),
    QT_TRANSLATE_NOOP("BirthDate", "March"), QT_TRANSLATE_NOOP("BirthDate", "April"),
    QT_TRANSLATE_NOOP("BirthDate", "May"), QT_TRANSLATE_NOOP("BirthDate", "June"),
    QT_TRANSLATE_NOOP("BirthDate", "July"), QT_TRANSLATE_NOOP("BirthDate", "August"),
    QT_TRANSLATE_NOOP("BirthDate", "September"), QT_TRANSLATE_NOOP("BirthDate", "October"),
    QT_TRANSLATE_NOOP("BirthDate", "November"), QT_TRANSLATE_NOOP("BirthDate", "December")};
// The stored order, translated into the order each language shows a date of birth in.
//: The order in which a date of birth is shown, in date format letters: d day, MM month
//: (two digits), yyyy year. Whatever else stands between them is shown as written.
const char* const StoredFormat = QT_TRANSLATE_NOOP("BirthDate", "d-MM-yyyy");
}

QStringList BirthDate::dayTexts()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    return days;
}

QStringList BirthDate::monthNames()
{
    QStringList months;
    // The table holds only source texts marked for translation; they are translated here, at each
    // call.
    for (const char* month : Months)
        months << tr(month);
    return months;
}

QStringList BirthDate::yearTexts(const QDate& today)
{
    QStringList years;
    for (int year = today.year(); year >= OldestYear; --year)
        years << QString::number(year);
    return years;
}

// Only the month is padded, and the day is taken as given: "5", 0 and "1980" give "5-01-1980".
QString BirthDate::compose(const QString& day, int monthIndex, const QString& year)
{
    return day + QLatin1Char('-') + QStringLiteral("%1").arg(monthIndex + 1, 2, 10, QLatin1Char('0'))
        + QLatin1Char('-') + year;
}

std::optional<BirthDate::Parts> BirthDate::split(const QString& text)
{
    // Only the form is checked, not the ranges: "40-13-1980" yields 40, 13 and 1980, while
    // "5-1980" has two parts and yields nothing.
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return std::nullopt;
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const Parts date {parts.at(0).toInt(&dayOk), parts.at(1).toInt(&monthOk), parts.at(2).toInt(&yearOk)};
    if (!dayOk || !monthOk || !yearOk)
        return std::nullopt;
    return date;
}

QString BirthDate::shown(const QString& stored)
{
    const QString format = tr(StoredFormat);
    if (format == QLatin1String(StoredFormat))
        return stored;
    const std::optional<Parts> parts = split(stored);
    // Text that does not split and impossible dates such as "31-02-1980" both end as an invalid
    // QDate and are shown as stored. With the format "yyyy/MM/d", "5-01-1980" becomes "1980/01/5".
    const QDate date = parts ? QDate(parts->year, parts->month, parts->day) : QDate();
    return date.isValid() ? date.toString(format) : stored;
}

QList<QWidget*> BirthDate::inShownOrder(QWidget* day, QWidget* month, QWidget* year)
{
    const QString format = tr(StoredFormat);
    // Each box is ranked by where its letter first stands in the format: in "yyyy/MM/d" y is at 0,
    // M at 5 and d at 8, giving year, month, day.
    QList<QPair<int, QWidget*>> placed {
        {format.indexOf(QLatin1Char('d')), day}, {format.indexOf(QLatin1Char('M')), month},
        {format.indexOf(QLatin1Char('y')), year}};
    std::stable_sort(placed.begin(), placed.end(),
        [](const QPair<int, QWidget*>& a, const QPair<int, QWidget*>& b) { return a.first < b.first; });
    const QList<QWidget*> boxes {placed.at(0).second, placed.at(1).second, placed.at(2).second};
    // The pairs are chained from first to last, as setTabOrder() needs.
    QWidget::setTabOrder(boxes.at(0), boxes.at(1));
    QWidget::setTabOrder(boxes.at(1), boxes.at(2));
    return boxes;
}

int BirthDate::placeYear(QComboBox* years, int year)
{
    const QString text = QString::number(year);
    int at = years->findText(text);
    if (at < 0) {
        at = 0;
        // Relies on the newest-first order: 2019 goes between 2020 and 2018, and a year older than
        // all goes to the end.
        while (at < years->count() && years->itemText(at).toInt() > year)
            ++at;
        years->insertItem(at, text);
    }
    return at;
}
