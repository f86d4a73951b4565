/*
 * Checks the capillaroscopy module window: its menus, tool bar and layout, the hand map and the
 * position buttons. Each test builds a window on a temporary folder, acts on its widgets or on the
 * map scene and watches the window's signals, through which it reports what the user chose.
 * Sandboxed settings and a fake audio source are created before any window and removed after the
 * window is gone.
 */
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/audio/AudioSampleConverter.h"
#include "framework/module/PicFolderModule.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

namespace {
// Leaves out separators but keeps actions that have no text, which show up as "". A tool bar list
// can therefore contain empty entries, and positions count them.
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
    // QSignalSpy needs this type registered to record arguments that are QAction pointers.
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

    void menusAndActions()
    {
        CapillaryModuleGUI window(nullptr, m_folder->path() + "/");
        QCOMPARE(window.minimumWidth(), 460);
        QList<QMenu*> menus;
        // A menu bar holds its menus as actions, so each menu is reached through the action that
        // opens it.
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
        // A disabled action ignores trigger(), and contrastAction starts out disabled. It is also
        // checkable and unchecked, so this first trigger switches it on and the signal carries
        // true.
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
        // The window is not shown here, so isVisible() would be false for every widget. isHidden()
        // separates a label that is hidden itself from one whose window is merely not open.
        QVERIFY(window.label3->isHidden() && window.label4->isHidden());
        // Top to bottom: header, selector, map, position, tool bar, picture list.
        QVBoxLayout* layout = window.mainLayout;
        // indexOf() gives -1 for a widget that is not in the layout, so these lines check presence
        // as well as order.
        QCOMPARE(layout->indexOf(window.header), 0);
        QCOMPARE(layout->indexOf(window.examinationBox), 1);
        QCOMPARE(layout->indexOf(window.mapView), 2);
        QCOMPARE(layout->indexOf(window.positionGroup), 3);
        QCOMPARE(layout->indexOf(window.toolBar), 4);
        QCOMPARE(layout->indexOf(window.picFolder), 5);

        QSignalSpy fingers(&window, &CapillaryModuleGUI::setFingerFolder);
        QSignalSpy rights(&window, &CapillaryModuleGUI::rightClickScene);
        QSignalSpy hovers(&window, &CapillaryModuleGUI::mouseHoverEvent);
        // This point lies on no finger and is reported as "NA". The signal still fires, so
        // whatever listens to it has to expect that value.
        SceneEvents::click(window.handMap, QPointF(160, 40));
        QCOMPARE(fingers.count(), 1);
        QCOMPARE(fingers.first().first().toString(), QStringLiteral("NA"));
        SceneEvents::click(window.handMap, QPointF(72, 205));
        QCOMPARE(fingers.last().first().toString(), QStringLiteral("R3"));
        // The window remembers the scene position of the click. The right click that follows uses
        // the same point but is reported through a signal of its own.
        QCOMPARE(window.lastX, 72);
        QCOMPARE(window.lastY, 205);
        SceneEvents::click(window.handMap, QPointF(72, 205), Qt::RightButton);
        QCOMPARE(rights.count(), 1);
        SceneEvents::move(window.handMap, QPointF(160, 40), Qt::NoButton);
        // The spy has been counting since before the three clicks, so two is the total for those
        // clicks and this move together.
        QCOMPARE(hovers.count(), 2);

        QSignalSpy opened(&window, &CapillaryModuleGUI::openImageSlot);
        // Emitted straight from the history list to check that the window passes it on.
        // openImageSlot is a signal despite its name, which is why a spy can watch it.
        emit window.history->openImageSignal("a.jpg", "d");
        QCOMPARE(opened.count(), 1);
    }

    void position()
    {
        CapillaryModuleGUI window(nullptr, m_folder->path() + "/");
        QCOMPARE(window.position, QStringLiteral("A"));
        QVERIFY(window.radioA->isChecked());
        // Two clicks in a row show that the position follows the latest button and does not stay
        // with the first change.
        window.radioC->click();
        window.radioD->click();
        QCOMPARE(window.position, QStringLiteral("D"));
    }
};

CORVANE_TEST_MAIN(TestCapillaryModuleGUI)
#include "tst_capillarymodulegui.moc"
