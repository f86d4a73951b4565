/*
 * Plays the module's part in a report under test. The module hooks, apart from the name getter,
 * log their own names in one shared list, and two plain fields steer what they return or draw. The
 * base's inner widgets, actions and state are opened up as well, so a test sets the fields, drives
 * the report and then compares the list and the state.
 */
#pragma once
#include "framework/report/CreateReport.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportView.h"

#include <QAction>
#include <QMenu>

#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

// A module report for the tests: records the base's calls and can add its own pages.
class TestReport : public CreateReport
{
public:
    using CreateReport::addComments;
    using CreateReport::addPicture;
    using CreateReport::addTable;
    using CreateReport::bodyLayout;
    using CreateReport::bodyWidget;
    using CreateReport::dateText;
    using CreateReport::deleteTemplateAction;
    using CreateReport::headerLayout;
    using CreateReport::headerLocked;
    using CreateReport::headerWidget;
    using CreateReport::imageCells;
    using CreateReport::loadingDialog;
    using CreateReport::logoPixmap;
    using CreateReport::logoText;
    using CreateReport::logoView;
    using CreateReport::titleView;
    using CreateReport::menuBar;
    using CreateReport::openTemplateMenu;
    using CreateReport::outputFileName;
    using CreateReport::pdfTimer;
    using CreateReport::saveReportAction;
    using CreateReport::saveTemplateAction;
    using CreateReport::scrollArea;
    using CreateReport::subtitleText;
    using CreateReport::textTables;
    using CreateReport::titleDialog;
    using CreateReport::titleText;
    using CreateReport::zoom;

    bool split = false;
    // Number of pages addPageModuleBased draws; at 0 the call is still logged but adds no page.
    int modulePages = 0;
    QStringList calls;

    bool prepareForPrint() override
    {
        calls << "prepareForPrint";
        return split;
    }
    void restoreAfterPrint() override { calls << "restoreAfterPrint"; }
    QString getFullNameModule() override { return QStringLiteral("Jane Doe"); }
    void rescaleModule() override { calls << "rescaleModule"; }
    // Raises the caller's pageNumber once per page, so later numbering goes on from there: entered
    // with 3 and two module pages, it prints 3 and 4 and leaves 5.
    void addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber, const QString& prefix) override
    {
        calls << "addPageModuleBased";
        for (int i = 0; i < modulePages; ++i) {
            // Comes first, because the page current on entry already belongs to the caller.
            printer->newPage();
            painter->drawText(QPoint(100, 200), QStringLiteral("Module page"));
            // Measures the prefix alone, so the prefix ends at x = 620 * zoom and the digits
            // follow from there.
            const int w = painter->fontMetrics().horizontalAdvance(prefix);
            painter->drawText(QPoint(int(620 * zoom - w), printer->pageLayout().paintRectPixels(printer->resolution()).bottom() - 100),
                prefix + QString::number(pageNumber));
            ++pageNumber;
        }
    }

    // Reads the menu and not the settings, so it shows what a user can pick, in menu order.
    QStringList templateNames() const
    {
        QStringList names;
        for (QAction* a : openTemplateMenu->actions())
            names << a->text();
        return names;
    }
};
