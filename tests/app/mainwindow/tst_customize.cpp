/*
 * Drives a main window through its font, colour, about and help commands and checks what reaches
 * the measurement settings, a selected line, the toolbar icon and the desktop. init() puts the
 * settings sandbox, the scripted prompts and the desktop opener in place, and each test then
 * builds its window with start(), so the fakes stand before window code runs. An answer has to be
 * queued before the command that opens the dialog; with none queued the font dialog counts as
 * rejected. The checks read the window's own members, so they depend on its inner state as well as
 * on what it shows.
 */
#include "app/fonts/CustomizeFont.h"
#include "app/mainwindow/MainWindow.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/settings/CustomizeColorDialog.h"
#include "framework/settings/CustomizeFontDialog.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/scene/GraphicsScene.h"
#include "tests/app/support/FakeModules.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include "ui_aboutForm.h"
#include "ui_mainwindow.h"

#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

// Font and colour of the items, the about box and the help file.
class TestCustomize : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<FakeDesktopOpener> opener;
    // Declared last and so destroyed first, which lets the window go before the fakes and the
    // sandbox even if cleanup() did not run.
    std::unique_ptr<MainWindow> window;

    void start()
    {
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // Drops the prompts noted during start-up, so that a count such as helpFile()'s zero
        // "information" covers only what the test triggers.
        prompts->asked.clear();
    }

    // A still picture with one selected line.
    LineMeasurement* selectedLine()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::white);
        window->changeLabel(picture);
        GraphicsScene* scene = window->currentScene;
        // Sans 10 and black are the line's own values, which fontAndColour() expects to find
        // unchanged after a rejected dialog.
        auto* line = new LineMeasurement(QPen(Qt::black), QFont("Sans", 10), QBrush(Qt::black), 1, scene);
        line->startDraw(QPointF(4, 24));
        line->draw(QPointF(60, 24));
        line->endDraw(QPointF(60, 24));
        scene->items.append(line);
        // The line has to be in both lists: the commands under test are checked through their
        // effect on a selected item.
        scene->selectedItems.append(line);
        return line;
    }

    // The font customiser's answer: OK with this font and colour.
    void acceptFont(const QFont& font, const QColor& colour)
    {
        // The handler runs later, when the dialog opens, so it holds copies of the font and
        // colour. It sets both choosers before okReleased(), and returns the result that call
        // leaves in the dialog.
        prompts->onDialog([font, colour](QDialog* dialog) {
            auto* customizer = qobject_cast<CustomizeFont*>(dialog);
            customizer->fontChooser()->setCurrentFont(font);
            customizer->colourChooser()->setCurrentColor(colour);
            customizer->okReleased();
            return customizer->result();
        });
    }

    QColor barColour() const
    {
        // Samples one pixel in the middle of the bar: column 16 of 32, and row 27 of the rows 22
        // to 31 that fontIconBar() checks in full.
        const QImage icon = window->ui->actionFontColor->icon().pixmap(32, 32).toImage();
        return icon.pixelColor(16, 27);
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        opener = std::make_unique<FakeDesktopOpener>();
    }

    void cleanup()
    {
        // The window goes first, while the prompts, the opener and the sandboxed settings it may
        // still use are there.
        window.reset();
        opener.reset();
        prompts.reset();
        sandbox.reset();
    }

    void fontAndColour()
    {
        start();
        LineMeasurement* line = selectedLine();
        // These are taken after start-up rather than written as constants, because the window's
        // defaults come from its settings.
        const QFont before = window->measureData.textFont;
        const QString sizeText = window->ui->actionFontSize->text();
        const QColor bar = barColour();

        window->openColorDialogFont();   // rejected
        QCOMPARE(window->measureData.textFont, before);
        QCOMPARE(line->getFont(), QFont("Sans", 10));
        QCOMPARE(line->getTextBrush().color(), QColor(Qt::black));
        QCOMPARE(window->ui->actionFontSize->text(), sizeText);
        QCOMPARE(barColour(), bar);

        // A copy of the current font with only the size changed, so the 20 points seen below in
        // the action text, the settings and the line can come only from the dialog.
        QFont big(before);
        big.setPointSize(20);
        acceptFont(big, Qt::blue);
        window->openColorDialogFont();
        QCOMPARE(window->ui->actionFontSize->text(), QStringLiteral("20Pts"));
        QCOMPARE(window->measureData.textFont.pointSize(), 20);
        // Brushes compare by style as well as colour, so a blue brush without the solid pattern
        // would fail here.
        QCOMPARE(window->measureData.textBrush, QBrush(Qt::blue, Qt::SolidPattern));
        QCOMPARE(line->getFont().pointSize(), 20);
        QCOMPARE(line->getTextBrush(), QBrush(Qt::blue, Qt::SolidPattern));
        QCOMPARE(barColour(), QColor(Qt::blue));

        window->openColorDialogFont();   // rejected again: blue stays
        QCOMPARE(window->measureData.textBrush.color(), QColor(Qt::blue));
        QCOMPARE(barColour(), QColor(Qt::blue));
    }

    // Only the painted bar: the bottom 10 rows of the 32 x 32 icon.
    void fontIconBar()
    {
        start();
        window->changeColorOfFontIcon(Qt::red);
        const QImage icon = window->ui->actionFontColor->icon().pixmap(32, 32).toImage();
        // An icon may yield a smaller pixmap than asked for, so the size is settled before rows up
        // to 31 are read.
        QCOMPARE(icon.size(), QSize(32, 32));
        for (int y = 22; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(icon.pixelColor(x, y), QColor(Qt::red));
    }

    void itemColour()
    {
        start();
        LineMeasurement* line = selectedLine();
        window->openColorDialogItem();
        // The dialog is not modal, so the call returns while it is still open, and the choice
        // arrives later through its signal. The test emits that signal itself instead of clicking.
        QVERIFY(window->itemColorDialog->isVisible());
        QVERIFY(!window->itemColorDialog->isModal());
        emit window->itemColorDialog->colorSelected(Qt::green);
        QCOMPARE(window->measureData.itemColor, QColor(Qt::green));
        QCOMPARE(line->getPen().color(), QColor(Qt::green));
    }

    void helpFile_data()
    {
        QTest::addColumn<int>("type");   // -1: no module
        QTest::addColumn<bool>("dockShown");
        // The name expected to be opened, not the one the module offers: the row with type 0 and a
        // hidden dock expects the general help although its module names another file.
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<bool>("present");
        QTest::newRow("viewer") << -1 << false << "CorvaneHelp.chm" << true;
        QTest::newRow("capillaroscopy, dock hidden") << 0 << false << "CorvaneHelp.chm" << true;
        QTest::newRow("industrial, dock shown") << 3 << true << "CorvaneXYZMeasurementHelp.chm" << true;
        QTest::newRow("missing") << -1 << false << "CorvaneHelp.chm" << false;
    }

    void helpFile()
    {
        QFETCH(int, type);
        QFETCH(bool, dockShown);
        QFETCH(QString, helpFile);
        QFETCH(bool, present);
        start();
        if (type >= 0) {
            auto* module = new FakeModule(type);
            module->helpFile = type == 3 ? "CorvaneXYZMeasurementHelp.chm" : "CorvaneCapillaroscopyHelp.chm";
            window->module = module;
            // Qt counts a child widget as visible only while its parents are shown, so the window
            // is shown before the dock is switched.
            window->show();
            window->databaseDock->setVisible(dockShown);
        }
        // A file of that name in the working folder is never taken.
        QTemporaryDir elsewhere;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        // Written for every row, so in the "missing" row too a file of the right name lies in the
        // working folder and must still not be opened.
        writeFile(elsewhere.path() + "/" + helpFile);
        const QString path = QCoreApplication::applicationDirPath() + "/" + helpFile;
        if (present)
            writeFile(path);
        window->helpFunc();
        // The file and the working folder are put back before the checks, since a failed check
        // leaves the function at once and would carry both over into later tests.
        QFile::remove(path);
        QDir::setCurrent(previous);
        if (present) {
            QCOMPARE(opener->opened, QList<QUrl> { QUrl::fromLocalFile(path) });
            QCOMPARE(prompts->count("information"), 0);
        } else {
            QVERIFY(opener->opened.isEmpty());
            QCOMPARE(prompts->last("information")->text,
                QStringLiteral("The help file \"CorvaneHelp.chm\" was not found."));
            QCOMPARE(prompts->last("information")->title, QString());
        }
    }

    void aboutBox()
    {
        start();
        window->aboutFunc();
        window->aboutFunc();
        // Fetched after two calls and kept for the whole test, so the widget has to survive being
        // closed. A single "linkLabel" shows that the second call did not build the form again.
        QWidget* about = window->aboutWindow;
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Corvane"));
        QCOMPARE(about->findChildren<QLabel*>("linkLabel").size(), 1);
        QVERIFY(!window->aboutForm->picLabel->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(window->aboutForm->aboutLabel->text().startsWith("Corvane\nVersion "));

        const QString link = "https://corvane.example.org/";
        QVERIFY(window->aboutForm->linkLabel->text().contains(link));
        // Exactly one opened link is expected although aboutFunc() ran twice; a connection made on
        // each call would give two.
        emit window->aboutForm->linkLabel->linkActivated(link);
        QCOMPARE(opener->opened, QList<QUrl> { QUrl(link) });

        window->aboutForm->OKpushButton->click();
        QVERIFY(!about->isVisible());
        // Opening after OK has to show the same widget again, still with one link label.
        window->aboutFunc();
        QVERIFY(about->isVisible());
        QCOMPARE(about->findChildren<QLabel*>("linkLabel").size(), 1);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code is included after it.
CORVANE_TEST_MAIN(TestCustomize)
#include "tst_customize.moc"
