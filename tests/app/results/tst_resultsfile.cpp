/*
 * Checks the tab-separated results text in both directions: ResultsFile::write turns a header and
 * a table into bytes, and ResultsFile::read appends such bytes to a table as rows closed by a
 * black separator row. The helpers build tables and headers, and parse reduces a reading to its
 * row count, or nothing when the file is not accepted. The format is positional: seven heading
 * lines, a column line as the eighth, then rows up to the Comments: line. Heights take a path of
 * their own through HeightUnit and writeHeight, and textPathFor derives the text file's path from
 * the picture's.
 */
#include "app/results/HeightUnit.h"
#include "app/results/ResultsFile.h"
#include "tests/support/TestMain.h"

#include <QTableWidget>
#include <QTextStream>

#include <optional>

namespace {
// The reader gets this list and accepts a file only if its device line names a supported camera.
const QStringList Devices { "Telvaro 2.0MP Camera", "5MP Camera" };

ResultsFile::Header header(const QString& magnification = "Predefined 100x")
{
    ResultsFile::Header h;
    h.imageName = "a.b";
    h.device = "Telvaro 2.0MP Camera";
    h.resolution = "1600x1200";
    h.magnification = magnification;
    // More digits than the file keeps: numbers are written with six significant ones, so this
    // comes out as 0.00123457.
    h.calibration = 0.00123456789;
    h.unit = "mm";
    return h;
}

void addRow(QTableWidget& table, const QString& tool, const QString& quantity, const QVariant& value,
    const QString& unit)
{
    const int row = table.rowCount();
    table.insertRow(row);
    table.setItem(row, 0, new QTableWidgetItem(tool));
    table.setItem(row, 1, new QTableWidgetItem(quantity));
    auto* v = new QTableWidgetItem;
    // Storing the value as a QVariant keeps a number numeric in the cell, where a text item would
    // hold just a string. The writer treats the two differently.
    v->setData(Qt::DisplayRole, value);
    table.setItem(row, 2, v);
    table.setItem(row, 3, new QTableWidgetItem(unit));
}

void addSeparator(QTableWidget& table)
{
    const int row = table.rowCount();
    table.insertRow(row);
    for (int c = 0; c < 4; ++c) {
        auto* cell = new QTableWidgetItem;
        // A separator is recognised by its looks: four black cells without text.
        cell->setBackground(QBrush(Qt::black));
        table.setItem(row, c, cell);
    }
}

QStringList rowTexts(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int c = 0; c < 4; ++c)
        texts << (table.item(row, c) ? table.item(row, c)->text() : QString("<none>"));
    return texts;
}

ResultsFile::Reading readFile(const QByteArray& bytes, QTableWidget& table)
{
    // The stream takes a pointer to a byte array it may change, so the constant input is copied
    // first.
    QByteArray copy = bytes;
    QTextStream in(&copy);
    // Without a codec the stream would decode by the system's locale, and characters such as µ and
    // ² could be lost.
    in.setCodec("UTF-8");
    return ResultsFile::read(in, table, Devices);
}

// The table's row count when the file was read, nothing otherwise.
std::optional<int> parse(const QByteArray& bytes, QTableWidget& table)
{
    const ResultsFile::Reading reading = readFile(bytes, table);
    if (reading.outcome != ResultsFile::Outcome::Read)
        return std::nullopt;
    return reading.rowCount;
}

// Exactly seven lines, counting the two empty ones, as the reader goes by line position. This is
// the saved form, with a blank between "Device:" and the tab.
const QByteArray Head = "Image Name:\ta.b\r\n\r\nDevice: \tTelvaro 2.0MP Camera\r\nResolution:\t1600x1200\r\n"
                        "Magnification:\tPredefined 100x\r\nCalibration:\t0.00123457\tmm\r\n\r\n";
}

class TestResultsFile : public QObject
{
    Q_OBJECT

private slots:
    void writer_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<QByteArray>("expected");
        // With no table rows at all, even the column line is left out; a lone separator row is
        // enough to bring it back, as the next case shows.
        QTest::newRow("empty table: seven lines, then Comments:")
            << 0 << int(ResultsFile::Variant::Save) << "Predefined 100x" << (Head + "Comments:");
        QTest::newRow("separator row first: header, no rows")
            << 1 << int(ResultsFile::Variant::Save) << "Predefined 100x"
            << (Head + "Tool\tPhysical quantity\tValue\tUnit\r\nComments:");
        QTest::newRow("text value written 0, hidden row skipped")
            << 2 << int(ResultsFile::Variant::Save) << "Predefined 100x"
            << (Head + "Tool\tPhysical quantity\tValue\tUnit\r\n"
                       "Line 1\tLength\t12.5\tmm\t\r\nNote\tText\t0\t\t\r\nComments:");
        // Copying differs from saving in two ways: the device line has no blank before its tab,
        // and hidden rows are included. The area 0.00001 is written as 1e-05.
        QTest::newRow("copy: Device: without blank, hidden row written")
            << 2 << int(ResultsFile::Variant::Copy) << "Predefined 100x"
            << (QByteArray(Head).replace("Device: \t", "Device:\t") + "Tool\tPhysical quantity\tValue\tUnit\r\n"
                       "Line 1\tLength\t12.5\tmm\t\r\nNote\tText\t0\t\t\r\nCircle 1\tArea\t1e-05\tmm²\t\r\n"
                       "Comments:");
        QTest::newRow("no magnification")
            << 0 << int(ResultsFile::Variant::Save) << ""
            << (QByteArray(Head).replace("Predefined 100x", "No Magnification") + "Comments:");
    }

    void writer()
    {
        QFETCH(int, fixture);
        QFETCH(int, variant);
        QFETCH(QString, magnification);
        QFETCH(QByteArray, expected);
        QTableWidget table(0, 4);
        if (fixture == 1)
            addSeparator(table);
        if (fixture == 2) {
            addRow(table, "Line 1", "Length", 12.5, "mm");
            // This row is built by hand because addRow would fill every column. It has no unit
            // cell, which must be written as an empty field, and its value is the text "n/a",
            // which is written as 0.
            table.insertRow(1);
            table.setItem(1, 0, new QTableWidgetItem("Note"));
            table.setItem(1, 1, new QTableWidgetItem("Text"));
            table.setItem(1, 2, new QTableWidgetItem("n/a"));
            addRow(table, "Circle 1", "Area", 0.00001, "mm²");
            table.setRowHidden(2, true);
            addSeparator(table);
        }
        const QByteArray written
            = ResultsFile::write(header(magnification), table, ResultsFile::Variant(variant));
        QCOMPARE(written, expected);
    }

    // The index is the table's row count after reading, separator included, so one measurement
    // gives 2. The last row is then the separator, with four empty texts.
    void parser_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("index");   // -1: not accepted
        QTest::addColumn<QStringList>("lastRow");
        const QByteArray rows = "Tool\tPhysical quantity\tValue\tUnit\r\nLine 1\tLength\t12.5\tmm\t\r\n";
        QTest::newRow("CR LF: rows, then the separator row")
            << (Head + rows + "Comments:") << 2 << QStringList { "", "", "", "" };
        QTest::newRow("LF alone reads the same")
            << QByteArray(Head + rows + "Comments:").replace("\r\n", "\n") << 2 << QStringList { "", "", "", "" };
        QTest::newRow("no supported device: nothing")
            << (QByteArray(Head).replace("Telvaro 2.0MP Camera", "Other Cam") + rows + "Comments:") << -1
            << QStringList();
        QTest::newRow("Comments: in line 5: nothing")
            << QByteArray("Image Name:\tx\r\n\r\nDevice:\tTelvaro 2.0MP Camera\r\nR\r\nComments:\r\nx\r\n\r\nLine\r\n")
            << -1 << QStringList();
        // An empty column line means a file without rows. It is accepted with 0 rows, and the
        // measurement after it is ignored.
        QTest::newRow("empty 8th line: no rows, index 0")
            << (Head + "\r\nLine 1\tLength\t12.5\tmm\t\r\nComments:") << 0 << QStringList();
        QTest::newRow("a row without TAB fills all four columns")
            << (Head + "Tool\r\nlonely\r\nComments:") << 2 << QStringList { "", "", "", "" };
        QTest::newRow("no Comments: stops at the empty end")
            << (Head + rows) << 2 << QStringList { "", "", "", "" };
        QTest::newRow("U+FFFD repairs")
            << (Head + "Tool\r\nC\tArea\t2\t\xef\xbf\xbdm\xef\xbf\xbd\t\r\nComments:") << 2
            << QStringList { "", "", "", "" };
    }

    void parser()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, index);
        QFETCH(QStringList, lastRow);
        QTableWidget table(0, 4);
        const std::optional<int> result = parse(file, table);
        QCOMPARE(result.has_value(), index >= 0);
        if (index < 0) {
            // A refused file must leave nothing behind in the table.
            QCOMPARE(table.rowCount(), 0);
            return;
        }
        QCOMPARE(*result, index);
        QCOMPARE(table.rowCount(), index);
        if (!lastRow.isEmpty())
            QCOMPARE(rowTexts(table, index - 1), lastRow);
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(table.item(r, c)->flags(), Qt::ItemFlags(Qt::ItemIsSelectable));
    }

    void parserRowDetails()
    {
        QTableWidget table(0, 4);
        QVERIFY(parse(Head + "Tool\r\nlonely\r\nC\tArea\t2\t\xef\xbf\xbdm\xef\xbf\xbd\t\r\nComments:", table));
        // Line 8 is the header; rows start on line 9.
        QCOMPARE(rowTexts(table, 0), (QStringList { "lonely", "lonely", "lonely", "lonely" }));
        // Each replacement character is repaired by its position around the m: the leading one
        // becomes µ, the trailing one ².
        QCOMPARE(rowTexts(table, 1), (QStringList { "C", "Area", "2", "µm²" }));
        QCOMPARE(table.item(2, 1)->background().color(), QColor(Qt::black));
        // The separator is drawn as a thin line, three pixels high.
        QCOMPARE(table.rowHeight(2), 3);
    }

    // Appending twice gives two blocks, each closed by a separator row.
    void parserAppends()
    {
        QTableWidget table(0, 4);
        const QByteArray file = Head + "Tool\tPhysical quantity\tValue\tUnit\r\nL\tLength\t1\tmm\t\r\nComments:";
        // One measurement and its separator make 2 rows. The second reading adds another 2, so the
        // returned count covers the whole table and not just the new block.
        QCOMPARE(*parse(file, table), 2);
        QCOMPARE(*parse(file, table), 4);
        QCOMPARE(rowTexts(table, 2), rowTexts(table, 0));
        QCOMPARE(table.item(3, 1)->background().color(), QColor(Qt::black));
    }

    // Files beyond the limits are refused whole and leave the table as it was; files at
    // the limits are read.
    void limits_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lineLength");   // of the rows' first field
        QTest::addColumn<bool>("read");
        // The 13 characters are what follows the first field: "Length", "2" and "mm" make 9, and
        // the tabs another 4. Line endings are not counted.
        const int longest = ResultsFile::MaxLineLength - 13;   // the rest of the row line
        QTest::newRow("rows at the limit") << ResultsFile::MaxRows << 5 << true;
        QTest::newRow("one row more") << ResultsFile::MaxRows + 1 << 5 << false;
        QTest::newRow("a line at the limit") << 2 << longest << true;
        QTest::newRow("a line one longer") << 2 << longest + 1 << false;
        // Each of these lines is exactly at the length limit, so the line rule alone would let
        // them pass; it is their sum that is refused.
        QTest::newRow("too much in all") << 1100 << longest << false;
    }
    void limits()
    {
        QFETCH(int, rows);
        QFETCH(int, lineLength);
        QFETCH(bool, read);
        QByteArray file = Head + "Tool\tPhysical quantity\tValue\tUnit\r\n";
        const QByteArray row = QByteArray(lineLength, 'L') + "\tLength\t2\tmm\t\r\n";
        // Guards the 13 used in the data: if the row text below the test changes, this comparison
        // fails before a limit is tested at the wrong length.
        QCOMPARE(row.size() - 2 <= ResultsFile::MaxLineLength, lineLength <= ResultsFile::MaxLineLength - 13);
        for (int r = 0; r < rows; ++r)
            file += row;
        file += "Comments:";
        QTableWidget table(0, 4);
        // Two rows are in place before the real reading, so the test can see that a refusal keeps
        // them and a success appends after them.
        QCOMPARE(*parse(Head + "Tool\r\nearlier\r\nComments:", table), 2);
        const ResultsFile::Reading reading = readFile(file, table);
        QCOMPARE(reading.outcome, read ? ResultsFile::Outcome::Read : ResultsFile::Outcome::TooLarge);
        // The header line is the 8th; the separator closes the rows.
        QCOMPARE(table.rowCount(), read ? 2 + rows + 1 : 2);
        QCOMPARE(reading.rowCount, table.rowCount());
        QCOMPARE(table.item(0, 0)->text(), QString("earlier"));
    }

    // A single line of 50 MB is refused from its first characters on.
    void oneHugeLine()
    {
        QTableWidget table(0, 4);
        const QByteArray file = "Image Name:\t" + QByteArray(50 * 1024 * 1024, 'x') + "\r\n";
        // The line is far beyond the limit, so the outcome is the same as for one a single
        // character too long.
        QCOMPARE(readFile(file, table).outcome, ResultsFile::Outcome::TooLarge);
        QCOMPARE(table.rowCount(), 0);
    }

    void roundTrip()
    {
        QTableWidget written(0, 4);
        addRow(written, "Line 1", "Length", 12.5, "mm");
        addRow(written, "Angle 1", "Angle", 33.3333333, "°");
        addRow(written, "Circle 1", "Area", 0.000123456789, "µm²");
        const QByteArray file = ResultsFile::write(header(), written, ResultsFile::Variant::Save);
        QTableWidget read(0, 4);
        // Three measurements and the separator that reading adds.
        QCOMPARE(*parse(file, read), 4);
        QCOMPARE(rowTexts(read, 0), (QStringList { "Line 1", "Length", "12.5", "mm" }));
        // Six significant digits survive the trip, so 33.3333333 comes back as 33.3333. Precision
        // is lost in the first writing only; writing the loaded table again gives the same text.
        QCOMPARE(rowTexts(read, 1), (QStringList { "Angle 1", "Angle", "33.3333", "°" }));
        QCOMPARE(rowTexts(read, 2), (QStringList { "Circle 1", "Area", "0.000123457", "µm²" }));
        QCOMPARE(read.item(3, 1)->background().color(), QColor(Qt::black));
        // Written again, the loaded table gives the same rows (the separator is skipped).
        QByteArray again = ResultsFile::write(header(), read, ResultsFile::Variant::Save);
        QVERIFY(again.contains("Line 1\tLength\t12.5\tmm\t\r\nAngle 1\tAngle\t33.3333\t°\t\r\n"));
    }

    void heightFile()
    {
        // The height file uses the device line without the blank, and its single row has no tab
        // after the unit, unlike rows written from a table.
        const QByteArray file = ResultsFile::writeHeight(header(""), 1.5, HeightUnit(0));
        QCOMPARE(file,
            QByteArray("Image Name:\ta.b\r\n\r\nDevice:\tTelvaro 2.0MP Camera\r\nResolution:\t1600x1200\r\n"
                       "Magnification:\tNo Magnification\r\nCalibration:\t0.00123457\tmm\r\n\r\n"
                       "Tool\tPhysical quantity\tValue\tUnit\r\nZMeasurement\tHeight\t1.5\tmm\r\nComments:"));
    }

    // One conversion and one rounding for every place a height is read: the values file
    // says what the picture's caption says (ZMeasurement's captions use the same unit).
    void heightUnit_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<double>("millimetres");
        QTest::addColumn<QString>("shown");
        // Unit type 0 means millimetres and any other value inches, at 25.4 mm each; so 50.8 with
        // type 7 gives 2.
        QTest::newRow("an exact inch") << 1 << 25.4 << "1";
        // 1 / 25.4 is 0.03937, rounded to 0.0394. Millimetres keep three decimals, and zeros at
        // the end are dropped in both units.
        QTest::newRow("inches to four decimals") << 1 << 1.0 << "0.0394";
        QTest::newRow("other unit types are inches") << 7 << 50.8 << "2";
        QTest::newRow("millimetres to three decimals") << 0 << 2.2220000000000013 << "2.222";
        QTest::newRow("rounded, not cut") << 0 << 1.23456 << "1.235";
        // Six significant digits, as used for table values, would turn this into 1234.57, so the
        // height must reach the file as finished text.
        QTest::newRow("beyond six digits, not rounded again") << 0 << 1234.5678 << "1234.568";
        // Rounding -0.0001 to three decimals leaves a negative zero, whose sign must not be shown.
        QTest::newRow("no minus for nothing") << 0 << -0.0001 << "0";
    }
    void heightUnit()
    {
        QFETCH(int, unitType);
        QFETCH(double, millimetres);
        QFETCH(QString, shown);
        const HeightUnit unit(unitType);
        QCOMPARE(unit.shown(millimetres), shown);
        QCOMPARE(unit.text(), QString(unitType == 0 ? "mm" : "inch"));
        // The file row has to hold the very text that shown and text return, which ties the values
        // file to what is displayed elsewhere.
        QVERIFY(ResultsFile::writeHeight(header(""), millimetres, unit)
                    .contains("ZMeasurement\tHeight\t" + shown.toUtf8() + "\t" + unit.text().toUtf8() + "\r\n"));
    }

    void textPath_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::newRow("suffix replaced") << "x/p.jpg" << "x/p.txt";
        QTest::newRow("last suffix only") << "/d/a.b.jpg" << "/d/a.b.txt";
        // The dot here belongs to the folder, not the file name, so it is no suffix and ".txt" is
        // appended to the whole path.
        QTest::newRow("no suffix: appended") << "/d/a.b/pic" << "/d/a.b/pic.txt";
        QTest::newRow("bare name") << "pic" << "pic.txt";
    }

    void textPath()
    {
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QCOMPARE(ResultsFile::textPathFor(picture), text);
    }
};

CORVANE_TEST_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
