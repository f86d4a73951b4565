/*
 * Builds a report page, a header of logo, title and date over a body, and shows it in a scrolling
 * window with a template menu. The logo pixmap, the title dialog's texts and the zoom are the
 * state; the rescale methods rebuild the header from them, so a change goes there first and is
 * then redrawn. Loading or saving a template locks the header until a new one is begun. The wheel
 * changes the zoom and a middle-button drag scrolls. Saving lays the page out at print zoom, sets
 * a writing flag and leaves the PDF to a timer.
 */
#include "framework/report/CreateReport.h"
#include "framework/files/PictureReader.h"

#include "framework/report/CaseReportTable.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/report/CreateReportScrollArea.h"
#include "framework/report/CreateReportTitleDialog.h"
#include "framework/report/CreateReportView.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/settings/PrefsImages.h"
#include "framework/ui/LoadingDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/ScreenFit.h"
#include "framework/ui/Trace.h"
#include "framework/ui/WindowPlacement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
const char* const ReportGroup = "report";
const char* const WhiteBox = "background: white; border: 0px";
// The zoom the page is laid out at for the PDF: 620 x 877 page units become 2179 x 3083 pixels,
// the fractions cut off.
constexpr double PrintZoom = 3.516;

// A function-local static, so it exists on first use, whichever caller comes first. It holds an
// empty function until setDateSource() fills it.
std::function<QDate()>& dateSource()
{
    static std::function<QDate()> source;
    return source;
}

// Header text, without ligatures: a ligature glyph has no letters behind it in a PDF, so
// "fi" in a title could neither be found nor copied.
QFont pointFont(int points, bool bold = false)
{
    QFont font;
    // A small zoom can cut the size down to 0, which Qt does not accept as a point size; 1 is the
    // floor.
    font.setPointSize(qMax(1, points));
    if (bold)
        font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
}

void CreateReport::setDateSource(std::function<QDate()> source)
{
    dateSource() = std::move(source);
}

QDate CreateReport::today()
{
    // Without a source the system date counts. Passing an empty function to setDateSource()
    // therefore brings the system date back.
    return dateSource() ? dateSource()() : QDate::currentDate();
}

CreateReport::CreateReport()
    : QWidget(nullptr)
{
    CV_TRACE();
    initPrefsImages();
    // Has to run before the menu is filled and the current template is read below, as both look
    // only in the place the templates are moved to.
    migrateTemplates();
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));

    menuBar = new QMenuBar;
    fileMenu = menuBar->addMenu(tr("&File"));
    saveReportAction = fileMenu->addAction(tr("Save Report"));
    fileMenu->addSeparator();
    newTemplateAction = fileMenu->addAction(tr("New Template"));
    openTemplateMenu = fileMenu->addMenu(tr("Open Template"));
    saveTemplateAction = fileMenu->addAction(tr("Save Template"));
    deleteTemplateAction = fileMenu->addAction(tr("Delete template"));
    deleteTemplateAction->setEnabled(false);
    fileMenu->addSeparator();
    closeAction = fileMenu->addAction(tr("Close"));
    connect(saveReportAction, &QAction::triggered, this, &CreateReport::savingFunc);
    connect(newTemplateAction, &QAction::triggered, this, &CreateReport::newFunc);
    connect(saveTemplateAction, &QAction::triggered, this, &CreateReport::saveFunc);
    connect(deleteTemplateAction, &QAction::triggered, this, &CreateReport::deleteFunc);

    templateActions = new QActionGroup(this);
    {
        AppSettings templates(QString::fromLatin1(AppSettings::ModuleApplication));
        templates.beginGroup(QString::fromLatin1(ReportGroup));
        templates.beginGroup(QStringLiteral("title"));
        // The keys under "title" serve as the list of templates: a template with an empty title is
        // still listed, one without a title entry is not.
        const QStringList names = templates.childKeys();
        templates.endGroup();
        templates.endGroup();
        for (const QString& name : names)
            addTemplateAction(name);
    }
    // Connected on the group, not on each action, so that templates added later by saveFunc() load
    // the same way.
    connect(templateActions, &QActionGroup::triggered, this, &CreateReport::loadTemplate);

    headerWidget = new QWidget;
    // The header keeps its height; the body takes the rest of the page.
    headerWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    bodyWidget = new QWidget;

    logoScene = new QGraphicsScene(this);
    logoView = new CreateReportView(logoScene, headerWidget);
    connect(logoView, &CreateReportView::released, this, &CreateReport::chooseLogo);
    logoView->setFixedSize(logoWidth, headerHeight);
    logoText = logoScene->addSimpleText(tr("Click here to add Logo"));

    titleScene = new QGraphicsScene(this);
    titleView = new CreateReportView(titleScene, headerWidget);
    titleView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box grows with a long title instead: a scroll bar would be printed with it.
    titleView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(titleView, &CreateReportView::released, this, &CreateReport::openTitleDialog);
    titleView->setFixedHeight(headerHeight);

    dateScene = new QGraphicsScene(this);
    dateView = new CreateReportView(dateScene, headerWidget);
    dateView->setAlignment(Qt::AlignRight);
    dateView->setFixedSize(dateWidth, headerHeight);
    dateView->setStyleSheet(QString::fromLatin1(WhiteBox));
    m_headerDate = today().toString(Qt::ISODate);
    dateText = dateScene->addSimpleText(m_headerDate);

    headerRow = new QHBoxLayout;
    headerRow->addWidget(logoView);
    headerRow->addWidget(titleView);
    headerRow->addWidget(dateView);

    headerLayout = new QVBoxLayout(headerWidget);
    headerLayout->addLayout(headerRow);
    bodyLayout = new QVBoxLayout(bodyWidget);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyWidget->setContentsMargins(0, 0, 0, 0);
    bodyWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pageLayout = new QVBoxLayout(this);
    pageLayout->addWidget(headerWidget);
    pageLayout->addWidget(bodyWidget);
    pageLayout->setAlignment(Qt::AlignTop);

    // Needed before a template is loaded or the title is drawn: setTemplate() writes its texts
    // into this dialog and rescaleTitle() reads them back.
    titleDialog = new CreateReportTitleDialog;
    titleDialog->setWindowFlags(titleDialog->windowFlags() | Qt::WindowStaysOnTopHint);

    setFixedSize(620, 877);
    scrollArea = new CreateReportScrollArea;
    // From here on the scroll area owns the page, although the page also holds and deletes the
    // scroll area; the destructor undoes this first.
    scrollArea->setWidget(this);
    scrollArea->setMenuBar(menuBar);
    // Comes after setMenuBar(), because windowSize() adds the menu bar's height.
    scrollArea->setFixedSize(windowSize());
    scrollArea->setWindowFlags(scrollArea->windowFlags() | Qt::WindowStaysOnTopHint);
    scrollArea->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    scrollArea->setWindowTitle(tr("Create Report"));
    scrollArea->installEventFilter(this);
    connect(scrollArea, &CreateReportScrollArea::scroll, this, &CreateReport::scroll);
    connect(closeAction, &QAction::triggered, scrollArea, &QWidget::close);

    QString current;
    bool hasCurrent = false;
    {
        // This scope closes the settings before loadTemplate() below opens the same ones and
        // writes currentTemplate to them.
        AppSettings templates(QString::fromLatin1(AppSettings::ModuleApplication));
        templates.beginGroup(QString::fromLatin1(ReportGroup));
        hasCurrent = templates.contains(QStringLiteral("currentTemplate"));
        current = templates.value(QStringLiteral("currentTemplate")).toString();
    }
    if (hasCurrent) {
        // The stored name counts only if the menu has an entry for it. A template deleted since
        // then has none, and the header starts with its prompts.
        for (QAction* action : templateActions->actions()) {
            if (action->text() == current) {
                loadTemplate(action);
                break;
            }
        }
    }

    loadingDialog = new LoadingDialog;
    // Runs whether or not a template was loaded, since loadTemplate() redraws only the logo and
    // the title, not the date or the page size.
    rescaleAll();
    pdfTimer = new QTimer(this);
    // The timer repeats, so createPDF() is called again at every interval until the timer is
    // stopped.
    connect(pdfTimer, &QTimer::timeout, this, &CreateReport::createPDF);
}

CreateReport::~CreateReport()
{
    CV_TRACE();
    // The override cursor belongs to the whole application and would stay a closed hand after the
    // page is gone.
    if (panning)
        QApplication::restoreOverrideCursor();
    // The window must not delete the page a second time.
    scrollArea->removeEventFilter(this);
    scrollArea->takeWidget();
    delete scrollArea;
    // The two dialogs were created without a parent, so nothing else deletes them.
    delete titleDialog;
    delete loadingDialog;
}

void CreateReport::addPageModuleBased(QPdfWriter*, QPainter*, int&, const QString&)
{
}

QString CreateReport::getFullNameModule()
{
    return QString();
}

// Empty here: with this version rescaleAll() touches only the header and the page size.
void CreateReport::rescaleModule()
{
}

// Moves the templates from the main settings to the module application's. The names under "logo"
// drive it: a template "A" has its keys logo/A, title/A and subtitle/A copied. As the old group is
// removed at the end, the next run finds no names and cannot overwrite newer templates with old
// values.
void CreateReport::migrateTemplates()
{
    AppSettings main;
    AppSettings templates(QString::fromLatin1(AppSettings::ModuleApplication));
    main.beginGroup(QString::fromLatin1(ReportGroup));
    templates.beginGroup(QString::fromLatin1(ReportGroup));
    main.beginGroup(QStringLiteral("logo"));
    const QStringList names = main.allKeys();
    main.endGroup();
    for (const QString& name : names) {
        for (const char* sub : {"logo/", "title/", "subtitle/"}) {
            const QString key = QString::fromLatin1(sub) + name;
            templates.setValue(key, main.value(key));
        }
        // Inside the loop on purpose: with no names to move, an absent old value must not replace
        // the current template already stored.
        templates.setValue(QStringLiteral("currentTemplate"), main.value(QStringLiteral("currentTemplate")));
    }
    main.endGroup();
    templates.endGroup();
    // Only after endGroup(), because keys are taken relative to the open group; inside it this
    // would look for report/report.
    main.remove(QString::fromLatin1(ReportGroup));
    CV_TRACE() << names.size();
}

void CreateReport::addTemplateAction(const QString& name)
{
    // A QAction whose parent is an action group joins that group by itself, so no addAction() on
    // the group is needed. The text doubles as the template's settings key.
    auto* action = new QAction(name, templateActions);
    openTemplateMenu->addAction(action);
}

void CreateReport::showReport()
{
    CV_TRACE();
    refreshDate();
    fitWindowToScreen();
    // If the frame is not known yet, the fit just made used guessed margins; eventFilter() then
    // repeats it once.
    m_fitPending = !WindowPlacement::frameKnown(scrollArea);
    scrollArea->setWindowState(Qt::WindowMinimized);
    scrollArea->show();
    // Replaces the whole state, so the minimized flag set before show() is dropped too.
    scrollArea->setWindowState(Qt::WindowActive);
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
}

QSize CreateReport::windowSize() const
{
    // The page at zoom 1 whole under the menu bar.
    return QSize(625, 882 + scrollArea->menuBarHeight());
}

void CreateReport::fitWindowToScreen()
{
    QScreen* shownOn = scrollArea->screen() ? scrollArea->screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    const QRect inner = scrollArea->geometry();
    const QMargins margins = WindowPlacement::frameMargins(scrollArea);
    const QSize whole = windowSize();
    // Two clamps: this one finds out whether the full height fits. Only then is it known if a
    // scroll bar is needed, and the window widened by the bar is clamped again, since it may now
    // pass the screen's edge.
    const QRect fitted = ScreenFit::clamp(QRect(inner.topLeft(), whole), margins, shownOn->availableGeometry());
    // A lower screen gets a lower window that scrolls the page up and down; the page keeps
    // its width beside the scroll bar.
    const bool lower = fitted.height() < whole.height();
    scrollArea->setVerticalScrollBarPolicy(lower ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int bar = lower ? scrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea) : 0;
    const QRect window = ScreenFit::clamp(QRect(fitted.topLeft(), QSize(whole.width() + bar, fitted.height())),
        margins, shownOn->availableGeometry());
    CV_TRACE() << window << margins;
    if (window == inner)
        return;
    scrollArea->setFixedSize(window.size());
    WindowPlacement::moveInnerTo(scrollArea, window.topLeft());
}

// Each part computes its size from the base size and the current zoom, not from its last size, so
// repeated zooming adds up no rounding errors. Set zoom first, then call this.
void CreateReport::rescaleAll()
{
    CV_TRACE();
    rescaleLogo();
    rescaleTitle();
    rescaleDate();
    rescaleWidget();
    rescaleModule();
}

void CreateReport::rescaleWidget()
{
    CV_TRACE();
    // Also drops any extra height that fitPageToContents() gave the page: at zoom 1.5 it is 930 x
    // 1315 again.
    setFixedSize(int(620 * zoom), int(877 * zoom));
}

void CreateReport::relayout()
{
    // Inner layouts first, so that the page layout sees their present minimum sizes; then the page
    // layout hands out the space; then the inner ones again, to place their widgets in it. Each is
    // invalidated because activate() does nothing on a layout that is already up to date.
    const QList<QLayout*> order = {headerLayout, bodyLayout, layout(), headerLayout, bodyLayout};
    for (QLayout* each : order) {
        each->invalidate();
        each->activate();
    }
}

void CreateReport::fitPageToContents()
{
    relayout();
    // One page is the minimum: at zoom 1, contents of 600 give 877 and contents of 950 give 950.
    // The second relayout() spreads the contents over the new height.
    setFixedHeight(qMax(int(877 * zoom), layout()->totalMinimumSize().height()));
    relayout();
}

void CreateReport::fitPageToTable(CaseReportTable* table)
{
    // The table's height depends on its width, as text wraps, so the width has to be settled
    // before contentsHeight() is asked.
    relayout();
    table->setFixedHeight(table->contentsHeight());
    fitPageToContents();
    CV_TRACE() << table->height() << height();
}

// Lays the page out for printing and returns true if the table does not fit on one page. In that
// case the table is cut to the space left and the page set back to one page's height. The cells'
// print look stays on until restoreCellsAfterPrint().
bool CreateReport::fitForPrint(CaseReportTable* table)
{
    // Done before measuring, so that the heights below are those of the cells as printed, without
    // their screen style.
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        cell->setStyleSheet(QString::fromLatin1(WhiteBox));
        cell->preparePrint();
    }
    // The page is judged as laid out at the print zoom: the layouts' pending requests first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fitPageToTable(table);
    const int page = int(877 * zoom);
    if (height() <= page)
        return false;
    const int tableTop = table->mapTo(this, QPoint()).y();
    // On a page of 3083 pixels a table that starts at 2000 and needs 1500 is cut to 1083. One that
    // starts below the page's end gets 0 instead of a negative height.
    table->setFixedHeight(qMax(0, qMin(table->height(), page - tableTop)));
    setFixedHeight(page);
    relayout();
    return true;
}

// Undoes the two print steps fitForPrint() took on each image cell. The heights it fixed for the
// table and the page are not touched here.
void CreateReport::restoreCellsAfterPrint()
{
    for (CreateReportImageView* cell : qAsConst(imageCells)) {
        cell->restoreStyleSheet();
        cell->restorePrint();
    }
}

void CreateReport::rescaleLogo()
{
    CV_TRACE();
    const QSize box(int(logoWidth * zoom), int(headerHeight * zoom));
    logoView->setFixedSize(box);
    QGraphicsScene* old = logoScene;
    logoScene = new QGraphicsScene(this);
    if (!logoPixmap.isNull()) {
        // Scaled from the stored pixmap every time, so zooming out and in again does not blur the
        // logo.
        logoScene->addPixmap(logoPixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The old text item dies with the old scene below, so the pointer must not keep its
        // address.
        logoText = nullptr;
        logoView->setStyleSheet(QString::fromLatin1(WhiteBox));
    } else {
        logoText = logoScene->addSimpleText(tr("Click here to add Logo"), pointFont(int(textFontSize * zoom)));
        logoView->setStyleSheet(defaultStyleSheet);
    }
    logoView->setScene(logoScene);
    delete old;
}

void CreateReport::rescaleTitle()
{
    CV_TRACE();
    QGraphicsScene* old = titleScene;
    titleScene = new QGraphicsScene(this);
    const QString title = titleDialog->getTitle();
    // The title alone decides: without one both prompts are shown, even if the dialog holds a
    // subtitle.
    if (title.isEmpty()) {
        titleText = titleScene->addSimpleText(tr("Click here to add title "));
        subtitleText = titleScene->addSimpleText(tr("and subTitle"));
        titleView->setStyleSheet(defaultStyleSheet);
    } else {
        titleText = titleScene->addSimpleText(title);
        subtitleText = titleScene->addSimpleText(titleDialog->getAddress());
        titleView->setStyleSheet(QString::fromLatin1(WhiteBox));
    }
    // Fonts come before the boxes are measured; the subtitle's place and the header's height both
    // follow from the sizes in these fonts.
    titleText->setFont(pointFont(int(titleFontSize * zoom), true));
    subtitleText->setFont(pointFont(int(textFontSize * zoom)));
    const QRectF titleBox = titleText->boundingRect();
    // Centres the subtitle under the title: widths 200 and 100 move it right by 50, widths 100 and
    // 160 move it left by 30.
    subtitleText->moveBy(titleBox.width() / 2 - subtitleText->boundingRect().width() / 2, titleBox.height());
    titleView->setScene(titleScene);
    // Every line of a long title and subtitle shows and prints: the header grows with them.
    const int textHeight = int(std::ceil(titleScene->itemsBoundingRect().height())) + 2 * titleView->frameWidth();
    titleView->setFixedHeight(qMax(int(headerHeight * zoom), textHeight));
    delete old;
}

void CreateReport::rescaleDate()
{
    CV_TRACE();
    QGraphicsScene* old = dateScene;
    dateScene = new QGraphicsScene(this);
    // Kept as text because refreshDate() compares against it and savingFunc() puts it in the
    // proposed file name.
    m_headerDate = today().toString(Qt::ISODate);
    dateText = dateScene->addSimpleText(m_headerDate, pointFont(int(textFontSize * zoom)));
    dateView->setScene(dateScene);
    dateView->setFixedSize(int(dateWidth * zoom), int(headerHeight * zoom));
    delete old;
}

void CreateReport::refreshDate()
{
    // While a PDF is being written the date stays, so that a change of day cannot give the report
    // two dates.
    if (m_writingPdf || today().toString(Qt::ISODate) == m_headerDate)
        return;
    CV_TRACE() << "day changed";
    rescaleDate();
}

void CreateReport::chooseLogo()
{
    CV_TRACE();
    // A loaded or saved template fixes the header; New Template in the menu unlocks it.
    if (headerLocked)
        return;
    const QString file = Prompts::instance().getOpenFileName(
        this, tr("Open File"), Common::getFolderLocation(), tr("Images (*.png *.xpm *.jpg)"));
    if (file.isEmpty())
        return;
    Common::setFolderLocation(QFileInfo(file).absolutePath());
    const QImage picture = PictureReader::read(file);
    if (picture.isNull()) {
        // The header keeps the logo it had.
        Prompts::instance().warning(this, tr("Open File"),
            tr("The logo \"%1\" cannot be read. %2").arg(QFileInfo(file).fileName(), PictureReader::whyUnreadable(file)));
        return;
    }
    // Fitted into 1000 x 1000 once, which bounds what a template stores. Smaller pictures are
    // enlarged too: 2000 x 500 becomes 1000 x 250, and 500 x 250 becomes 1000 x 500.
    logoPixmap = QPixmap::fromImage(picture).scaled(1000, 1000, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    rescaleLogo();
}

void CreateReport::openTitleDialog()
{
    CV_TRACE();
    if (headerLocked)
        return;
    if (titleDialog->exec() == QDialog::Accepted)
        rescaleTitle();
}

void CreateReport::saveFunc()
{
    CV_TRACE();
    bool ok = false;
    const QString name = Prompts::instance().getText(this, tr("Save Template"), tr("Enter a name for the template."),
        QLineEdit::Normal, tr("Template Name"), &ok);
    // The name becomes part of the settings keys, so an empty one is treated like a cancelled
    // prompt.
    if (!ok || name.isEmpty())
        return;
    CV_TRACE() << name;
    {
        AppSettings templates(QString::fromLatin1(AppSettings::ModuleApplication));
        templates.beginGroup(QString::fromLatin1(ReportGroup));
        templates.setValue(QStringLiteral("logo/") + name, logoPixmap);
        templates.setValue(QStringLiteral("title/") + name, titleDialog->getTitleClean());
        templates.setValue(QStringLiteral("subtitle/") + name, titleDialog->getAddressClean());
        templates.setValue(QStringLiteral("currentTemplate"), name);
        templates.endGroup();
    }
    currentTemplateName = name;
    headerLocked = true;
    addTemplateAction(name);
    // addTemplateAction() appends to the group, so the last action is the one just made.
    // deleteFunc() needs it to take the entry out of the menu.
    currentTemplateAction = templateActions->actions().constLast();
    deleteTemplateAction->setEnabled(true);
    saveTemplateAction->setEnabled(false);
}

void CreateReport::loadTemplate(QAction* action)
{
    CV_TRACE() << action->text();
    // Kept for deleteFunc(), which removes this entry along with the stored values.
    currentTemplateAction = action;
    setTemplate(action->text());
    deleteTemplateAction->setEnabled(true);
}

void CreateReport::setTemplate(const QString& name)
{
    CV_TRACE() << name;
    {
        AppSettings templates(QString::fromLatin1(AppSettings::ModuleApplication));
        templates.beginGroup(QString::fromLatin1(ReportGroup));
        // Missing entries are no error: a null pixmap and empty texts make the rescale calls below
        // show the prompts.
        logoPixmap = templates.value(QStringLiteral("logo/") + name).value<QPixmap>();
        if (logoPixmap.isNull())
            CV_TRACE() << "Couldnt get saved pixmap from template";
        titleDialog->setTitle(templates.value(QStringLiteral("title/") + name).toString());
        titleDialog->setAddress(templates.value(QStringLiteral("subtitle/") + name).toString());
        // Stored at once, so the constructor loads this template for the next report page.
        templates.setValue(QStringLiteral("currentTemplate"), name);
        templates.endGroup();
    }
    rescaleLogo();
    rescaleTitle();
    currentTemplateName = name;
    headerLocked = true;
    saveTemplateAction->setEnabled(false);
}

// Empties and unlocks the header. The stored currentTemplate is left alone, so a page created
// later starts with the last template again.
void CreateReport::newFunc()
{
    CV_TRACE();
    headerLocked = false;
    saveTemplateAction->setEnabled(true);
    deleteTemplateAction->setEnabled(false);
    logoPixmap = QPixmap();
    titleDialog->setTitle(QString());
    titleDialog->setAddress(QString());
    rescaleLogo();
    rescaleTitle();
}

void CreateReport::deleteFunc()
{
    CV_TRACE() << currentTemplateName;
    if (Prompts::instance().question(this, tr("Deleting a template"),
            tr("Are you sure you want to delete the current template?"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    {
        AppSettings templates(QString::fromLatin1(AppSettings::ModuleApplication));
        templates.beginGroup(QString::fromLatin1(ReportGroup));
        for (const char* sub : {"logo/", "title/", "subtitle/"})
            templates.remove(QString::fromLatin1(sub) + currentTemplateName);
        templates.endGroup();
    }
    if (currentTemplateAction) {
        templateActions->removeAction(currentTemplateAction);
        // Deleting the action also takes it out of the menu. The pointer is cleared so that it
        // cannot be deleted twice.
        delete currentTemplateAction;
        currentTemplateAction = nullptr;
    }
    newFunc();
}

void CreateReport::scroll(QWheelEvent* event)
{
    CV_TRACE();
    // One common wheel notch of 120 is a step of 0.5. The limits themselves are excluded: from 1.0
    // a notch down would reach 0.5 and is taken back, and from 3.5 a notch up likewise.
    const double step = event->angleDelta().y() / 240.0;
    zoom += step;
    if (zoom > 0.5 && zoom < 4.0) {
        // Comes before the scroll bars are set, since setValue() is limited to their range and
        // that follows the page's size.
        rescaleAll();
        const QPointF at = event->position();
        // Keeps the page point under the pointer in place; zoom - step is the old zoom. A point at
        // 400 with the pointer 100 below the viewport's top, going from 1.0 to 1.5, moves to 600,
        // so the bar is set to 500.
        scrollArea->verticalScrollBar()->setValue(int(wheelPos.y() * zoom / (zoom - step) - int(at.y())));
        scrollArea->horizontalScrollBar()->setValue(int(wheelPos.x() * zoom / (zoom - step) - int(at.x())));
    } else {
        zoom -= step;
    }
}

void CreateReport::wheelEvent(QWheelEvent* event)
{
    // The pointer's place on the page at the old zoom, noted before the event is passed on,
    // because scroll() needs it and gets only viewport coordinates.
    wheelPos = event->position().toPoint();
    // The window answers it with scroll(), in its own coordinates.
    QWidget* viewport = scrollArea->viewport();
    QWheelEvent copy(QPointF(mapTo(viewport, wheelPos)), event->globalPosition(), event->pixelDelta(),
        event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
    QCoreApplication::sendEvent(viewport, &copy);
    // Accepted here, as otherwise Qt would pass the original on to the parent and one notch would
    // zoom twice.
    event->accept();
}

void CreateReport::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        return;
    // Global coordinates, because the page itself moves under the pointer while it is dragged.
    lastPanPos = event->globalPos();
    // Override cursors stack up. Setting one only when panning begins matches the single restore
    // in mouseReleaseEvent().
    if (!panning)
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
    panning = true;
}

void CreateReport::mouseMoveEvent(QMouseEvent* event)
{
    if (!panning)
        return;
    const QPoint delta = event->globalPos() - lastPanPos;
    lastPanPos = event->globalPos();
    // Subtracted so that the page follows the hand: dragging down by 30 lowers the bar's value by
    // 30.
    scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->value() - delta.y());
    scrollArea->horizontalScrollBar()->setValue(scrollArea->horizontalScrollBar()->value() - delta.x());
}

void CreateReport::mouseReleaseEvent(QMouseEvent*)
{
    // A release without a pan must not restore a cursor that was not set here. During a pan the
    // release of any button ends it.
    if (!panning)
        return;
    panning = false;
    QApplication::restoreOverrideCursor();
}

bool CreateReport::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is known once the window manager has placed the window: fitted again by the
    // frame drawn, not the one guessed. Later moves are the user's.
    if (watched == scrollArea && event->type() == QEvent::Move && m_fitPending
        && WindowPlacement::frameKnown(scrollArea)) {
        // Cleared first, because the fit may move the window and so cause another Move event. The
        // queued call lets the present event finish before the window is resized.
        m_fitPending = false;
        QMetaObject::invokeMethod(this, &CreateReport::fitWindowToScreen, Qt::QueuedConnection);
    }
    if (watched == scrollArea && event->type() == QEvent::WindowActivate)
        refreshDate();
    // A nested event loop (the split-page message) must not close the window mid-document.
    if (watched == scrollArea && event->type() == QEvent::Close && m_writingPdf) {
        // Both are needed: ignoring the event refuses the close, and returning true keeps it from
        // the window, which could accept it again.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Starts the export: enlarges the page, asks for the file, prepares the layout and starts the
// timer that calls createPDF(). It returns before the PDF is written, so what the writing needs
// stays in members.
void CreateReport::savingFunc()
{
    CV_TRACE();
    if (m_writingPdf)
        return;
    scrollArea->setWindowState(Qt::WindowMinimized);
    savedZoom = zoom;
    zoom = PrintZoom;
    // Done before the file prompt, so m_headerDate is fresh and the proposed name carries the same
    // date as the printed header.
    rescaleAll();
    const QString file = Prompts::instance().getSaveFileName(this, tr("Report directory"),
        Common::getFolderLocation() + QLatin1Char('/') + m_headerDate + QStringLiteral("_report.pdf"),
        QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) {
        // Cancelling puts the screen zoom back and rebuilds everything at it.
        zoom = savedZoom;
        rescaleAll();
        scrollArea->setWindowState(Qt::WindowActive);
        return;
    }
    Common::setFolderLocation(QFileInfo(file).absolutePath());
    outputFileName = file;
    // Set before the layout work, so that refreshDate(), the close filter and a second save
    // already see the export as running.
    m_writingPdf = true;
    saveReportAction->setEnabled(false);
    splitFirstPage = prepareForPrint();
    pdfTimer->start(50);
}
