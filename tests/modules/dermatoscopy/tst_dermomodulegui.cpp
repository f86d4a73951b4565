#include "framework/audio/AudioSampleConverter.h"
#include "framework/module/PicFolderModule.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "modules/dermatoscopy/window/MoveWindowLabel.h"
#include "tests/modules/dermatoscopy/support/ViewEvents.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

// Needed so that a mouse button can be a test data column.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {
QPixmap filled(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(Qt::darkCyan);
    return pm;
}

// The texts of a menu's entries; separators as "".
QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString() : action->text());
    return texts;
}

QMenu* menuNamed(QMenuBar* bar, const QString& title)
{
    // Actions without a submenu are skipped, and a title that is not found gives null, which the
    // caller has to check.
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

}

// The body-map window: view slots, drops, menus, relays and the picture-list helpers.
class TestDermoModuleGUI : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakeAudioSource> audio;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DermoModuleGUI> window;

    QString folder() const { return dir->path() + QLatin1Char('/'); }
    // Puts a file's item into the picture list and presses it.
    void press(const QString& name)
    {
        // The list becomes the item's parent and frees it. Emitting the signal directly stands in
        // for a mouse press, so the item needs no visible position.
        auto* item = new QListWidgetItem(name, window->picFolder);
        emit window->picFolder->itemPressed(item);
    }

private slots:
    void initTestCase()
    {
        // The spies keep signal arguments as variants, so the action pointer must be a registered
        // type before relays() can read it back.
        qRegisterMetaType<QAction*>();
    }
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        audio = std::make_unique<FakeAudioSource>(AudioSampleConverter::noteFormat());
        prompts = std::make_unique<FakePrompts>();
        dir = std::make_unique<QTemporaryDir>();
        window = std::make_unique<DermoModuleGUI>(nullptr, folder());
    }
    void cleanup()
    {
        // Takes things down in reverse order of creation, so the window can still reach its
        // folder, prompts, audio and settings while it closes.
        window.reset();
        dir.reset();
        prompts.reset();
        audio.reset();
        sandbox.reset();
    }

    void slotsStartHiddenAndSized()
    {
        QCOMPARE(window->iconViews.size(), 12);
        // The window is never shown here. isHidden() tells whether the slot itself was hidden,
        // whereas isVisible() would be false for all of them.
        for (DermoIconView* slot : window->iconViews) {
            QVERIFY(slot->isHidden());
            QVERIFY(!slot->getHasPicture());
            // The first two slots are taller, 65 by 95, and refuse drops. The other ten are square
            // and accept them.
            QCOMPARE(slot->size(), QSize(65, slot->getIndex() < 2 ? 95 : 65));
            QCOMPARE(slot->acceptDrops(), slot->getIndex() >= 2);
        }
        QCOMPARE(window->minimumWidth(), 460);
        QVERIFY(window->label3->isHidden() && window->label4->isHidden());
        QCOMPARE(window->moveLabel->size(), QSize(25, 25));
        QVERIFY(!window->cameraIconAction->isVisible() && !window->cameraIconAction->isEnabled());
        QVERIFY(!window->cameraNameAction->isVisible() && !window->cameraNameAction->isEnabled());
        // The zoom area action is switched on from the start although it is not visible yet.
        QVERIFY(!window->zoomAreaAction->isVisible() && window->zoomAreaAction->isChecked());
    }

    void drops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");   // empty: text bytes
        QTest::addColumn<bool>("taken");
        QTest::newRow("a.jpg") << "a.jpg" << QByteArray("JPG") << true;
        QTest::newRow("a.JPG") << "a.JPG" << QByteArray("JPG") << true;
        QTest::newRow("a.tiff") << "a.tiff" << QByteArray("TIFF") << true;
        QTest::newRow("a.BMP") << "a.BMP" << QByteArray("BMP") << true;
        // An upper-case .JPG inside the name is enough, even with .txt behind it. The picture is
        // saved with an explicit format because the ending would not give one.
        QTest::newRow("mole.JPG.txt") << "mole.JPG.txt" << QByteArray("JPG") << true;
        // The file holds a valid JPEG and is still refused, so the name decides here and not the
        // content.
        QTest::newRow("mole.Jpg") << "mole.Jpg" << QByteArray("JPG") << false;
        QTest::newRow("notes.txt") << "notes.txt" << QByteArray() << false;
        QTest::newRow("nothing pressed") << "" << QByteArray() << false;
    }
    void drops()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, taken);
        if (!name.isEmpty()) {
            if (format.isEmpty())
                writeFile(folder() + name, "notes");
            else
                QVERIFY(filled(40, 30).save(folder() + name, format.constData()));
            press(name);
        }
        QSignalSpy dropped(window.get(), &DermoModuleGUI::imageDroped);
        // Slot 2 is the first one that accepts drops.
        DermoIconView* slot = window->iconViews.at(2);
        ViewEvents::drop(slot);
        QCOMPARE(dropped.count(), taken ? 1 : 0);
        // A name that does not qualify is ignored without a message. The warning is kept for files
        // that qualify by name but cannot be decoded.
        QCOMPARE(prompts->count("warning"), 0);
        if (!taken)
            return;
        // The first value is true when the slot was empty before the drop. The second drop below
        // lands on a filled slot and therefore reports false.
        QCOMPARE(dropped.first(), (QList<QVariant>{true, 2}));
        QCOMPARE(slot->getPictureName(), name);
        QCOMPARE(slot->getBadgeText(), QStringLiteral(" 0"));
        ViewEvents::drop(slot);
        QCOMPARE(dropped.last(), (QList<QVariant>{false, 2}));

        QString selected;
        QByteArray data;
        window->getSelectedCurrentImage(selected, data);
        QCOMPARE(selected, name);
        // JPEG data starts with these two bytes. The TIFF and BMP rows expect them too, so the
        // picture is handed out as JPEG whatever the format of the file.
        QVERIFY(data.startsWith("\xff\xd8"));
    }

    void dropOnStoredView()
    {
        QVERIFY(filled(40, 30).save(folder() + "b.jpg"));
        press("b.jpg");
        // Setting a pixmap directly marks the slot as holding a stored view: it gets a fixed text
        // instead of a file name, and a later drop on it reports false.
        window->iconViews.at(4)->setPixmap(filled(100, 50));
        QCOMPARE(window->iconViews.at(4)->getPictureName(), QStringLiteral("ALREADY HAVE"));
        QSignalSpy dropped(window.get(), &DermoModuleGUI::imageDroped);
        ViewEvents::drop(window->iconViews.at(4));
        QCOMPARE(dropped.first(), (QList<QVariant>{false, 4}));
    }

    // A file that does not decode is refused with a message; the slot stays as it was.
    void unreadableDrop()
    {
        writeFile(folder() + "broken.jpg", "not a picture");
        press("broken.jpg");
        QSignalSpy dropped(window.get(), &DermoModuleGUI::imageDroped);
        ViewEvents::drop(window->iconViews.at(2));
        QCOMPARE(dropped.count(), 0);
        QCOMPARE(prompts->count("warning"), 1);
        QCOMPARE(prompts->last("warning")->title, QStringLiteral("Warning!"));
        QCOMPARE(prompts->last("warning")->text, QStringLiteral("The picture could not be read."));
        QVERIFY(!window->iconViews.at(2)->getHasPicture());
        QString name;
        // Starts with old content to show that the call empties the buffer when there is no
        // picture to give.
        QByteArray data = "stale";
        window->getSelectedCurrentImage(name, data);
        QVERIFY(data.isEmpty());
    }

    void setIconsPlacesBySlot()
    {
        QList<ViewEntry> views;
        // Slot 4 is left out on purpose. The count is twice the slot number, so the badge of slot
        // 5 reads 10 and a mix-up of slots would show.
        for (int slot : {0, 1, 2, 3, 5})
            views.append({slot, slot * 2, filled(200, 150)});
        window->setIcons(views);
        // Slots are visible up to the highest one in use, so slot 4 appears as an empty
        // placeholder.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(!window->iconViews.at(i)->isHidden(), i <= 5);
        QVERIFY(!window->iconViews.at(4)->getHasPicture());
        QCOMPARE(window->iconViews.at(5)->getBadgeText(), QStringLiteral(" 10"));

        // The cleared slot stays visible as the new placeholder, while slot 4, the earlier one, is
        // now hidden.
        window->clearIconView(3);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(!window->iconViews.at(i)->isHidden(), i != 4 && i <= 5);
        QVERIFY(!window->iconViews.at(3)->getHasPicture());
        int next = -1;
        // The lowest slot without a picture is chosen, which is 3 here, although slot 4 is empty
        // as well.
        QVERIFY(window->showNextIconView(next));
        QCOMPARE(next, 3);

        views.clear();
        for (int slot = 0; slot < 12; ++slot)
            views.append({slot, 0, filled(20, 20)});
        window->setIcons(views);
        QVERIFY(!window->showNextIconView(next));
        // With all twelve slots filled the call returns false and the index ends one past the last
        // slot, so it must not be used to reach a slot.
        QCOMPARE(next, 12);
        // The count comes first here and the slot second, whereas setIcon below takes the slot
        // first and then the count.
        window->setNumberOfImages(7, 11);
        QCOMPARE(window->iconViews.at(11)->getBadgeText(), QStringLiteral(" 7"));
        window->setIcon(3, 4, filled(30, 30));
        QCOMPARE(window->iconViews.at(3)->getBadgeText(), QStringLiteral(" 4"));
    }

    // The mole count is readable on dark and light pictures alike: dark digits on a light
    // plate with a dark rim.
    void badgeReadableOnAnyPicture_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("white") << QColor(Qt::white);
        // Its grey value is (20 * 11 + 20 * 16 + 90 * 5) / 32, about 30, so the plain picture
        // counts as dark below.
        QTest::newRow("dark blue") << QColor(20, 20, 90);
    }

    void badgeReadableOnAnyPicture()
    {
        QFETCH(QColor, colour);
        QPixmap picture(200, 150);
        picture.fill(colour);
        DermoIconView* slot = window->iconViews.at(2);
        slot->setPixmap(picture);
        slot->setNumberOfImages(8);
        slot->show();
        const QImage shown = slot->grab().toImage();
        int light = 0;
        int dark = 0;
        // Only the top left corner of 22 by 18 pixels is counted, where the badge is drawn. On a
        // black picture the light plate has to supply the bright pixels, and on a white one the
        // digits and rim have to supply the dark ones.
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 22; ++x) {
                const int grey = qGray(shown.pixel(x, y));
                light += grey > 200;
                dark += grey < 60;
            }
        QVERIFY2(light > 40 && dark > 10, qPrintable(QStringLiteral("light %1, dark %2").arg(light).arg(dark)));
    }

    void presses_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("signal");   // "clicked", "right" or ""
        QTest::newRow("left on 2") << 2 << true << Qt::LeftButton << "clicked";
        QTest::newRow("middle on 7") << 7 << true << Qt::MiddleButton << "clicked";
        // On the first two slots the right button acts like a normal click. From slot 2 on it asks
        // for the context menu through a signal of its own.
        QTest::newRow("right on 0") << 0 << true << Qt::RightButton << "clicked";
        QTest::newRow("right on 1") << 1 << true << Qt::RightButton << "clicked";
        QTest::newRow("right on 2") << 2 << true << Qt::RightButton << "right";
        // Slot 3 gets no picture in this row, and an empty slot must not react to either button.
        QTest::newRow("left on placeholder") << 3 << false << Qt::LeftButton << "";
        QTest::newRow("right on placeholder") << 3 << false << Qt::RightButton << "";
    }
    void presses()
    {
        QFETCH(int, slot);
        QFETCH(bool, filled);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, signal);
        // The fetched bool hides the helper of the same name, so the helper has to be called with
        // a leading ::.
        if (filled)
            window->setIcon(slot, 1, ::filled(50, 50));
        QSignalSpy clicked(window.get(), &DermoModuleGUI::imageIconClicked);
        QSignalSpy right(window.get(), &DermoModuleGUI::rightClickIconView);
        // The event goes to the viewport, which receives the mouse input of a scrolling view. The
        // local point is (5, 5) and the global one (300, 400); the right-click signal must carry
        // the global one.
        ViewEvents::pressWidget(window->iconViews.at(slot)->viewport(), QPoint(5, 5), button, QPoint(300, 400));
        QCOMPARE(clicked.count(), signal == "clicked" ? 1 : 0);
        QCOMPARE(right.count(), signal == "right" ? 1 : 0);
        if (signal == "clicked")
            QCOMPARE(clicked.first().first().toInt(), slot);
        if (signal == "right")
            QCOMPARE(right.first(), (QList<QVariant>{QPointF(300, 400), slot}));
    }

    void menus()
    {
        QCOMPARE(entries(window->fileMenu), (QStringList{"Choose Camera Device", "", "Export Case",
                                                "Create Examination Report", "", "Import External Pictures"}));
        QMenu* examination = menuNamed(window->menuBar, "Examination");
        QVERIFY(examination);
        QCOMPARE(entries(examination), (QStringList{"New Inspection", "Delete Examination"}));
        QCOMPARE(entries(window->moleMenu), (QStringList{"Flags", "Delete"}));
        QCOMPARE(entries(window->flagsMenu), (QStringList{"Follow Up", "Surgical Removal", "Remove Flag"}));
        // The delete menu has no fixed entries; they depend on the files of a mole and are added
        // later.
        QCOMPARE(entries(window->deleteMenu), QStringList());
        const QList<QAction*> tools = window->toolBar->actions();
        QStringList toolTexts;
        // Embedded widgets are left out of the comparison. Hidden actions are still part of
        // actions(), so they must appear in the expected list.
        for (QAction* action : tools)
            if (!qobject_cast<QWidgetAction*>(action))
                toolTexts << (action->isSeparator() ? QString() : action->text());
        QCOMPARE(toolTexts, (QStringList{"Zoom Out", "Zoom Area", "Grid", "Rotate Left", "Record Audio",
                                "Record Video", "Camera device connected", "", "Camera device connected"}));
    }

    void relays()
    {
        QSignalSpy followup(window.get(), &DermoModuleGUI::followupMenu);
        window->surgicalRemovalAction->trigger();
        QCOMPARE(followup.count(), 1);
        QCOMPARE(followup.first().first().value<QAction*>(), window->surgicalRemovalAction);
        // An action added after the window was built must be relayed too. The signal carries the
        // action itself, so a receiver can tell a file entry from a flag.
        auto* fileAction = window->deleteMenu->addAction("x.jpg");
        fileAction->trigger();
        QCOMPARE(followup.count(), 2);
        QCOMPARE(followup.last().first().value<QAction*>(), fileAction);

        // The signals are given as text and matched at run time. A wrong signature still compiles,
        // but its spy then counts nothing and the check below fails.
        const QList<QPair<QAction*, const char*>> simple{
            {window->importPicturesAction, SIGNAL(insertExternalImages())},
            {window->chooseCameraAction, SIGNAL(chooseCamera())},
            {window->deleteExaminationAction, SIGNAL(deleteExaminationFunc())},
            {window->gridAction, SIGNAL(gridFunc())},
            {window->rotateLeftAction, SIGNAL(rotateLeftFunc())},
            {window->recordVideoAction, SIGNAL(showVideoR())},
            {window->deleteViewAction, SIGNAL(deleteSelectedview())},
            {window->newExaminationAction, SIGNAL(newExaminationTriggered())},
        };
        for (const auto& relay : simple) {
            QSignalSpy spy(window.get(), relay.second);
            relay.first->trigger();
            QCOMPARE(spy.count(), 1);
        }

        QSignalSpy zoomed(window.get(), &DermoModuleGUI::rectangleZoomComplete);
        window->dermoView->newImage(filled(600, 900));
        window->zoomOutAction->trigger();
        QCOMPARE(zoomed.count(), 1);

        QSignalSpy opened(window.get(), &DermoModuleGUI::openImageSlot);
        emit window->history->openImageSignal("a.jpg", "01-02-2024 10.00");
        QCOMPARE(opened.first(), (QList<QVariant>{"a.jpg", "01-02-2024 10.00"}));

        QSignalSpy moved(window.get(), &DermoModuleGUI::mouseMoved);
        // The press fixes the starting point at global (100, 100). The move to (104, 101) must
        // then report the distance (4, 1), not a position.
        QMouseEvent pressEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), QPointF(100, 100),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->moveLabel, &pressEvent);
        // A move is not caused by a button, so that argument is NoButton, while the next one says
        // that the left button is held down.
        QMouseEvent moveEvent(QEvent::MouseMove, QPointF(5, 2), QPointF(5, 2), QPointF(104, 101), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->moveLabel, &moveEvent);
        QCOMPARE(moved.first().first().toPointF(), QPointF(4, 1));
    }

    void clickOnTheViewSetsTheMole()
    {
        window->show();
        // The view must really be on screen before positions in the picture are turned into mouse
        // events.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->dermoView->newImage(filled(302, 302));
        QSignalSpy mole(window.get(), &DermoModuleGUI::setMoleFolder);
        QSignalSpy hover(window.get(), &DermoModuleGUI::mouseHoverEvent);
        QSignalSpy right(window.get(), &DermoModuleGUI::rightClickScene);
        ViewEvents::press(window->dermoView, QPointF(100, 120));
        // Press and release at the same point make a click, whose position arrives as the whole
        // numbers 100 and 120.
        ViewEvents::release(window->dermoView, QPointF(100, 120));
        QCOMPARE(mole.first(), (QList<QVariant>{100, 120}));
        ViewEvents::move(window->dermoView, QPointF(50, 60), Qt::NoButton, QPoint(7, 8));
        QCOMPARE(hover.first(), (QList<QVariant>{50, 60, 7, 8, false}));
        ViewEvents::press(window->dermoView, QPointF(10, 20), Qt::RightButton);
        ViewEvents::release(window->dermoView, QPointF(10, 20), Qt::RightButton, QPoint(70, 80));
        // Both positions are passed on: the point in the picture and the global one given with the
        // release.
        QCOMPARE(right.first(), (QList<QVariant>{QPointF(10, 20), QPointF(70, 80)}));
    }

    void selectItemsWithName()
    {
        // The first two names differ only in their ending and must be selected together. The third
        // has the same time up to the second and differs in the last three digits, so comparing a
        // shorter prefix would wrongly include it.
        for (const char* name : {"2024-03-01-T101500123.jpg", "2024-03-01-T101500123.TXT", "2024-03-01-T101500999.jpg"})
            new QListWidgetItem(QString::fromLatin1(name), window->picFolder);
        // Selected beforehand to show that the call drops the earlier selection.
        window->picFolder->item(2)->setSelected(true);
        window->selectItemsWithName("2024-03-01-T101500123.jpg");
        QVERIFY(window->picFolder->item(0)->isSelected());
        QVERIFY(window->picFolder->item(1)->isSelected());
        QVERIFY(!window->picFolder->item(2)->isSelected());
    }

    // The module widget takes the window's layout over and may go first; nothing is freed twice.
    void layoutTakenOverThenDeleted()
    {
        // setLayout makes the host the owner of the layout and the parent of the widgets in it, so
        // deleting the host frees them while the window still exists. The window's destructor must
        // cope with that. The reset in cleanup() then finds an empty pointer and does nothing.
        auto* host = new QWidget;
        host->setLayout(window->mainLayout);
        delete host;
        window.reset();
    }
};

CORVANE_TEST_MAIN(TestDermoModuleGUI)
#include "tst_dermomodulegui.moc"
