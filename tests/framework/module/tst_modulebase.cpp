/*
 * Drives the module base classes, their window, the case header and the export helpers through Qt
 * Test, using real files in a temporary folder. Prompts, desktop opening and audio input go
 * through fakes that are built anew for every test, so results are read from what the fakes
 * recorded, from signal spies or from the disk. Two small concrete subclasses stand in for a data
 * object and a module: one leaves just the inherited file operations to test, the other records
 * the calls that reach its virtual methods. Functions ending in _data supply the rows for the test
 * of the same name.
 */
#include "framework/audio/AudioInput.h"
#include "framework/audio/AudioSampleConverter.h"
#include "framework/files/WriteFailures.h"
#include "framework/module/CaseExport.h"
#include "framework/module/CaseHeader.h"
#include "framework/module/Module.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/module/ModuleDataBase.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/PrivateFolder.h"
#include "framework/module/TXTFileInfo.h"
#include "framework/ui/ElidedLabel.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace {
// The smallest concrete data object: the base's file operations only.
class PlainData : public ModuleDataBase
{
public:
    using ModuleDataBase::ModuleDataBase;
    // Sets the inherited id directly, because openCase() does nothing here. The wiring test uses
    // it to see the module report the data object's case.
    void setCaseId(int id) { caseId = id; }
    void openCase(int) override {}
    void openExamination(QString) override {}
    bool newExamination() override { return true; }
    bool deleteCurrentExamination() override { return true; }
    int writeFile(QString, QByteArray) override { return 0; }
    int deleteFile(QString) override { return 0; }
    LaidOut getFiles() override { return {}; }
    int amountOfFilesToExport() override { return 0; }
    QString exportCaseToDir(QString) override { return QString(); }
    QString getName() override { return QStringLiteral("Plain"); }
};

// The smallest concrete module: records what reaches its virtual slots.
class RoutingModule : public Module
{
public:
    // What getTextData() answers, keyed by bare file name. A name that was not inserted gives an
    // empty string, so a test must fill this before it selects a text.
    QHash<QString, QString> texts;
    QStringList deleted;
    QStringList saved;
    QStringList changed;
    void openCase(int) override {}
    QString getName() override { return QStringLiteral("Routing"); }
    QString getHelpFileName() override { return QString(); }
    bool cleanFiles() override { return true; }
    void getFiles() override {}
    QString getTextData(QString fileName) override { return texts.value(fileName); }
    bool saveFile(QString fileName, QByteArray) override
    {
        saved << fileName;
        return true;
    }
    // Keeps the names and drops the contents and the flag; success is reported whatever was
    // passed.
    bool saveFiles(QStringList names, QList<QByteArray>, bool) override
    {
        saved << names;
        return true;
    }
    bool deleteFile(QString fileName) override
    {
        deleted << fileName;
        return true;
    }
    // Name and text are joined as "name=text", so one comparison checks both.
    void txtFileChanged(QString fileName, QString text) override { changed << fileName + "=" + text; }
};

// The exact permissions a private folder must show. On Unix, Qt reports the rights of the owner
// and of the current user as separate flags, and both are set when the user owns the folder. An
// equality test therefore needs both groups, and it fails as soon as a group or other bit is
// present.
QFileDevice::Permissions ownerOnly()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser | QFileDevice::ExeUser;
}
}

// The helpers are raw pointers rather than members by value, so that init() and cleanup() can
// replace them around each test function and each data row.
class TestModuleBase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QTemporaryDir* m_tmp = nullptr;
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;
    FakeAudioSource* m_audio = nullptr;

private slots:
    // Qt Test calls this before every test function and every data row. The settings sandbox is
    // built first, so the objects after it are created with it in place.
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_tmp = new QTemporaryDir;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        m_audio = new FakeAudioSource(AudioSampleConverter::noteFormat());
    }
    // Runs even when a check failed, since a failed QVERIFY merely returns from the test function.
    // Deletion is the reverse of init(), so the sandbox outlasts everything built inside it.
    void cleanup()
    {
        delete m_audio;
        delete m_opener;
        delete m_prompts;
        delete m_tmp;
        delete m_sandbox;
    }

    // Creating a module's folder must be repeatable: the second call returns the same path, keeps
    // the content and restores the permissions.
    void tempFolder()
    {
        const QString root = PrivateFolder::root();
        // Checked before anything is created, so the test stops here if the private root lies
        // outside the sandbox.
        QVERIFY(root.startsWith(m_sandbox->path()));
        const QString path = ModuleBase::createTempfolderPath("Industry");
        QCOMPARE(path, root + "/Industry/");
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QFile::permissions(path), ownerOnly());
        QCOMPARE(QFile::permissions(root), ownerOnly());
        // A marker file tells reuse from re-creation: if the second call emptied or rebuilt the
        // folder, kept.jpg would be gone.
        QFile marker(path + "kept.jpg");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(ModuleBase::createTempfolderPath("Industry"), path);
        QVERIFY(QFile::exists(path + "kept.jpg"));

        // An own folder left open to others is tightened.
        QVERIFY(QFile::setPermissions(path, ownerOnly() | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::ExeOther));
        // The path is the same as before, so the permission check that follows shows that an
        // existing folder is tightened too, not just a new one.
        QCOMPARE(ModuleBase::createTempfolderPath("Industry"), path);
        QCOMPARE(QFile::permissions(path), ownerOnly());

        // Never the root itself, never outside it.
        for (const char* name : { "", ".", "..", "a/b", "..\\x" })
            QCOMPARE(ModuleBase::createTempfolderPath(name), QString());
    }

    // A symbolic link in the place of a private folder would send the module's files elsewhere.
    // Both levels are tried: first the module's folder is a link, then the root itself.
    void plantedLinksAreRefused()
    {
        const QString elsewhere = m_tmp->path() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere));
        const QString root = PrivateFolder::root();
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QFile::link(elsewhere, root + "/Capillaroscopy"));
        QCOMPARE(ModuleBase::createTempfolderPath("Capillaroscopy"), QString());

        // The real root has to go before a link can take its name. Removing it deletes the link
        // inside it and leaves the linked folder alone, which the second half still needs.
        QVERIFY(QDir(root).removeRecursively());
        QVERIFY(QFile::link(elsewhere, root));
        QCOMPARE(ModuleBase::createTempfolderPath("Industry"), QString());
        // An empty return value is not enough: the folder could have been made through the link
        // before the refusal. This shows that nothing was created at the far end.
        QVERIFY(!QFileInfo::exists(elsewhere + "/Industry"));
    }

    // One call writes a whole list, with names that clash, need line-end conversion, overwrite an
    // older file or point outside the folder. The results are then read back from disk.
    void writingFiles()
    {
        const QString folder = m_tmp->path() + "/module/";
        QVERIFY(QDir().mkpath(folder + "sub"));
        PlainData data(folder);
        // Every byte value from 0 to 255, including bare line feeds and carriage returns. Any text
        // conversion applied to the recordings would change this content.
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        // An older, longer file under a name that is written again. Without truncation the result
        // would be "new" followed by 97 leftover x characters.
        QFile old(folder + "short.jpg");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100, 'x'));
        old.close();

        // Thirteen names but twelve contents, so tail.jpg has no partner. The call still reports
        // success, although that name and the five unusable ones before it are passed over.
        QVERIFY(data.creatFilesFromNameAndData(
            { "report.txt", "REPORT.TXT", "a.txt", "NOTES.TXT", "v.avi", "n.wav", "short.jpg", "../x.jpg",
                "sub/x.jpg", "a\\b.jpg", "..", "", "tail.jpg" },
            { "r", "R\n", "x\ny\r\n", "\n\n", all, all, "new", "x", "x", "x", "x", "x" }));
        // The first two names differ only in case. The later one wins, and the earlier spelling
        // must not remain beside it, even on a file system that could hold both.
        QVERIFY(!QFile::exists(folder + "report.txt"));
        QCOMPARE(readAll(folder + "REPORT.TXT"), QByteArray("R\r\n"));
        // The input "x\ny\r\n" mixes both line ends. The bare line feed gains a carriage return,
        // while the existing pair is kept and not doubled to "\r\r\n".
        QCOMPARE(readAll(folder + "a.txt"), QByteArray("x\r\ny\r\n"));
        QCOMPARE(readAll(folder + "NOTES.TXT"), QByteArray("\r\n\r\n"));
        QCOMPARE(readAll(folder + "v.avi"), all);
        QCOMPARE(readAll(folder + "n.wav"), all);
        QCOMPARE(readAll(folder + "short.jpg"), QByteArray("new"));
        // Nothing outside the folder or in a sub-folder; the name without content is skipped.
        QVERIFY(!QFile::exists(m_tmp->path() + "/x.jpg"));
        QVERIFY(!QFile::exists(folder + "sub/x.jpg"));
        QVERIFY(!QFile::exists(folder + "tail.jpg"));
        // The complete listing catches stray files that the single checks would miss, such as one
        // made from the backslash name. Sorting is case-sensitive, so the upper-case names come
        // first.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
            (QStringList { "NOTES.TXT", "REPORT.TXT", "a.txt", "n.wav", "short.jpg", "v.avi" }));
        // Masking leaves just the read bits for group and others; an empty result means that
        // neither can read the written file.
        QCOMPARE(QFile::permissions(folder + "v.avi") & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());

        // Empty lists, and a data object without a folder, write nothing.
        QVERIFY(data.creatFilesFromNameAndData({}, {}));
        // With no folder, joining path and name would give a relative name and put the file in the
        // working directory. The call has to fail instead.
        PlainData homeless { QString() };
        QVERIFY(!homeless.creatFilesFromNameAndData({ "stray.jpg" }, { "x" }));
        QVERIFY(!QFile::exists("stray.jpg"));
    }

    // Cleaning removes the visible files directly in the folder. Hidden files, sub-folders and
    // what they contain stay.
    void cleaning()
    {
        const QString folder = m_tmp->path() + "/clean/";
        QVERIFY(QDir().mkpath(folder + "sub"));
        for (const QString& name : { QString("a.jpg"), QString("b.txt"), QString(".hidden"), QString("sub/c.jpg") }) {
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        PlainData data(folder);
        QVERIFY(data.cleanFiles());
        // Hidden entries and directories must be asked for explicitly, otherwise the two expected
        // survivors would not be listed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList { ".hidden", "sub" }));
        QVERIFY(QFile::exists(folder + "sub/c.jpg"));
        PlainData homeless { QString() };
        QVERIFY(homeless.cleanFiles());   // must not touch the working directory
    }

    // Each row names a file, the signal a single click should raise, and whether a double click
    // hands the file to the desktop. The last extension decides, in either case: "a.txt.jpg" is a
    // picture, "CLIP.AVI" a recording, and "x.avi.desktop" must not be opened.
    void routing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("click");        // "image", "text" or ""
        QTest::addColumn<bool>("opensOnDouble");
        QTest::newRow("picture") << "a.jpg" << "image" << false;
        QTest::newRow("upper-case recording") << "CLIP.AVI" << "" << true;
        QTest::newRow("sound note") << "A01122023_090503.wav" << "" << true;
        QTest::newRow("picture named like text") << "a.txt.jpg" << "image" << false;
        QTest::newRow("results text") << "r.TXT" << "text" << false;
        QTest::newRow("look-alike recording") << "x.avi.desktop" << "image" << false;
    }
    // Sends one name through the single click, the double click on a list item and the double
    // click that comes with a full path.
    void routing()
    {
        QFETCH(QString, name);
        QFETCH(QString, click);
        QFETCH(bool, opensOnDouble);
        const QString folder = m_tmp->path() + "/route/";
        QVERIFY(QDir().mkpath(folder));
        RoutingModule module;
        // Declared after the module and so destroyed before it. The window's widgets have the
        // module as parent once setModuleGUI() has run, and they have to go with the window first.
        ModuleBaseGUI window(folder);
        module.setModuleGUI(&window);
        window.picFolder->initFolder(folder);
        module.texts.insert(name, "Image Name:\tr\nComments:\nfine");

        QStringList events;
        // Both signals write to one list with a prefix, so a wrong signal, an extra one or a wrong
        // path all fail the same comparison.
        connect(&module, &Module::imageSelected, this, [&](QString p) { events << "image:" + p; });
        connect(&module, &Module::txtFileSelected, this, [&](QString p) { events << "text:" + p; });
        module.selectImage(folder + name);
        if (click.isEmpty())
            QVERIFY(events.isEmpty());
        else
            QCOMPARE(events, QStringList { click + ":" + folder + name });

        // The item belongs to no list; its text is all the slot gets, so the full path in the
        // opened address must come from the module's folder.
        QListWidgetItem item(name);
        module.iconDoubleClicked(&item);
        QCOMPARE(m_opener->opened.size(), opensOnDouble ? 1 : 0);
        if (opensOnDouble)
            QCOMPARE(m_opener->opened.first(), QUrl::fromLocalFile(folder + name));
        // This entry point takes a full path and adds to the same record, which is why the
        // expected count goes from 1 to 2 for recordings and stays 0 for the rest.
        module.doubleClickedOnOtherFile(folder + name);
        QCOMPARE(m_opener->opened.size(), opensOnDouble ? 2 : 0);

        // A folder path without a file does nothing.
        events.clear();
        module.selectImage(folder);
        QVERIFY(events.isEmpty());
    }

    // Receivers of txtFileSelected must run before the comments editor appears, and an edit
    // confirmed there must come back as the whole text with just the comments replaced.
    void textOpensTheCommentsEditorAfterTheSignal()
    {
        RoutingModule module;
        module.texts.insert("r.txt", "Image Name:\tr\r\nComments:\r\nfine");
        QString shownWhenSignalled = "unset";
        TXTFileInfo* editor = nullptr;
        // Looks for the editor while the signal is being delivered. "hidden" alone could also mean
        // that no editor was found, so the pointer is checked again after the call.
        connect(&module, &Module::txtFileSelected, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<TXTFileInfo*>(w))
                    editor = e;
            shownWhenSignalled = editor && editor->isVisible() ? "shown" : "hidden";
        });
        // The folder does not exist and need not: the text comes from getTextData() under the bare
        // name, not from disk.
        module.selectImage("/some/folder/r.txt");
        QCOMPARE(shownWhenSignalled, QStringLiteral("hidden"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("fine"));
        editor->editor()->setPlainText("bad");
        editor->okReleased();
        // The heading keeps its "\r\n", while the part from "Comments:" on is written anew with a
        // plain "\n".
        QCOMPARE(module.changed, QStringList { "r.txt=Image Name:\tr\r\nComments:\nbad" });
    }

    // Connects module, window, picture list and data object as a running module would, then checks
    // the signals and calls that pass between them.
    void wiring()
    {
        const QString folder = m_tmp->path() + "/wired/";
        QVERIFY(QDir().mkpath(folder));
        for (const char* name : { "a.jpg", "v.avi", "n.wav" }) {
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        RoutingModule module;
        QCOMPARE(module.getType(), 5);
        QCOMPARE(module.getCurrentCaseId(), 0);
        QCOMPARE(module.getFolderPath(), QString());
        // On the heap because it is deleted before the module, in the middle of the test.
        auto* window = new ModuleBaseGUI(folder);
        module.setModuleGUI(window);
        PicFolderModule* list = window->picFolder;
        list->initFolder(folder);
        QCOMPARE(module.getFolderPath(), folder);

        QSignalSpy saveAs(&module, &Module::saveAsFunc);
        QSignalSpy loading(&module, &Module::setLoading);
        QSignalSpy audio(&module, &Module::saveAudioAs);
        QSignalSpy video(&module, &Module::saveVideoAs);
        // The list fills from the event loop, so the count is polled. The spies are connected
        // before this wait so that the final loading value of 100 is caught.
        QTRY_COMPARE(list->count(), 3);
        QCOMPARE(loading.last().at(0).toInt(), 100);
        // The same menu action leaves through a different signal for each kind of file: the
        // picture by saveAsFunc, the recording by saveVideoAs, the sound note by saveAudioAs.
        for (const char* name : { "a.jpg", "v.avi", "n.wav" }) {
            list->setCurrentItem(list->findItems(name, Qt::MatchExactly).first());
            list->clickedOnRightClickSaveACopy();
        }
        QCOMPARE(saveAs.count(), 1);
        QCOMPARE(video.at(0).at(0).toString(), QStringLiteral("v.avi"));
        QCOMPARE(audio.at(0).at(0).toString(), QStringLiteral("n.wav"));

        // Deleting in the list removes the file from the module's store, by bare name.
        list->setCurrentItem(list->findItems("a.jpg", Qt::MatchExactly).first());
        // The answer must be in place before the deletion starts, because the question is asked
        // inside that call.
        m_prompts->answer(int(QMessageBox::Ok));
        list->deleteSelectedFiles();
        QCOMPARE(module.deleted, QStringList { "a.jpg" });

        // A double click on a sound note opens it.
        QListWidgetItem* note = list->findItems("n.wav", Qt::MatchExactly).first();
        emit list->itemDoubleClicked(note);
        QCOMPARE(m_opener->opened, QList<QUrl> { QUrl::fromLocalFile(folder + "n.wav") });

        // The window's content now lives in the module widget.
        QCOMPARE(module.layout(), window->mainLayout);
        QCOMPARE(window->layout(), nullptr);
        for (QWidget* w : std::initializer_list<QWidget*> { window->header, window->examinationBox, window->toolBar,
                 window->menuBar })
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(&module));

        PlainData data(folder);
        data.setCaseId(42);
        module.setModuleDataBase(&data);
        QCOMPARE(module.getCurrentCaseId(), 42);
        delete window;   // the concrete module's job; its widgets leave the module with it
        // A combo box still found here would be one the module kept after its window was gone.
        QVERIFY(module.findChildren<QComboBox*>().isEmpty());
    }

    // The header's first row shares the width: a long ID is cut before it leaves the name
    // only its first letters, and a short ID stays whole beside a long name.
    void caseHeaderShares_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("idWhole");
        QTest::newRow("long ID") << QString(60, QLatin1Char('7')) << false;
        QTest::newRow("short ID") << QStringLiteral("ZW-1") << true;
    }

    // Shows a real window 300 pixels wide and measures how the name and the ID divide the first
    // row.
    void caseHeaderShares()
    {
        QFETCH(QString, id);
        QFETCH(bool, idWhole);
        ModuleBaseGUI window(m_tmp->path());
        window.label1->setText(QStringLiteral("Zofia Wisniewska-Kowalczyk of Krakow"));
        window.label2->setText(id);
        window.resize(300, 400);
        window.show();
        // Label widths are settled by the layout once the window is shown, so measuring earlier
        // would give meaningless sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        auto* name = static_cast<ElidedLabel*>(window.label1);
        auto* shownId = static_cast<ElidedLabel*>(window.label2);
        const int width = window.header->width();
        QVERIFY(width <= 300);
        QCOMPARE(!shownId->isElided(), idWhole);
        // Beside a whole ID the name gets what is left, less at most 30 pixels. Beside a cut ID it
        // keeps at least two fifths, so 120 pixels of a 300 pixel header.
        QVERIFY(name->width() >= (idWhole ? width - shownId->width() - 30 : width * 2 / 5));
        QVERIFY(name->shownText().size() > 10);
    }

    // The right column gets its full need if that is at most half or if the left leaves room: 100
    // and 80 give 80, while 60 and 500 give 300 - 60 = 240. When both want more than half, each
    // gets 150.
    void caseHeaderWidth_data()
    {
        QTest::addColumn<int>("leftNeed");
        QTest::addColumn<int>("rightNeed");
        QTest::addColumn<int>("right");
        QTest::newRow("both fit") << 100 << 80 << 80;
        QTest::newRow("long name, short ID") << 500 << 60 << 60;
        QTest::newRow("short name, long ID") << 60 << 500 << 240;
        QTest::newRow("both long") << 500 << 500 << 150;
    }

    // Of 300 pixels.
    void caseHeaderWidth()
    {
        QFETCH(int, leftNeed);
        QFETCH(int, rightNeed);
        QFETCH(int, right);
        QCOMPARE(CaseHeader::rightColumnWidth(300, leftNeed, rightNeed), right);
    }

    void window()
    {
        const QString folder = m_tmp->path();
        ModuleBaseGUI window(folder);
        QCOMPARE(window.fileMenu->title(), QStringLiteral("&File"));
        // Separators become "-", so order, wording and grouping of the menu are checked in one
        // comparison.
        QStringList entries;
        for (QAction* a : window.fileMenu->actions())
            entries << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(entries, (QStringList { "New Inspection", "-", "Export Case", "Create Report" }));
        QVERIFY(window.label1->font().bold() && window.label2->font().bold() && !window.label3->font().bold());
        QCOMPARE(window.label1->font().pixelSize(), 14);
        QVERIFY(window.label2->alignment() & Qt::AlignRight);
        QVERIFY(window.label4->alignment() & Qt::AlignRight);
        QCOMPARE(window.examinationBox->styleSheet(), QStringLiteral("font:11px;font-style:arial;"));
        QCOMPARE(window.mainLayout->spacing(), 2);
        QCOMPARE(window.contentsMargins(), QMargins(2, 0, 2, 0));
        QVERIFY(window.isWindow());

        // Actions and the examination box leave as signals.
        QSignalSpy report(&window, &ModuleBaseGUI::createReportTriggered);
        QSignalSpy exportCase(&window, &ModuleBaseGUI::exportCaseTriggered);
        QSignalSpy newExam(&window, &ModuleBaseGUI::newExaminationTriggered);
        window.reportAction->trigger();
        window.exportAction->trigger();
        window.newExaminationAction->trigger();
        QCOMPARE(report.count() + exportCase.count() + newExam.count(), 3);
        // Filling an empty combo box already selects its first entry, so the last recorded signal
        // is read instead of counting them.
        QSignalSpy exam(&window, &ModuleBaseGUI::selectedExaminationIndex);
        window.examinationBox->addItems({ "02-01-2024 10.00", "01-01-2024 09.00" });
        window.examinationBox->setCurrentIndex(1);
        QCOMPARE(exam.last().at(0).toInt(), 1);

        // The concrete window's set-up: recorder on the tool bar, hidden until recording.
        window.toolBar->addWidget(window.recorder);
        window.toolBar->addAction(window.recordAction);
        window.showAudioR(false);
        QSignalSpy note(&window, &ModuleBaseGUI::saveAudioFile);
        // Toggling the action starts the recording, and the second toggle ends it and emits the
        // note. Tool tip and icon must follow both changes.
        window.recordAction->toggle();
        QVERIFY(window.recorder->isRecording());
        QCOMPARE(window.recordAction->toolTip(), QStringLiteral("Stop Recording"));
        // QIcon has no equality operator, so both icons are rendered at the same size and compared
        // as images.
        QCOMPARE(window.recordAction->icon().pixmap(16).toImage(),
            QIcon(":/Corvane/images/Record/Stop2.png").pixmap(16).toImage());
        m_audio->push(QByteArray(400, '\x01'));
        window.recordAction->toggle();
        QVERIFY(!window.recorder->isRecording());
        QCOMPARE(window.recordAction->toolTip(), QStringLiteral("Record Audio"));
        QCOMPARE(window.recordAction->icon().pixmap(16).toImage(),
            QIcon(":/Corvane/images/Record/Microphone_1.png").pixmap(16).toImage());
        QCOMPARE(note.count(), 1);
        // The 400 pushed bytes arrive as 444: the samples plus 44 bytes, the size of a standard
        // PCM WAV header.
        QCOMPARE(note.at(0).at(1).toByteArray().size(), 444);

        // The window's comments editor relays its edits.
        QSignalSpy comments(&window, &ModuleBaseGUI::txtFileChanged);
        window.commentsEditor->exec("a.txt", "Comments:\n");
        window.commentsEditor->editor()->setPlainText("x");
        window.commentsEditor->okReleased();
        QCOMPARE(comments.count(), 1);

        QSignalSpy destroyed(&window, &ModuleBaseGUI::destroySignal);
        window.show();
        window.close();
        QCOMPARE(destroyed.count(), 1);
    }

    // An examination is chosen by its exact text. The second call drops the last character, and a
    // prefix match would wrongly keep index 1; the selection is cleared to -1 instead.
    void currentExamination()
    {
        RoutingModule module;
        ModuleBaseGUI* window = new ModuleBaseGUI(m_tmp->path());
        module.setModuleGUI(window);
        window->examinationBox->addItems({ "02-01-2024 10.00", "01-01-2024 09.00" });
        module.setCurrentExamination("01-01-2024 09.00");
        QCOMPARE(window->examinationBox->currentIndex(), 1);
        module.setCurrentExamination("01-01-2024 09.0");
        QCOMPARE(window->examinationBox->currentIndex(), -1);
        delete window;
    }

    // Names in one export folder: a picture and its results text keep one name, and no
    // results text sits beside another place's picture of its name.
    void exportNamesKeepPairs_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QStringList>("exported");
        QTest::newRow("one place's pair") << QStringList{"a.jpg", "a.txt", "b.wav"} << QStringList{"R5", "R5", "R5"}
                                         << QStringList{"a.jpg", "a.txt", "b.wav"};
        // R5's results text deleted: R3's text must not take the plain name beside R5's picture.
        QTest::newRow("a picture without its text") << QStringList{"K.jpg", "K.jpg", "K.txt"}
                                                    << QStringList{"R5", "R3", "R3"}
                                                    << QStringList{"K.jpg", "R3 K.jpg", "R3 K.txt"};
        // R3's picture could have had the plain name, but its text could not. Both take the prefix
        // so that they stay a pair.
        QTest::newRow("a text without its picture") << QStringList{"K.txt", "K.jpg", "K.txt"}
                                                    << QStringList{"R5", "R3", "R3"}
                                                    << QStringList{"K.txt", "R3 K.jpg", "R3 K.txt"};
        QTest::newRow("a lone text after a picture") << QStringList{"K.jpg", "K.txt"} << QStringList{"R5", "R3"}
                                                     << QStringList{"K.jpg", "R3 K.txt"};
        QTest::newRow("a pair twice at one place") << QStringList{"K.jpg", "K.txt", "K.jpg", "K.txt"}
                                                   << QStringList{"R4", "R4", "R4", "R4"}
                                                   << QStringList{"K.jpg", "K.txt", "R4 K.jpg", "R4 K.txt"};
        QTest::newRow("numbered") << QStringList{"K.jpg", "K.jpg", "K.jpg"} << QStringList{"R5", "R3", "R3"}
                                  << QStringList{"K.jpg", "R3 K.jpg", "R3 2 K.jpg"};
        QTest::newRow("the export's own name") << QStringList{"notes.txt"} << QStringList{"R3"}
                                               << QStringList{"R3 notes.txt"};
    }
    void exportNamesKeepPairs()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, places);
        QFETCH(QStringList, exported);
        // Holds a name reserved before the run, which is why the row with "notes.txt" gets a
        // prefix although it is the sole file.
        QSet<QString> taken{"notes.txt"};
        QCOMPARE(ModuleDataBase::exportNames(names, places, taken), exported);
        // The set is extended by the call. It grows by one entry per file, which also shows that
        // the exported names are all different.
        QCOMPARE(taken.size(), exported.size() + 1);
    }

    // The export's last box: what was written, what was left out (with a warning), and an
    // export that wrote nothing worded as the failure it is.
    void exportOutcome_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("failedCopies");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        const QString full = "1 file(s) could not be written.\n\"%1\" could not be written. The disk that holds it is full.";
        const QString unsafe = "1 file(s) were left out: under their stored names they would have been written outside "
                               "the case's folder.";
        QTest::newRow("all written") << 3 << 0 << 0 << 0 << "information" << "The case is exported to current location: %2";
        const QString part = "The case was exported only in part to: %2\n2 file(s) written.\n";
        QTest::newRow("one not written") << 2 << 1 << 0 << 0 << "warning" << part + full;
        QTest::newRow("one unsafe name") << 2 << 0 << 1 << 0 << "warning" << part + unsafe;
        QTest::newRow("a recording not copied")
            << 2 << 0 << 0 << 1 << "warning" << part + "Recordings that could not be copied: 1";
        // With nothing written, the wording changes from a partial export to a failed one, and the
        // reasons follow in the order failures, then unsafe names.
        QTest::newRow("nothing written") << 0 << 1 << 1 << 0 << "warning"
                                         << "The case could not be exported.\n\n" + full + "\n" + unsafe;
        QTest::newRow("every recording failed")
            << 0 << 0 << 0 << 1 << "warning" << "The case could not be exported.\n\nRecordings that could not be copied: 1";
        // Zero everywhere is not a failure: nothing was left out, so the plain information box
        // appears.
        QTest::newRow("nothing to write") << 0 << 0 << 0 << 0 << "information" << "The case is exported to current location: %2";
    }
    void exportOutcome()
    {
        QFETCH(int, written);
        QFETCH(int, failed);
        QFETCH(int, skipped);
        QFETCH(int, failedCopies);
        QFETCH(QString, kind);
        QFETCH(QString, told);
        // Builds the tally by hand instead of exporting, so a full disk can be reported without
        // filling one.
        WriteFailures failures;
        failures.written(written);
        failures.skip(skipped);
        const QString file = m_tmp->filePath("f.jpg");
        for (int i = 0; i < failed; ++i)
            failures.add(file, StorageProblem::Kind::Full);
        CaseExport::tellOutcome(nullptr, m_tmp->path(), failures, failedCopies);
        // Exactly one box, however many kinds of trouble came together.
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().kind, kind);
        QCOMPARE(m_prompts->asked.first().text, told.replace("%1", file).replace("%2", m_tmp->path()));
    }

    // Folders a run made go again when nothing went into them; a folder holding anything,
    // or made before something was written, stays.
    void emptyFoldersGo()
    {
        WriteFailures failures;
        const QString unused = m_tmp->filePath("unused");
        const QString holding = m_tmp->filePath("holding");
        QVERIFY(QDir().mkpath(unused) && QDir().mkpath(holding));
        writeFile(holding + "/kept.txt");
        failures.dropIfUnused(unused, 0);
        failures.dropIfUnused(holding, 0);
        QVERIFY(!QFileInfo::exists(unused));
        QVERIFY(QFileInfo::exists(holding + "/kept.txt"));
        const QString copying = m_tmp->filePath("copying");
        QVERIFY(QDir().mkpath(copying));
        failures.written();   // a copy started into it, not yet there
        // The folder is as empty as the first one was, and the argument is the same. The recorded
        // write alone keeps it, since removing it would take the target away from a copy still
        // under way.
        failures.dropIfUnused(copying, 0);
        QVERIFY(QFileInfo(copying).isDir());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included at the
// end, after the class is complete.
CORVANE_TEST_MAIN(TestModuleBase)
#include "tst_modulebase.moc"
