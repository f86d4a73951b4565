#include "modules/capillaroscopy/history/DermoHistory.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>

#include "modules/capillaroscopy/history/DermoHistoryScene.h"
#include "modules/capillaroscopy/history/DermoHistoryView.h"
#include "modules/capillaroscopy/history/HistoryPlacement.h"
#include "modules/capillaroscopy/history/HistoryPointer.h"
#include "modules/capillaroscopy/history/HistoryThumbnail.h"
#include "modules/capillaroscopy/history/HistoryUnderlay.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/support/TestMain.h"

using Beneath = HistoryUnderlay::Beneath;
using PointerAt = HistoryPlacement::PointerAt;
using Press = HistoryPointer::Press;
using Spot = HistoryPointer::Spot;
Q_DECLARE_METATYPE(Beneath)
Q_DECLARE_METATYPE(PointerAt)
Q_DECLARE_METATYPE(Press)

namespace {
QPixmap thumbnail()
{
    QPixmap p(100, 75);
    p.fill(Qt::darkRed);
    return p;
}

// A stored thumbnail: a JPEG of a gradient, so that its pixels tell where they come from.
QByteArray storedThumbnail(int seed)
{
    QImage image(100, 75, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 2 + seed * 40) % 256, (y * 3 + seed * 17) % 256, (seed * 60) % 256));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 100);
    return data;
}

QList<HistoryThumbnail*> storedItems(DermoHistory& popup)
{
    QList<HistoryThumbnail*> found;
    for (QGraphicsItem* item : popup.view()->historyScene()->items(Qt::AscendingOrder))
        if (auto* thumbnail = dynamic_cast<HistoryThumbnail*>(item))
            found << thumbnail;
    return found;
}

// A module window in small: the view with the picture, a mark and its neighbour 40 pixels
// right and below it (and a hidden mark), and beside it a button, a label, a list, a group with a radio button and a
// scroll area that only holds a label.
struct Desk
{
    QWidget window;
    QGraphicsScene scene;
    QGraphicsView* view = new QGraphicsView(&scene, &window);
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("B"), &window);
    QLabel* label = new QLabel(QStringLiteral("L"), &window);
    QListWidget* list = new QListWidget(&window);
    QGroupBox* group = new QGroupBox(QStringLiteral("Current Position"), &window);
    QRadioButton* radio = new QRadioButton(QStringLiteral("C"), group);
    QScrollArea* area = new QScrollArea(&window);
    QGraphicsEllipseItem* mark;
    QGraphicsEllipseItem* neighbour;

    Desk()
    {
        window.setGeometry(20, 20, 600, 420);
        QPixmap picture(300, 300);
        picture.fill(Qt::white);
        scene.addPixmap(picture);
        mark = scene.addEllipse(200, 100, 20, 20);
        neighbour = scene.addEllipse(240, 140, 20, 20);
        scene.addEllipse(100, 200, 20, 20)->setVisible(false);
        scene.setSceneRect(0, 0, 300, 300);
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setGeometry(0, 30, 300, 300);
        // As the modules' views: hover moves reach them.
        view->viewport()->setMouseTracking(true);
        field->setGeometry(0, 0, 100, 25);
        button->setGeometry(320, 0, 100, 30);
        label->setGeometry(320, 50, 100, 30);
        list->setGeometry(320, 130, 100, 80);
        group->setGeometry(430, 0, 160, 100);
        radio->setGeometry(10, 40, 60, 25);
        area->setGeometry(320, 230, 150, 100);
        area->setWidget(new QLabel(QStringLiteral("in the area")));
        area->widget()->resize(200, 200);
    }
    // A point of the view's picture (scene coordinates) on the screen.
    QPoint onView(QPointF scenePos) const { return view->viewport()->mapToGlobal(view->mapFromScene(scenePos)); }
    QPoint centreOf(const QWidget* w) const { return w->mapToGlobal(w->rect().center()); }
    QRect markOnScreen() const
    {
        return QRect(onView(QPointF(200, 100)), onView(QPointF(220, 120)));
    }
};

void sendMove(QWidget* to, QPoint global)
{
    QMouseEvent move(QEvent::MouseMove, to->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &move);
}

void sendButton(QWidget* to, QEvent::Type type, QPoint global, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, to->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
}

// Rows of thumbnails ("row-column.jpg") in the popup, shown beside the desk's mark.
void showRows(DermoHistory& popup, const Desk& desk, int rows, int thumbnails)
{
    popup.setSource(desk.view);
    for (int r = 0; r < rows; ++r) {
        popup.addTextItem(QString::number(r), r);
        for (int c = 0; c < thumbnails; ++c)
            popup.addPixmap(thumbnail(), c, r, QString("%1-%2.jpg").arg(r).arg(c));
    }
    const QRect mark = desk.markOnScreen();
    popup.getHistory(mark.center().x(), mark.center().y(), 110 * thumbnails + 12, 90 * rows + 19, mark);
}

// Points of the screen on the popup that showRows shows with two rows of three.
struct Spots
{
    QPoint row;         // the first thumbnail, over the picture beside the marks
    QPoint nextRow;     // the thumbnail below it, over the picture too
    QPoint backdrop;    // the popup's edge left of the rows, over the picture
    QPoint neighbour;   // the neighbouring mark, under the first thumbnail
    QPoint control;     // the list, under the second thumbnail

    Spots(const DermoHistory& popup, const Desk& desk)
        : row(onRows(popup, QPointF(30, 50)))
        , nextRow(onRows(popup, QPointF(30, 140)))
        , backdrop(popup.mapToGlobal(QPoint(popup.view()->x() - 3, 80)))
        , neighbour(desk.onView(QPointF(250, 150)))
        , control(desk.centreOf(desk.list))
    {
    }
    static QPoint onRows(const DermoHistory& popup, QPointF scenePos)
    {
        return popup.view()->viewport()->mapToGlobal(popup.view()->mapFromScene(scenePos));
    }
    // Each point is on the popup, and on a row or beside them as it says.
    bool hold(const DermoHistory& popup) const
    {
        const QList<QPoint> onRow{row, nextRow, neighbour, control};
        for (const QPoint& p : onRow + QList<QPoint>{backdrop}) {
            if (!popup.geometry().contains(p) || popup.view()->rowAt(p) != onRow.contains(p))
                return false;
        }
        return true;
    }
};

bool passesClicksThrough(const DermoHistory& popup)
{
    return popup.windowHandle() && popup.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput);
}
}

class TestDermoHistory : public QObject
{
    Q_OBJECT

private slots:
    void popupRows()
    {
        DermoHistory popup;
        popup.addTextItem("06-03-2014 09.10", 0);
        for (int c = 0; c < 3; ++c)
            popup.addPixmap(thumbnail(), c, 0, QString("a%1.jpg").arg(c));
        popup.addTextItem("05-03-2014 14.22", 1);
        popup.addPixmap(thumbnail(), 0, 1, "b.jpg");
        popup.addPixmap(QPixmap(), 1, 1, "null.jpg");
        DermoHistoryScene* scene = popup.view()->historyScene();
        QList<QGraphicsPixmapItem*> thumbnails;
        QList<QGraphicsSimpleTextItem*> labels;
        for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
            if (auto* p = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
                thumbnails << p;
            if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item))
                labels << t;
        }
        QCOMPARE(thumbnails.size(), 4);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.at(1)->scenePos(), QPointF(0, 93));
        QCOMPARE(labels.at(1)->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(labels.at(1)->font().pointSize(), 7);
        QCOMPARE(thumbnails.at(2)->scenePos(), QPointF(220, 15));
        QCOMPARE(thumbnails.at(3)->scenePos(), QPointF(0, 105));
        QCOMPARE(thumbnails.at(3)->data(0).toString(), QStringLiteral("b.jpg"));
        QCOMPARE(thumbnails.at(3)->data(1).toString(), QStringLiteral("05-03-2014 14.22"));

        QSignalSpy opened(&popup, &DermoHistory::openImageSignal);
        SceneEvents::press(scene, QPointF(50, 184));   // 4 px below the second row's thumbnail
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first(), (QList<QVariant>{"b.jpg", "05-03-2014 14.22"}));
        SceneEvents::press(scene, QPointF(20, 95));     // the label
        SceneEvents::press(scene, QPointF(300, 170));   // empty backdrop
        QCOMPARE(opened.count(), 1);

        popup.deleteItems();
        QVERIFY(scene->items().size() <= 1);
        popup.addPixmap(thumbnail(), 0, 0, "c.jpg");
        SceneEvents::press(scene, QPointF(50, 50));
        QCOMPARE(opened.last(), (QList<QVariant>{"c.jpg", ""}));
    }

    // Stored thumbnails are placed, hit and drawn as decoded pixmaps are, but only those of
    // the rows that show are decoded; data that would not be read adds nothing.
    void storedThumbnails()
    {
        const int rows = 40;
        DermoHistory stored;
        DermoHistory decoded;
        for (int r = 0; r < rows; ++r) {
            for (DermoHistory* popup : {&stored, &decoded})
                popup->addTextItem(QString("d%1").arg(r), r);
            for (int c = 0; c < 3; ++c) {
                const QByteArray data = storedThumbnail(r + c);
                const QString name = QString("r%1c%2.jpg").arg(r).arg(c);
                stored.addThumbnail(data, c, r, name);
                decoded.addPixmap(QPixmap::fromImage(QImage::fromData(data)), c, r, name);
            }
        }
        stored.addThumbnail("not a picture", 3, 0, "damaged.jpg");
        stored.addThumbnail(QByteArray(), 4, 0, "empty.jpg");
        QList<HistoryThumbnail*> thumbnails = storedItems(stored);
        QCOMPARE(thumbnails.size(), 3 * rows);
        QCOMPARE(thumbnails.at(4)->scenePos(), QPointF(110, 105));
        QCOMPARE(thumbnails.at(4)->boundingRect(), QRectF(0, 0, 100, 75));
        QVERIFY(!thumbnails.at(4)->isDecoded());

        QSignalSpy opened(&stored, &DermoHistory::openImageSignal);
        SceneEvents::press(stored.view()->historyScene(), QPointF(160, 184));   // 4 px below r1c1
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first(), (QList<QVariant>{"r1c1.jpg", "d1"}));

        // Cut to the screen: the newest rows show, the oldest do not.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (DermoHistory* popup : {&stored, &decoded}) {
            popup->getHistory(screen.left() + 10, screen.top() + 10, 110 * 3 + 12, 90 * rows + 19);
            QVERIFY(QTest::qWaitForWindowExposed(popup));
        }
        QVERIFY(stored.height() < 90 * rows);
        const QImage storedPixels = stored.view()->viewport()->grab().toImage();
        QCOMPARE(storedPixels, decoded.view()->viewport()->grab().toImage());
        QVERIFY(thumbnails.first()->isDecoded());
        QVERIFY(!thumbnails.last()->isDecoded());
    }

    // The popup opens beside the mark, never over it, keeps to the view's height where it
    // can, and is cut to the screen with its rows scrolling.
    void fit_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("view");
        QTest::addColumn<QRect>("mark");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        const QRect screen(0, 0, 1280, 1024);
        const QRect view(0, 100, 1280, 800);
        const QSize popup(342, 199);
        QTest::newRow("right of the mark") << screen << view << QRect(100, 200, 20, 20) << popup
                                           << QRect(124, 200, 342, 199) << false << false;
        QTest::newRow("left of it at the right edge") << screen << view << QRect(1100, 200, 20, 20) << popup
                                                      << QRect(754, 200, 342, 199) << false << false;
        QTest::newRow("just fits on the right") << screen << view << QRect(914, 200, 20, 20) << popup
                                                << QRect(938, 200, 342, 199) << false << false;
        QTest::newRow("pushed up at the view's bottom") << screen << view << QRect(100, 850, 20, 20) << popup
                                                        << QRect(124, 701, 342, 199) << false << false;
        QTest::newRow("ten rows on a laptop's body map")
            << QRect(0, 0, 1366, 768) << QRect(898, 234, 224, 356) << QRect(982, 372, 17, 17) << QSize(122, 919)
            << QRect(1003, 234, 122 + 15, 356) << true << false;
        QTest::newRow("a view lower than a row: the screen's height")
            << screen << QRect(0, 100, 1280, 60) << QRect(100, 120, 20, 20) << QSize(122, 2000)
            << QRect(124, 0, 122 + 15, 1024) << true << false;
        QTest::newRow("wider than either side") << screen << view << QRect(500, 200, 20, 20) << QSize(1000, 199)
                                                << QRect(524, 200, 756, 199 + 15) << false << true;
        QTest::newRow("wide and tall") << screen << view << QRect(500, 200, 20, 20) << QSize(1000, 2000)
                                       << QRect(524, 100, 756, 800) << true << true;
        QTest::newRow("second screen") << QRect(1280, 0, 1920, 1080) << QRect() << QRect(3100, 100, 20, 20)
                                       << popup << QRect(2754, 100, 342, 199) << false << false;
    }
    void fit()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, view);
        QFETCH(QRect, mark);
        QFETCH(QSize, wanted);
        QFETCH(QRect, geometry);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        const HistoryPlacement::Fit fit = HistoryPlacement::fit(mark, wanted, screen, view, 15);
        QCOMPARE(fit.geometry, geometry);
        QCOMPARE(fit.scrollsVertically, vertical);
        QCOMPARE(fit.scrollsHorizontally, horizontal);
        QVERIFY(screen.contains(fit.geometry));
        QVERIFY(!fit.geometry.intersects(mark.adjusted(-HistoryPlacement::Gap, 0, HistoryPlacement::Gap, 0)));
    }

    // Near the mark (the gap to the popup and the popup's edge included), on the popup, or
    // moved on.
    void where_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<PointerAt>("at");
        QTest::newRow("on the mark") << QPoint(110, 210) << PointerAt::Mark;
        QTest::newRow("just beside it") << QPoint(100 - HistoryPlacement::Reach, 210) << PointerAt::Mark;
        QTest::newRow("in the gap to the popup") << QPoint(122, 210) << PointerAt::Mark;
        QTest::newRow("on the popup's edge") << QPoint(126, 210) << PointerAt::Mark;
        QTest::newRow("on the popup") << QPoint(300, 380) << PointerAt::Popup;
        QTest::newRow("below the mark") << QPoint(110, 260) << PointerAt::Elsewhere;
        QTest::newRow("left of it") << QPoint(60, 210) << PointerAt::Elsewhere;
        QTest::newRow("above the popup's row") << QPoint(300, 180) << PointerAt::Elsewhere;
    }
    void where()
    {
        QFETCH(QPoint, pointer);
        QFETCH(PointerAt, at);
        const QRect mark(100, 200, 20, 20);
        const QRect popup(QPoint(124, 200), QSize(342, 199));
        QCOMPARE(HistoryPlacement::where(pointer, mark, popup), at);
    }

    // What lies under a point: the view's marks and the controls take their own clicks;
    // the picture beside the marks, labels, frames and the window's background are clear.
    void underlay_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<Beneath>("beneath");
        QTest::newRow("the picture beside the marks") << "picture" << Beneath::Clear;
        QTest::newRow("a mark") << "neighbour" << Beneath::Mark;
        QTest::newRow("a hidden mark") << "hidden" << Beneath::Clear;
        QTest::newRow("a place of the picture taken as a mark") << "finger" << Beneath::Mark;
        QTest::newRow("a button") << "button" << Beneath::Control;
        QTest::newRow("a text box") << "field" << Beneath::Control;
        QTest::newRow("a label") << "label" << Beneath::Clear;
        QTest::newRow("a list") << "list" << Beneath::Control;
        QTest::newRow("a radio button of a group") << "radio" << Beneath::Control;
        QTest::newRow("the group's frame") << "group" << Beneath::Clear;
        QTest::newRow("a label in a scroll area") << "area" << Beneath::Clear;
        QTest::newRow("the window's background") << "background" << Beneath::Clear;
        QTest::newRow("beside the window") << "outside" << Beneath::Clear;
    }
    void underlay()
    {
        QFETCH(QString, over);
        QFETCH(Beneath, beneath);
        Desk desk;
        desk.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
        const QMap<QString, QPoint> points{
            {"picture", desk.onView(QPointF(50, 50))},
            {"neighbour", desk.onView(QPointF(250, 150))},
            {"hidden", desk.onView(QPointF(110, 210))},
            {"finger", desk.onView(QPointF(20, 250))},
            {"button", desk.centreOf(desk.button)},
            {"field", desk.centreOf(desk.field)},
            {"label", desk.centreOf(desk.label)},
            {"list", desk.centreOf(desk.list)},
            {"radio", desk.centreOf(desk.radio)},
            {"group", desk.group->mapToGlobal(QPoint(120, 80))},
            {"area", desk.area->mapToGlobal(QPoint(20, 20))},
            {"background", desk.window.mapToGlobal(QPoint(550, 400))},
            {"outside", desk.window.mapToGlobal(QPoint(650, 100))},
        };
        DermoHistory popup;
        // As the hand map's fingers: a strip at the picture's left edge.
        const auto strip = [](const QPointF& at) { return at.x() < 40; };
        QCOMPARE(HistoryUnderlay::at(points.value(over), desk.view, &popup, strip), beneath);
    }

    // A window of the program above the view's covers what lies under it; one beneath
    // (neither kept on top, nor active, nor the view window's own) does not.
    void underlayOtherWindows()
    {
        Desk desk;
        desk.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
        const QPoint picture = desk.onView(QPointF(50, 50));
        QWidget beneath;
        beneath.setGeometry(QRect(picture - QPoint(10, 10), QSize(40, 40)));
        beneath.show();
        desk.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        QCOMPARE(HistoryUnderlay::at(picture, desk.view, nullptr), Beneath::Clear);
        QWidget onTop(nullptr, Qt::WindowStaysOnTopHint);
        onTop.setGeometry(beneath.geometry());
        onTop.show();
        QCOMPARE(HistoryUnderlay::at(picture, desk.view, nullptr), Beneath::Control);
    }

    // Placed by the fit, with the newest row first; ten rows in a view lower than they are
    // scroll, and the oldest comes into sight at the end.
    void popupPlacement()
    {
        Desk desk;
        desk.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
        DermoHistory popup;
        popup.setSource(desk.view);
        for (int row = 0; row < 10; ++row) {
            popup.addTextItem(QString::number(row), row);
            popup.addPixmap(thumbnail(), 0, row, QString("%1.jpg").arg(row));
        }
        const QRect mark = desk.markOnScreen();
        popup.getHistory(mark.center().x(), mark.center().y(), 122, 919, mark);
        QVERIFY(popup.isVisible());
        QVERIFY(popup.isWindow());
        QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect view(desk.view->viewport()->mapToGlobal(QPoint(0, 0)), desk.view->viewport()->size());
        const int bar = popup.view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup.view());
        QCOMPARE(popup.geometry(), HistoryPlacement::fit(mark, QSize(122, 919), screen, view, bar).geometry);
        QCOMPARE(popup.height(), view.height());
        QVERIFY(!popup.geometry().intersects(mark));

        QScrollBar* rows = popup.view()->verticalScrollBar();
        QCOMPARE(popup.view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(popup.view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(rows->value(), rows->minimum());
        const QRect shown = popup.view()->viewport()->rect();
        QVERIFY(shown.contains(popup.view()->mapFromScene(QPointF(50, 50))));
        rows->setValue(rows->maximum());
        QVERIFY(shown.contains(popup.view()->mapFromScene(QPointF(50, 90 * 9 + 15))));
        QVERIFY(shown.contains(popup.view()->mapFromScene(QPointF(99, 90 * 9 + 89))));

        // Filled again with one row: whole, unscrolled, from the top.
        popup.hide();
        popup.deleteItems();
        popup.addTextItem("0", 0);
        popup.addPixmap(thumbnail(), 0, 0, "0.jpg");
        popup.getHistory(mark.center().x(), mark.center().y(), 122, 109, mark);
        QCOMPARE(popup.size(), QSize(122, 109));
        QCOMPARE(popup.view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(rows->value(), 0);
    }

    // The pointer's road, step by step: "m", "r", "b", "c", "o" a move onto the mark, a row, the
    // backdrop, a covered spot or off both at the time after it (ms); "t" only time passing.
    // A move goes 10 pixels on, or 2 with "~" (a stray while resting). Then a press over a
    // spot, with the left button or not, on the popup's window or on what lies beneath.
    void pointer_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("takes");
        QTest::addColumn<QString>("pressOver");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("onPopup");
        QTest::addColumn<Press>("press");
        QTest::newRow("on the mark: its click") << "m100" << true << false << "m" << true << false << Press::Mark;
        QTest::newRow("on the mark: a right click brings the mark's menu")
            << "m100" << true << false << "m" << false << false << Press::Beneath;
        QTest::newRow("onto the map beside it") << "m100 o300" << false << false << "o" << true << false
                                                << Press::Beneath;
        QTest::newRow("passing over the mark onto the popup") << "r150" << false << false << "r" << true << false
                                                              << Press::Beneath;
        QTest::newRow("from the mark, on the way across a row") << "r250" << true << false << "r" << true << false
                                                               << Press::Beneath;
        QTest::newRow("rested on a row") << "r250 t650" << true << true << "r" << true << true << Press::Open;
        QTest::newRow("straying while resting") << "r250 r500~ t650" << true << true << "r" << true << true
                                                << Press::Open;
        QTest::newRow("moved on before the rest was full") << "r250 r500 t650" << true << false << "r" << true
                                                           << false << Press::Beneath;
        QTest::newRow("rested 0.6 s on the body under it") << "b250 t850" << true << false << "b" << true << false
                                                           << Press::Beneath;
        QTest::newRow("from a row across the backdrop to another row")
            << "r250 t650 b700 r720" << true << true << "r" << true << true << Press::Open;
        QTest::newRow("a press on the backdrop on the way across") << "r250 t650 b700" << true << false << "b"
                                                                   << true << false << Press::Beneath;
        QTest::newRow("resting on the backdrop gives it up") << "r250 t650 b700 t1100 r1120" << true << false << "r"
                                                             << true << false << Press::Beneath;
        QTest::newRow("back on the mark") << "r250 t650 m700" << true << false << "m" << true << false << Press::Mark;
        QTest::newRow("back on the mark and on again at once") << "r250 t650 m700 r710" << true << false << "r"
                                                               << true << false << Press::Beneath;
        QTest::newRow("onto another mark under it") << "r250 t650 c700" << false << false << "c" << true << false
                                                    << Press::Beneath;
        QTest::newRow("a right click on it") << "r250 t650" << true << true << "r" << false << true << Press::Void;
        QTest::newRow("a press on it over a mark, the move not yet followed")
            << "r250 t650" << true << true << "c" << true << true << Press::Void;
        QTest::newRow("a press on it before it went for it") << "r250" << true << false << "r" << true << true
                                                             << Press::Void;
    }
    void pointer()
    {
        QFETCH(QString, road);
        QFETCH(bool, visible);
        QFETCH(bool, takes);
        QFETCH(QString, pressOver);
        QFETCH(bool, left);
        QFETCH(bool, onPopup);
        QFETCH(Press, press);
        const QMap<QChar, Spot> spots{{'m', Spot::Mark}, {'r', Spot::Row}, {'b', Spot::Backdrop},
            {'c', Spot::Covered}, {'o', Spot::Outside}};
        HistoryPointer pointer;
        pointer.shown(0);
        bool shown = true;
        QPoint at;
        for (const QString& step : road.split(' ')) {
            const bool stray = step.endsWith('~');
            const qint64 ms = step.mid(1, step.size() - (stray ? 2 : 1)).toLongLong();
            if (step.at(0) == 't') {
                pointer.elapsed(ms);
                continue;
            }
            at += QPoint(stray ? 2 : 10, 0);
            shown = pointer.moved(spots.value(step.at(0)), at, ms);
            if (!shown)
                break;
        }
        QCOMPARE(shown, visible);
        if (!shown)
            return;
        QCOMPARE(pointer.takesClicks(), takes);
        QCOMPARE(pointer.pressed(spots.value(pressOver.at(0)), left, onPopup), press);
    }

    // When the widget is to ask again: only while a rest under way would change something.
    void restLeft()
    {
        HistoryPointer pointer;
        pointer.shown(1000);
        QCOMPARE(pointer.restLeft(1100), -1);
        QVERIFY(pointer.moved(Spot::Row, QPoint(5, 5), 1300));
        QCOMPARE(pointer.restLeft(1350), HistoryPointer::RestTime - 50);
        pointer.elapsed(1700);
        QVERIFY(pointer.engaged());
        QCOMPARE(pointer.restLeft(1700), -1);
        QVERIFY(pointer.moved(Spot::Backdrop, QPoint(30, 5), 1800));
        QCOMPARE(pointer.restLeft(1800), HistoryPointer::RestTime);
        QVERIFY(pointer.moved(Spot::Mark, QPoint(0, 5), 1900));
        QCOMPARE(pointer.restLeft(1900), -1);
    }

    // A hover popup takes neither the keyboard focus (the snapshot key goes on working) nor
    // a click meant for what it covers: clicks pass through it until the pointer, come from
    // its mark, rests on a row; it gives way when the pointer passes over the mark on its way,
    // reaches a mark or a control under it, moves on, or a right click or a menu comes up.
    void popupStaysOutOfTheWay()
    {
        Desk desk;
        desk.window.show();
        desk.window.activateWindow();
        desk.field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        DermoHistory popup;
        QWidget* viewport = desk.view->viewport();
        const QPoint pointer = desk.markOnScreen().center();
        auto show = [&] {
            popup.deleteItems();
            showRows(popup, desk, 2, 3);
            QVERIFY(popup.isVisible());
        };

        show();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), desk.field);
        QCOMPARE(QApplication::activeWindow(), &desk.window);
        QVERIFY(!popup.takesPointer());
        QVERIFY(passesClicksThrough(popup));
        // Straight on from the mark onto the popup: the pointer was passing by.
        const Spots at(popup, desk);
        QVERIFY(at.hold(popup));
        sendMove(viewport, at.row);
        QVERIFY(!popup.isVisible());

        // Stopped on the mark, then onto a row of the popup over the picture: once resting
        // there, it takes the pointer.
        show();
        sendMove(viewport, pointer + QPoint(3, 3));
        QTest::qWait(HistoryPointer::MarkTime);
        sendMove(viewport, at.row);
        QVERIFY(popup.isVisible());
        QVERIFY(!popup.takesPointer());
        QTRY_VERIFY(popup.takesPointer());
        QVERIFY(!passesClicksThrough(popup));
        // On to the neighbouring mark under it: it gives way.
        sendMove(popup.view()->viewport(), at.neighbour);
        QVERIFY(!popup.isVisible());
        QVERIFY(passesClicksThrough(popup));

        // Resting on the backdrop, over the picture it covers, never gives it the pointer.
        show();
        QTest::qWait(HistoryPointer::MarkTime);
        sendMove(viewport, at.backdrop);
        QTest::qWait(HistoryPointer::RestTime + 200);
        QVERIFY(popup.isVisible());
        QVERIFY(!popup.takesPointer());
        // A control under a row (the list).
        sendMove(viewport, at.row);
        QTRY_VERIFY(popup.takesPointer());
        sendMove(popup.view()->viewport(), at.control);
        QVERIFY(!popup.isVisible());

        // Moved on, or left for nowhere near it.
        show();
        sendMove(viewport, desk.onView(QPointF(50, 250)));
        QVERIFY(!popup.isVisible());
        show();
        QCursor::setPos(desk.window.mapToGlobal(QPoint(550, 400)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(viewport, &leave);
        QTRY_VERIFY(!popup.isVisible());

        // A right click (the mark's flag menu) and any menu close it.
        show();
        sendButton(viewport, QEvent::MouseButtonPress, pointer, Qt::RightButton);
        QVERIFY(!popup.isVisible());
        show();
        QMenu menu;
        menu.addAction(QStringLiteral("Follow Up"));
        menu.popup(pointer);
        QVERIFY(!popup.isVisible());
        popup.getHistory(pointer.x(), pointer.y(), 342, 199, desk.markOnScreen());
        QVERIFY(!popup.isVisible());
        menu.close();

        // With the view hidden (another tab).
        show();
        desk.view->hide();
        QVERIFY(!popup.isVisible());
    }

    // Only a thumbnail the pointer went for opens. A click on the body under the backdrop,
    // or on the way across, reaches the view (as the window system delivers it) and the popup
    // goes; a click on the popup over a mark, or a right click on it, opens nothing and ends
    // the popup with its release; a click on the mark keeps it.
    void clicksOnThePopup()
    {
        Desk desk;
        desk.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
        DermoHistory popup;
        QSignalSpy opened(&popup, &DermoHistory::openImageSignal);
        QWidget* own = popup.view()->viewport();
        QWidget* viewport = desk.view->viewport();
        const QPoint mark = desk.markOnScreen().center();
        // Shown anew, the pointer stops on the mark and goes for the first row.
        auto goFor = [&] {
            popup.deleteItems();
            showRows(popup, desk, 2, 3);
            QTest::qWait(HistoryPointer::MarkTime);
            sendMove(viewport, Spots(popup, desk).row);
            QTRY_VERIFY(popup.takesPointer());
        };
        auto click = [&](QWidget* on, const QPoint& at, Qt::MouseButton button) {
            sendButton(on, QEvent::MouseButtonPress, at, button);
            sendButton(on, QEvent::MouseButtonRelease, at, button);
        };

        goFor();
        const Spots at(popup, desk);
        QVERIFY(at.hold(popup));
        click(own, at.row, Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.last().at(0).toString(), QStringLiteral("0-0.jpg"));
        QVERIFY(popup.isVisible());
        // Across the backdrop to the next row: a click there at once is the popup's too.
        sendMove(own, at.backdrop);
        sendMove(viewport, at.nextRow);
        QVERIFY(popup.takesPointer());
        click(own, at.nextRow, Qt::LeftButton);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.last().at(0).toString(), QStringLiteral("1-0.jpg"));
        // A right click on it.
        sendButton(own, QEvent::MouseButtonPress, at.nextRow, Qt::RightButton);
        QVERIFY(popup.isVisible());
        sendButton(own, QEvent::MouseButtonRelease, at.nextRow, Qt::RightButton);
        QVERIFY(!popup.isVisible());

        // On it over the neighbouring mark (the move not yet followed).
        goFor();
        sendButton(own, QEvent::MouseButtonPress, at.neighbour, Qt::LeftButton);
        QVERIFY(popup.isVisible());
        sendButton(own, QEvent::MouseButtonRelease, at.neighbour, Qt::LeftButton);
        QVERIFY(!popup.isVisible());
        QCOMPARE(opened.count(), 2);

        // On the body under the backdrop after resting there, and on a row on the way across.
        for (const QPoint& body : {at.backdrop, at.row}) {
            popup.deleteItems();
            showRows(popup, desk, 2, 3);
            QTest::qWait(HistoryPointer::MarkTime);
            sendMove(viewport, body);
            if (body == at.backdrop)
                QTest::qWait(HistoryPointer::RestTime + 100);
            QVERIFY(passesClicksThrough(popup));
            sendButton(viewport, QEvent::MouseButtonPress, body, Qt::LeftButton);
            QVERIFY(!popup.isVisible());
            sendButton(viewport, QEvent::MouseButtonRelease, body, Qt::LeftButton);
        }
        QCOMPARE(opened.count(), 2);

        // A click on the mark itself keeps it.
        showRows(popup, desk, 1, 1);
        sendButton(viewport, QEvent::MouseButtonPress, mark, Qt::LeftButton);
        QVERIFY(popup.isVisible());
    }
};

CORVANE_TEST_MAIN(TestDermoHistory)
#include "tst_dermohistory.moc"
