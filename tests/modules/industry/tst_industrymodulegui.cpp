/*
 * Checks the window of the industry module without a database or a case behind it: its menus and
 * the signals they send, the order of the widgets in its layout, and who owns them. Each test gets
 * a new window on an empty temporary folder inside a settings sandbox. The last test deletes the
 * window itself, after its layout has been handed to another widget.
 */
#include "framework/audio/AudioInput.h"
#include "framework/module/PicFolderModule.h"
#include "modules/industry/window/IndustryModuleGUI.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Separators have no text of interest, so they are left out and a menu's entries can be compared
// as a plain list.
QStringList actionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}
}

class TestIndustryModuleGUI : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QTemporaryDir* m_folder = nullptr;
    IndustryModuleGUI* m_window = nullptr;

private slots:
    void init()
    {
        // The sandbox is made before the window and deleted after it, so it is in place for the
        // window's whole life.
        m_sandbox = new SettingsSandbox;
        m_folder = new QTemporaryDir;
        m_window = new IndustryModuleGUI(nullptr, m_folder->path() + "/");
    }
    void cleanup()
    {
        delete m_window;
        delete m_folder;
        delete m_sandbox;
    }

    void menus()
    {
        QCOMPARE(actionTexts(m_window->menuBar->actions()), (QStringList {"&File", "Inspection"}));
        QCOMPARE(actionTexts(m_window->fileMenu->actions()), (QStringList {"Export Case", "Create Report"}));
        QCOMPARE(actionTexts(m_window->inspectionMenu->actions()), (QStringList {"New Inspection", "Delete Inspection"}));

        QSignalSpy created(m_window, &ModuleBaseGUI::newExaminationTriggered);
        QSignalSpy deleted(m_window, &IndustryModuleGUI::deleteExaminationFunc);
        // The entries are triggered by position, which the comparison of the texts above has just
        // confirmed.
        m_window->inspectionMenu->actions().at(0)->trigger();
        m_window->inspectionMenu->actions().at(1)->trigger();
        QCOMPARE(created.size(), 1);
        QCOMPARE(deleted.size(), 1);
    }

    void layoutAndNotes()
    {
        QCOMPARE(m_window->minimumWidth(), 460);
        QVBoxLayout* layout = m_window->mainLayout;
        QCOMPARE(layout->count(), 4);
        QCOMPARE(layout->itemAt(0)->widget(), m_window->header);
        QCOMPARE(layout->itemAt(1)->widget(), static_cast<QWidget*>(m_window->examinationBox));
        QCOMPARE(layout->itemAt(2)->widget(), static_cast<QWidget*>(m_window->toolBar));
        QCOMPARE(layout->itemAt(3)->widget(), static_cast<QWidget*>(m_window->splitter));

        QSplitter* splitter = m_window->splitter;
        QCOMPARE(splitter->orientation(), Qt::Vertical);
        QCOMPARE(splitter->handleWidth(), 10);
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->widget(0), static_cast<QWidget*>(m_window->picFolder));
        QCOMPARE(splitter->widget(1), m_window->notesPanel);
        QCOMPARE(m_window->notesLabel->text(), QString("Notes:"));
        QCOMPARE(m_window->notesLayout->contentsMargins(), QMargins(6, 0, 6, 0));
        // The image is compiled in as a resource; a null pixmap means the path, including its
        // upper-case suffix, no longer matches.
        QVERIFY(!QPixmap(":/Corvane/images/splitter.PNG").isNull());

        // The recorder idles, then "Record Audio" follows it.
        const QList<QAction*> tools = m_window->toolBar->actions();
        QCOMPARE(tools.size(), 2);
        QCOMPARE(m_window->toolBar->widgetForAction(tools.at(0)), static_cast<QWidget*>(m_window->recorder));
        // A widget in a toolbar is shown and hidden through its action, so the action is what
        // tells that the idle recorder takes no room.
        QVERIFY(!tools.at(0)->isVisible());
        QCOMPARE(tools.at(1), m_window->recordAction);
        QCOMPARE(m_window->recordAction->toolTip(), QString("Record Audio"));

        QSignalSpy changed(m_window, &IndustryModuleGUI::noteTextChanged);
        // Text set by the program raises the signal just as typing does, so a receiver cannot take
        // it as proof of an edit by the user.
        m_window->notesEdit->setPlainText("loaded by the program");
        QCOMPARE(changed.size(), 1);
    }

    void deletedInsideAModuleWidget()
    {
        // As the module does: its widget takes the layout, and the window goes first.
        QWidget host;
        // setLayout makes the host the parent of the widgets in the layout, so Qt's parent rule
        // alone would no longer delete them with the window.
        host.setLayout(m_window->mainLayout);
        QPointer<QSplitter> splitter = m_window->splitter;
        QPointer<PicFolderModule> list = m_window->picFolder;
        delete m_window;
        // cleanup deletes this pointer again, which does nothing once it is null.
        m_window = nullptr;
        // A QPointer turns null when its object dies. The host is still alive here, so it was the
        // window that deleted both.
        QVERIFY(!splitter);
        QVERIFY(!list);
    }
};

CORVANE_TEST_MAIN(TestIndustryModuleGUI)
#include "tst_industrymodulegui.moc"
