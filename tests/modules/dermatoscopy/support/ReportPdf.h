#pragma once
#include <QString>

#include <functional>

class CreateReport;
class FakePrompts;

// PDFs of the report tests, read with poppler-utils.
namespace ReportPdf {
// "Save Report" answered with the path, then the PDF rendered at once; `atPrintZoom` runs
// in between, with the page at the print zoom.
void save(CreateReport& report, FakePrompts& prompts, const QString& path,
    const std::function<void()>& atPrintZoom = {});
int pageCount(const QString& pdf);
// The text of one page (1 is the first).
QString pageText(const QString& pdf, int page);
}
