#include "app/mainwindow/AppResources.h"
#include "app/startup/AppStyle.h"
#include "modules/dermatoscopy/resources/DermoResources.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QMainWindow>
#include <QPainter>
#include <QToolBar>

// The action pictures of the main window, the modules and their dialogs are the project's own
// drawings: SVG without text, shown at menu and tool-bar sizes, clear on light and dark bars.

static void registerAllResources()
{
    initAppResources();
    initDermatoscopyResources();
    Q_INIT_RESOURCE(record_icons);
    Q_INIT_RESOURCE(industry_images);
    Q_INIT_RESOURCE(file_type_icons);
}

namespace {
const QColor LightBar(0xef, 0xef, 0xef);
const QColor DarkBar(0x35, 0x35, 0x35);

// Raster pictures that are no action's icon: file-type thumbnails, the program's mark, the
// splitter handle. Any other small raster picture would be an icon drawn outside the set.
bool isKnownRaster(const QString& path)
{
    return path.startsWith(QLatin1String(":/Corvane/images/file_types_images/"))
        || path.endsWith(QLatin1String("/logga.png")) || path == QLatin1String(":/Corvane/images/splitter.PNG");
}

QStringList programPictures()
{
    QStringList found;
    for (const char* root : { ":/Corvane/images", ":/GUI", ":/Icon" }) {
        QDirIterator it(QString::fromLatin1(root), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!QImage(path).isNull())
                found << path;
        }
    }
    found.sort();
    return found;
}

// The drawing (an SVG of resources/icons) that the build rendered into this picture; empty
// for any other picture. The picture names its drawing and must equal the drawing's rendering.
QString drawingOf(const QString& path)
{
    QImageReader picture(path);
    const QString name = picture.text(QStringLiteral("Drawing"));
    if (name.isEmpty())
        return QString();
    const QString drawing = QStringLiteral(CORVANE_ICONS_DIR "/") + name;
    QFile file(drawing);
    // The SVG reader also takes any XML file, such as a form.
    if (!file.open(QIODevice::ReadOnly) || file.peek(4) != "<svg")
        return QString();
    QImageReader svg(drawing, "svg");
    const QImage rendered = svg.read().convertToFormat(QImage::Format_ARGB32);
    return !rendered.isNull() && rendered == picture.read().convertToFormat(QImage::Format_ARGB32) ? drawing : QString();
}

bool isDrawing(const QString& path)
{
    return !drawingOf(path).isEmpty();
}

// Pixels of the icon, laid on a bar of the given colour, whose lightness stands clearly apart
// from the bar's.
int standingOut(const QPixmap& icon, const QColor& bar)
{
    QImage onBar(icon.size(), QImage::Format_RGB32);
    onBar.fill(bar);
    QPainter(&onBar).drawPixmap(0, 0, icon);
    int count = 0;
    for (int y = 0; y < onBar.height(); ++y)
        for (int x = 0; x < onBar.width(); ++x)
            if (qAbs(qGray(onBar.pixel(x, y)) - qGray(bar.rgb())) >= 64)
                ++count;
    return count;
}

QImage shown(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}
}

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerAllResources();
        QApplication::setStyle(new AppStyle);
    }

    void drawings_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : programPictures())
            if (isDrawing(path))
                QTest::newRow(qPrintable(path)) << path;
    }

    // Readable in a menu (16 px) and on a tool bar (24 px), on light and dark bars alike; no
    // letters set in a font.
    void drawings()
    {
        QFETCH(QString, path);
        QFile file(drawingOf(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("<text"), "a drawing, not a lettering");
        const QIcon icon(path);
        for (int size : { 16, 24 }) {
            const QPixmap pixmap = icon.pixmap(size, size);
            QCOMPARE(pixmap.size(), QSize(size, size));
            const int least = size == 16 ? 12 : 36;
            for (const QColor& bar : { LightBar, DarkBar })
                QVERIFY2(standingOut(pixmap, bar) >= least,
                    qPrintable(QString("%1 px on %2: %3 pixels stand out")
                                   .arg(size)
                                   .arg(bar.name())
                                   .arg(standingOut(pixmap, bar))));
        }
    }

    // On a menu's highlighted row (drawn in the active state, on the selection's blue) a blue
    // drawing stays visible as well.
    void drawingsShowOnTheHighlightedRow_data() { drawings_data(); }
    void drawingsShowOnTheHighlightedRow()
    {
        QFETCH(QString, path);
        const QColor selection = QApplication::palette().color(QPalette::Highlight);
        const QPixmap active = QIcon(path).pixmap(16, 16, QIcon::Active);
        QVERIFY2(standingOut(active, selection) >= 12, qPrintable(QString::number(standingOut(active, selection))));
    }

    // An icon added as a small raster picture is one outside the drawn set.
    void noRasterIcons()
    {
        QStringList strays;
        for (const QString& path : programPictures()) {
            const QSize size = QImageReader(path).size();
            if (!isDrawing(path) && size.width() <= 64 && size.height() <= 64 && !isKnownRaster(path))
                strays << path;
        }
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(", ")));
    }

    // Every icon the main form gives an action or submenu is one of the drawings.
    void mainWindowShowsDrawings()
    {
        QList<QImage> drawn;
        for (const QString& path : programPictures())
            if (isDrawing(path))
                drawn << shown(QIcon(path), 24);
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        int withIcon = 0;
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->icon().isNull())
                continue;
            ++withIcon;
            const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
            QVERIFY2(drawn.contains(shown(action->icon(), 24)), qPrintable(name));
        }
        QVERIFY2(withIcon >= 50, qPrintable(QString::number(withIcon)));
    }

    // Every tool of the main window's bars, the recording one included (the 5 MP device), is
    // on a 1366 px wide window: none behind a bar's "more" button.
    void toolBarsShareOneRowAt1366()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        window.setStyleSheet(QStringLiteral("QDockWidget { font-size: 10pt; }"));
        window.resize(1366, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QToolBar* bar : window.findChildren<QToolBar*>()) {
            if (bar->parentWidget() != &window)
                continue;
            auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY2(!more || !more->isVisible(), qPrintable(bar->windowTitle()));
        }
    }

    // The tools of one bar look different from each other.
    void toolBarsTellActionsApart()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        for (QToolBar* bar : window.findChildren<QToolBar*>()) {
            QMap<QString, QImage> seen;
            for (QAction* action : bar->actions()) {
                if (action->isSeparator())
                    continue;
                const QImage picture = shown(action->icon(), 24);
                for (auto it = seen.cbegin(); it != seen.cend(); ++it)
                    QVERIFY2(it.value() != picture, qPrintable(it.key() + " = " + action->objectName()));
                seen.insert(action->objectName(), picture);
            }
        }
    }

    void moduleActions_data()
    {
        QTest::addColumn<QString>("path");
        const char* const paths[] = {
            // audio notes of every module, the video recording window
            ":/Corvane/images/Record/Microphone_1.png", ":/Corvane/images/Record/Stop2.png",
            ":/Corvane/images/Record/Record2.png",
            // capillaroscopy and body-map tool bars
            ":/Corvane/images/Record/Video23.png", ":/Corvane/images/file/econtrast.png",
            ":/Corvane/images/capillaroscopy/CAPForm1.png", ":/Corvane/images/dermatoscopy/camera-black.png",
            ":/Corvane/images/dermatoscopy/Grid-green-dermo.png", ":/Corvane/images/dermatoscopy/zoomout.png",
            ":/Corvane/images/dermatoscopy/zoomarea.png", ":/Corvane/images/dermatoscopy/Rotate-left dermo.png",
            ":/Corvane/images/dermatoscopy/moveIcon.png", ":/Corvane/images/dermatoscopy/Hand-Icon.png",
            ":/Corvane/images/dermatoscopy/Body-Icon.png",
            // XYZ module
            ":/Corvane/images/xyzmeasurement/xy-measurement.png", ":/Corvane/images/xyzmeasurement/z-measurement.png",
            ":/Icon/GUI/startpoint.png", ":/Icon/GUI/stoppoint.png", ":/Icon/GUI/newmeasure.png",
            // compare view, folder tree, live video states, font colour
            ":/Corvane/images/Rotate-left.png", ":/Corvane/images/Rotate-right.png", ":/Corvane/images/up.png",
            ":/Corvane/images/down.png", ":/Corvane/images/file/Play_greenNew.png",
            ":/Corvane/images/file/Pause_green copy.png", ":/GUI/GUI/icons/media-record.png",
            ":/GUI/GUI/icons/media-playback-start.png", ":/Corvane/images/tools/Text-colour.png" };
        for (const char* path : paths)
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    // The faces the Z view's button is drawn on, whole.
    void buttonFaces_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("normal") << QString(":/Icon/GUI/XYZButton.tif");
        QTest::newRow("hovered") << QString(":/Icon/GUI/XYZButtonHoverPress.tif");
    }
    void buttonFaces()
    {
        QFETCH(QString, path);
        QCOMPARE(QImage(path).size(), QSize(140, 31));
    }

    // The pictures the code names by path (module windows, dialogs, states) are drawings.
    void moduleActions()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), "compiled in");
        QVERIFY(isDrawing(path));
    }
};

CORVANE_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
