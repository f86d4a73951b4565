/*
 * Runs a module from end to end on a case database holding one case with one examination, a
 * picture and its text. Each test makes a TestModule on a temporary folder and opens case 1, which
 * brings the files into the folder and the list; it then acts on the window or the list and looks
 * for the result in the database, the folder and the rows. Sound and prompts come from fakes. The
 * module is local to the test, so it is gone before cleanup deletes the database it was given.
 */
#include "framework/audio/AudioSampleConverter.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestModule.h"
#include "tests/support/TestModuleData.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTextEdit>
#include <memory>

namespace {
// The test has no pointer to the editor the module opens, so it is searched for among the
// top-level widgets. Hidden editors are passed over; null means none is open.
TXTFileInfo* shownEditor()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TXTFileInfo*>(w))
            if (e->isVisible())
                return e;
    return nullptr;
}
}

// A whole module built on the framework: case database, data object, window, list.
class TestTestModule : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;
    FakeAudioSource* m_audio = nullptr;
    TestCaseDatabase* m_db = nullptr;
    QString m_exam;

private slots:
    // Runs once, ahead of the first init, which already opens a database.
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        m_audio = new FakeAudioSource(AudioSampleConverter::noteFormat());
        m_db = new TestCaseDatabase;
        QVERIFY(m_db->open());
        // The first case gets id 1, and the tests use that number directly.
        QCOMPARE(m_db->addCase({ "Ada", "Lovelace", "1", "ID-7", "10-12-1815" }), 1);
        m_exam = m_db->addExamination(1);
        QVERIFY(!m_exam.isEmpty());
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QByteArray jpg;
        {
            // The block closes the buffer before the bytes are stored, so the array is complete
            // and no longer open for writing.
            QBuffer buffer(&jpg);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&buffer, "JPG"));
        }
        QVERIFY(m_db->writeFileToDatabase(1, { "a.jpg", m_exam, "NA" }, jpg));
        // Stored with bare \n line ends. The database keeps them, while the copy in the folder
        // gets \r\n.
        QVERIFY(m_db->writeFileToDatabase(1, { "a.txt", m_exam, "NA" }, "Image Name:\ta\n\nComments:\nfine"));
    }
    void cleanup()
    {
        delete m_db;
        delete m_audio;
        delete m_opener;
        delete m_prompts;
        delete m_sandbox;
    }

    void openCaseFillsTheFolderAndTheList()
    {
        const QString folder = ModuleBase::createTempfolderPath("TestModule");
        QVERIFY(!folder.isEmpty());
        TestModule module(m_db, folder);
        module.openCase(1);
        QCOMPARE(module.getCurrentCaseId(), 1);
        QCOMPARE(module.window()->label1->text(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(module.window()->label2->text(), QStringLiteral("ID-7"));
        QCOMPARE(module.window()->examinationBox->currentText(), m_exam);
        // Read without polling: the files must be in the folder when openCase returns. Only the
        // list may follow later.
        QCOMPARE(readAll(folder + "a.txt"), QByteArray("Image Name:\ta\r\n\r\nComments:\r\nfine"));
        QTRY_COMPARE(texts(*module.window()->picFolder), (QStringList { "a.jpg", "a.txt" }));
        QCOMPARE(module.getFolderPath(), folder);
    }

    void notesCommentsAndDeletionReachTheDatabase()
    {
        const QString folder = ModuleBase::createTempfolderPath("TestModule");
        TestModule module(m_db, folder);
        module.openCase(1);
        PicFolderModule* list = module.window()->picFolder;
        QTRY_COMPARE(list->count(), 2);

        // A sound note recorded in the window is stored and listed.
        module.window()->recordAction->toggle();
        // Pushed between the two toggles, the first starting the recording and the second ending
        // it.
        m_audio->push(QByteArray(200, '\x02'));
        module.window()->recordAction->toggle();
        const QStringList names = m_db->getFileNames(1, m_exam);
        QCOMPARE(names.size(), 3);
        QVERIFY(names.last().startsWith("A") && names.last().endsWith(".wav"));
        // The 200 bytes pushed plus the 44 bytes of a plain PCM WAV header.
        QCOMPARE(module.data()->fileData(names.last()).size(), 244);
        QTRY_COMPARE(list->count(), 3);

        // Write comments on the picture: the editor shows the comments, OK stores them.
        list->setCurrentItem(list->findItems("a.jpg", Qt::MatchExactly).first());
        // Queued beforehand, because the menu is asked for inside rightClickIcon.
        m_prompts->answer(QStringLiteral("Write comments"));
        list->rightClickIcon(list->currentItem(), QPoint());
        TXTFileInfo* editor = shownEditor();
        QVERIFY(editor);
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("fine"));
        editor->editor()->setPlainText("bad");
        editor->okReleased();
        // Chosen on the picture but stored in its text. The lines before the label and their \n
        // ends are unchanged; only "fine" has become "bad".
        QCOMPARE(module.data()->fileData("a.txt"), QByteArray("Image Name:\ta\n\nComments:\nbad"));

        // Deleting in the list removes picture and results text from the folder, and the
        // picture from the database.
        QTRY_VERIFY(!list->findItems("a.jpg", Qt::MatchExactly).isEmpty());
        // Storing the comments may have rebuilt the rows, so the item is fetched again and not
        // kept from before.
        list->setCurrentItem(list->findItems("a.jpg", Qt::MatchExactly).first());
        // The answer to the question that the Delete key brings up.
        m_prompts->answer(int(QMessageBox::Ok));
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(!m_db->getFileNames(1, m_exam).contains("a.jpg"));
        QVERIFY(!QFile::exists(folder + "a.jpg"));
    }

    void newExamination()
    {
        const QString folder = ModuleBase::createTempfolderPath("TestModule");
        TestModule module(m_db, folder);
        module.openCase(1);
        QTRY_COMPARE(module.window()->picFolder->count(), 2);
        // A fixed time of its own keeps the new examination apart from the one made in init.
        m_db->setClock([] { return QDateTime(QDate(2030, 1, 2), QTime(3, 4)); });
        module.window()->newExaminationAction->trigger();
        QCOMPARE(module.window()->examinationBox->count(), 2);
        // The new examination is listed first and selected; the one from init moves to index 1.
        QCOMPARE(module.window()->examinationBox->currentIndex(), 0);
        QCOMPARE(module.data()->getCurrentExamination(), module.window()->examinationBox->itemText(0));
        // The new examination is empty, and so is the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QTRY_COMPARE(module.window()->picFolder->count(), 0);
        // Going back to the older examination must bring its two files into the list again.
        module.window()->examinationBox->setCurrentIndex(1);
        QTRY_COMPARE(module.window()->picFolder->count(), 2);
    }
};

CORVANE_TEST_MAIN(TestTestModule)
#include "tst_testmodule.moc"
