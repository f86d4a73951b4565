/*
 * Drives a PicFolderModule over a temporary folder of three small files, and a TXTFileInfo editor
 * by itself, checking what each one emits, shows and changes. init builds a fresh folder, fakes
 * and list for each test or data row, and cleanup takes them down in reverse. Menus and messages
 * end up in FakePrompts, which counts them by kind and gives back the answer a test has queued, so
 * the answer must be set before the click that uses it. Signal spies are likewise made before the
 * action, as they record only from then on.
 */
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

namespace {
// Compared as a whole with the message shown, so the line break and the space after it count too.
const char* const SignedText = "Current examination is signed,\n therefore it cannot be changed";
}

class TestPicFolderModule : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QTemporaryDir* m_tmp = nullptr;
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;
    std::unique_ptr<PicFolderModule> m_list;
    QString m_folder;

    // Gives null when no row has exactly this name, which lets a test poll until a row is back
    // after the folder changed.
    QListWidgetItem* item(const QString& name)
    {
        const auto found = m_list->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Pressed and released through the list's window, which turns the press into the
    // context menu event as the desktop does.
    void rightClick(const QString& name)
    {
        // Shown on the first click only. windowHandle() is null until the widget has a native
        // window, so this has to come before the click.
        if (!m_list->isVisible()) {
            m_list->resize(700, 300);
            m_list->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
        }
        QWidget* viewport = m_list->viewport();
        // The row's rectangle is in viewport coordinates while the click goes to the window, so
        // its centre is shifted by the viewport's offset inside the list.
        const QPoint at = viewport->mapTo(m_list.get(), m_list->visualItemRect(item(name)).center());
        QTest::mouseClick(m_list->windowHandle(), Qt::RightButton, {}, at);
    }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_tmp = new QTemporaryDir;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        // Ends in a slash so that names can be appended directly.
        m_folder = m_tmp->path() + "/";
        for (const char* name : { "a.jpg", "a.txt", "b.jpg" })
            writeFile(m_folder + name, "x");
        m_list.reset(new PicFolderModule);
        m_list->initFolder(m_folder);
        // Polled, as the rows may appear after initFolder has returned. The order is not that of
        // creation: b.jpg comes before a.jpg, and the text is last.
        QTRY_COMPARE(texts(*m_list), (QStringList { "b.jpg", "a.jpg", "a.txt" }));
    }
    void cleanup()
    {
        // The list goes first, while the folder and the fakes it works with still exist.
        m_list.reset();
        delete m_opener;
        delete m_prompts;
        delete m_tmp;
        delete m_sandbox;
    }

    // A right click, as the window system delivers it, on a picture or on a text: the menu
    // alone, nothing opened beside it (the module would show the picture or open its comments
    // editor); Open in the menu shows the file.
    void menu_data()
    {
        QTest::addColumn<QString>("name");
        // The entries in menu order, joined by bars. Write comments is expected only for a.jpg,
        // the picture whose base name also has a text, a.txt.
        QTest::addColumn<QString>("entries");
        QTest::newRow("picture with results text") << "a.jpg" << "Open|Write comments|Save A Copy|Delete";
        QTest::newRow("picture alone") << "b.jpg" << "Open|Save A Copy|Delete";
        QTest::newRow("the text itself") << "a.txt" << "Open|Save A Copy|Delete";
    }
    void menu()
    {
        QFETCH(QString, name);
        QFETCH(QString, entries);
        QSignalSpy selected(m_list.get(), &PicFolderModule::selectImage);
        QSignalSpy openTxt(m_list.get(), &PicFolderModule::openTxtFile);
        rightClick(name);
        QCOMPARE(m_prompts->count("menu"), 1);
        QCOMPARE(m_prompts->last("menu")->text, entries);
        // The sum is zero only if neither signal was emitted.
        QCOMPARE(selected.count() + openTxt.count(), 0);

        // The first click had no answer queued, so its menu chose nothing; this one makes the
        // second click choose Open.
        m_prompts->answer(QStringLiteral("Open"));
        rightClick(name);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), m_folder + name);
        QCOMPARE(m_prompts->count("menu"), 2);
    }

    void writeCommentsGoesToTheModule()
    {
        QSignalSpy openTxt(m_list.get(), &PicFolderModule::openTxtFile);
        m_prompts->answer(QStringLiteral("Write comments"));
        m_list->setCurrentItem(item("a.jpg"));
        // Called directly, so no window or mouse event is needed. The picture is clicked, yet the
        // signal must carry the path of its text: a.jpg leads to a.txt.
        m_list->rightClickIcon(item("a.jpg"), QPoint());
        QCOMPARE(openTxt.count(), 1);
        QCOMPARE(openTxt.at(0).at(0).toString(), m_folder + "a.txt");
        QVERIFY(m_opener->opened.isEmpty());
    }

    // The information count runs on through the whole test: 1 after the right click, 2 after
    // Delete, 3 after F2, and 3 until the end. A step moved or added shifts the numbers after it.
    void signedRefusesChanges()
    {
        m_list->setSigned(true);
        QSignalSpy selected(m_list.get(), &PicFolderModule::selectImage);
        m_list->setCurrentItem(item("a.jpg"));

        // Right click: one message, nothing opened and no menu.
        rightClick("a.jpg");
        QCOMPARE(selected.count(), 0);
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->last("information")->text, QString::fromLatin1(SignedText));
        QCOMPARE(m_prompts->count("menu"), 0);

        // Delete key and the edit key: one message each, nothing changes.
        QTest::keyClick(m_list.get(), Qt::Key_Delete);
        QCOMPARE(m_prompts->count("information"), 2);
        QCOMPARE(m_prompts->count("dialog"), 0);
        QVERIFY(QFile::exists(m_folder + "a.jpg"));
        QTest::keyClick(m_list.get(), Qt::Key_F2);
        QCOMPARE(m_prompts->count("information"), 3);
        QVERIFY(!m_list->isPersistentEditorOpen(item("a.jpg")));
        // An edit in place would put a QLineEdit somewhere below the list, so finding none means
        // no edit began. The same search must succeed at the end, once the list is unsigned.
        QVERIFY(!m_list->findChild<QLineEdit*>());

        // Plain keys and clicks ask nothing.
        QTest::keyClick(m_list.get(), Qt::Key_Right);
        const QRect rect = m_list->visualItemRect(item("a.jpg"));
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, rect.center());
        // The second click falls on a row that is already selected, which an item view can take as
        // a request to edit.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(m_prompts->count("information"), 3);

        // Copy and paste still act on the folder.
        m_list->setCurrentItem(item("b.jpg"));
        QTest::keyClick(m_list.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(m_list.get(), Qt::Key_V, Qt::ControlModifier);
        // A copy pasted beside its source gets a name of its own: b.jpg becomes "b - Copy.jpg".
        // There is no polling, so the file must be written before the key press returns.
        QVERIFY(QFile::exists(m_folder + "b - Copy.jpg"));
        QCOMPARE(m_prompts->count("information"), 3);

        // Unsigned again: the edit key opens the editor.
        m_list->setSigned(false);
        // The paste changed the folder and the rows may be rebuilt, so the item is looked up
        // again.
        QTRY_VERIFY(item("b.jpg"));
        m_list->setCurrentItem(item("b.jpg"));
        QTest::keyClick(m_list.get(), Qt::Key_F2);
        QVERIFY(m_list->findChild<QLineEdit*>());
        QCOMPARE(m_prompts->count("information"), 3);
    }

    // The editor shows what follows the first "Comments:" label, and OK replaces just that part.
    // In "one line", "fine" is shown, "bad" is typed, and the head before the label is stored
    // unchanged.
    void comments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");   // null: OK without editing
        QTest::addColumn<QString>("stored");  // null: nothing emitted
        const QString head = "Image Name:\ta\r\n\r\n";
        QTest::newRow("empty comments, CRLF") << head + "Comments:\r\n" << "" << QString() << QString();
        QTest::newRow("one line") << head + "Comments:\nfine" << "fine" << "bad" << head + "Comments:\nbad";
        QTest::newRow("CRLF lines") << head + "Comments:\r\nfine\r\nsecond" << "fine\nsecond" << "x"
                                    << head + "Comments:\nx";
        QTest::newRow("blank after the label") << "Comments: fine" << "fine" << QString() << QString();
        QTest::newRow("cleared") << "Comments:\nfine" << "fine" << "" << "Comments:\n";
        QTest::newRow("first label only") << "Comments:\nsee Comments: below" << "see Comments: below" << "ok"
                                          << "Comments:\nok";
        // With nothing typed, a text without the label stays as it is; OK alone must not add one.
        QTest::newRow("no label") << "just text" << "" << QString() << QString();
        // An older text without the line takes the comments on one of its own.
        QTest::newRow("no label, edited") << "just text" << "" << "new" << "just text\nComments:\nnew";
        // The head already ends in a line break, so the label follows at once, whereas "just text"
        // above needs a break put in first.
        QTest::newRow("no label, CRLF lines") << head << "" << "new" << head + "Comments:\nnew";
        // The last line is unended, so a break is added before the label, in the \r\n style the
        // text already uses.
        QTest::newRow("no label, unended line") << "Image Name:\ta\r\nDevice:\tX" << "" << "new"
                                                 << "Image Name:\ta\r\nDevice:\tX\r\nComments:\nnew";
    }
    void comments()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TXTFileInfo editor;
        QSignalSpy changed(&editor, &TXTFileInfo::txtFileChanged);
        // exec returns while the dialog is still open, unlike QDialog's own, so the test can go on
        // to type and click.
        editor.exec("a.txt", text);
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.editor()->toPlainText(), shown);
        QCOMPARE(editor.editor()->placeholderText(), QStringLiteral("Write comments here."));
        // Tests for null and not for empty, so that the "cleared" row does type its empty text and
        // gets a store.
        if (!typed.isNull())
            editor.editor()->setPlainText(typed);
        QTest::mouseClick(editor.okButton(), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        if (stored.isNull()) {
            QVERIFY(changed.isEmpty());
        } else {
            // One signal for one OK, with the name given to exec and the whole new text, not the
            // comments alone.
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("a.txt"));
            QCOMPARE(changed.at(0).at(1).toString(), stored);
        }
    }

    // The editor is a modal dialog in the window manager's frame, centred over the window
    // it belongs to, and what the user types goes into its text.
    void editorIsAFramedDialogWithTheFocus()
    {
        // Shown and active before the editor exists, so there is a window for it to be centred
        // over.
        QWidget main;
        main.setGeometry(60, 40, 640, 480);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        TXTFileInfo editor;
        QCOMPARE(editor.windowType(), Qt::Dialog);
        QVERIFY(!(editor.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(editor.windowFlags() & Qt::WindowTitleHint);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Write comments"));
        editor.exec("a.txt", "Comments:\nfine");
        QTRY_COMPARE(QApplication::focusWidget(), editor.editor());
        const QPoint offCentre = editor.geometry().center() - main.frameGeometry().center();
        // geometry() leaves out the title bar and frameGeometry() includes it, so the vertical
        // centres may lie further apart than the horizontal ones: 40 pixels allowed against 8.
        QVERIFY2(qAbs(offCentre.x()) <= 8 && qAbs(offCentre.y()) <= 40,
            qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        // Gives "fine too" only if the cursor starts at the end of the text with nothing selected.
        QTest::keyClicks(QApplication::focusWidget(), " too");
        QCOMPARE(editor.editor()->toPlainText(), QStringLiteral("fine too"));
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
    }

    void cancelEmitsNothing()
    {
        TXTFileInfo editor;
        QCOMPARE(editor.size(), QSize(300, 200));
        QCOMPARE(editor.windowModality(), Qt::ApplicationModal);
        QSignalSpy changed(&editor, &TXTFileInfo::txtFileChanged);
        editor.exec("a.txt", "Comments:\nfine");
        // The text is changed first, because an unchanged one emits nothing even on OK and would
        // prove nothing about Cancel.
        editor.editor()->setPlainText("changed");
        QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QVERIFY(changed.isEmpty());

        // Reused: the next exec starts from the new text.
        editor.exec("b.txt", "Comments:\nother");
        QCOMPARE(editor.editor()->toPlainText(), QStringLiteral("other"));
    }
};

CORVANE_TEST_MAIN(TestPicFolderModule)
#include "tst_picfoldermodule.moc"
