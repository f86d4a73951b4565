#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/audio/AudioSampleConverter.h"
#include "framework/module/PicFolderModule.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/history/DermoHistoryScene.h"
#include "modules/capillaroscopy/history/DermoHistoryView.h"
#include "modules/capillaroscopy/history/HistoryPlacement.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

namespace {
QPixmap thumbnail()
{
    QPixmap p(100, 75);
    p.fill(Qt::darkRed);
    return p;
}

QStringList actionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* a : actions) {
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}
}

class TestCapillaryModuleGUI : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakeAudioSource* m_audio = nullptr;
    QTemporaryDir* m_folder = nullptr;

private slots:
    void initTestCase() { qRegisterMetaType<QAction*>(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_audio = new FakeAudioSource(AudioSampleConverter::noteFormat());
        m_folder = new QTemporaryDir;
    }
    void cleanup()
    {
        delete m_folder;
        delete m_audio;
        delete m_sandbox;
    }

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

    // The popup opens beside the mark under the pointer, never over it.
    void placement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("mark");
        QTest::addColumn<QSize>("popup");
        QTest::addColumn<QPoint>("topLeft");
        const QRect screen(0, 0, 1280, 1024);
        const QSize popup(342, 199);
        QTest::newRow("right of the mark") << screen << QRect(100, 200, 20, 20) << popup << QPoint(124, 200);
        QTest::newRow("left of it at the right edge") << screen << QRect(1100, 200, 20, 20) << popup << QPoint(754, 200);
        QTest::newRow("just fits on the right") << screen << QRect(914, 0, 20, 20) << popup << QPoint(938, 0);
        QTest::newRow("pushed up at the bottom") << screen << QRect(100, 950, 20, 20) << popup << QPoint(124, 825);
        QTest::newRow("taller than the screen") << screen << QRect(100, 200, 20, 20) << QSize(342, 2000)
                                                << QPoint(124, 0);
        QTest::newRow("wider than either side") << screen << QRect(500, 200, 20, 20) << QSize(1000, 199)
                                                << QPoint(524, 200);
        QTest::newRow("second screen") << QRect(1280, 0, 1920, 1080) << QRect(3100, 100, 20, 20) << popup
                                       << QPoint(2754, 100);
    }
    void placement()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, mark);
        QFETCH(QSize, popup);
        QFETCH(QPoint, topLeft);
        QCOMPARE(HistoryPlacement::topLeft(mark, popup, screen), topLeft);
        QVERIFY(!QRect(topLeft, popup).intersects(mark.adjusted(-HistoryPlacement::Gap, 0, HistoryPlacement::Gap, 0)));
    }

    void popupPlacement()
    {
        DermoHistory popup;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint pointer(screen.right() - 100, 50);
        const QRect mole(pointer - QPoint(12, 12), QSize(25, 25));
        popup.getHistory(pointer.x(), pointer.y(), 342, 199, mole);
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.size(), QSize(342, 199));
        QCOMPARE(popup.pos(), HistoryPlacement::topLeft(mole, QSize(342, 199), screen));
        QVERIFY(!popup.geometry().intersects(mole));
        // Without a mark the pointer itself stays free.
        const QPoint low(10, screen.bottom() - 20);
        popup.getHistory(low.x(), low.y(), 342, 199);
        QVERIFY(!popup.geometry().contains(low));
        QVERIFY(screen.contains(popup.geometry()));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&popup, &leave);
        QVERIFY(!popup.isVisible());
        QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(popup.isWindow());
    }

    // The popup stays up while the pointer is on the mark, near it (the gap to the popup
    // included) or on the popup; anywhere else the user has moved on.
    void keepsOpen_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("open");
        QTest::newRow("on the mark") << QPoint(110, 210) << true;
        QTest::newRow("just beside it") << QPoint(100 - HistoryPlacement::Reach, 210) << true;
        QTest::newRow("in the gap to the popup") << QPoint(122, 210) << true;
        QTest::newRow("on the popup") << QPoint(300, 380) << true;
        QTest::newRow("below the mark") << QPoint(110, 260) << false;
        QTest::newRow("left of it") << QPoint(60, 210) << false;
        QTest::newRow("above the popup's row") << QPoint(300, 180) << false;
    }
    void keepsOpen()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, open);
        const QRect mark(100, 200, 20, 20);
        const QRect popup(QPoint(124, 200), QSize(342, 199));
        QCOMPARE(HistoryPlacement::keepsOpen(pointer, mark, popup), open);
    }

    // A hover popup takes neither the keyboard focus (the snapshot key goes on working) nor
    // a click meant elsewhere: it hides once the pointer moves on or leaves the view, and
    // when the view is hidden (another tab).
    void popupStaysOutOfTheWay()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* field = new QLineEdit;
        auto* view = new QGraphicsView;
        // As the module's views: hover moves reach them.
        view->viewport()->setMouseTracking(true);
        layout->addWidget(field);
        layout->addWidget(view);
        host.show();
        host.activateWindow();
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        DermoHistory popup;
        popup.setSource(view);
        const QPoint pointer = view->viewport()->mapToGlobal(QPoint(20, 20));
        const QRect mark(pointer - QPoint(6, 6), QSize(13, 13));
        auto moveTo = [&](QPoint global) {
            QMouseEvent move(QEvent::MouseMove, view->viewport()->mapFromGlobal(global), global, Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &move);
        };

        popup.getHistory(pointer.x(), pointer.y(), 342, 199, mark);
        QVERIFY(popup.isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(QApplication::activeWindow(), &host);
        moveTo(pointer + QPoint(3, 3));
        QVERIFY(popup.isVisible());
        moveTo(pointer + QPoint(0, 60));
        QVERIFY(!popup.isVisible());

        // Leaving the view for the popup keeps it; for anywhere else hides it.
        popup.getHistory(pointer.x(), pointer.y(), 342, 199, mark);
        QEvent leave(QEvent::Leave);
        QCursor::setPos(popup.geometry().center());
        QCoreApplication::sendEvent(view->viewport(), &leave);
        QVERIFY(popup.isVisible());
        QCursor::setPos(popup.geometry().bottomRight() + QPoint(40, 40));
        QCoreApplication::sendEvent(view->viewport(), &leave);
        QVERIFY(!popup.isVisible());

        popup.getHistory(pointer.x(), pointer.y(), 342, 199, mark);
        host.hide();
        QVERIFY(!popup.isVisible());
    }

    void menusAndActions()
    {
        CapillaryModuleGUI window(nullptr, m_folder->path() + "/");
        QCOMPARE(window.minimumWidth(), 460);
        QList<QMenu*> menus;
        for (QAction* a : window.menuBar->actions())
            menus << a->menu();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.at(0)->title(), QStringLiteral("&File"));
        QCOMPARE(actionTexts(menus.at(0)->actions()), (QStringList{"Export Case", "Create Examination Report"}));
        QCOMPARE(menus.at(1)->title(), QStringLiteral("Examination"));
        QCOMPARE(actionTexts(menus.at(1)->actions()), (QStringList{"New Examination", "Delete Examination"}));
        QCOMPARE(actionTexts(window.followUpMenu->actions()), QStringList{"Follow up"});
        QVERIFY(!window.contrastAction->isEnabled());
        QVERIFY(window.contrastAction->isCheckable());
        QCOMPARE(actionTexts(window.toolBar->actions()).mid(0, 2),
            (QStringList{"Examination Summary", ""}));
        QVERIFY(actionTexts(window.toolBar->actions()).endsWith("Record Video"));

        QSignalSpy deletes(&window, &CapillaryModuleGUI::deleteExaminationFunc);
        QSignalSpy summaries(&window, &CapillaryModuleGUI::showSummary);
        QSignalSpy videos(&window, &CapillaryModuleGUI::showVideoR);
        QSignalSpy filters(&window, &CapillaryModuleGUI::filterToggled);
        QSignalSpy chosen(&window, &CapillaryModuleGUI::followupMenu);
        window.deleteAction->trigger();
        window.summaryAction->trigger();
        window.videoAction->trigger();
        window.contrastAction->setEnabled(true);
        window.contrastAction->trigger();
        window.followUpAction->trigger();
        QCOMPARE(deletes.count() + summaries.count() + videos.count(), 3);
        QCOMPARE(filters.first().first().toBool(), true);
        QCOMPARE(chosen.count(), 1);
    }

    void layoutAndMap()
    {
        CapillaryModuleGUI window(nullptr, m_folder->path() + "/");
        QCOMPARE(window.mapView->height(), 235);
        QCOMPARE(window.mapView->maximumHeight(), 235);
        QCOMPARE(window.mapView->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(window.positionGroup->title(), QStringLiteral("Current Position"));
        QVERIFY(window.positionGroup->maximumHeight() >= 50);
        QVERIFY(window.label3->isHidden() && window.label4->isHidden());
        // Top to bottom: header, selector, map, position, tool bar, picture list.
        QVBoxLayout* layout = window.mainLayout;
        QCOMPARE(layout->indexOf(window.header), 0);
        QCOMPARE(layout->indexOf(window.examinationBox), 1);
        QCOMPARE(layout->indexOf(window.mapView), 2);
        QCOMPARE(layout->indexOf(window.positionGroup), 3);
        QCOMPARE(layout->indexOf(window.toolBar), 4);
        QCOMPARE(layout->indexOf(window.picFolder), 5);

        QSignalSpy fingers(&window, &CapillaryModuleGUI::setFingerFolder);
        QSignalSpy rights(&window, &CapillaryModuleGUI::rightClickScene);
        QSignalSpy hovers(&window, &CapillaryModuleGUI::mouseHoverEvent);
        SceneEvents::click(window.handMap, QPointF(160, 40));
        QCOMPARE(fingers.count(), 1);
        QCOMPARE(fingers.first().first().toString(), QStringLiteral("NA"));
        SceneEvents::click(window.handMap, QPointF(72, 205));
        QCOMPARE(fingers.last().first().toString(), QStringLiteral("R3"));
        QCOMPARE(window.lastX, 72);
        QCOMPARE(window.lastY, 205);
        SceneEvents::click(window.handMap, QPointF(72, 205), Qt::RightButton);
        QCOMPARE(rights.count(), 1);
        SceneEvents::move(window.handMap, QPointF(160, 40), Qt::NoButton);
        QCOMPARE(hovers.count(), 2);

        QSignalSpy opened(&window, &CapillaryModuleGUI::openImageSlot);
        emit window.history->openImageSignal("a.jpg", "d");
        QCOMPARE(opened.count(), 1);
    }

    void position()
    {
        CapillaryModuleGUI window(nullptr, m_folder->path() + "/");
        QCOMPARE(window.position, QStringLiteral("A"));
        QVERIFY(window.radioA->isChecked());
        window.radioC->click();
        window.radioD->click();
        QCOMPARE(window.position, QStringLiteral("D"));
    }
};

CORVANE_TEST_MAIN(TestCapillaryModuleGUI)
#include "tst_capillarymodulegui.moc"
