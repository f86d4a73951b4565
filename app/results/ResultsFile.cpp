/*
 * Turns a results table, or a single height, into tab-separated text, and parses such text back
 * into table rows. Both writers begin with the same seven lines and end with "Comments:", the mark
 * that tells the parser the rows are over. The parser collects its rows in a list and changes the
 * table only once all of them have been read, so a refused file leaves it alone.
 */
#include "app/results/ResultsFile.h"

#include "app/results/HeightUnit.h"
#include "framework/files/ResultsLimits.h"

#include <QBrush>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextStream>
#include <QVector>

namespace {
const QLatin1String Eol("\r\n");
const QLatin1Char Tab('\t');
// Not translated, unlike the labels around it, so the end of the rows is found whatever language
// the file was written in.
const QLatin1String Comments("Comments:");
const QChar Replacement(0xFFFD);

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

bool isSeparatorRow(const QTableWidget& table, int row)
{
    // The style has to be tested as well: a cell without a background has a default brush, whose
    // colour is black too, and its row would be taken for a separator.
    const QTableWidgetItem* cell = table.item(row, 1);
    return cell && cell->background().style() != Qt::NoBrush && cell->background().color() == Qt::black;
}

QTableWidgetItem* loadedCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsSelectable);
    return cell;
}
}

QString ResultsFile::noMagnification()
{
    return tr("No Magnification");
}

QString ResultsFile::headerLines(const Header& header, bool deviceBlank)
{
    QString text;
    text += tr("Image Name:") + Tab + header.imageName + Eol;
    text += Eol;
    text += (deviceBlank ? tr("Device: ") : tr("Device:")) + Tab + header.device + Eol;
    text += tr("Resolution:") + Tab + header.resolution + Eol;
    text += tr("Magnification:") + Tab
        + (header.magnification.isEmpty() ? noMagnification() : header.magnification) + Eol;
    text += tr("Calibration:") + Tab + number(header.calibration) + Tab + header.unit + Eol;
    text += Eol;
    return text;
}

QByteArray ResultsFile::write(const Header& header, const QTableWidget& table, Variant variant)
{
    const bool copy = variant == Variant::Copy;
    QString text = headerLines(header, !copy);
    if (table.rowCount() > 0 && table.item(0, 0) && !table.isRowHidden(0))
        text += tr("Tool") + Tab + tr("Physical quantity") + Tab + tr("Value") + Tab + tr("Unit") + Eol;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (isSeparatorRow(table, row) || (!copy && table.isRowHidden(row)))
            continue;
        for (int column = 0; column < table.columnCount(); ++column) {
            // The value column goes through number(), so 12.3456789 is written as 12.3457. A
            // missing cell still gets its TAB, which keeps the later fields in their columns.
            if (const QTableWidgetItem* cell = table.item(row, column))
                text += column == 2 ? number(cell->data(Qt::DisplayRole).toDouble()) : cell->text();
            text += Tab;
        }
        text += Eol;
    }
    text += Comments;
    return text.toUtf8();
}

QByteArray ResultsFile::writeHeight(const Header& header, double millimetres, const HeightUnit& unit)
{
    QString text = headerLines(header, false);
    text += tr("Tool") + Tab + tr("Physical quantity") + Tab + tr("Value") + Tab + tr("Unit") + Eol;
    // The height keeps the digits shown() gives it; number() would cut 1234.567 to 1234.57.
    text += QStringLiteral("ZMeasurement") + Tab + tr("Height") + Tab + unit.shown(millimetres) + Tab + unit.text()
        + Eol;
    text += Comments;
    return text.toUtf8();
}

ResultsFile::Reading ResultsFile::read(QTextStream& in, QTableWidget& table, const QStringList& devices)
{
    ResultsLimits limits(in);
    const Reading tooLarge { Outcome::TooLarge, table.rowCount() };
    bool accepted = false;
    QString line;
    // Seven header lines and the column headings make eight. The variable still holds the eighth
    // afterwards, for the test for an empty line below.
    for (int n = 1; n <= 8; ++n) {
        if (!limits.next(line))
            return tooLarge;
        if (line.contains(Comments))
            return { Outcome::NotAccepted, table.rowCount() };
        // An empty name is skipped because every line contains the empty string, and any file
        // would then be accepted.
        for (const QString& device : devices)
            accepted = accepted || (!device.isEmpty() && line.contains(device));
    }
    if (!accepted)
        return { Outcome::NotAccepted, table.rowCount() };
    if (line.isEmpty())
        return { Outcome::Read, table.rowCount() };

    QVector<QStringList> rows;
    bool separator = false;
    for (;;) {
        if (!limits.next(line))
            return tooLarge;
        if (line.contains(Comments)) {
            separator = true;
            break;
        }
        // Tested after the search for the mark and before the line is added, so a file with
        // exactly MaxRows rows still passes.
        if (rows.size() >= MaxRows)
            return tooLarge;
        rows << line.split(Tab);
        // An empty line, or the end of the input, stays as an empty row and ends the rows.
        if (line.isEmpty())
            break;
    }

    // All rows at once: one by one, each insertion would lay out the rows before it again.
    const int first = table.rowCount();
    table.setRowCount(first + rows.size() + (separator ? 1 : 0));
    for (int r = 0; r < rows.size(); ++r) {
        // A missing field repeats the last one present (a line without TAB fills all four).
        const QStringList& fields = rows.at(r);
        for (int column = 0; column < 4; ++column) {
            // split() gives at least one field even for an empty line, so last() is valid; the
            // empty fifth field that a trailing TAB leaves is not used.
            QString field = fields.value(column, fields.last());
            if (column == 3)
                field = repairUnit(field);
            table.setItem(first + r, column, loadedCell(field));
        }
    }
    if (separator) {
        const int row = table.rowCount() - 1;
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem* cell = loadedCell(QString());
            // The black background is what isSeparatorRow() looks for, so a later write() leaves
            // this row out.
            cell->setBackground(QBrush(Qt::black, Qt::SolidPattern));
            table.setItem(row, column, cell);
        }
        // The header would otherwise keep the thin row at its minimum section size.
        table.verticalHeader()->setMinimumSectionSize(qMin(table.verticalHeader()->minimumSectionSize(), 3));
        table.setRowHeight(row, 3);
    }
    return { Outcome::Read, table.rowCount() };
}

QString ResultsFile::repairUnit(QString unit)
{
    unit.replace(QString(Replacement) + QLatin1Char('m'), QStringLiteral("µm"));
    unit.replace(QLatin1Char('m') + QString(Replacement), QStringLiteral("m²"));
    return unit;
}

QString ResultsFile::textPathFor(const QString& picturePath)
{
    // "/a.b/pic" has its last dot before the last slash and becomes "/a.b/pic.txt"; "/a/pic.1.tif"
    // becomes "/a/pic.1.txt".
    const int slash = picturePath.lastIndexOf(QLatin1Char('/'));
    const int dot = picturePath.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > slash ? picturePath.left(dot) : picturePath;
    return base + QStringLiteral(".txt");
}
