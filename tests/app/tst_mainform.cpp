/*
 * Checks what the forms build against expected values, then the input handling of the scroll area
 * and the label. One main window is set up once and shared: a table of rows drives the check of
 * each action's properties and of the menus and tool bars that hold it, and further tests look at
 * the structure around them. Tests that show, close or click a form build their own copy, so the
 * shared window stays as the form made it. The translation test does change its texts and must put
 * them back before it ends.
 */
#include "app/mainwindow/AppResources.h"
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainScrollArea.h"
#include "tests/support/TestMain.h"

#include "ui_aboutForm.h"
#include "ui_categoryForm.h"
#include "ui_editMagForm.h"
#include "ui_mainwindow.h"
#include "ui_rectangleDialog.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>

namespace {
// The entries of a menu or tool bar: object names, "-" for a separator, a submenu by title.
QStringList entries(const QWidget* w)
{
    QStringList names;
    // The names come in the order in which the widget shows its actions, so a comparison with a
    // fixed list also fixes the order of the entries.
    for (QAction* a : w->actions()) {
        if (a->isSeparator())
            names << "-";
        else if (a->menu())
            names << a->menu()->title();
        else
            names << a->objectName();
    }
    return names;
}

// "Title" or "Title/Submenu" of every menu of the bar that holds the action.
QStringList menusHolding(QMenuBar* bar, QAction* action)
{
    QStringList found;
    // Each entry of the menu bar must carry a menu, because it is used at once without a check.
    // The search goes one submenu deep: actionLine, held by the Distances submenu, gives
    // "Measurement/Distances", and an action in no menu gives an empty list.
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (menu->actions().contains(action))
            found << menu->title();
        for (QAction* sub : menu->actions())
            if (sub->menu() && sub->menu()->actions().contains(action))
                found << menu->title() + "/" + sub->menu()->title();
    }
    return found;
}

// What a menu shows of an action's text: "&&" is a "&", a single "&" marks the mnemonic.
QString shownText(const QString& text)
{
    // Turns the stored text into the visible one. "Font && Color" becomes "Font & Color", since
    // the first "&" is skipped and the second copied; "&File" becomes "File"; a lone "&" at the
    // very end is dropped.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Stepping over the marker here lets the append below copy the character after it,
        // whatever it is. That is why a second "&" survives and is not taken for a new marker.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text.at(i) == QLatin1Char('&'))
            continue;
        shown += text.at(i);
    }
    return shown;
}

// Answers "context:source" for the forms' texts (not their shortcuts).
class RecordingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself as empty. This one answers from code,
    // so it has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QStringList forms { "MainWindow", "aboutForm", "categoryForm", "editMagForm",
            "rectangleDialog" };
        const QString text = QString::fromUtf8(source);
        // A null string means "no translation", and the lookup falls back to the source text.
        // Shortcuts need that: "MainWindow:Ctrl+S" would no longer parse as a key. The pattern
        // takes F and one digit, so "F5" passes through untouched, while "F11" would get the
        // prefix.
        if (!forms.contains(QString::fromUtf8(context)) || text.startsWith("Ctrl+")
            || QRegularExpression("^F\\d$").match(text).hasMatch())
            return QString();
        return QString::fromUtf8(context) + ':' + text;
    }
};

// Counts the close requests that reach the window, so that a test can tell one from none or from
// several.
class ClosingWindow : public QMainWindow
{
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        // The base class must still see the event, or its own handling of the close would be lost.
        QMainWindow::closeEvent(event);
    }
};
}

class TestMainForm : public QObject
{
    Q_OBJECT

private:
    // Filled by initTestCase() and shared by the tests below. It is never shown, so sizes and
    // geometry stay as the form set them.
    QMainWindow window;
    Ui_MainWindow ui;

    // Gives null when no tool bar has this object name. The callers use the result at once, so the
    // name has to exist in the form.
    QToolBar* toolBar(const QString& name) { return window.findChild<QToolBar*>(name); }

    // The name serves twice, as the tag of the row and as the object name to look up. The values
    // must be streamed in the order of the columns added in actions_data(), because Qt matches
    // them by position and type.
    static void row(const char* name, const char* text, const char* tip, const char* shortcut,
        const char* flags, bool icon, const char* menus, const char* toolBars)
    {
        QTest::newRow(name) << QString(name) << QString::fromUtf8(text) << QString::fromUtf8(tip)
                            << QString(shortcut) << QString(flags) << icon << QString(menus)
                            << QString(toolBars);
    }

private slots:
    void initTestCase()
    {
        // The resources come first, because setupUi() builds the icons from resource paths.
        initAppResources();
        ui.setupUi(&window);
    }

    void actions_data()
    {
        // An empty tool tip stands for "same as the text", and an empty menu or tool bar column
        // for "held by none". Submenus are written "Menu/Submenu", and several holders would be
        // separated by commas.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("flags");   // c checkable, C checked, d disabled
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QString>("menus");
        QTest::addColumn<QString>("toolBars");
        row("actionOpen", "Open Image", "", "Ctrl+O", "", true, "File", "File");
        row("actionSave", "Save Image", "Save Image and Measurements' Results [Ctrl+S]", "Ctrl+S", "", true, "File", "File");
        row("actionSaveAs", "Save a Copy", "", "", "", true, "File", "File");
        row("actionPrint", "Print Image", "", "", "", false, "File", "");
        row("actionPreview", "Print Preview", "", "", "", false, "File", "");
        row("actionBrowse", "Set Destination Folder", "", "", "", false, "File", "");
        row("actionHideFolder", "Show/Hide Destination Folder", "", "", "", false, "File", "");
        row("actionPreferences", "Preferences", "", "", "", false, "File", "");
        row("actionClose", "Exit Corvane", "", "", "", false, "File", "");
        row("actionDetectDevice", "Automatically Detect Device", "Automatically Find Device", "", "", true, "Device", "File");
        row("actionInput_Device", "Input Device", "", "", "", true, "Device", "");
        row("actionCamera_Pin", "Device Resolution", "", "", "", true, "Device", "File");
        row("actionCamera_Properties", "Device Properties", "", "", "", true, "Device", "File");
        // A key in brackets is just part of the tool tip. This one names Space, and the one of
        // actionSnap names F11, yet both rows expect the action itself to have no shortcut.
        row("actionPlay", "Show Live Image", "Show Live Image [Space]", "", "", true, "View", "File");
        row("actionPanning", "Panning", "", "", "c", true, "View", "File");
        row("actionCompare_Image", "Compare Image", "", "", "", true, "View", "File");
        row("actionLiveCompare", "Compare Live Window", "Compare Live Window", "", "", true, "View", "File");
        row("actionZoom_Out", "Zoom Out", "Zoom Out [F3]", "F3", "", true, "View", "File");
        row("actionZoom_In", "Zoom In", "Zoom In [F4]", "F4", "", true, "View", "File");
        row("actionZoom_Fit", "Zoom to Fit Screen", "Zoom to Fit Screen [F2]", "F2", "", true, "View", "File");
        row("actionFullSize", "Full Image Size", "Ful Imagel Size [F5]", "F5", "", false, "View", "");
        row("actionFull_Screen", "Full Screen", "Full Screen [F6]", "F6", "", true, "View", "File");
        row("actionAdjustment", "Image Adjustment", "", "", "", true, "View", "File");
        row("actionInfo", "Image Information", "Display Image Information", "", "c", false, "View", "");
        row("actionExportTable", "Export Measurement Results", "", "", "", false, "Measurement", "");
        // "cC" expects the action to be checkable and already checked at the start; it is the one
        // row that does.
        row("actionTable", "Show Table", "", "", "cC", true, "Measurement", "");
        row("actionClear", "Clear All", "Clear All Items [Ctrl+Del]", "Ctrl+Del", "", true, "Measurement", "Edit");
        row("actionLine", "Distance", "Measure a Distance", "", "c", true, "Measurement/Distances", "Measurements");
        row("actionSmartLine", "SmartLine", "Smart Distance Measurement", "", "c", true, "Measurement/Distances", "Measurements");
        row("actionAngle3Points", "Angle 3 Points", "Measure an Angle by 3 Points", "", "c", true, "Measurement/Angle", "Measurements");
        row("actionAngle2Lines", "Angle 2 Lines", "Measure an angle by drawing two lines", "", "c", true, "Measurement/Angle", "");
        row("actionCircle3Points", "Radius 3 Points", "Measure a Circle by 3 Points", "", "c", true, "Measurement/Radius", "Measurements");
        row("actionCircleByRad", "Radius By Radius", "Measure a circle by radius", "", "c", true, "Measurement/Radius", "");
        row("actionCurve", "Curve Length", "Measure a Free Form Curve", "", "c", true, "Measurement", "Measurements");
        row("actionFreeForm", "Free Form", "Measure a Free Form Area", "", "c", true, "Measurement", "Measurements");
        row("actionPolygon", "Polygon", "Polygon", "", "c", true, "Measurement", "Measurements");
        row("actionCount", "Count", "Count Objects", "", "c", true, "Measurement", "Measurements");
        row("actionSelect", "Select", "Select an Item", "", "c", true, "Measurement", "Edit");
        row("actionUndo", "Undo", "Undo Last Item [Ctrl+Z]", "Ctrl+Z", "", true, "Measurement", "Edit");
        row("actionRedo", "Redo", "Redo Last Undid Item [Ctrl+Shift+Z]", "Ctrl+Shift+Z", "", true, "Measurement", "Edit");
        row("actionRectangle", "Rectangle", "Draw Rectangle", "", "c", true, "Measurement", "Edit");
        row("actionGrid", "Show Grid", "Show Grid", "", "c", true, "Measurement", "Edit");
        row("actionRuler", "Show Ruler", "", "", "c", true, "Measurement", "Edit");
        row("actionCross", "Show  Crosshair", "", "", "c", true, "Measurement", "Edit");
        row("actionGraticule", "Graticule", "Show Graticule on Live Image", "", "c", true, "Measurement", "Edit");
        row("actionAnnotationLine", "Annotation line", "Annotation with Line", "", "c", true, "Measurement", "Edit");
        // The text column holds what the user sees, so the form's text goes through shownText()
        // before the comparison. The tool tip is compared as it is.
        row("actionFontColor", "Font & Color", "Change Font & Color", "", "", true, "Measurement", "Edit");
        row("actionItemColor", "Item Color", "Change Item Color", "", "", true, "Measurement", "Edit");
        row("actionShowHideDatabase", "Show/Hide Database", "", "", "", false, "Database", "");
        row("actionNewCase", "New Case", "", "", "", true, "Database", "databaseToolBar");
        row("actionCaseManager", "Open Case Manager", "", "", "", true, "Database", "databaseToolBar");
        row("actionQuick_Help", "Quick Help", "", "", "", false, "Help", "");
        row("actionAbout", "About", "", "", "", false, "Help", "");
        row("actionEditMagnification", "Edit Magnifications", "Edit Magnifications", "", "", false, "Magnifications", "");
        // Held by a tool bar but by no menu of the menu bar. Rows with both columns empty expect
        // the action to exist in the form without being placed in either.
        row("actionNewFolder", "New Folder", "", "", "", true, "", "toolBar5");
        row("actionSetRoot", "Set as Root", "", "", "", false, "", "");
        row("actionSetDefRoot", "Set C:\\ as Root", "", "", "", false, "", "");
        row("actionRefreshTree", "Refresh", "", "", "", false, "", "");
        row("actionCopFolder", "Copy Folder", "", "", "", false, "", "");
        row("actionCutFolder", "Cut Folder", "", "", "", false, "", "");
        row("actionPasFolder", "Paste Folder", "", "", "", false, "", "");
        row("actionDelFolder", "Delete Folder", "Delete Folder", "", "", true, "", "");
        row("actionReFolder", "Rename Folder", "", "", "", false, "", "");
        row("actionHideTree", "Hide Tree", "", "", "", true, "", "toolBar4");
        row("actionCalibrate", "Calibrate Magnification", "Calibrate by Given Distance in [mm]", "", "c", true, "", "");
        row("actionSnap", "Snap", "Snap Image [F11]", "", "", true, "", "File");
        row("actionRecord", "Record", "", "", "", true, "", "File");
        row("actionStop", "Stop", "", "", "", true, "", "");
        row("actionPause", "Pause", "", "", "", false, "", "");
        row("actionText", "Text", "Annotation", "", "c", true, "", "");
        row("actionOtsu", "Colour Mapping", "Colour Mapping (4 levels)", "", "c", true, "", "");
        row("actionLanguage", "Language", "", "", "", false, "", "");
        row("actionCapillary", "Capillary Module", "", "", "", false, "Database", "");
        row("actionIndustry", "Industrial Module", "", "", "", false, "Database", "");
        row("actionDermatoscopy", "Dermatoscopy Module", "", "", "", false, "Database", "");
        // The industrial inspection module's own entry, beside the three the form names.
        row("actionInspection", "Inspection Module", "", "", "", false, "Database", "");
        row("actionFlipHorizontal", "Flip Horizontal", "", "", "", false, "", "");
        row("actionFlipVertical", "Flip Vertical", "", "", "", false, "", "");
        row("actionRender_Properties", "Render Properties", "", "", "", false, "", "");
        row("actionFontSize", "Font Size", "Change Font Size", "", "", true, "", "");
        row("actionEmpty", "Empty", "", "", "d", false, "", "");
        row("actionCapilary", "Capilary", "", "", "", false, "", "");
        row("actionCapilary_2", "Capillary", "", "", "", false, "", "");
        row("actionTransimage", "Transimage", "", "", "", false, "", "");

    }

    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcut);
        QFETCH(QString, flags);
        QFETCH(bool, icon);
        QFETCH(QString, menus);
        QFETCH(QString, toolBars);
        // The lookup goes by type and object name through all descendants of the window, so
        // renaming an action in the form ends its row here.
        QAction* action = window.findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(shownText(action->text()), text);
        // Without a tooltip of its own an action shows its text.
        QCOMPARE(action->toolTip(), toolTip.isEmpty() ? text : toolTip);
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QCOMPARE(action->isCheckable(), flags.contains('c'));
        QCOMPARE(action->isChecked(), flags.contains('C'));
        QCOMPARE(action->isEnabled(), !flags.contains('d'));
        QCOMPARE(!action->icon().isNull(), icon);
        // An icon can be non-null and still hold no more than a path, so the available sizes are
        // asked to show that a picture stands behind it.
        if (icon)
            QVERIFY2(!action->icon().availableSizes().isEmpty(), "the icon's picture is missing");
        QCOMPARE(menusHolding(window.menuBar(), action).join(','), menus);
        QStringList holders;
        for (QToolBar* bar : window.findChildren<QToolBar*>())
            if (bar->actions().contains(action))
                holders << bar->objectName();
        holders.sort();
        // Splitting an empty string would give a list with one empty entry, which never equals the
        // empty list of holders, so that case is handled apart.
        QStringList expected = toolBars.isEmpty() ? QStringList() : toolBars.split(',');
        // Both lists are sorted because findChildren() follows the object tree, whose order says
        // nothing about the tool bars.
        expected.sort();
        QCOMPARE(holders, expected);
    }

    void eighty_four_actions()
    {
        // The table in actions_data() has 84 rows as well. An action added to the form without a
        // row passes unnoticed there but breaks this count, so both have to change together. The
        // pattern leaves out actions without such a name, like those Qt creates for menus.
        QCOMPARE(window.findChildren<QAction*>(QRegularExpression("^action")).size(), 84);
    }

    void singleActionDetails()
    {
        QCOMPARE(ui.actionPlay->statusTip(), QStringLiteral("Play/Pause"));
        QVERIFY(ui.actionPlay->isIconVisibleInMenu());
        QCOMPARE(ui.actionTable->whatsThis(), QStringLiteral("Table"));
        QCOMPARE(ui.actionUndo->shortcutContext(), Qt::WindowShortcut);
        QCOMPARE(ui.actionNewFolder->font().pointSize(), 8);
        QVERIFY(ui.actionEditMagnification->icon().isNull());
        // The further states of the play icon resolve to pictures.
        for (const char* path : { ":/GUI/GUI/icons/media-record.png", ":/GUI/GUI/icons/media-playback-start.png",
                 ":/Icon/GUI/logga.png", ":/Corvane/images/logga.png", ":/Corvane/images/down.png",
                 ":/Corvane/images/Loadingnew.png" })
            QVERIFY2(!QPixmap(path).isNull(), path);
    }

    void structure()
    {
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(window.size(), QSize(1441, 663));
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvane"));
        QCOMPARE(window.iconSize(), QSize(24, 24));
        QCOMPARE(window.toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(ui.menubar->geometry(), QRect(0, 0, 1441, 21));
        QCOMPARE(entries(ui.menubar), (QStringList { "File", "Device", "Magnifications", "View", "Measurement",
                                          "Database", "Help" }));
        QCOMPARE(entries(ui.menuMagnifications), (QStringList { "-", "-", "actionEditMagnification" }));
        QCOMPARE(entries(ui.menuDevice), (QStringList { "actionDetectDevice", "actionInput_Device", "-",
                                             "actionCamera_Pin", "actionCamera_Properties", "-" }));
        // Takes the entries at positions 3 to 7, so the first three and those after actionCurve
        // are not checked here.
        QCOMPARE(entries(ui.menuMeasurements).mid(3, 5), (QStringList { "-", "Distances", "Angle", "Radius",
                                                              "actionCurve" }));
        QVERIFY(!ui.menuFile->isTearOffEnabled());
        QVERIFY(!ui.menuTransport->isTearOffEnabled());
        for (QMenu* sub : { ui.menuDistances, ui.menuAngle, ui.menuCircle })
            QVERIFY(!sub->icon().isNull());

        QCOMPARE(entries(toolBar("Measurements")),
            (QStringList { "actionLine", "actionSmartLine", "actionCurve", "actionFreeForm", "actionPolygon",
                "actionAngle3Points", "actionCircle3Points", "actionCount" }));
        // The table gives this bar 17 actions and the Edit bar 12. Counts equal to these leave no
        // room for a separator, which entries() would list as "-".
        QCOMPARE(entries(toolBar("File")).size(), 17);
        QCOMPARE(entries(toolBar("File")).last(), QStringLiteral("actionPlay"));
        QCOMPARE(entries(toolBar("Edit")).size(), 12);
        QCOMPARE(toolBar("Measurements")->iconSize(), QSize(25, 28));
        QCOMPARE(toolBar("databaseToolBar")->windowTitle(), QStringLiteral("Database"));
        QCOMPARE(toolBar("toolBar4")->windowTitle(), QStringLiteral("Images Functions2"));
        QCOMPARE(toolBar("toolBar4")->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(toolBar("toolBar5")->iconSize(), QSize(16, 16));
        QList<QToolBar*> top;
        // findChildren() also finds bars that sit inside some other child widget. Checking the
        // parent keeps just those that belong to the window directly.
        for (QToolBar* bar : window.findChildren<QToolBar*>())
            if (window.toolBarArea(bar) == Qt::TopToolBarArea && bar->parent() == &window)
                top << bar;
        QCOMPARE(top.size(), 4);

        for (QDockWidget* dock : { ui.dockWidget_6, ui.dockWidgetTable }) {
            QCOMPARE(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
            QVERIFY(!dock->isFloating());
        }
        QCOMPARE(ui.dockWidget_6->windowTitle(), QStringLiteral("Archive Images"));
        QCOMPARE(ui.dockWidget_6->minimumSize(), QSize(186, 281));
        QCOMPARE(ui.dockWidgetTable->windowTitle(), QStringLiteral("Measurement results"));
        QCOMPARE(ui.dockWidgetTable->minimumSize(), QSize(80, 38));
        QVERIFY(ui.treeView->isHeaderHidden());
        QCOMPARE(ui.treeView->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(ui.verticalLayout_2->spacing(), 0);
        // A default QMargins is zero on all four sides.
        QCOMPARE(ui.verticalLayout_3->contentsMargins(), QMargins());
        // Leaves room for what a QStatusBar makes for itself, such as its size grip, but not for a
        // set of widgets added by the form.
        QVERIFY(ui.statusBar->children().size() <= 2);
    }

    void actionCloseClosesTheWindow()
    {
        // A window of its own, since the shared one must not be shown or closed. The test connects
        // nothing: the link from the action to close() has to come from setupUi().
        ClosingWindow shown;
        Ui_MainWindow form;
        form.setupUi(&shown);
        shown.show();
        form.actionClose->trigger();
        QCOMPARE(shown.closeEvents, 1);
        QVERIFY(!shown.isVisible());
    }

    void aboutForm()
    {
        QWidget box;
        Ui_aboutForm form;
        form.setupUi(&box);
        QCOMPARE(box.objectName(), QStringLiteral("aboutForm"));
        // Equal minimum and maximum sizes fix the window at 290 by 220, so the user cannot resize
        // it.
        QCOMPARE(box.minimumSize(), QSize(290, 220));
        QCOMPARE(box.maximumSize(), QSize(290, 220));
        QVERIFY(!form.OKpushButton->isDefault());
        QVERIFY(!form.OKpushButton->autoDefault());
        box.show();
        // The click alone must close the window, through a connection made in setupUi().
        QTest::mouseClick(form.OKpushButton, Qt::LeftButton);
        QVERIFY(!box.isVisible());
    }

    void categoryForm()
    {
        QWidget picker;
        Ui_categoryForm form;
        form.setupUi(&picker);
        QCOMPARE(picker.size(), QSize(320, 120));
        QVERIFY(form.cataButton->isChecked());
        QCOMPARE(form.cataButton->text(), QStringLiteral("Category "));
        QCOMPARE(form.catfButton->text(), QStringLiteral("Category"));
        QCOMPARE(form.doneButton->text(), QStringLiteral("Done"));
        // The colour is read per palette group: red for the active state of one label here, grey
        // for the disabled state of another below.
        QCOMPARE(form.catdLabel->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));
        QCOMPARE(form.catfLabel->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
        QVERIFY(form.cataLabel->font().bold());
        // The cell in row 0, column 2 of the grid is expected to stay empty.
        QCOMPARE(form.gridLayout->itemAtPosition(0, 2), nullptr);
    }

    void editMagForm_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK accepts") << true;
        QTest::newRow("Cancel rejects") << false;
    }

    void editMagForm()
    {
        QFETCH(bool, ok);
        QDialog editor;
        Ui_editMagForm form;
        form.setupUi(&editor);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Magnifications"));
        QCOMPARE(form.addButton->text(), QStringLiteral("Add..."));
        editor.show();
        // One click per row on the standard button that the flag selects. The button box must
        // already be connected to accept and reject by the form.
        QTest::mouseClick(form.buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
            Qt::LeftButton);
        QCOMPARE(editor.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    void rectangleDialog()
    {
        QDialog dialog;
        Ui_rectangleDialog form;
        form.setupUi(&dialog);
        QCOMPARE(form.label->text(), QStringLiteral("An rectangle will be drawn. Choose width and height:"));
        QCOMPARE(form.width->value(), 1.0);
        QCOMPARE(form.width->decimals(), 3);
        // With three decimals, 0.001 is the smallest positive value the box can hold, and it must
        // be kept without rounding to zero.
        form.width->setValue(0.001);
        QCOMPARE(form.width->value(), 0.001);
        // Values outside the range are clamped, not refused: 0 becomes the minimum 0.001, and 2e6
        // becomes the maximum 1000000.
        form.height->setValue(0);
        QCOMPARE(form.height->value(), 0.001);
        form.height->setValue(2e6);
        QCOMPARE(form.height->value(), 1000000.0);
    }

    // Every text goes through the translation function, each form in its own context.
    void translationContexts()
    {
        RecordingTranslator translator;
        // Installed before the other forms are built, because their setupUi() fetches the texts.
        // The shared main window was built earlier and needs the explicit retranslateUi() that
        // follows.
        QCoreApplication::installTranslator(&translator);
        ui.retranslateUi(&window);
        QWidget about;
        Ui_aboutForm aboutUi;
        aboutUi.setupUi(&about);
        QWidget picker;
        Ui_categoryForm pickerUi;
        pickerUi.setupUi(&picker);
        QDialog editor;
        Ui_editMagForm editorUi;
        editorUi.setupUi(&editor);
        QDialog rectangle;
        Ui_rectangleDialog rectangleUi;
        rectangleUi.setupUi(&rectangle);
        QCOMPARE(ui.actionOpen->text(), QStringLiteral("MainWindow:Open Image"));
        QCOMPARE(ui.menuFile->title(), QStringLiteral("MainWindow:File"));
        // The shortcut must survive the translator, which leaves such sources alone.
        QCOMPARE(ui.actionSave->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(aboutUi.OKpushButton->text(), QStringLiteral("aboutForm:OK"));
        QCOMPARE(pickerUi.doneButton->text(), QStringLiteral("categoryForm:Done"));
        QCOMPARE(editorUi.calibrateButton->text(), QStringLiteral("editMagForm:Calibrate"));
        QCOMPARE(rectangleUi.label_3->text(), QStringLiteral("rectangleDialog:Width (mm):"));
        // The translator lives on this stack frame, so it is taken out here. Translating again
        // then restores the plain texts of the shared form, which the last comparison confirms.
        QCoreApplication::removeTranslator(&translator);
        ui.retranslateUi(&window);
        QCOMPARE(ui.actionOpen->text(), QStringLiteral("Open Image"));
    }

    void scrollAreaKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        // Left and Up are paired with scrollDown, Right and Down with scrollUp, although the bar
        // values move the other way round from these names. Home must send neither signal.
        QTest::newRow("Left") << int(Qt::Key_Left) << 1 << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << 1 << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0;
    }

    // The signal goes out once and the base still scrolls once.
    void scrollAreaKeys()
    {
        QFETCH(int, key);
        QFETCH(int, downs);
        QFETCH(int, ups);
        MainScrollArea area;
        QWidget content;
        content.setFixedSize(2000, 2000);
        area.setWidget(&content);
        area.resize(200, 200);
        area.show();
        // Content of 2000 pixels in an area of 200 leaves room on both sides of 500, so a step
        // either way is not cut off. The area is shown first because the ranges depend on its
        // layout.
        area.horizontalScrollBar()->setValue(500);
        area.verticalScrollBar()->setValue(500);
        QSignalSpy down(&area, &MainScrollArea::scrollDown);
        QSignalSpy up(&area, &MainScrollArea::scrollUp);
        QTest::keyClick(&area, Qt::Key(key));
        QCOMPARE(down.size(), downs);
        QCOMPARE(up.size(), ups);
        // The step is read from the bars instead of being written down. With a step of 20, Left
        // must end at 480; a key handled twice would end at 460.
        const int step = area.verticalScrollBar()->singleStep();
        const int h = area.horizontalScrollBar()->value();
        const int v = area.verticalScrollBar()->value();
        switch (key) {
        case Qt::Key_Left: QCOMPARE(h, 500 - area.horizontalScrollBar()->singleStep()); break;
        case Qt::Key_Up: QCOMPARE(v, 500 - step); break;
        case Qt::Key_Right: QCOMPARE(h, 500 + area.horizontalScrollBar()->singleStep()); break;
        case Qt::Key_Down: QCOMPARE(v, 500 + step); break;
        default: break;
        }
        // setWidget() gave the area ownership of an object on the stack. Taking it back leaves its
        // destruction to this scope alone.
        area.takeWidget();
    }

    void scrollAreaWheel()
    {
        MainScrollArea area;
        QWidget content;
        content.setFixedSize(2000, 2000);
        area.setWidget(&content);
        area.resize(200, 200);
        area.show();
        auto wheel = [&area] {
            // An angle of -120 is one notch of a common wheel, turned towards the user, which
            // scrolls down. The event is sent to the viewport and handled before sendEvent()
            // returns, so the value can be read at once.
            QWheelEvent event(QPointF(50, 50), area.mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(area.viewport(), &event);
            return area.verticalScrollBar()->value();
        };
        const int first = wheel();
        QVERIFY(first > 0);
        area.ignoreEvents();
        // While events are ignored the same notch must leave the value where it was. After
        // acceptEvents() the next one has to move it again, which shows that the block can be
        // lifted.
        QCOMPARE(wheel(), first);
        area.acceptEvents();
        QVERIFY(wheel() > first);
        area.takeWidget();
    }

    void labelReportsRightPressesOnly()
    {
        Label label;
        label.show();
        QList<Qt::MouseButton> reported;
        // The signal hands over a pointer to an event that lives just for the delivery, so the
        // button is copied out during the call and the pointer is not kept.
        connect(&label, &Label::rightClickEvent, [&reported](QMouseEvent* e) { reported << e->button(); });
        QTest::mousePress(&label, Qt::LeftButton);
        QTest::mousePress(&label, Qt::MiddleButton);
        // Checked before the right press, so that a report from the left or middle button cannot
        // be mistaken for the expected one.
        QCOMPARE(reported.size(), 0);
        QTest::mousePress(&label, Qt::RightButton);
        QCOMPARE(reported, QList<Qt::MouseButton> { Qt::RightButton });
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included here, after the
// class is complete.
CORVANE_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
