#pragma once
#include <QDate>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

class CaseReportTable;
class CreateReportImageView;
class CreateReportScrollArea;
class CreateReportTitleDialog;
class CreateReportView;
class LoadingDialog;
class QAction;
class QActionGroup;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QPainter;
class QPdfWriter;
class QTextCursor;
class QTimer;
class QVBoxLayout;

// Base of every examination report: an A4-shaped page (header with logo, title and date;
// a body the module report fills) shown inside a CreateReportScrollArea window, with
// templates and PDF output. The report owns the window, the title dialog and the loading
// dialog; the destructor takes the page out of the window before deleting it.
class CreateReport : public QWidget
{
    Q_OBJECT
public:
    CreateReport();
    ~CreateReport() override;

    // Module reports draw their own further pages, writing the footer as the base does.
    virtual void addPageModuleBased(QPdfWriter* printer, QPainter* painter, int& pageNumber,
        const QString& footerPrefix);
    virtual QString getFullNameModule();
    // True when the first page is too tall for one PDF page.
    virtual bool prepareForPrint() = 0;
    virtual void restoreAfterPrint() = 0;
    virtual void rescaleModule();

    void showReport();
    void rescaleAll();
    void rescaleWidget();

    // The header date comes from here (today by default), so tests can fix it.
    static void setDateSource(std::function<QDate()> source);
    static QDate today();

    // The value of a results-text line: what follows its first ":" and the tab after it,
    // with a line break.
    static QString getInfo(const QString& text, int line);

    QString headerDate() const { return m_headerDate; }
    // The label of a PDF page after the first: the prefix, ending where the number starts
    // at int(620 x zoom), and the number; within the page however long the prefix is.
    static void drawPageLabel(QPainter& painter, const QRect& pageRect, double zoom, const QString& prefix, int pageNumber);
    bool isWritingPdf() const { return m_writingPdf; }

public slots:
    void chooseLogo();
    void openTitleDialog();
    void savingFunc();
    void newFunc();
    void saveFunc();
    void deleteFunc();
    void scroll(QWheelEvent* event);
    void loadTemplate(QAction* action);
    void createPDF();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void addPicture(const QPixmap& picture, const QString& caption, QTextCursor& cursor);
    void addTable(const QString& text, QTextCursor& cursor);
    void addComments(const QString& text, QTextCursor& cursor);
    // Lays the page out at once, the inner layouts first for the sizes and again for the
    // places: a page that is not shown gets no events that would do it.
    void relayout();
    // The page one page tall, or taller when its contents need more: a layout with too
    // little room squeezes its widgets into each other.
    void fitPageToContents();
    // `table` as tall as its text, the page growing with it rather than squeezing what
    // follows the table.
    void fitPageToTable(CaseReportTable* table);
    // The page as printed: the image cells white and borderless, the empty ones without
    // their prompt, and fitted (fitPageToTable). True when that page is taller than one PDF
    // page: its upper block then ends at the page's foot, the table cut there (its text goes
    // on over the next pages), and the page is one page tall, so each block fills a page.
    bool fitForPrint(CaseReportTable* table);
    // The image cells as they were before fitForPrint.
    void restoreCellsAfterPrint();
    // The footer of a PDF page: the prefix and the page number, which it then counts on.
    void drawPageNumber(QPainter& painter, const QRect& pageRect, int& pageNumber, const QString& prefix);

    LoadingDialog* loadingDialog = nullptr;
    QGraphicsScene* logoScene = nullptr;
    CreateReportView* logoView = nullptr;
    QGraphicsSimpleTextItem* logoText = nullptr;
    QGraphicsScene* titleScene = nullptr;
    CreateReportView* titleView = nullptr;
    QGraphicsSimpleTextItem* titleText = nullptr;
    QGraphicsSimpleTextItem* subtitleText = nullptr;
    QGraphicsScene* dateScene = nullptr;
    CreateReportView* dateView = nullptr;
    QGraphicsSimpleTextItem* dateText = nullptr;
    QHBoxLayout* headerRow = nullptr;
    CreateReportTitleDialog* titleDialog = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* saveReportAction = nullptr;
    QAction* newTemplateAction = nullptr;
    QAction* deleteTemplateAction = nullptr;
    QMenu* openTemplateMenu = nullptr;
    QAction* saveTemplateAction = nullptr;
    QAction* closeAction = nullptr;
    QPixmap logoPixmap;
    int headerHeight = 80;
    int logoWidth = 150;
    int dateWidth = 150;
    int titleFontSize = 12;
    int textFontSize = 9;
    CreateReportScrollArea* scrollArea = nullptr;
    bool panning = false;
    bool headerLocked = false;
    bool splitFirstPage = false;
    QPoint lastPanPos;
    QPoint wheelPos;
    QActionGroup* templateActions = nullptr;
    QString defaultStyleSheet;
    QString currentTemplateName;
    QAction* currentTemplateAction = nullptr;
    QTimer* pdfTimer = nullptr;
    QString outputFileName;
    double savedZoom = 1.0;
    double zoom = 1.0;
    QVBoxLayout* headerLayout = nullptr;
    QVBoxLayout* bodyLayout = nullptr;
    QWidget* headerWidget = nullptr;
    QWidget* bodyWidget = nullptr;
    QVBoxLayout* pageLayout = nullptr;
    QList<CreateReportImageView*> imageCells;
    // Case tables of the first page that the PDF gets as text, each at its place; a table
    // taller than the rest of the page goes on over the next pages. On the first page
    // nothing may follow such a table: the module hides or moves what comes below it.
    QList<CaseReportTable*> textTables;

private:
    void migrateTemplates();
    void addTemplateAction(const QString& name);
    void setTemplate(const QString& name);
    void rescaleLogo();
    void rescaleTitle();
    void rescaleDate();
    // The header shows the day it is shown on: a report built before midnight and shown (or
    // activated) after it takes the new day. A PDF being written keeps the day it began with.
    void refreshDate();
    void finishPdf(bool written);
    // The page and window given back after a PDF that was not written, and the box that says why.
    void pdfNotWritten(const QString& why);
    // The window on the screen it is shown on, whole; a low screen gets it lower, scrolling.
    void fitWindowToScreen();
    QSize windowSize() const;
    // The first page (or a half of it) onto the PDF page: the widgets' picture, then the
    // header's texts and the shown case tables' text over it.
    void renderFirstPage(QPainter& painter);
    // What the first page had no room for of the shown case tables' text, on pages of its
    // own: a signed report must hold all the page shows.
    void continueTables(QPdfWriter& printer, QPainter& painter, const QRect& pageRect, int& pageNumber,
        const QString& prefix);
    void showTablesText(bool shown);
    // The PDF pages the first page (or its header half) fills with its tables' further pages.
    int headerPages();

    QString m_headerDate;
    // From a chosen file until createPDF ends: the window must not close meanwhile.
    bool m_writingPdf = false;
    // Shown with a guessed frame: fitted again once the window manager has drawn it.
    bool m_fitPending = false;
};
