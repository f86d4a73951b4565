#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "app/compare/CompareWindow.h"
#include "app/startup/CloseSignals.h"
#include "app/startup/Startup.h"
#include "capture/controller/TrackController.h"
#include "capture/recording/HostWindow.h"
#include "capture/recording/RecordWindow.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/ExaminationNotes.h"
#include "framework/cases/NewCase.h"
#include "framework/cases/PatientGUI.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/module/KeptTextChoice.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/TXTFileInfo.h"
#include "framework/report/CreateReport.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/GraphicsView.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/capillaroscopy/notes/CapiNotes.h"
#include "modules/capillaroscopy/summary/CapiDocument.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "modules/dermatoscopy/bodymap/BodyMapGeometry.h"
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/device/Camera.h"
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "modules/dermatoscopy/module/DermoModuleCapi.h"
#include "modules/dermatoscopy/module/DermoModuleCombined.h"
#include "modules/dermatoscopy/module/DermoModuleFactory.h"
#include "modules/dermatoscopy/notes/DermoNotes.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "modules/industry/measurement/ZMeasurement.h"
#include "modules/industry/module/IndustryModuleBase.h"
#include "modules/industry/module/IndustryRegistration.h"
#include "modules/industry/module/XYZModuleBase.h"
#include "modules/industry/window/IndustryModuleGUI.h"
#include "modules/industry/window/XYZModuleGUI.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/InstrumentSimulator.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <csignal>

#include <functional>
#include <memory>

// Every store a module offers from its controls, under a full, read-only, missing or
// replaced disk, then once more with the fault removed: the refusal says why, leaves the
// case database and the folders as they were and the screen as the database holds it;
// the retry stores once.
namespace {

const char* const CaseKey = "pragma key = '372946';";

// ---- what the disk holds

// Table -> row key (its id, else its rowid) -> the row's columns as text (blobs by size and digest).
using Rows = QMap<QString, QMap<QString, QString>>;

// A blob that holds a short text reads as that text (notes kept in one); others by size and digest.
QString blobText(const QByteArray& bytes)
{
    const bool text = bytes.size() <= 256
        && std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x20 || c == '\n' || c == '\r'; });
    if (text)
        return QString::fromUtf8(bytes);
    return QString("<%1 bytes %2>")
        .arg(bytes.size())
        .arg(QString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12)));
}

Rows databaseRows(const QString& file)
{
    Rows rows;
    if (!QFileInfo(file).isFile())
        return rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "faultMatrixReader");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(CaseKey);
            QStringList tables;
            q.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
            while (q.next())
                tables << q.value(0).toString();
            for (const QString& table : tables) {
                q.exec(QString("SELECT rowid, * FROM \"%1\"").arg(table));
                const QSqlRecord columns = q.record();
                const int id = columns.indexOf("id");
                QMap<QString, QString>& of = rows[table];
                while (q.next()) {
                    QStringList values;
                    for (int c = 1; c < columns.count(); ++c) {
                        const QVariant v = q.value(c);
                        values << (v.type() == QVariant::ByteArray ? blobText(v.toByteArray()) : v.toString());
                    }
                    of.insert(q.value(id >= 0 ? id : 0).toString(), values.join(" | "));
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("faultMatrixReader");
    return rows;
}

// What changed from one reading to the next, one line per row.
QStringList changes(const Rows& before, const Rows& after)
{
    QStringList lines;
    QSet<QString> tables;
    for (const QString& t : before.keys())
        tables << t;
    for (const QString& t : after.keys())
        tables << t;
    for (const QString& table : tables) {
        const QMap<QString, QString> was = before.value(table);
        const QMap<QString, QString> is = after.value(table);
        for (auto it = is.cbegin(); it != is.cend(); ++it) {
            if (!was.contains(it.key()))
                lines << QString("+%1 %2").arg(table, it.value());
            else if (was.value(it.key()) != it.value())
                lines << QString("~%1 %2").arg(table, it.value());
        }
        for (auto it = was.cbegin(); it != was.cend(); ++it) {
            if (!is.contains(it.key()))
                lines << QString("-%1 %2").arg(table, it.value());
        }
    }
    lines.sort();
    return lines;
}

// Relative path -> "folder" or the file's size and digest: everything under the root but
// the case database's own files and what the faults put there.
using Tree = QMap<QString, QString>;

Tree folderTree(const QString& root)
{
    static const QRegularExpression skipped(R"(\.dbb2(-journal|-wal|-shm)?$|^filler$|^\.kept)");
    // Where refused device photos wait to be taken again (as refused texts in the settings).
    static const QString keptPhotos = "/device-photos";
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (skipped.match(QFileInfo(path).fileName()).hasMatch() || relative.startsWith(".kept")
            || path.contains(keptPhotos + "/") || path.endsWith(keptPhotos))
            continue;
        const QFileInfo info(path);
        if (info.isDir()) {
            tree.insert(relative, "folder");
            continue;
        }
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        tree.insert(relative,
            QString("%1 bytes %2")
                .arg(bytes.size())
                .arg(QString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12))));
    }
    return tree;
}

QStringList treeChanges(const Tree& before, const Tree& after)
{
    QStringList lines;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            lines << "+" + it.key();
        else if (before.value(it.key()) != it.value())
            lines << "~" + it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            lines << "-" + it.key();
    }
    return lines;
}

QString listed(const QStringList& lines)
{
    return lines.isEmpty() ? QString("(none)") : "\n    " + lines.join("\n    ");
}

// ---- the program on its disk

// A small disk of its own holding the profile (its home, with the modules' private
// folders) and the module's case database, with the folder that stores write out to. It
// has room for the module's rows, recordings included (18 MB a second each).
struct Disk {
    TmpfsMount mount { 160 * 1024 * 1024 };
    QString root() const { return mount.path(); }
    QString home() const { return root() + "/home"; }
    QString cases() const { return root() + "/cases/"; }
    QString out() const { return root() + "/out/"; }
    // Where a missing or replaced folder or file waits to be put back as it was.
    QString kept() const { return root() + "/.kept"; }
    QString filler() const { return root() + "/filler"; }
    // Fills what is left, in big steps first.
    bool fill() const
    {
        QFile file(filler());
        if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1 << 20, 'f');
        for (int size = block.size(); size >= 512; size /= 2) {
            while (file.write(block.constData(), size) == size) {
            }
        }
        return true;
    }
};

struct ModuleKind;

// One program start with its module open on a case; rows share it, and a fault that needs
// the program started anew (a disk is made read-only only while no file is open for
// writing) starts it again.
struct Session {
    const ModuleKind* kind = nullptr;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<TmpfsMount> profile;   // the profile folder on a disk of its own (the kept texts' rows)
    std::unique_ptr<Disk> disk;
    std::unique_ptr<FakeDesktopOpener> opener;
    std::unique_ptr<InstrumentSimulator> gauge;   // the XYZ module's height gauge
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;
    int caseId = 0;
    int cases = 0;      // cases made so far, for their fields
    int pictures = 0;   // pictures named so far
    QString still;      // a picture off the disk under test, to open and save
    QString otherStill; // another, to replace it with
    QString typed;      // the name or text a store's attempt gives
    int otherCase = 0;  // a case besides the session's, for the stores that delete one
    QString finger;     // the finger, or
    QPoint mole;        // the mole, a row's store works on
    bool startedReadOnly = false;   // on a disk that was read-only then
    QElapsedTimer sinceInit;        // from the window's initialisation on

    QString databaseFile() const;
    Rows rows() const { return databaseRows(databaseFile()); }
    Tree tree() const { return folderTree(disk->root()); }
    // Each attempt gets its own answers and its own record of what was asked.
    FakePrompts& freshPrompts()
    {
        prompts.reset();
        prompts = std::make_unique<FakePrompts>();
        return *prompts;
    }
    // `answers` queues what the opening asks beyond its case manager.
    bool start(const std::function<void(Session&)>& answers = nullptr);
    // Until the start-up's last step, a second after the initialisation (the live picture
    // started again, which asks about unsaved measurements), has run, as a user's start
    // is over before the user closes the program.
    void waitForStartUp()
    {
        while (!sinceInit.hasExpired(1000))
            QTest::qWait(20);
        QTest::qWait(20);
    }
    void stop()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T* module() const
    {
        return window ? qobject_cast<T*>(window->module) : nullptr;
    }
};

// A store as a user reaches it.
struct Store {
    const char* name;
    // The folder the store writes into, which the missing and replaced faults take away;
    // none: they take the case database.
    std::function<QString(Session&)> folder;
    // Done before the fault, through the program's own controls.
    std::function<void(Session&)> prepare;
    // The store, through its control, with its questions answered; run once under the
    // fault and once after it.
    std::function<void(Session&)> attempt;
    // After the retry, from the rows and files that changed: "" when it stored exactly once.
    std::function<QString(Session&, const QStringList& rowChanges, const QStringList& folderChanges)> storedOnce;
    // After a refusal, the screen keeps what was typed (a line of the module's screen).
    std::function<void(Session&, QStringList& screen)> kept = nullptr;
    // The folder is the module's own, which it makes afresh when it is gone: a missing fault
    // takes the case database instead.
    bool folderMadeAfresh = false;
    // What it stores shows in the picture list, which must list the folder after the retry.
    bool listed = false;
    // It frees room: a full disk may take it all the same (the database's journal keeps
    // its room).
    bool freesRoom = false;
};

struct ModuleKind {
    const char* name;
    const char* group;
    const char* baseName;
    std::function<QAction*(MainWindow&)> menuEntry;
    // The module's window: its menus, header and picture list.
    std::function<ModuleBaseGUI*(Session&)> gui;
    // What the screen shows of the open case, and what it would show of the database's rows.
    std::function<QStringList(Session&)> screen;
    std::function<QStringList(Session&, const Rows&)> stored;
    QList<Store> stores;
    bool gauge = false;   // the module measures heights with a gauge
    // Brings the module's part the stores are on to the screen (a tab).
    std::function<void(Session&)> show = nullptr;
    // Shows the place again (the finger, the mole, the inspection), as a user does when the
    // picture list said it could not list it.
    std::function<void(Session&)> relist = nullptr;
};

QString Session::databaseFile() const
{
    return disk->cases() + kind->baseName + ".dbb2";
}

// The case manager, as the Database menu opens it: the session's case opened, or, before
// there is one, closed.
void openFromCaseManager(Session& s)
{
    s.prompts->onDialog([&s](QDialog* dialog) {
        auto* manager = qobject_cast<PatientGUI*>(dialog);
        if (!manager || s.caseId == 0)
            return int(QDialog::Rejected);
        const QAbstractItemModel* model = manager->ui->tableView->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toInt() == s.caseId) {
                manager->ui->tableView->selectRow(row);
                manager->ui->openButton->click();
                return int(QDialog::Accepted);
            }
        }
        return int(QDialog::Rejected);
    });
}

bool Session::start(const std::function<void(Session&)>& answers)
{
    freshPrompts();
    window = std::make_unique<MainWindow>();
    window->readSettings();
    window->AppInit();
    sinceInit.start();
    window->show();
    openFromCaseManager(*this);
    if (answers)
        answers(*this);
    kind->menuEntry(*window)->trigger();
    return window->module && (caseId == 0 || window->databaseDock->isVisible());
}

// ---- the boxes

// The boxes that tell a failure: warnings and critical ones, not the questions asked on the way.
QList<FakePrompts::Asked> failureBoxes(const QList<FakePrompts::Asked>& asked)
{
    static const QRegularExpression question("overwrite it\\?|Are you sure|will be deleted");
    QList<FakePrompts::Asked> boxes;
    for (const FakePrompts::Asked& asked : asked) {
        if ((asked.kind == "warning" || asked.kind == "critical") && !question.match(asked.text).hasMatch())
            boxes << asked;
    }
    return boxes;
}

QList<FakePrompts::Asked> failureBoxes(const FakePrompts& prompts)
{
    return failureBoxes(prompts.asked);
}

QString describe(const QList<FakePrompts::Asked>& asked)
{
    QStringList lines;
    for (const FakePrompts::Asked& a : asked)
        lines << a.kind + " \"" + a.title + "\": " + QString(a.text).replace('\n', ' ');
    return listed(lines);
}

// ---- what the controls need

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList listTexts(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; list && i < list->count(); ++i)
        names << list->item(i)->text();
    return sorted(names);
}

QStringList boxTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; box && i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The New Case dialog, from the case manager: every field filled, OK; a refused case is
// given up.
void answerNewCase(Session& s)
{
    const int n = ++s.cases;
    s.prompts->onDialog([n](QDialog* dialog) {
        auto* form = qobject_cast<NewCase*>(dialog);
        if (!form)
            return int(QDialog::Rejected);
        int field = 0;
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (edit->isEnabled() && !edit->isReadOnly())
                edit->setText(QString("Case%1 F%2").arg(n).arg(++field));
        }
        form->okButton->click();
        return form->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// Save Image (Ctrl+S) of the still picture, opened with File > Open, under `name`;
// `replacing`: another picture, and the overwrite question answered Ok.
void saveImage(Session& s, const QString& name, bool replacing)
{
    s.prompts->answer(replacing ? s.otherStill : s.still);
    s.window->ui->actionOpen->trigger();
    s.prompts->answer(name);
    if (replacing)
        s.prompts->answer(int(QMessageBox::Ok));
    s.window->ui->actionSave->trigger();
}

QString nextPicture(Session& s)
{
    return QString("Picture%1").arg(++s.pictures);
}

// The picture list's entry of that name, once the list shows it (it reads its folder on
// a thread of its own).
QListWidgetItem* entry(QListWidget* list, const QString& name)
{
    for (int waited = 0; waited < 2000; waited += 20) {
        const auto found = list->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            return found.first();
        QTest::qWait(20);
    }
    return nullptr;
}

// A right click on the entry, as the mouse gives it.
void contextMenuOn(QListWidget* list, QListWidgetItem* item)
{
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
}

// The comments editor on show, if any.
TXTFileInfo* commentsEditor()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<TXTFileInfo*>(widget); editor && editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Waits until `done`, or a box told a failure, or the time is up.
void waitFor(Session& s, const std::function<bool()>& done, int ms = 3000)
{
    for (int waited = 0; waited < ms && !done() && failureBoxes(*s.prompts).isEmpty(); waited += 20)
        QTest::qWait(20);
}

// The screen line that starts so shows `text`.
void keepLine(QStringList& screen, const QString& start, const QString& text)
{
    for (QString& line : screen) {
        if (line.startsWith(start))
            line = start + text;
    }
}

// The report window's File menu, "Save Report", into the reports folder; done once the
// file is written or a box said why not.
void saveReport(Session& s)
{
    // The menu is the report window's, which is no child of the module.
    QPointer<QAction> save;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (!save && window->isVisible() && action->text() == "Save Report")
                save = action;
        }
    }
    if (!save)
        return;
    s.prompts->answer(s.disk->out() + "reports/report.pdf");
    save->trigger();
    waitFor(s, [&save] { return !save || save->isEnabled(); }, 10000);
}

// The module's picture list, listing its folder: a list that was withheld is shown again.
PicFolderModule* shownList(Session& s)
{
    PicFolderModule* list = s.kind->gui(s)->picFolder;
    if (list->isWithheld() && s.kind->relist)
        s.kind->relist(s);
    return list;
}

QString picturesLine(const PicFolder* list)
{
    return "pictures: " + (list->isWithheld() ? QString("(withheld)") : listTexts(list).join(", "));
}

// ---- what changed

// "" when the changes are `expected` (each a line's start) and perhaps `optional`, each once.
QString exactly(const QStringList& lines, const QStringList& expected, const QStringList& optional = {})
{
    QStringList left = lines;
    auto take = [&left](const QString& start) {
        const auto found = std::find_if(left.begin(), left.end(), [&](const QString& l) { return l.startsWith(start); });
        if (found == left.end())
            return false;
        left.erase(found);
        return true;
    };
    for (const QString& start : expected) {
        if (!take(start))
            return "no " + start + "among" + listed(lines);
    }
    for (const QString& start : optional)
        take(start);
    return left.isEmpty() ? QString() : "more than that:" + listed(lines);
}

// "" when the database is as it was and the folder gained one folder with files in it.
QString oneNewFolder(const QStringList& rows, const QStringList& files, const QString& under)
{
    if (!rows.isEmpty())
        return "the database changed:" + listed(rows);
    QSet<QString> tops;
    for (const QString& line : files) {
        if (!line.startsWith("+" + under))
            return "not only new files under " + under + ":" + listed(files);
        tops << line.mid(under.size() + 1).section('/', 0, 0);
    }
    return tops.size() == 1 && files.size() > 1 ? QString() : "not one new folder:" + listed(files);
}

// ---- the stores every module offers

Store caseStore()
{
    return { "case", nullptr, nullptr,
        [](Session& s) {
            answerNewCase(s);
            s.window->ui->actionNewCase->trigger();
        },
        [](Session& s, const QStringList& changes, const QStringList&) {
            // The case with its first examination.
            const QString wrong = exactly(changes, { "+cases ", "+examinations " }, { "+additionalFields " });
            if (wrong.isEmpty())
                s.caseId = s.window->module->getCurrentCaseId();
            return wrong;
        } };
}

Store examinationStore()
{
    return { "examination", nullptr, nullptr,
        [](Session& s) { s.kind->gui(s)->newExaminationAction->trigger(); },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "+examinations " }, { "+flags ", "+flags ", "+flags " });
        } };
}

QString moduleFolder(Session& s)
{
    return s.window->module->getFolderPath();
}

// The picture and its results file, and the hand map's "pictures taken" flag.
QString pictureStored(Session& s, const QStringList& rows)
{
    const QString wrong = exactly(rows, { "+files ", "+files " }, { "+flags " });
    return !wrong.isEmpty() || rows.filter(s.typed + ".jpg").size() == 1 ? wrong : "not the picture:" + listed(rows);
}

Store pictureStore()
{
    return { "picture", moduleFolder, nullptr,
        [](Session& s) {
            s.typed = nextPicture(s);
            saveImage(s, s.typed, false);
        },
        [](Session& s, const QStringList& rows, const QStringList&) { return pictureStored(s, rows); }, nullptr,
        true, true };
}

// A picture stored before the fault, for the stores that change it.
void storedPicture(Session& s)
{
    s.typed = nextPicture(s);
    saveImage(s, s.typed, false);
}

Store replaceStore()
{
    return { "replace", moduleFolder, storedPicture, [](Session& s) { saveImage(s, s.typed, true); },
        [](Session& s, const QStringList& rows, const QStringList&) {
            // The picture stored anew under its name (in place, or the old row gone), its
            // results file with it, nothing else.
            const QStringList picture = rows.filter(s.typed + ".jpg");
            const bool anew = picture.size() == 1 ? picture.first().startsWith("~files")
                                                  : picture.size() == 2 && picture.filter(QRegularExpression("^\\+files")).size() == 1;
            if (!anew)
                return "the picture was not stored once:" + listed(rows);
            return rows.size() == picture.size() + rows.filter(s.typed + ".txt").size()
                ? QString()
                : "more than the picture and its results:" + listed(rows);
        },
        nullptr, true, true };
}

Store deleteStore()
{
    return { "delete", nullptr, storedPicture,
        [](Session& s) {
            // The picture chosen in the list, Delete, and the question answered Ok.
            PicFolderModule* list = shownList(s);
            QListWidgetItem* item = entry(list, s.typed + ".jpg");
            if (!item)
                return;
            list->clearSelection();
            list->setCurrentItem(item);
            item->setSelected(true);
            s.prompts->answer(int(QMessageBox::Ok));
            QTest::keyClick(list, Qt::Key_Delete);
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "-files ", "-files " }, { "~flags ", "-flags " });
        },
        nullptr, false, true, true };
}

Store commentsStore()
{
    return { "comments", nullptr, storedPicture,
        [](Session& s) {
            // "Write comments" from the picture's context menu, the comments typed, OK; after a
            // refusal the editor is open again with them.
            TXTFileInfo* editor = commentsEditor();
            if (!editor) {
                PicFolderModule* list = shownList(s);
                QListWidgetItem* item = entry(list, s.typed + ".jpg");
                if (!item)
                    return;
                list->setCurrentItem(item);
                s.prompts->answer("Write comments");
                contextMenuOn(list, item);
                editor = commentsEditor();
                if (!editor)
                    return;
                editor->editor()->setPlainText("Seen twice");
            }
            QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        },
        [](Session&, const QStringList& rows, const QStringList&) { return exactly(rows, { "~files " }); }, nullptr,
        false, true };
}

Store exportStore()
{
    return { "export", [](Session& s) { return s.disk->out() + "exports"; },
        [](Session& s) {
            QDir().mkpath(s.disk->out() + "exports");
            storedPicture(s);
        },
        [](Session& s) {
            // The folder chosen, the count of files answered Ok; done when a box tells the outcome.
            s.prompts->answer(s.disk->out() + "exports");
            s.prompts->answer(int(QMessageBox::Ok));
            s.kind->gui(s)->exportAction->trigger();
            waitFor(s, [&s] { return s.prompts->count("information") + s.prompts->count("warning") >= 2; });
        },
        [](Session&, const QStringList& rows, const QStringList& files) {
            return oneNewFolder(rows, files, "out/exports/");
        } };
}

Store reportStore()
{
    return { "report", [](Session& s) { return s.disk->out() + "reports"; },
        [](Session& s) { QDir().mkpath(s.disk->out() + "reports"); },
        [](Session& s) {
            s.kind->gui(s)->reportAction->trigger();
            saveReport(s);
        },
        [](Session&, const QStringList& rows, const QStringList& files) {
            if (!rows.isEmpty())
                return "the database changed:" + listed(rows);
            return files == QStringList { "+out/reports/report.pdf" } ? QString() : "files:" + listed(files);
        } };
}

// Record Video, as the portable camera records: Space starts, a second of frames, Space
// stops and files the recording, the window is closed.
Store recordingStore(const std::function<QAction*(Session&)>& recordVideo)
{
    return { "recording", [](Session& s) { return s.disk->cases() + "Videos"; },
        // The folder the first recording makes.
        [](Session& s) { QDir().mkpath(s.disk->cases() + "Videos"); },
        [recordVideo](Session& s) {
            recordVideo(s)->trigger();
            TrackController* live = s.window->trackController;
            QPointer<RecordWindow> record = live ? live->getRecordWindow() : nullptr;
            if (!record)
                return;
            // The device's pictures in the window before a recording starts.
            waitFor(s, [&record] { return !record || record->host()->framesPresented() > 0; }, 10000);
            QTest::keyClick(record, Qt::Key_Space);
            if (failureBoxes(*s.prompts).isEmpty())
                QTest::qWait(1000);
            if (record && RecordWindow::isRecording())
                QTest::keyClick(record, Qt::Key_Space);
            if (record)
                record->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [](Session&, const QStringList& rows, const QStringList& files) {
            const QString wrong = exactly(rows, { "+files " }, { "+flags " });
            if (!wrong.isEmpty())
                return wrong;
            // The recording in the videos folder; the module's folder lists it by a file of its name.
            const QStringList recordings = files.filter(QRegularExpression("^\\+cases/Videos/V[0-9_]+\\.avi$"));
            const QStringList listed = files.filter(QRegularExpression("^\\+home/.*/module-files/"));
            return recordings.size() == 1 && recordings.size() + listed.size() == files.size()
                ? QString()
                : "not one recording in the videos folder:" + ::listed(files);
        },
        nullptr, true };
}

// ---- the case manager and the examinations

// Database > the case manager, shown beside the main window, with the case chosen in its list.
PatientGUI* caseManagerWith(Session& s, int caseId)
{
    s.window->ui->actionCaseManager->trigger();
    PatientGUI* manager = s.window->caseManager;
    if (!manager || !manager->isVisible())
        return nullptr;
    const QAbstractItemModel* model = manager->ui->tableView->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toInt() == caseId) {
            manager->ui->tableView->selectRow(row);
            return manager;
        }
    }
    return nullptr;
}

Store editCaseStore()
{
    return { "edit case", nullptr, nullptr,
        [](Session& s) {
            // The open case chosen, Edit Case, its first field changed, OK; the manager closed.
            PatientGUI* manager = caseManagerWith(s, s.caseId);
            if (!manager)
                return;
            if (s.typed.isEmpty())
                s.typed = QString("Edited%1").arg(++s.cases);
            s.prompts->onDialog([&s](QDialog* dialog) {
                auto* form = qobject_cast<NewCase*>(dialog);
                QLineEdit* first = form ? form->findChild<QLineEdit*>() : nullptr;
                if (!first)
                    return int(QDialog::Rejected);
                first->setText(s.typed);
                form->okButton->click();
                return form->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
            manager->ui->editButton->click();
            manager->ui->closeButton->click();
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "~cases " }, { "~additionalFields ", "~additionalFields " });
        } };
}

Store deleteCaseStore()
{
    return { "delete case", nullptr,
        [](Session& s) {
            // Another case, made with New Case (which opens it); then the session's case
            // opened again from the case manager.
            answerNewCase(s);
            s.window->ui->actionNewCase->trigger();
            s.otherCase = s.window->module->getCurrentCaseId();
            if (PatientGUI* manager = caseManagerWith(s, s.caseId))
                manager->ui->openButton->click();
        },
        [](Session& s) {
            // That case chosen in the case manager, Delete Case, the question answered Ok.
            PatientGUI* manager = caseManagerWith(s, s.otherCase);
            if (!manager)
                return;
            s.prompts->answer(int(QMessageBox::Ok));
            manager->ui->deleteButton->click();
            manager->ui->closeButton->click();
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "-cases ", "-examinations " },
                { "-additionalFields ", "-additionalFields ", "-flags ", "-flags ", "-flags " });
        } };
}

// The module's Delete Examination on the row's own examination, the question answered Ok.
Store deleteExaminationStore(const std::function<QAction*(Session&)>& deleteExamination)
{
    return { "delete examination", nullptr, nullptr,
        [deleteExamination](Session& s) {
            s.prompts->answer(int(QMessageBox::Ok));
            deleteExamination(s)->trigger();
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            // With what was its own: its flags (as many as the fingers carried into it), notes
            // and summary.
            static const QRegularExpression own("^-(flags|report|summary) ");
            QStringList rest = rows;
            rest.erase(std::remove_if(rest.begin(), rest.end(), [](const QString& row) { return own.match(row).hasMatch(); }),
                rest.end());
            return exactly(rest, { "-examinations " });
        } };
}

// ---- the hand map: capillaroscopy, and the combined module's hand tab

CapillaryModuleBase* hand(Session& s)
{
    if (auto* combined = s.module<DermoModuleCombined>())
        return combined->handTab();
    return s.module<CapillaryModuleCapi>();
}

ExaminationNotes* notesWindow(Session& s)
{
    if (auto* combined = s.module<DermoModuleCombined>())
        return combined->notes();
    auto* capillaroscopy = s.module<CapillaryModuleCapi>();
    return capillaroscopy ? capillaroscopy->notes() : nullptr;
}

QString flagColour(int flag)
{
    switch (flag) {
    case FingerFlag::FollowUp:
        return "blue";
    case FingerFlag::Remove:
        return "black";
    case FingerFlag::Carried:
        return "cyan";
    default:
        return "green";
    }
}

QString colourName(const QColor& colour)
{
    const QList<QPair<QColor, QString>> names { { Qt::blue, "blue" }, { Qt::black, "black" }, { Qt::cyan, "cyan" },
        { Qt::green, "green" } };
    for (const auto& named : names) {
        if (colour == named.first)
            return named.second;
    }
    return colour.name();
}

// The finger new pictures go to.
QString currentFinger(Session& s)
{
    if (auto* combined = s.module<DermoModuleCombined>())
        return combined->handTab()->getModuleData()->getCurrentFinger();
    auto* capillaroscopy = s.module<CapillaryModuleCapi>();
    return capillaroscopy ? capillaroscopy->data()->getCurrentFinger() : QString();
}

// A click on a finger of the hand map.
void clickFinger(Session& s, const QString& finger, Qt::MouseButton button)
{
    QGraphicsView* map = hand(s)->moduleWindow()->mapView;
    const QPoint at = map->mapFromScene(MapScene::fingerToPoint(finger));
    QTest::mousePress(map->viewport(), button, {}, at);
    QTest::mouseRelease(map->viewport(), button, {}, at);
}

// The finger shown, clicked again.
void relistFinger(Session& s)
{
    clickFinger(s, currentFinger(s), Qt::LeftButton);
}

// The examination below in the box, and back: notes the database refused are told as
// their examination is left (not at every save while typing).
void leaveAndReturn(Session& s)
{
    QComboBox* box = s.kind->gui(s)->examinationBox;
    QTest::keyClick(box, Qt::Key_Down);
    if (box->currentIndex() > 0)
        QTest::keyClick(box, Qt::Key_Up);
}

// The notes window saves by itself half a second after the last change.
void waitForNotes(Session& s)
{
    QTest::qWait(600);
    waitFor(s, [] { return false; }, 400);
}

// Columns of a row as the reading gives them.
QStringList columns(const QString& row)
{
    return row.split(" | ");
}

// The rows of a table that `keep`, each as `shown`.
QStringList rowsOf(const Rows& rows, const QString& table, const std::function<bool(const QStringList&)>& keep,
    const std::function<QString(const QStringList&)>& shown)
{
    QStringList out;
    for (const QString& row : rows.value(table)) {
        if (keep(columns(row)))
            out << shown(columns(row));
    }
    return out;
}

// The case's examinations, newest (the highest id) first; `dateColumn`, `caseColumn` of
// table "examinations".
QStringList examinationsOf(const Rows& rows, const QString& caseId)
{
    QMap<int, QString> byId;
    for (const QString& row : rows.value("examinations")) {
        const QStringList c = columns(row);   // id, date, caseId
        if (c.value(2) == caseId)
            byId.insert(c.value(0).toInt(), c.value(1));
    }
    QStringList newestFirst;
    for (auto it = byId.cend(); it != byId.cbegin();)
        newestFirst << *--it;
    return newestFirst;
}

QStringList handMapScreen(Session& s)
{
    CapillaryModuleBase* module = hand(s);
    ExaminationNotes* notes = notesWindow(s);
    if (!module || !notes)
        return { "no module" };
    CapillaryModuleGUI* gui = module->moduleWindow();
    QStringList markers;
    for (QGraphicsItem* item : gui->handMap->items()) {
        auto* indicator = dynamic_cast<QGraphicsEllipseItem*>(item);
        if (indicator && indicator->isVisible() && indicator->data(1).isValid())
            markers << indicator->data(1).toString() + "=" + colourName(indicator->brush().color());
    }
    const bool locked = !notes->notesEditor->isEnabled() && !gui->summaryAction->isEnabled();
    return { "case: " + gui->label1->text() + " / " + gui->label2->text(),
        "examinations: " + boxTexts(gui->examinationBox).join(", "), picturesLine(gui->picFolder),
        "markers: " + sorted(markers).join(", "), QString("signed: ") + (locked ? "true" : "false"),
        "notes: " + notes->notesEditor->toPlainText() };
}

QStringList capillaroscopyStored(Session& s, const Rows& rows)
{
    CapillaryModuleBase* module = hand(s);
    if (!module)
        return { "no module" };
    const QString id = QString::number(module->getCurrentCaseId());
    const QString exam = module->moduleWindow()->examinationBox->currentText();
    const QString finger = currentFinger(s);
    // cases: id, name, lastname, idNumber, birthDate, caseFolder
    const QStringList c = columns(rows.value("cases").value(id));
    // files: id, caseId, examinationDate, finger, filename, data, thumbnail
    const QStringList files = rowsOf(
        rows, "files",
        [&](const QStringList& f) { return f.value(1) == id && f.value(2) == exam && f.value(3) == finger; },
        [](const QStringList& f) { return f.value(4); });
    // flags: id, caseId, examinationDate, finger, flag
    const QStringList markers = rowsOf(
        rows, "flags",
        [&](const QStringList& f) { return f.value(1) == id && f.value(2) == exam && f.value(4).toInt() != FingerFlag::None; },
        [](const QStringList& f) { return f.value(3) + "=" + flagColour(f.value(4).toInt()); });
    // report: id, examinationDate, caseId, data, anamnesis, status, actions, printedName, signed
    QStringList report;
    for (const QString& row : rows.value("report"))
        report = columns(row).value(2) == id && columns(row).value(1) == exam ? columns(row) : report;
    return { "case: " + c.value(1) + " " + c.value(2) + " / " + c.value(3),
        "examinations: " + examinationsOf(rows, id).join(", "), "pictures: " + sorted(files).join(", "),
        "markers: " + sorted(markers).join(", "), QString("signed: ") + (report.value(8).toInt() ? "true" : "false"),
        "notes: " + report.value(3) };
}

// The notes the case database holds for the examination shown.
QString keptNotesStored(Session& s)
{
    return capillaroscopyStored(s, s.rows()).last().mid(QString("notes: ").size());
}

// The notes of the examination shown, changed in the case database by another program.
void changeNotesBehind(Session& s, const QString& examination, const QString& text)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "faultMatrixWriter");
        db.setDatabaseName(s.databaseFile());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(CaseKey));
        q.prepare("UPDATE report SET data = ? WHERE caseId = ? AND examinationDate = ?");
        q.addBindValue(text);
        q.addBindValue(s.caseId);
        q.addBindValue(examination);
        QVERIFY(q.exec());
        QCOMPARE(q.numRowsAffected(), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase("faultMatrixWriter");
}

Store notesStore()
{
    return { "notes", nullptr, nullptr,
        [](Session& s) {
            // Typed into the notes; the retry is one more letter, as a user's.
            const QString more = s.typed.isEmpty() ? QString("Seen once") : QString("!");
            s.typed += more;
            QTest::keyClicks(notesWindow(s)->notesEditor, more);
            waitForNotes(s);
            leaveAndReturn(s);
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "~report " }).isEmpty() ? QString() : exactly(rows, { "+report " });
        },
        [](Session& s, QStringList& screen) { keepLine(screen, "notes: ", s.typed); } };
}

Store signStore()
{
    return { "sign", nullptr, nullptr,
        [](Session& s) {
            s.prompts->answer(int(QMessageBox::Ok));
            QTest::mouseClick(notesWindow(s)->signButton, Qt::LeftButton);
            waitForNotes(s);
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "~report " }).isEmpty() ? QString() : exactly(rows, { "+report " });
        } };
}

Store summaryStore()
{
    return { "summary", nullptr, nullptr,
        [](Session& s) {
            // Examination Summary from the tool bar, a value typed, the window closed; the
            // retry opens it again with that value.
            CapillaryModuleBase* module = hand(s);
            if (!module->summaryDocument()->isVisible())
                module->moduleWindow()->summaryAction->trigger();
            if (QWidget* form = module->summaryDocument()->getFormWidget()) {
                const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
                if (!fields.isEmpty() && s.typed.isEmpty()) {
                    s.typed = "3";
                    fields.first()->setText(s.typed);
                }
            }
            module->summaryDocument()->close();
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "~summary " }).isEmpty() ? QString() : exactly(rows, { "+summary " });
        } };
}

Store fingerFlagStore()
{
    return { "flags", nullptr,
        [](Session& s) {
            // A picture at a finger of its own, which no earlier examination followed up.
            s.finger = FingerOrder.at(s.pictures % FingerOrder.size());
            clickFinger(s, s.finger, Qt::LeftButton);
            storedPicture(s);
        },
        [](Session& s) {
            // The finger's menu, "Follow Up".
            s.prompts->answer("Follow Up");
            clickFinger(s, s.finger, Qt::RightButton);
        },
        [](Session&, const QStringList& rows, const QStringList&) { return exactly(rows, { "~flags " }); } };
}

Store unfollowStore()
{
    return { "unfollow", nullptr,
        [](Session& s) {
            // A picture at a finger of its own, followed up.
            s.finger = FingerOrder.at(s.pictures % FingerOrder.size());
            clickFinger(s, s.finger, Qt::LeftButton);
            storedPicture(s);
            s.prompts->answer("Follow Up");
            clickFinger(s, s.finger, Qt::RightButton);
        },
        [](Session& s) {
            // The finger's menu, "Unfollow".
            s.prompts->answer("Unfollow");
            clickFinger(s, s.finger, Qt::RightButton);
        },
        [](Session&, const QStringList& rows, const QStringList&) { return exactly(rows, { "~flags " }); } };
}

// ---- the industrial modules

IndustryModuleBase* industry(Session& s)
{
    return s.module<IndustryModuleBase>();
}

QStringList industryScreen(Session& s)
{
    IndustryModuleBase* module = industry(s);
    if (!module)
        return { "no module" };
    IndustryModuleGUI* gui = module->window();
    return { "case: " + QStringList { gui->label1->text(), gui->label2->text(), gui->label3->text(), gui->label4->text() }.join(" / "),
        "inspections: " + boxTexts(gui->examinationBox).join(", "), picturesLine(gui->picFolder),
        "notes: " + gui->notesEdit->toPlainText() };
}

QStringList industryStored(Session& s, const Rows& rows)
{
    IndustryModuleBase* module = industry(s);
    if (!module)
        return { "no module" };
    const QString id = QString::number(module->getCurrentCaseId());
    const QString exam = module->window()->examinationBox->currentText();
    // cases: id, caseName, caseID, caseCompany, caseOperator
    const QStringList c = columns(rows.value("cases").value(id));
    // files: id, examinationDate, caseId, fileName, data
    const QStringList files = rowsOf(
        rows, "files", [&](const QStringList& f) { return f.value(2) == id && f.value(1) == exam; },
        [](const QStringList& f) { return f.value(3); });
    // report: id, examinationDate, caseId, data
    QString notes;
    for (const QString& row : rows.value("report"))
        notes = columns(row).value(2) == id && columns(row).value(1) == exam ? columns(row).value(3) : notes;
    return { "case: " + c.mid(1, 4).join(" / "), "inspections: " + examinationsOf(rows, id).join(", "),
        "pictures: " + sorted(files).join(", "), "notes: " + notes };
}

// The inspection shown, chosen again: the one below it in the box, and back.
void relistInspection(Session& s)
{
    QComboBox* box = industry(s)->window()->examinationBox;
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Up);
}

Store inspectionNotesStore()
{
    return { "notes", nullptr, nullptr,
        [](Session& s) {
            const QString more = s.typed.isEmpty() ? QString("Seen once") : QString("!");
            s.typed += more;
            QTextEdit* notes = industry(s)->window()->notesEdit;
            notes->moveCursor(QTextCursor::End);
            QTest::keyClicks(notes, more);
            waitForNotes(s);
            leaveAndReturn(s);
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            return exactly(rows, { "~report " }).isEmpty() ? QString() : exactly(rows, { "+report " });
        },
        [](Session& s, QStringList& screen) { keepLine(screen, "notes: ", s.typed); } };
}

// ---- the combined module: its hand map and body map tabs

DermoModuleCombined* combined(Session& s)
{
    return s.module<DermoModuleCombined>();
}

DermoModuleBase* body(Session& s)
{
    return combined(s)->bodyTab();
}

// A click on the tab, as a user changes tabs.
void showTab(Session& s, QWidget* tab)
{
    QTabWidget* tabs = combined(s)->tabs();
    const int index = tabs->indexOf(tab);
    if (tabs->currentIndex() != index)
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// The report row of the examination: id, examinationDate, caseId, data, anamnesis, hereditary,
// skinType, prevSkinDis, status, actions, printedName, acceptPhoto, signed.
QStringList dermoReport(const Rows& rows, const QString& id, const QString& exam)
{
    QStringList report;
    for (const QString& row : rows.value("report"))
        report = columns(row).value(2) == id && columns(row).value(1) == exam ? columns(row) : report;
    return report;
}

QString dermoHeader(const Rows& rows, const QString& id)
{
    // cases: id, name, lastname, gender, idNumber, birthDate
    const QStringList c = columns(rows.value("cases").value(id));
    return c.value(1) + " " + c.value(2) + " / " + c.value(4);
}

QStringList handTabStored(Session& s, const Rows& rows)
{
    CapillaryModuleBase* module = hand(s);
    if (!module)
        return { "no module" };
    const QString id = QString::number(module->getCurrentCaseId());
    const QString exam = module->moduleWindow()->examinationBox->currentText();
    const QPoint finger = MapScene::fingerToPoint(currentFinger(s));
    // files: id, examinationDate, caseId, imageId, x, y, filename, data, thumbnail; the hand
    // map is view 1000, a finger its point on the map
    auto here = [&](const QStringList& f) { return f.value(2) == id && f.value(1) == exam && f.value(3) == "1000"; };
    const QStringList files = rowsOf(
        rows, "files",
        [&](const QStringList& f) {
            return here(f) && f.value(4).toInt() == finger.x() && f.value(5).toInt() == finger.y();
        },
        [](const QStringList& f) { return f.value(6); });
    // flags: id, examinationDate, caseId, imageId, x, y, flag
    const QStringList markers = rowsOf(
        rows, "flags", [&](const QStringList& f) { return here(f) && f.value(6).toInt() != FingerFlag::None; },
        [](const QStringList& f) {
            return MapScene::pointToFinger(f.value(4).toInt(), f.value(5).toInt()) + "=" + flagColour(f.value(6).toInt());
        });
    const QStringList report = dermoReport(rows, id, exam);
    return { "case: " + dermoHeader(rows, id), "examinations: " + examinationsOf(rows, id).join(", "),
        "pictures: " + sorted(files).join(", "), "markers: " + sorted(markers).join(", "),
        QString("signed: ") + (report.value(12).toInt() ? "true" : "false"), "notes: " + report.value(3) };
}

QString penName(const QPen& pen)
{
    return pen.style() == Qt::NoPen ? QString("none") : colourName(pen.color());
}

QStringList bodyTabScreen(Session& s)
{
    DermoModuleBase* module = body(s);
    ExaminationNotes* notes = notesWindow(s);
    DermoModuleGUI* gui = module->getWindow();
    const QPointF offset = gui->dermoView->getOffset();
    QStringList moles;
    for (QGraphicsItem* item : gui->dermoView->getScene()->items()) {
        // The moles' circles; the ring of the current point carries no place.
        auto* circle = dynamic_cast<BodyMapSceneItem*>(item);
        if (circle && circle->data(0).isValid())
            moles << QString("%1,%2=%3")
                         .arg(circle->data(0).toInt() + int(offset.x()))
                         .arg(circle->data(1).toInt() + int(offset.y()))
                         .arg(penName(circle->pen()));
    }
    QStringList views;
    for (DermoIconView* slot : gui->iconViews) {
        if (slot->getIndex() >= 2 && slot->getHasPicture())
            views << QString::number(slot->getIndex());
    }
    const bool locked = !notes->notesEditor->isEnabled() && !gui->importPicturesAction->isEnabled();
    return { "case: " + gui->label1->text() + " / " + gui->label2->text(),
        "examinations: " + boxTexts(gui->examinationBox).join(", "), picturesLine(gui->picFolder),
        "moles: " + sorted(moles).join(", "), "views: " + sorted(views).join(", "),
        QString("signed: ") + (locked ? "true" : "false"), "notes: " + notes->notesEditor->toPlainText() };
}

QStringList bodyTabStored(Session& s, const Rows& rows)
{
    DermoModuleBase* module = body(s);
    DermoModuleDataDermo* data = module->getModuleData();
    const QString id = QString::number(module->getCurrentCaseId());
    const QString exam = module->getWindow()->examinationBox->currentText();
    const QString view = QString::number(data->getCurrentView());
    const QPoint point = data->getCurrentPoint();
    auto here = [&](const QStringList& f) { return f.value(2) == id && f.value(1) == exam && f.value(3) == view; };
    // files: id, examinationDate, caseId, imageId, x, y, filename, data, thumbnail; the list
    // shows the mole nearest the current point, which a click within its circle finds
    QMap<int, QStringList> byDistance;
    for (const QString& row : rows.value("files")) {
        const QStringList f = columns(row);
        const int distance = (QPoint(f.value(4).toInt(), f.value(5).toInt()) - point).manhattanLength();
        if (here(f) && distance <= 25)
            byDistance[distance] << f.value(6);
    }
    const QStringList files = byDistance.isEmpty() ? QStringList() : byDistance.first();
    // flags: id, examinationDate, caseId, imageId, x, y, flag
    const QStringList moles = rowsOf(rows, "flags", here, [](const QStringList& f) {
        const std::optional<QColor> colour = BodyMapGeometry::flagColour(f.value(6).toInt());
        return f.value(4) + "," + f.value(5) + "=" + (colour ? colourName(*colour) : QString("none"));
    });
    // views: id, examinationDate, caseId, imageId, data
    const QStringList views = rowsOf(
        rows, "views", [&](const QStringList& v) { return v.value(2) == id && v.value(1) == exam; },
        [](const QStringList& v) { return v.value(3); });
    const QStringList report = dermoReport(rows, id, exam);
    return { "case: " + dermoHeader(rows, id), "examinations: " + examinationsOf(rows, id).join(", "),
        "pictures: " + sorted(files).join(", "), "moles: " + sorted(moles).join(", "), "views: " + sorted(views).join(", "),
        QString("signed: ") + (report.value(12).toInt() ? "true" : "false"), "notes: " + report.value(3) };
}

// A click on the body picture at a point of its scene.
void clickBody(Session& s, QPoint at, Qt::MouseButton button)
{
    DermoView* view = body(s)->getWindow()->dermoView;
    const QPoint onView = view->mapFromScene(QPointF(at) - view->getOffset());
    QTest::mousePress(view->viewport(), button, {}, onView);
    QTest::mouseRelease(view->viewport(), button, {}, onView);
}

// A picture at a mole of its own on the body.
void moleWithPicture(Session& s)
{
    // Apart by more than a click finds a mole from (the followed-up ones come along into
    // every later examination).
    s.mole = QPoint(40 + 30 * (s.pictures % 5), 60 + 30 * (s.pictures / 5 % 10));
    clickBody(s, s.mole, Qt::LeftButton);
    storedPicture(s);
}

Store moleFlagStore()
{
    return { "flags", nullptr, moleWithPicture,
        [](Session& s) {
            // The mole's menu, Flags, "Follow Up".
            s.prompts->answer(QStringList { "Flags", "Follow Up" });
            clickBody(s, s.mole, Qt::RightButton);
        },
        [](Session&, const QStringList& rows, const QStringList&) { return exactly(rows, { "~flags " }); } };
}

// The portable device: a photo taken is a new file in its folder.
QString deviceFolder(Session& s)
{
    return s.sandbox->path() + "/pocketcam";
}

Store devicePictureStore()
{
    return { "device picture", [](Session& s) { return body(s)->getCamera()->getDestinationFolder(); }, nullptr,
        [](Session& s) {
            // The device open, as the tool bar shows (a photo there before is not its news),
            // and a photo taken.
            waitFor(s, [&s] { return body(s)->getWindow()->cameraNameAction->isVisible(); }, 10000);
            const QString photo = QString("%1/IMG_%2.JPG").arg(deviceFolder(s)).arg(++s.pictures, 4, 10, QChar('0'));
            QImage picture(320, 240, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(s.pictures * 37 % 360, 200, 200));
            picture.save(photo + ".part", "JPG");
            QFile::rename(photo + ".part", photo);
            const int views = body(s)->getModuleData()->getViewSlots().size();
            waitFor(s, [&s, views] { return body(s)->getModuleData()->getViewSlots().size() > views; }, 10000);
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            // The new photo, and a refused one that was kept, each in a view of its own.
            QSet<QString> pictures;
            for (const QString& row : rows.filter(QRegularExpression("^\\+images ")))
                pictures << columns(row).value(5);
            const int views = rows.filter(QRegularExpression("^\\+views ")).size();
            const bool once = views >= 1 && views <= 2 && pictures.size() == views && rows.size() == 2 * views;
            return once ? QString() : "not each photo once:" + listed(rows);
        },
        nullptr, true };
}

// A height: the gauge's START and STOP points, each a press of the Z view's button, store
// the height picture with its values file.
Store valuesFileStore()
{
    return { "values file", moduleFolder, nullptr,
        [](Session& s) {
            ZMeasurement* view = s.module<XYZModuleBase>()->xyzWindow()->zView;
            // After a height (stored or not) the button starts a new measure first.
            if (view->actionButton->text().contains("New measure"))
                QTest::mouseClick(view->actionButton, Qt::LeftButton);
            waitFor(s, [view] { return view->actionButton->text().contains("START"); }, 10000);
            const int before = s.prompts->asked.size();
            QTest::mouseClick(view->actionButton, Qt::LeftButton);
            waitFor(s, [view] { return view->actionButton->text().contains("STOP"); }, 5000);
            if (s.prompts->asked.size() == before)
                QTest::mouseClick(view->actionButton, Qt::LeftButton);
            QTest::qWait(50);
        },
        [](Session&, const QStringList& rows, const QStringList&) {
            const QString wrong = exactly(rows, { "+files ", "+files " });
            return !wrong.isEmpty() || (rows.filter(".jpg").size() == 1 && rows.filter(".txt").size() == 1)
                ? wrong
                : "not a height picture and its values:" + listed(rows);
        },
        nullptr, true, true };
}

// ---- the modules, as the Database menu opens them

const QList<ModuleKind>& modules()
{
    static const QList<ModuleKind> kinds {
        { "capillaroscopy", "Capillaroscopy", "CorvaneData", [](MainWindow& w) { return w.ui->actionCapillary; },
            [](Session& s) -> ModuleBaseGUI* { return hand(s)->moduleWindow(); }, handMapScreen, capillaroscopyStored,
            { caseStore(), examinationStore(), pictureStore(), replaceStore(),
                deleteStore(), commentsStore(), notesStore(), signStore(), summaryStore(), fingerFlagStore(),
                exportStore(), reportStore(),
                recordingStore([](Session& s) { return hand(s)->moduleWindow()->videoAction; }),
                editCaseStore(), deleteCaseStore(),
                deleteExaminationStore([](Session& s) { return hand(s)->moduleWindow()->deleteAction; }),
                unfollowStore() },
            false, nullptr, relistFinger },
        // The combined module's two tabs: the case, its examinations, notes, signature, export
        // and report are the module's, walked from its body map.
        { "handmap", "Capillaroscopy Perlan", "dermoDatabase", [](MainWindow& w) { return w.ui->actionDermatoscopy; },
            [](Session& s) -> ModuleBaseGUI* { return hand(s)->moduleWindow(); }, handMapScreen, handTabStored,
            { pictureStore(), replaceStore(), deleteStore(), commentsStore(), summaryStore(), fingerFlagStore(),
                unfollowStore() },
            false,
            [](Session& s) { showTab(s, combined(s)->handTab()); }, relistFinger },
        { "bodymap", "Capillaroscopy Perlan", "dermoDatabase", [](MainWindow& w) { return w.ui->actionDermatoscopy; },
            [](Session& s) -> ModuleBaseGUI* { return body(s)->getWindow(); }, bodyTabScreen, bodyTabStored,
            { caseStore(), examinationStore(), pictureStore(), replaceStore(),
                deleteStore(), commentsStore(), notesStore(), signStore(), moleFlagStore(), devicePictureStore(),
                exportStore(), reportStore(),
                recordingStore([](Session& s) { return body(s)->getWindow()->recordVideoAction; }),
                editCaseStore(), deleteCaseStore(),
                deleteExaminationStore([](Session& s) { return body(s)->getWindow()->deleteExaminationAction; }) },
            false, [](Session& s) { showTab(s, combined(s)->bodyTab()); },
            [](Session& s) { clickBody(s, body(s)->getModuleData()->getCurrentPoint(), Qt::LeftButton); } },
        { "industry", "Industry", "industryDatabase", [](MainWindow& w) { return w.ui->actionInspection; },
            [](Session& s) -> ModuleBaseGUI* { return industry(s)->window(); }, industryScreen, industryStored,
            { caseStore(), examinationStore(), pictureStore(), replaceStore(),
                deleteStore(), commentsStore(), inspectionNotesStore(), exportStore(), reportStore(),
                recordingStore([](Session& s) { return s.window->ui->actionRecord; }),
                editCaseStore(), deleteCaseStore(),
                deleteExaminationStore([](Session& s) { return industry(s)->window()->deleteExaminationAction; }) },
            false, nullptr, relistInspection },
        { "xyz", "XYZMeasurements", "XYZDatabase", [](MainWindow& w) { return w.ui->actionIndustry; },
            [](Session& s) -> ModuleBaseGUI* { return industry(s)->window(); }, industryScreen, industryStored,
            { caseStore(), examinationStore(), pictureStore(), replaceStore(),
                deleteStore(), commentsStore(), inspectionNotesStore(), exportStore(), reportStore(), valuesFileStore(),
                recordingStore([](Session& s) { return s.window->ui->actionRecord; }),
                editCaseStore(), deleteCaseStore(),
                deleteExaminationStore([](Session& s) { return industry(s)->window()->deleteExaminationAction; }) },
            true, nullptr, relistInspection },
    };
    return kinds;
}

// ---- the faults, made on the session's disk and removed again

struct FaultKind {
    const char* name;
    // target: the folder or database file the store's missing or replaced fault takes.
    std::function<bool(Session&, const QString& target)> make;
    std::function<bool(Session&, const QString& target)> remove;
    // The words a box gives for the cause, of a folder or of the database.
    QString folderCause;
    QString databaseCause;
    // The fault starts the program anew: what its opening said counts with the attempt.
    bool restarts = false;
};

bool moveAway(Session& s, const QString& target)
{
    return ::rename(QFile::encodeName(target).constData(), QFile::encodeName(s.disk->kept()).constData()) == 0;
}

bool putBack(Session& s, const QString& target)
{
    return ::rename(QFile::encodeName(s.disk->kept()).constData(), QFile::encodeName(target).constData()) == 0;
}

const QList<FaultKind>& faults()
{
    static const QList<FaultKind> kinds {
        { "full", [](Session& s, const QString&) { return s.disk->fill(); },
            [](Session& s, const QString&) { return QFile::remove(s.disk->filler()); }, "\\bfull\\b",
            "\\bfull\\b" },
        { "read-only",
            [](Session& s, const QString&) {
                // A disk with a file open for writing cannot be made read-only: it is read-only
                // when the program starts, as a user's is.
                s.stop();
                s.startedReadOnly = true;
                return s.disk->mount.makeReadOnly() && s.start();
            },
            [](Session& s, const QString&) { return s.disk->mount.makeWritable(); }, "read-only", "read-only", true },
        { "missing", moveAway, putBack, "gone|does not exist|missing", "no longer there|moved or deleted" },
        { "replaced",
            [](Session& s, const QString& target) {
                // A folder gives way to a file of its name, the database to another file (a copy
                // of it, as a restored backup).
                if (!moveAway(s, target))
                    return false;
                QFile original(s.disk->kept());
                const QByteArray bytes = QFileInfo(s.disk->kept()).isDir() || !original.open(QIODevice::ReadOnly)
                    ? QByteArray("not a folder")
                    : original.readAll();
                QFile other(target);
                return other.open(QIODevice::WriteOnly) && other.write(bytes) == bytes.size();
            },
            [](Session& s, const QString& target) { return QFile::remove(target) && putBack(s, target); },
            "not a folder|file of that name|does not exist", "took its place" },
    };
    return kinds;
}

// ---- the closing questions: each asked at Exit, answered as a user or a logout does

// What Exit asks about, made through the program's controls.
struct ClosingQuestion {
    const char* name;
    const char* title;   // of the box
    QMessageBox::StandardButton safe;   // the default: it loses nothing
    // Done with the module open on its case and the profile on a disk of its own.
    std::function<bool(Session&, TmpfsMount& profile)> make;
    // The texts kept for the next start once it is answered.
    bool keepsNotes = false;
};

const QList<ClosingQuestion>& closingQuestions()
{
    static const QList<ClosingQuestion> questions {
        // Notes typed while the case database's disk is full: Exit finds them refused.
        { "kept texts", "Exit Corvane", QMessageBox::Close,
            [](Session& s, TmpfsMount&) {
                if (!s.disk->fill())
                    return false;
                QTest::keyClicks(notesWindow(s)->notesEditor, "Seen at Exit");
                return true;
            },
            true },
        // The profile folder read-only: the settings cannot be written.
        { "settings not saved", "Settings not saved", QMessageBox::Cancel,
            [](Session&, TmpfsMount& profile) { return profile.makeReadOnly(); } },
        // A line drawn on a picture opened with File > Open Image, not saved.
        { "unsaved measurements", "Exit Corvane", QMessageBox::Cancel,
            [](Session& s, TmpfsMount&) {
                s.prompts->answer(s.still);
                s.window->ui->actionOpen->trigger();
                s.window->ui->actionLine->trigger();
                QWidget* view = s.window->graphicsView->viewport();
                const QPoint from = view->rect().center();
                QTest::mousePress(view, Qt::LeftButton, {}, from);
                QTest::mouseMove(view, from + QPoint(40, 20));
                QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(40, 20));
                return !s.window->measureData.saveFlag;
            } },
    };
    return questions;
}

// The module's report window (the window around its page), when shown.
QWidget* reportWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->isMinimized() && widget->findChild<CreateReport*>())
            return widget;
    }
    return nullptr;
}

// Every entry of the main window's menus and of the module's, with whether it is offered.
QStringList menuEntries(Session& s)
{
    QStringList entries;
    std::function<void(const QList<QAction*>&, const QString&)> walk = [&](const QList<QAction*>& actions,
                                                                            const QString& path) {
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QString name = path + "/" + action->text();
            entries << name + (action->isEnabled() ? "" : " (greyed)") + (action->isVisible() ? "" : " (hidden)");
            if (action->menu())
                walk(action->menu()->actions(), name);
        }
    };
    walk(s.window->menuBar()->actions(), "");
    if (s.window->module)
        walk(s.kind->gui(s)->menuBar->actions(), "module");
    return entries;
}

// The program's state as the user sees it after Exit was answered.
struct ProgramState {
    bool running = false;
    bool module = false;
    bool report = false;
    bool compare = false;
    QStringList menus;
};

ProgramState programState(Session& s)
{
    ProgramState state;
    state.running = s.window->isVisible();
    state.module = s.window->module && s.window->databaseDock->isVisible();
    state.report = reportWindow() != nullptr;
    state.compare = s.window->compareShown && s.window->compareWindow && s.window->compareWindow->isVisible();
    state.menus = menuEntries(s);
    return state;
}

// withheld: a picture list that says it cannot list its folder (read-only, full) is no
// list of other pictures, and stands for any.
void compareScreen(Session& s, const Rows& rows, const char* when, const Store* keeping, bool withheld)
{
    QStringList expected = s.kind->stored(s, rows);
    if (keeping && keeping->kept)
        keeping->kept(s, expected);
    auto shownNow = [&] {
        QStringList shown = s.kind->screen(s);
        if (withheld && shown.contains("pictures: (withheld)"))
            keepLine(expected, "pictures: ", "(withheld)");
        return shown;
    };
    // The picture list follows its folder on a thread of its own.
    QStringList shown = shownNow();
    for (int waited = 0; shown != expected && waited < 2000; waited += 20) {
        QTest::qWait(20);
        shown = shownNow();
    }
    if (shown != expected) {
        QStringList lines;
        for (int i = 0; i < qMax(shown.size(), expected.size()); ++i) {
            if (shown.value(i) != expected.value(i))
                lines << "shown   " + shown.value(i) << "stored  " + expected.value(i);
        }
        QFAIL(qPrintable(QString("%1: the screen is not what the database holds:%2").arg(when, listed(lines))));
    }
}
}

class TestFaultMatrix : public QObject
{
    Q_OBJECT

    std::unique_ptr<Session> m_session;
    // The fault still made when a row stopped half-way, removed before anything else runs.
    std::function<void()> m_undo;
    QString m_why;   // why the last session did not start

    // The program started on a fresh profile, its module opened from the Database menu and
    // a case made with New Case; shared by the module's rows.
    // ownProfileDisk: the profile folder (settings, kept texts) on a small disk of its own.
    Session* session(const ModuleKind& kind, bool ownProfileDisk = false)
    {
        if (m_session && m_session->kind == &kind && m_session->window && bool(m_session->profile) == ownProfileDisk)
            return m_session.get();
        m_session.reset();
        auto s = std::make_unique<Session>();
        s->kind = &kind;
        s->sandbox = std::make_unique<SettingsSandbox>();
        s->disk = std::make_unique<Disk>();
        if (!s->disk->mount.isMounted())
            return nullptr;
        if (ownProfileDisk) {
            s->profile = std::make_unique<TmpfsMount>(1024 * 1024);
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s->profile->path());
        }
        for (const QString& folder : { s->disk->home(), s->disk->cases(), s->disk->out() })
            QDir().mkpath(folder);
        qputenv("HOME", QFile::encodeName(s->disk->home()));
        s->still = s->sandbox->path() + "/still.png";
        s->otherStill = s->sandbox->path() + "/other.png";
        QImage still(96, 64, QImage::Format_RGB32);
        still.fill(Qt::darkCyan);
        still.save(s->still);
        still.fill(Qt::darkMagenta);
        still.save(s->otherStill);
        AppSettings settings;
        settings.setValue(QString(kind.group) + "/databaseDir", s->disk->cases());
        // The weekly backup copy was offered today already.
        const QDate today = QDate::currentDate();
        settings.setValue(QString("database/") + kind.baseName, today.year() * 365 + today.month() * 30 + today.day());
        settings.sync();
        s->opener = std::make_unique<FakeDesktopOpener>();
        // A portable still camera: a folder whose new files are its photos.
        QDir().mkpath(deviceFolder(*s));
        qputenv("CORVANE_PORTABLE_DEVICE", QFile::encodeName(deviceFolder(*s) + "|name=Pocket Cam"));
        if (kind.gauge) {
            // A height gauge on a port of its own, as the program finds simulated ones.
            s->gauge = std::make_unique<InstrumentSimulator>();
            if (!s->gauge->start()) {
                m_why = "no gauge: " + s->gauge->errorString();
                return nullptr;
            }
            s->gauge->setValue(1.5);
            qputenv("CORVANE_SIM_SERIAL", QFile::encodeName(s->gauge->host() + "|Mitutoyo Digimatic|"));
        }
        if (!s->start()) {
            m_why = "the module did not open:" + describe(s->prompts->asked);
            return nullptr;
        }
        answerNewCase(*s);
        s->window->ui->actionNewCase->trigger();
        s->caseId = s->window->module->getCurrentCaseId();
        if (s->caseId <= 0) {
            m_why = "no case was made:" + describe(s->prompts->asked);
            return nullptr;
        }
        m_session = std::move(s);
        return m_session.get();
    }

    // One row per store and fault: "module/store/fault".
    void addRows(const char* moduleName)
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("store");
        QTest::addColumn<int>("fault");
        for (const ModuleKind& kind : modules()) {
            if (qstrcmp(kind.name, moduleName) != 0)
                continue;
            for (int store = 0; store < kind.stores.size(); ++store) {
                for (int fault = 0; fault < faults().size(); ++fault)
                    QTest::newRow(qPrintable(QString("%1/%2/%3").arg(kind.name, kind.stores.at(store).name,
                                      faults().at(fault).name)))
                        << QString(kind.name) << store << fault;
            }
        }
    }

    void runRow()
    {
        QFETCH(QString, module);
        QFETCH(int, store);
        QFETCH(int, fault);
        const ModuleKind* kind = nullptr;
        for (const ModuleKind& k : modules())
            kind = module == k.name ? &k : kind;
        QVERIFY(kind);
        Session* s = session(*kind);
        if (!s && !TmpfsMount(4096).isMounted())
            QSKIP("the faults are made on a disk of their own: mounting one needs root");
        QVERIFY2(s, qPrintable(m_why));
        const Store& what = kind->stores.at(store);
        const FaultKind& how = faults().at(fault);

        // Nothing of one row reaches the next: the program started on a read-only disk starts
        // anew, and each row has an examination of its own.
        if (s->startedReadOnly) {
            s->stop();
            s->startedReadOnly = false;
            QVERIFY2(s->start(), "the module did not open again");
        }
        s->freshPrompts();
        QDir(s->disk->out()).removeRecursively();
        QDir().mkpath(s->disk->out());
        if (kind->show)
            kind->show(*s);
        kind->gui(*s)->newExaminationAction->trigger();
        s->typed.clear();
        if (what.prepare)
            what.prepare(*s);
        QVERIFY2(failureBoxes(*s->prompts).isEmpty(), qPrintable("preparing:" + describe(s->prompts->asked)));
        const bool onFolder = what.folder && !(what.folderMadeAfresh && QString(how.name) == "missing");
        QString target = onFolder ? what.folder(*s) : s->databaseFile();
        while (target.endsWith('/'))
            target.chop(1);
        QVERIFY2(QFileInfo::exists(target), qPrintable("nothing to strike at " + target));
        const Rows before = s->rows();
        const Tree treeBefore = s->tree();

        // Under the fault: refused, with its cause, and the screen as the database holds it.
        QVERIFY2(how.make(*s, target), "the fault could not be made");
        m_undo = [s, &how, target] {
            // Whatever the row left where the fault is goes, so the next row finds the disk whole.
            if (how.remove(*s, target))
                return;
            QDir(target).removeRecursively();
            QFile::remove(target);
            how.remove(*s, target);
        };
        const Tree treeFaulted = s->tree();
        if (!how.restarts)
            s->freshPrompts();
        else if (kind->show)
            kind->show(*s);
        const int opening = s->prompts->asked.size();
        what.attempt(*s);
        // What the attempt left queued (a box after a list's lay-out) comes now.
        QTest::qWait(20);
        // A deletion the full disk took is done once, and shown; nothing is left to retry.
        if (QString(how.name) == "full" && what.freesRoom && failureBoxes(s->prompts->asked.mid(opening)).isEmpty()) {
            QVERIFY2(how.remove(*s, target), "the fault could not be removed");
            m_undo = nullptr;
            const Rows after = s->rows();
            const QString wrong = what.storedOnce(*s, changes(before, after), treeChanges(treeBefore, s->tree()));
            QVERIFY2(wrong.isEmpty(), qPrintable("on the full disk: " + wrong));
            compareScreen(*s, after, "done on the full disk", nullptr, false);
            return;
        }
        // A store the list does not offer (it could not list its folder at the opening) was
        // refused with the opening's box.
        QList<FakePrompts::Asked> boxes = failureBoxes(s->prompts->asked.mid(opening));
        if (boxes.isEmpty() && s->kind->gui(*s)->picFolder->isWithheld())
            boxes = failureBoxes(*s->prompts);
        const QRegularExpression cause(onFolder ? how.folderCause : how.databaseCause);
        QVERIFY2(!boxes.isEmpty(), qPrintable("no box told the refusal; asked:" + describe(s->prompts->asked)));
        QVERIFY2(std::any_of(boxes.cbegin(), boxes.cend(),
                     [&](const FakePrompts::Asked& a) { return a.kind == "warning" && cause.match(a.text).hasMatch(); }),
            qPrintable(QString("no warning gave the cause (%1):").arg(cause.pattern()) + describe(boxes)));
        const Tree treeAttempted = s->tree();
        QVERIFY2(treeAttempted == treeFaulted,
            qPrintable("the refused store wrote to the disk:" + listed(treeChanges(treeFaulted, treeAttempted))));
        compareScreen(*s, before, "refused", &what, true);
        if (QTest::currentTestFailed())
            return;

        // The fault removed: nothing of the refused attempt is left.
        m_undo = nullptr;
        QVERIFY2(how.remove(*s, target), "the fault could not be removed");
        const Rows unchanged = s->rows();
        QVERIFY2(unchanged == before,
            qPrintable("the refused store changed the database:" + listed(changes(before, unchanged))));
        const Tree treeUnchanged = s->tree();
        QVERIFY2(treeUnchanged == treeBefore,
            qPrintable("the refused store changed the folders:" + listed(treeChanges(treeBefore, treeUnchanged))));

        // The same control again: stored once, and shown.
        s->freshPrompts();
        what.attempt(*s);
        QTest::qWait(20);
        QVERIFY2(failureBoxes(*s->prompts).isEmpty(), qPrintable("the retry was refused:" + describe(s->prompts->asked)));
        const Rows after = s->rows();
        const QString wrong = what.storedOnce(*s, changes(before, after), treeChanges(treeBefore, s->tree()));
        QVERIFY2(wrong.isEmpty(), qPrintable("the retry did not store once: " + wrong));
        compareScreen(*s, after, "stored", nullptr, !what.listed);
    }

    // The notes of the capillaroscopy module's case, the case database on a full disk so that
    // they are kept, with the profile folder's disk faulted while they are kept or when they
    // are stored and leave the file, or the case database changed by another program before
    // the next start.
    void keptTextsRow()
    {
        QFETCH(QString, when);
        QFETCH(QString, fault);
        const ModuleKind* kind = nullptr;
        for (const ModuleKind& k : modules())
            kind = QString(k.name) == "capillaroscopy" ? &k : kind;
        Session* s = session(*kind, true);
        if (!s && !TmpfsMount(4096).isMounted())
            QSKIP("the faults are made on a disk of their own: mounting one needs root");
        QVERIFY2(s, qPrintable(m_why));
        const auto faultProfile = [s, fault](bool on) {
            TmpfsMount& profile = *s->profile;
            if (fault == "read-only")
                return on ? profile.makeReadOnly() : profile.makeWritable();
            return on ? profile.fill() : profile.unfill();
        };
        m_undo = [s, faultProfile] {
            faultProfile(false);
            QFile::remove(s->disk->filler());
            QFile::remove(KeptTexts::profileFile());
        };
        const auto notes = [s] { return notesWindow(*s)->notesEditor; };
        // Typed at the end of the notes; stored (or refused) half a second later.
        const auto type = [s, notes](const QString& text) {
            notes()->moveCursor(QTextCursor::End);
            QTest::keyClicks(notes(), text);
            waitForNotes(*s);
        };
        // Nothing kept by the rows before: the program starts anew on a profile without them.
        QFile::remove(KeptTexts::profileFile());
        QVERIFY(restartOnProfile(*s, QString(), nullptr));
        QComboBox* examinations = kind->gui(*s)->examinationBox;
        s->freshPrompts();
        kind->gui(*s)->newExaminationAction->trigger();
        type("Stored first");
        QCOMPARE(keptNotesStored(*s), QString("Stored first"));

        if (when == "keep") {
            // Kept only while the program runs, and told so when the examination is left;
            // stored once the case database's disk has room.
            QVERIFY(faultProfile(true));
            QVERIFY(s->disk->fill());
            s->freshPrompts();
            type(", kept");
            leaveAndReturn(*s);
            const QList<FakePrompts::Asked> boxes = failureBoxes(*s->prompts);
            const QRegularExpression cause(fault == "full" ? "\\bfull\\b" : "read-only");
            QVERIFY2(boxes.size() == 1
                    && boxes.first().text.contains("They are kept only while the program runs: \""
                        + QDir::toNativeSeparators(KeptTexts::profileFile()))
                    && cause.match(boxes.first().text).hasMatch(),
                qPrintable(describe(boxes)));
            QCOMPARE(notes()->toPlainText(), QString("Stored first, kept"));
            QVERIFY(!QFile::exists(KeptTexts::profileFile()));
            QVERIFY(QFile::remove(s->disk->filler()));
            s->freshPrompts();
            type("!");
            QVERIFY2(failureBoxes(*s->prompts).isEmpty(), qPrintable(describe(s->prompts->asked)));
            QCOMPARE(keptNotesStored(*s), QString("Stored first, kept!"));
            QVERIFY(faultProfile(false));
            QVERIFY(!QFile::exists(KeptTexts::profileFile()));
            m_undo = nullptr;
            return;
        }

        // Kept in the file, for this examination and the one before, and the program closed
        // as a crash closes it.
        QVERIFY(s->disk->fill());
        type(", kept");
        examinations->setCurrentIndex(1);
        type(" Kept before");
        examinations->setCurrentIndex(0);
        QCOMPARE(KeptTexts(KeptTexts::profileFile()).listed().size(), 2);
        const QString examination = examinations->itemText(0);
        s->stop();
        QVERIFY(QFile::remove(s->disk->filler()));
        QString choiceStored;
        QString choiceKept;
        // The box that shows both, answered as Escape answers it: deciding later.
        const auto decideLater = [&choiceStored, &choiceKept](Session& session) {
            session.prompts->onDialog([&choiceStored, &choiceKept](QDialog* dialog) {
                if (auto* box = qobject_cast<KeptTextChoice*>(dialog)) {
                    choiceStored = box->storedView()->toPlainText();
                    choiceKept = box->keptView()->toPlainText();
                }
                return int(QDialog::Rejected);
            });
        };
        if (when == "changed behind") {
            // Another program (the sqlcipher tool, say) changes the notes meanwhile: both are
            // shown, nothing is replaced, and the kept text is listed.
            changeNotesBehind(*s, examination, "Changed elsewhere");
            QVERIFY(restartOnProfile(*s, QString(), decideLater));
            QCOMPARE(choiceStored, QString("Notes\nChanged elsewhere"));
            QCOMPARE(choiceKept, QString("Notes\nStored first, kept"));
            waitForNotes(*s);
            QCOMPARE(notes()->toPlainText(), QString("Changed elsewhere"));
            QCOMPARE(keptNotesStored(*s), QString("Changed elsewhere"));
            QCOMPARE(KeptTexts(KeptTexts::profileFile()).unreachable().value(0).apart, KeptTexts::Apart::Later);
            m_undo();
            m_undo = nullptr;
            return;
        }
        // Stored at the next opening while the profile's disk is faulted, so that the file
        // keeps them, then changed: the start after does not put them over the change.
        QVERIFY(restartOnProfile(*s, fault, nullptr));
        QCOMPARE(notes()->toPlainText(), QString("Stored first, kept"));
        waitForNotes(*s);
        QCOMPARE(keptNotesStored(*s), QString("Stored first, kept"));
        type(" and changed");
        QCOMPARE(keptNotesStored(*s), QString("Stored first, kept and changed"));
        QVERIFY2(failureBoxes(*s->prompts).isEmpty(), qPrintable(describe(s->prompts->asked)));
        QVERIFY(restartOnProfile(*s, fault, decideLater));
        QCOMPARE(choiceStored, QString("Notes\nStored first, kept and changed"));
        QCOMPARE(choiceKept, QString("Notes\nStored first, kept"));
        waitForNotes(*s);
        QCOMPARE(notes()->toPlainText(), QString("Stored first, kept and changed"));
        QCOMPARE(keptNotesStored(*s), QString("Stored first, kept and changed"));
        m_undo();
        m_undo = nullptr;
    }

    // The program started anew on what its profile's disk holds: a new disk with the same
    // files (what the last run held in memory stays with the old path), faulted as given.
    bool restartOnProfile(Session& s, const QString& fault, const std::function<void(Session&)>& answers)
    {
        s.stop();
        auto next = std::make_unique<TmpfsMount>(1024 * 1024);
        if (!next->isMounted())
            return false;
        const QString from = s.profile->path();
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = next->path() + file.mid(from.size());
            if (QFileInfo(file).fileName() != "filler" && (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(file, to)))
                return false;
        }
        s.profile->makeWritable();
        s.profile = std::move(next);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s.profile->path());
        if ((fault == "read-only" && !s.profile->makeReadOnly()) || (fault == "full" && !s.profile->fill()))
            return false;
        return s.start(answers);
    }

    // ---- Exit's questions

    // The event loop's code once Exit is answered: 0 when the program ended.
    static constexpr int StillRunning = 7;
    static constexpr int Hung = 99;

    // File > Exit Corvane, with its question answered as `answer` says, inside the event loop
    // as the program runs it. `wrong` tells what the box was not.
    static int exitAnswered(Session& s, const ClosingQuestion& question, const QString& answer, QString* wrong)
    {
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            look.stop();
            QAbstractButton* safe = box->button(question.safe);
            if (box->windowTitle() != question.title)
                *wrong = "asked \"" + box->windowTitle() + "\": " + box->text();
            else if (!safe || box->defaultButton() != safe || box->focusWidget() != safe)
                *wrong = "the safe answer is not the default with the focus: default " + named(box->defaultButton())
                    + ", focus on " + named(box->focusWidget());
            if (!wrong->isEmpty()) {
                box->reject();
                return;
            }
            // The keyboard gives its keys to the widget with the focus.
            if (answer == "Return" || answer == "Escape")
                QTest::keyClick(box->focusWidget(), answer == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            else if (answer == "Cancel")
                QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
            else
                raise(SIGTERM);
        });
        look.start(20);
        QTimer::singleShot(0, s.window.get(), [&s] {
            s.window->ui->actionClose->trigger();
            if (s.window->isVisible())
                QCoreApplication::exit(StillRunning);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(Hung); });
        guard.start(30000);
        return QApplication::exec();
    }

    static QString named(const QWidget* widget)
    {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        return button ? button->text() : widget ? QString(widget->metaObject()->className()) : QString("nothing");
    }

    static bool notesKept()
    {
        QFile file(KeptTexts::profileFile());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Seen at Exit");
    }

    void closingRows()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("beside");
        for (int question = 0; question < closingQuestions().size(); ++question) {
            for (const char* answer : { "Return", "Escape", "Cancel", "SIGTERM" }) {
                for (const char* beside : { "module", "report", "compare" })
                    QTest::newRow(qPrintable(QString("%1/%2/%3").arg(closingQuestions().at(question).name, answer,
                                      beside)))
                        << question << QString(answer) << QString(beside);
            }
        }
    }

    // Exit with the module open on a case, its report window or the compare window beside it:
    // the question's safe answer is the default and holds the focus; Return, Escape and Cancel
    // end the program only where the safe answer is to leave, and otherwise leave it as it was;
    // SIGTERM ends it. What the case database did not take stays kept in every row, and a
    // program that stayed asks again at the next Exit, which a signal then ends.
    void closingRun()
    {
        QFETCH(int, question);
        QFETCH(QString, answer);
        QFETCH(QString, beside);
        const ClosingQuestion& asked = closingQuestions().at(question);
        // A program of its own: most rows end it.
        m_session.reset();
        Session* s = session(modules().first());
        if (!s && !TmpfsMount(4096).isMounted())
            QSKIP("the faults are made on a disk of their own: mounting one needs root");
        QVERIFY2(s, qPrintable(m_why));
        s->waitForStartUp();
        // The profile (settings and kept texts) on a small disk of its own.
        TmpfsMount profile(4 * 1024 * 1024);
        QVERIFY(profile.isMounted());
        QVERIFY(QDir().mkpath(profile.path() + "/Telvaro"));
        QVERIFY(QFile::copy(s->sandbox->settingsFile(), profile.path() + "/Telvaro/Corvane.ini"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.path());
        const auto backToTheSandbox = qScopeGuard([this, config = s->sandbox->path() + "/config"] {
            // A row that failed half-way leaves the program open: what it asks on its way out
            // is answered.
            const FakePrompts quiet;
            m_session.reset();
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
        });
        Q_UNUSED(backToTheSandbox);
        if (beside == "report")
            s->kind->gui(*s)->reportAction->trigger();
        else if (beside == "compare")
            s->window->ui->actionCompare_Image->trigger();
        QVERIFY2(asked.make(*s, profile), "the question could not be made");
        QVERIFY2(failureBoxes(*s->prompts).isEmpty(), qPrintable("on the way:" + describe(s->prompts->asked)));
        const ProgramState before = programState(*s);
        QCOMPARE(before.report, beside == "report");
        QCOMPARE(before.compare, beside == "compare");

        // Real boxes from here on, and the signals handled as the program's start-up does.
        s->prompts.reset();
        CloseSignals closeSignals;
        QObject::connect(&closeSignals, &CloseSignals::closeRequested, s->window.get(), [s] {
            if (s->window->closeWithoutAsking())
                QCoreApplication::exit(0);
        });
        QString wrong;
        const int code = exitAnswered(*s, asked, answer, &wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const bool ends = answer == "SIGTERM" || (answer == "Return" && asked.safe == QMessageBox::Close);
        QCOMPARE(code, ends ? 0 : StillRunning);
        QCOMPARE(notesKept(), asked.keepsNotes);
        if (ends) {
            QVERIFY(!s->window->isVisible());
            return;
        }
        const ProgramState after = programState(*s);
        QVERIFY(after.running);
        QVERIFY2(after.module, "the module was closed");
        QCOMPARE(after.report, before.report);
        QCOMPARE(after.compare, before.compare);
        QCOMPARE(after.menus, before.menus);
        // Nothing of the first answer is left over: the next Exit asks again, and a signal
        // while it asks ends the program.
        QCOMPARE(exitAnswered(*s, asked, "SIGTERM", &wrong), 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(!s->window->isVisible());
        QCOMPARE(notesKept(), asked.keepsNotes);
    }

private slots:
    void initTestCase()
    {
        // As the program's main() and start-up do.
        Startup::installServices();
        registerCapillaroscopyModule();
        registerCombinedModule();
        registerIndustryModule();
        registerXYZModule();
        // The portable camera, with small pictures: the live picture that heights are taken of.
        simdevices::setDescription("5MP Camera|size=160x120");
    }

    void cleanup()
    {
        if (m_undo)
            m_undo();
        m_undo = nullptr;
        // What a row that stopped half-way left unstored is told now, not in the next row.
        if (QTest::currentTestFailed() && m_session && m_session->window && m_session->window->module) {
            m_session->freshPrompts();
            m_session->kind->gui(*m_session)->newExaminationAction->trigger();
        }
        // A row that stopped half-way leaves its windows open: they go.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TXTFileInfo*>(widget) || qobject_cast<CapiDocument*>(widget))
                widget->hide();
        }
    }

    void cleanupTestCase()
    {
        m_session.reset();
        for (int key : { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ })
            ModuleRegistry::instance().remove(key);
        simdevices::clearDescription();
    }

    void keptTexts_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("fault");
        for (const char* when : { "keep", "forget" }) {
            for (const char* fault : { "read-only", "full" })
                QTest::newRow(qPrintable(QString("kept texts/profile %1 while they %2").arg(fault, when)))
                    << QString(when) << QString(fault);
        }
        QTest::newRow("kept texts/case database changed before the next start") << "changed behind" << "";
    }
    void keptTexts() { keptTextsRow(); }

    // One function per module, so that ctest runs the modules side by side.
    void capillaroscopy_data() { addRows("capillaroscopy"); }
    void capillaroscopy() { runRow(); }
    void industry_data() { addRows("industry"); }
    void industry() { runRow(); }
    void handmap_data() { addRows("handmap"); }
    void handmap() { runRow(); }
    void bodymap_data() { addRows("bodymap"); }
    void bodymap() { runRow(); }
    void xyz_data() { addRows("xyz"); }
    void xyz() { runRow(); }
    void closing_data() { closingRows(); }
    void closing() { closingRun(); }
};

CORVANE_TEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
