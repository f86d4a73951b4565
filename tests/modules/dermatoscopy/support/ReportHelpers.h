#pragma once
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class CreateReport;
class DermoCreateReport;
class FakePrompts;

// The report tests' helpers: PDFs saved and read back with poppler-utils, table values.
namespace ReportHelpers {
// "Save Report" answered with the path, then the PDF rendered at once; `atPrintZoom` runs
// in between, with the page at the print zoom.
void save(CreateReport& report, FakePrompts& prompts, const QString& path,
    const std::function<void()>& atPrintZoom = {});
int pageCount(const QString& pdf);
// The text of one page (1 is the first).
QString pageText(const QString& pdf, int page);
// Values for the body-map report table's working labels with `titles` additional titles
// ("Anna", "Berg", ...); `notes` fills the last cell.
QStringList tableValues(int titles, const QString& notes);
// The body-map report's map views in their order: view id and picture.
QList<QPair<int, QImage>> mapViewPictures(const DermoCreateReport& report);
}
