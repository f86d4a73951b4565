/*
 * Drives a report from display to PDF and reads the result back for comparison. save() shows the
 * report, triggers its menu action with a scripted path and has the PDF written; pageCount() and
 * pageText() then run command-line tools on that file and parse what they print. The remaining
 * helpers supply table values and collect the pictures from a report's map views.
 */
#include "tests/modules/dermatoscopy/support/ReportHelpers.h"

#include "framework/report/CreateReport.h"
#include "modules/dermatoscopy/report/DermoCreateReport.h"
#include "modules/dermatoscopy/report/DermoCreateReportMapView.h"
#include "tests/support/FakePrompts.h"

#include <QAction>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // Blocks for at most 60 seconds. A program that cannot be started or prints nothing leaves an
    // empty string, which pageCount() turns into 0.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

namespace ReportHelpers {

void save(CreateReport& report, FakePrompts& prompts, const QString& path, const std::function<void()>& atPrintZoom)
{
    report.showReport();
    // The path is queued before the action is triggered, so that it is ready when the action asks
    // for it.
    prompts.answer(path);
    // The menu bar belongs to the report's window, above the scrolled page.
    const QList<QAction*> actions = report.window()->findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->text() == QStringLiteral("Save Report"))
            action->trigger();
    }
    if (atPrintZoom)
        atPrintZoom();
    report.createPDF();
}

int pageCount(const QString& pdf)
{
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf})).captured(1).toInt();
}

QString pageText(const QString& pdf, int page)
{
    // The same number as first and last page limits the text to one page, and "-" sends it to
    // standard output, where run() reads it.
    return run(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

QStringList tableValues(int titles, const QString& notes)
{
    QStringList values{"Anna", "Berg", "7-03-1984", "01-02-2024 10.00"};
    // An odd number of titles is padded with an empty value to make it even: 3 titles give "extra
    // 0" to "extra 2" and one empty string, so the list has 4 + 4 + 7 = 15 values.
    for (int i = 0; i < titles + titles % 2; ++i)
        values << (i < titles ? QStringLiteral("extra %1").arg(i) : QString());
    values << "anamnesis" << "hereditary" << "skin" << "previous" << "status" << "actions" << notes;
    return values;
}


QList<QPair<int, QImage>> mapViewPictures(const DermoCreateReport& report)
{
    QList<QPair<int, QImage>> views;
    // A view without a pixmap item adds no entry and one with several adds several, so the list's
    // size counts pictures, not views.
    for (DermoCreateReportMapView* view : report.mapViews()) {
        for (QGraphicsItem* item : view->scene()->items()) {
            if (auto* picture = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
                views.append({view->viewId(), picture->pixmap().toImage()});
        }
    }
    return views;
}

}
