#pragma once
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QWidget;

// The date of birth of the clinical case records, "d-MM-yyyy" (the day without a leading
// zero), and the day, month and year lists of the case dialogs it is chosen from.
class BirthDate
{
    Q_DECLARE_TR_FUNCTIONS(BirthDate)

public:
    struct Parts {
        int day = 0;
        int month = 0;
        int year = 0;
    };

    // "1" to "31".
    static QStringList dayTexts();
    // January to December, translated.
    static QStringList monthNames();
    // Nobody is born after today: from today's year down to 1895, newest first.
    static QStringList yearTexts(const QDate& today);

    // monthIndex: 0 for January.
    static QString compose(const QString& day, int monthIndex, const QString& year);
    // A stored date's three numbers; nothing unless it is three whole numbers joined by "-".
    static std::optional<Parts> split(const QString& text);
    // A stored date as the interface language writes it (year first in Japanese); the stored
    // text itself where it is no whole date or the language writes it as stored.
    static QString shown(const QString& stored);
    // The day, month and year boxes of a case dialog in the order the language shows a date,
    // their tab order made the same.
    static QList<QWidget*> inShownOrder(QWidget* day, QWidget* month, QWidget* year);
    // The index of `year` in a newest-first year box, inserted at its place when missing.
    static int placeYear(QComboBox* years, int year);
};
