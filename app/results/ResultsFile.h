#pragma once
#include "framework/files/ResultsLimits.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>


class HeightUnit;
class QTableWidget;
class QTextStream;

// The measurement results file that lies beside every saved picture (and is stored with
// it in a module's database): its writers and its parser into the results table.
// UTF-8 without byte-order mark, CR LF line ends, numbers 'g' with 6 significant digits:
//   Image Name:<TAB>name / empty / Device: <TAB>device / Resolution:<TAB>WxH /
//   Magnification:<TAB>name or "No Magnification" / Calibration:<TAB>value<TAB>unit /
//   empty / header / one line per row, each field followed by a TAB / "Comments:".
// Readers accept LF alone and "Device:" without its blank.
class ResultsFile
{
    Q_DECLARE_TR_FUNCTIONS(ResultsFile)
public:
    enum class Variant {
        Save,   // snapshots, Save Image, exports: hidden rows skipped, "Device: " with a blank
        Copy    // Save a Copy: hidden rows written too, "Device:" without the blank
    };

    struct Header {
        QString imageName;
        QString device;
        QString resolution;
        QString magnification;   // empty: no magnification chosen
        double calibration = 1.0;
        QString unit;
    };

    // The whole file, ending in "Comments:" without a line end. Separator rows (black
    // column-1 cell) are never written.
    static QByteArray write(const Header& header, const QTableWidget& table, Variant variant);

    // The XYZ module's file: the same first lines and one height row (no trailing TAB), the
    // height in the unit as HeightUnit gives it.
    static QByteArray writeHeight(const Header& header, double millimetres, const HeightUnit& unit);

    // Limits far above any results file the program writes: a file beyond one of them is
    // refused whole, before anything reaches the table.
    static constexpr int MaxRows = ResultsLimits::MaxRows;
    static constexpr int MaxLineLength = ResultsLimits::MaxLineLength;
    static constexpr qint64 MaxCharacters = ResultsLimits::MaxCharacters;

    enum class Outcome {
        Read,          // the rows were appended
        NotAccepted,   // no supported device name in the first eight lines, or "Comments:" there
        TooLarge       // beyond a limit
    };
    struct Reading {
        Outcome outcome = Outcome::NotAccepted;
        int rowCount = 0;   // the table's rows afterwards
    };

    // Appends the file's rows to the table, all at once, when the file was accepted and is
    // within the limits; otherwise the table stays as it was.
    static Reading read(QTextStream& in, QTableWidget& table, const QStringList& devices);

    // A micro sign or a "²" that was read as U+FFFD comes back: "\uFFFDm" -> "µm", "m\uFFFD" -> "m²".
    static QString repairUnit(QString unit);

    // The results file beside a picture: its last suffix replaced by ".txt". Only a "." in
    // the file name counts; a name without one gets ".txt" appended.
    static QString textPathFor(const QString& picturePath);

    // The translated words that readers compare with what a file holds.
    static QString noMagnification();

private:
    static QString headerLines(const Header& header, bool deviceBlank);
};
