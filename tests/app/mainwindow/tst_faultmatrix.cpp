#include "app/mainwindow/MainWindow.h"
#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "app/startup/Startup.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/ExaminationNotes.h"
#include "framework/cases/NewCase.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/cases/PatientGUI.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "framework/report/CreateReport.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"
#include "modules/capillaroscopy/notes/CapiNotes.h"
#include "modules/capillaroscopy/report/CapiCreateReport.h"
#include "modules/capillaroscopy/summary/CapiDocument.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "modules/dermatoscopy/module/DermoModuleFactory.h"
#include "modules/industry/module/IndustryRegistration.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextEdit>

#include <cstdio>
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
                        values << (v.type() == QVariant::ByteArray
                                ? QString("<%1 bytes %2>")
                                      .arg(v.toByteArray().size())
                                      .arg(QString(QCryptographicHash::hash(v.toByteArray(), QCryptographicHash::Sha1)
                                                       .toHex()
                                                       .left(12)))
                                : v.toString());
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
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (skipped.match(QFileInfo(path).fileName()).hasMatch() || relative.startsWith(".kept"))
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
// folders) and the module's case database, with the folders that stores write out to.
struct Disk {
    TmpfsMount mount { 48 * 1024 * 1024 };
    QString root() const { return mount.path(); }
    QString home() const { return root() + "/home"; }
    QString cases() const { return root() + "/cases/"; }
    QString out() const { return root() + "/out/"; }
    QString kept() const { return root() + "/.kept"; }
};

struct ModuleKind;

// One program start with its module open on a case; rows share it, and a fault that needs
// the program started again (a disk made read-only holds no file open for writing) starts it.
struct Session {
    const ModuleKind* kind = nullptr;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<Disk> disk;
    std::unique_ptr<FakeDesktopOpener> opener;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;
    int caseId = 0;
    int cases = 0;      // cases made so far, for their names
    int pictures = 0;   // pictures named so far
    QString still;      // a picture off the disk under test, to open and save
    QString typed;      // the name or text a store's attempt gives
    bool startedReadOnly = false;   // on a disk that was read-only then

    QString databaseFile() const;
    Rows rows() const { return databaseRows(databaseFile()); }
    Tree tree() const { return folderTree(disk->root()); }
    FakePrompts& freshPrompts()
    {
        prompts.reset();
        prompts = std::make_unique<FakePrompts>();
        return *prompts;
    }
    bool start();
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

// ---- the stores, each reached from the control a user uses

struct Store {
    const char* name;
    // The folder the store writes into, which the missing and replaced faults take away;
    // none: they take the case database.
    std::function<QString(Session&)> folder;
    // Done before the fault, through the program's own controls.
    std::function<void(Session&)> prepare;
    // The store, through its control, with its questions answered.
    std::function<void(Session&)> attempt;
    // After the retry: "" when it stored exactly once, else what went wrong.
    std::function<QString(Session&, const QStringList& rowChanges, const QStringList& folderChanges)> storedOnce;
    // After a refusal, what the screen keeps of what was typed (a line of the module's screen).
    std::function<void(Session&, QStringList& screen)> kept = nullptr;
};

struct ModuleKind {
    const char* name;
    int key;
    const char* group;
    const char* baseName;
    std::function<QAction*(MainWindow&)> menuEntry;
    // What the screen shows of the case, and what it shows for the database's rows.
    std::function<QStringList(Session&)> screen;
    std::function<QStringList(Session&, const Rows&)> stored;
    QList<Store> stores;
};

QString Session::databaseFile() const
{
    return disk->cases() + kind->baseName + ".dbb2";
}

// The case manager, as the Database menu opens it: the session's case opened, or none
// there yet (the first start), closed.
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

bool Session::start()
{
    freshPrompts();
    window = std::make_unique<MainWindow>();
    window->readSettings();
    window->AppInit();
    window->show();
    openFromCaseManager(*this);
    kind->menuEntry(*window)->trigger();
    return window->module && (caseId == 0 || window->databaseDock->isVisible());
}

// The New Case dialog of the case manager, every field filled; `ok` false: the user gives up
// after the first OK.
void answerNewCase(Session& s, bool giveUp)
{
    const int n = ++s.cases;
    s.prompts->onDialog([n, giveUp](QDialog* dialog) {
        auto* form = qobject_cast<NewCase*>(dialog);
        if (!form)
            return int(QDialog::Rejected);
        int field = 0;
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly() && edit->isEnabled())
                edit->setText(QString("Case%1 F%2").arg(n).arg(++field));
        }
        form->okButton->click();
        Q_UNUSED(giveUp);
        return form->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// Shows the still picture, as File > Open does.
void showStill(Session& s)
{
    s.prompts->answer(s.still);
    s.window->ui->actionOpen->trigger();
}

// Save Image (Ctrl+S) under `name`; `replacing`: the overwrite question answered Ok.
void saveImage(Session& s, const QString& name, bool replacing)
{
    showStill(s);
    s.prompts->answer(name);
    if (replacing)
        s.prompts->answer(int(QMessageBox::Ok));
    s.window->ui->actionSave->trigger();
}

// ---- the hand map module's screen and rows

QStringList rowsWhere(const Rows& rows, const QString& table, const std::function<bool(const QStringList&)>& keep,
    const std::function<QString(const QStringList&)>& shown)
{
    QStringList out;
    const QMap<QString, QString> of = rows.value(table);
    for (const QString& row : of) {
        const QStringList columns = row.split(" | ");
        if (keep(columns))
            out << shown(columns);
    }
    return out;
}

QString flagColour(int flag)
{
    switch (flag) {
    case 1:
        return "blue";
    case 2:
        return "black";
    case 4:
        return "cyan";
    default:
        return "green";
    }
}

QString colourName(const QColor& colour)
{
    if (colour == QColor(Qt::blue))
        return "blue";
    if (colour == QColor(Qt::black))
        return "black";
    if (colour == QColor(Qt::cyan))
        return "cyan";
    if (colour == QColor(Qt::green))
        return "green";
    return colour.name();
}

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

QStringList handMapScreen(Session& s)
{
    auto* module = s.module<CapillaryModuleCapi>();
    if (!module)
        return { "no module" };
    CapillaryModuleGUI* gui = module->moduleWindow();
    QStringList exams;
    for (int i = 0; i < gui->examinationBox->count(); ++i)
        exams << gui->examinationBox->itemText(i);
    QStringList markers;
    for (QGraphicsItem* item : gui->handMap->items()) {
        auto* indicator = dynamic_cast<QGraphicsEllipseItem*>(item);
        if (indicator && indicator->isVisible() && indicator->data(1).isValid())
            markers << indicator->data(1).toString() + "=" + colourName(indicator->brush().color());
    }
    CapiNotes* notes = module->notes();
    return { "case: " + gui->label1->text() + " / " + gui->label2->text(), "examinations: " + exams.join(", "),
        "pictures: " + listTexts(gui->picFolder).join(", "), "markers: " + sorted(markers).join(", "),
        QString("signed: ") + (!notes->notesEditor->isEnabled() && !gui->summaryAction->isEnabled() ? "true" : "false"),
        "notes: " + notes->notesEditor->toPlainText() };
}

QStringList handMapStored(Session& s, const Rows& rows)
{
    auto* module = s.module<CapillaryModuleCapi>();
    if (!module)
        return { "no module" };
    const QString id = QString::number(module->getCurrentCaseId());
    const QString exam = module->moduleWindow()->examinationBox->currentText();
    const QString finger = module->data()->getCurrentFinger();
    const QStringList person = rowsWhere(
        rows, "cases", [&](const QStringList&) { return true; },
        [&](const QStringList& c) { return c.value(0) + " " + c.value(1) + " / " + c.value(2); });
    QString header;
    const QMap<QString, QString> cases = rows.value("cases");
    if (cases.contains(id)) {
        const QStringList c = cases.value(id).split(" | ");
        header = c.value(1) + " " + c.value(2) + " / " + c.value(3);
    }
    // examinations: id, date, caseId; newest (highest id) first
    QMap<int, QString> byId;
    for (auto it = rows.value("examinations").cbegin(); it != rows.value("examinations").cend(); ++it) {
        const QStringList c = it.value().split(" | ");
        if (c.value(2) == id)
            byId.insert(c.value(0).toInt(), c.value(1));
    }
    QStringList exams;
    for (auto it = byId.cend(); it != byId.cbegin();)
        exams << *--it;
    // files: id, caseId, examinationDate, finger, filename, data, thumbnail
    const QStringList files = rowsWhere(
        rows, "files",
        [&](const QStringList& c) {
            return c.value(1) == id && c.value(2) == exam && c.value(3) == finger && c.value(4) != "report.txt";
        },
        [](const QStringList& c) { return c.value(4); });
    // flags: id, caseId, examinationDate, finger, flag
    const QStringList markers = rowsWhere(
        rows, "flags",
        [&](const QStringList& c) { return c.value(1) == id && c.value(2) == exam && c.value(4).toInt() != 1000; },
        [](const QStringList& c) { return c.value(3) + "=" + flagColour(c.value(4).toInt()); });
    // report: id, examinationDate, caseId, data, anamnesis, status, actions, printedName, signed
    QString isSigned = "false";
    QString notes;
    for (const QString& row : rows.value("report")) {
        const QStringList c = row.split(" | ");
        if (c.value(2) == id && c.value(1) == exam) {
            isSigned = c.value(8).toInt() ? "true" : "false";
            notes = c.value(3);
        }
    }
    Q_UNUSED(person);
    return { "case: " + header, "examinations: " + exams.join(", "), "pictures: " + sorted(files).join(", "),
        "markers: " + sorted(markers).join(", "), "signed: " + isSigned, "notes: " + notes };
}

// The rows added (+), changed (~) or removed (-) of a table, by the start of their lines.
int count(const QStringList& lines, const QString& start)
{
    int n = 0;
    for (const QString& line : lines)
        n += line.startsWith(start) ? 1 : 0;
    return n;
}

// "" when the changes are exactly `expected` (each a line start), else what they were.
QString exactly(const QStringList& lines, const QStringList& expected)
{
    QStringList left = lines;
    for (const QString& start : expected) {
        const auto found = std::find_if(left.begin(), left.end(), [&](const QString& l) { return l.startsWith(start); });
        if (found == left.end())
            return "missing " + start + " among" + listed(lines);
        left.erase(found);
    }
    return left.isEmpty() ? QString() : "more than once or more than it:" + listed(lines);
}

// The picture list's entry of that name, once the list shows it.
QListWidgetItem* entry(QListWidget* list, const QString& name)
{
    for (int waited = 0; waited < 5000; waited += 20) {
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

// "Write comments" from the picture's context menu (unless the editor is open again with
// what was typed), the comments typed, OK.
void writeComments(Session& s, QListWidget* list)
{
    TXTFileInfo* editor = commentsEditor();
    if (!editor) {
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
}

CapillaryModuleCapi* capi(Session& s)
{
    return s.module<CapillaryModuleCapi>();
}

// Waits for what the notes window saves by itself half a second after the last change, and
// for the box a refusal gives.
void waitForSave(Session& s)
{
    QTest::qWait(600);
    for (int waited = 0; waited < 1000 && s.prompts->asked.isEmpty(); waited += 20)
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

// "" when the folder changes are one new folder under `under` with files in it.
QString oneNewFolder(const QStringList& files, const QString& under)
{
    QSet<QString> tops;
    for (const QString& line : files) {
        if (!line.startsWith("+" + under))
            return "not only new files under " + under + ":" + listed(files);
        tops << line.mid(under.size() + 1).section('/', 0, 0);
    }
    return tops.size() == 1 && files.size() > 1 ? QString() : "not one new folder:" + listed(files);
}

// The report's File menu, "Save Report", into the reports folder; done once the file is
// written or a box told why not.
void saveReport(Session& s, CreateReport* report)
{
    // The menu is the report window's, which is not the report widget's child.
    QPointer<QAction> save;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == "Save Report" && window->isVisible() && !save)
                save = action;
        }
    }
    if (!save)
        return;
    const QString file = s.disk->out() + "reports/report.pdf";
    s.prompts->answer(file);
    const int opened = s.opener->opened.size();
    save->trigger();
    for (int waited = 0; waited < 10000 && save && !save->isEnabled(); waited += 20)
        QTest::qWait(20);
    Q_UNUSED(opened);
    Q_UNUSED(report);
}

// A click on a finger of the hand map.
void clickFinger(Session& s, const QString& finger, Qt::MouseButton button)
{
    QGraphicsView* map = capi(s)->moduleWindow()->mapView;
    const QPoint at = map->mapFromScene(MapScene::fingerToPoint(finger));
    QTest::mousePress(map->viewport(), button, {}, at);
    QTest::mouseRelease(map->viewport(), button, {}, at);
}

QString nextPicture(Session& s)
{
    return QString("Picture%1").arg(++s.pictures);
}

QList<Store> capillaroscopyStores()
{
    auto moduleFolder = [](Session& s) { return s.window->module->getFolderPath(); };
    return {
        { "case", nullptr, nullptr,
            [](Session& s) {
                answerNewCase(s, true);
                s.window->ui->actionNewCase->trigger();
            },
            [](Session& s, const QStringList& rows, const QStringList&) {
                QString wrong = exactly(rows, { "+cases ", "+examinations ", "+additionalFields " });
                if (wrong.startsWith("missing +additionalFields"))
                    wrong = exactly(rows, { "+cases ", "+examinations " });
                if (wrong.isEmpty())
                    s.caseId = s.window->module->getCurrentCaseId();
                return wrong;
            } },
        { "examination", nullptr, nullptr,
            [](Session& s) { capi(s)->moduleWindow()->newExaminationAction->trigger(); },
            [](Session&, const QStringList& rows, const QStringList&) { return exactly(rows, { "+examinations " }); } },
        { "picture", moduleFolder, nullptr,
            [](Session& s) {
                s.typed = nextPicture(s);
                saveImage(s, s.typed, false);
            },
            [](Session& s, const QStringList& rows, const QStringList&) {
                return exactly(rows, { "+files ", "+files ", "+flags " }).isEmpty()
                    ? QString()
                    : exactly(rows, { "+files ", "+files " }) + (rows.join("").contains(s.typed) ? "" : " (not the picture)");
            } },
        { "replace", moduleFolder,
            [](Session& s) {
                s.typed = nextPicture(s);
                saveImage(s, s.typed, false);
            },
            [](Session& s) { saveImage(s, s.typed, true); },
            [](Session&, const QStringList& rows, const QStringList&) {
                // The picture and its results file stored anew under the same name.
                if (count(rows, "+files") == 2 && count(rows, "-files") == 2 && rows.size() == 4)
                    return QString();
                return exactly(rows, { "~files ", "~files " });
            } },
        { "delete", nullptr,
            [](Session& s) {
                s.typed = nextPicture(s);
                saveImage(s, s.typed, false);
            },
            [](Session& s) {
                PicFolderModule* list = capi(s)->moduleWindow()->picFolder;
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
                return exactly(rows, { "-files ", "-files " }).isEmpty() ? QString()
                                                                        : exactly(rows, { "-files ", "-files ", "~flags " });
            } },
        { "comments", nullptr,
            [](Session& s) {
                s.typed = nextPicture(s);
                saveImage(s, s.typed, false);
            },
            [](Session& s) {
                writeComments(s, capi(s)->moduleWindow()->picFolder);
            },
            [](Session&, const QStringList& rows, const QStringList&) { return exactly(rows, { "~files " }); } },
        { "notes", nullptr, nullptr,
            [](Session& s) {
                // Typed into the notes; one more letter on the retry, as a user does.
                ExaminationNotes* notes = capi(s)->notes();
                const QString more = s.typed.isEmpty() ? QString("Seen once") : QString("!");
                s.typed += more;
                QTest::keyClicks(notes->notesEditor, more);
                waitForSave(s);
            },
            [](Session& s, const QStringList& rows, const QStringList&) {
                return exactly(rows, { "~report " }).isEmpty() ? QString() : exactly(rows, { "+report " });
            },
            [](Session& s, QStringList& screen) { keepLine(screen, "notes: ", s.typed); } },
        { "sign", nullptr, nullptr,
            [](Session& s) {
                s.prompts->answer(int(QMessageBox::Ok));
                QTest::mouseClick(capi(s)->notes()->signButton, Qt::LeftButton);
                waitForSave(s);
            },
            [](Session&, const QStringList& rows, const QStringList&) {
                return exactly(rows, { "~report " }).isEmpty() ? QString() : exactly(rows, { "+report " });
            } },
        { "summary", nullptr, nullptr,
            [](Session& s) {
                CapillaryModuleCapi* module = capi(s);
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
            } },
        { "flags", nullptr,
            [](Session& s) {
                // A finger of its own, which no earlier examination has followed up.
                static const QStringList fingers { "L1", "L2", "L3", "L4", "L5", "R1", "R2", "R3", "R4", "R5" };
                clickFinger(s, fingers.at(s.pictures % fingers.size()), Qt::LeftButton);
                saveImage(s, nextPicture(s), false);
            },
            [](Session& s) {
                s.prompts->answer("Follow Up");
                clickFinger(s, capi(s)->data()->getCurrentFinger(), Qt::RightButton);
            },
            [](Session&, const QStringList& rows, const QStringList&) { return exactly(rows, { "~flags " }); } },
        { "export", [](Session& s) { return s.disk->out() + "exports"; },
            [](Session& s) {
                QDir().mkpath(s.disk->out() + "exports");
                saveImage(s, nextPicture(s), false);
            },
            [](Session& s) {
                s.prompts->answer(s.disk->out() + "exports");
                s.prompts->answer(int(QMessageBox::Ok));
                capi(s)->moduleWindow()->exportAction->trigger();
            },
            [](Session&, const QStringList& rows, const QStringList& files) {
                return rows.isEmpty() ? oneNewFolder(files, "out/exports/") : "the database changed:" + listed(rows);
            } },
        { "report", [](Session& s) { return s.disk->out() + "reports"; },
            [](Session& s) { QDir().mkpath(s.disk->out() + "reports"); },
            [](Session& s) {
                CreateReport* report = capi(s)->report();
                if (!report->isVisible())
                    capi(s)->moduleWindow()->reportAction->trigger();
                saveReport(s, report);
            },
            [](Session& s, const QStringList& rows, const QStringList& files) {
                if (!rows.isEmpty())
                    return "the database changed:" + listed(rows);
                return files == QStringList { "+out/reports/report.pdf" } ? QString() : "files:" + listed(files);
            } },
    };
}

const QList<ModuleKind>& modules()
{
    static const QList<ModuleKind> kinds {
        { "capillaroscopy", ModuleType::Capillaroscopy, "Capillaroscopy", "CorvaneData",
            [](MainWindow& w) { return w.ui->actionCapillary; }, handMapScreen, handMapStored, capillaroscopyStores() },
    };
    return kinds;
}

// ---- the faults

enum class Fault { Full, ReadOnly, Missing, Replaced };
const char* const FaultNames[] = { "full", "read-only", "missing", "replaced" };

// The words the box gives for the cause, of a folder or of the database.
QRegularExpression causeOf(Fault fault, bool folder)
{
    switch (fault) {
    case Fault::Full:
        return QRegularExpression("\\bfull\\b");
    case Fault::ReadOnly:
        return QRegularExpression("read-only");
    case Fault::Missing:
        return QRegularExpression(folder ? "gone|does not exist|missing" : "no longer there|moved or deleted");
    case Fault::Replaced:
        return QRegularExpression(folder ? "not a folder|file of that name|does not exist" : "took its place");
    }
    return QRegularExpression();
}

// Makes the fault on the session's disk; target is the folder or database file struck.
bool makeFault(Session& s, Fault fault, const QString& target)
{
    Disk& disk = *s.disk;
    switch (fault) {
    case Fault::Full:
        return disk.mount.fill(0);
    case Fault::ReadOnly:
        // A disk with a file open for writing cannot be made read-only: as a user's, it is
        // read-only when the program starts.
        s.stop();
        s.startedReadOnly = true;
        return disk.mount.makeReadOnly() && s.start();
    case Fault::Missing:
        return ::rename(QFile::encodeName(target).constData(), QFile::encodeName(disk.kept()).constData()) == 0;
    case Fault::Replaced: {
        if (::rename(QFile::encodeName(target).constData(), QFile::encodeName(disk.kept()).constData()) != 0)
            return false;
        QFile other(target);
        const QFileInfo kept(disk.kept());
        QFile original(disk.kept());
        const QByteArray bytes = kept.isDir() || !original.open(QIODevice::ReadOnly) ? QByteArray("not a folder")
                                                                                    : original.readAll();
        return other.open(QIODevice::WriteOnly) && other.write(bytes) == bytes.size();
    }
    }
    return false;
}

bool removeFault(Session& s, Fault fault, const QString& target)
{
    Disk& disk = *s.disk;
    switch (fault) {
    case Fault::Full:
        return QFile::remove(disk.root() + "/filler");
    case Fault::ReadOnly:
        return disk.mount.makeWritable();
    case Fault::Missing:
        return ::rename(QFile::encodeName(disk.kept()).constData(), QFile::encodeName(target).constData()) == 0;
    case Fault::Replaced:
        return QFile::remove(target)
            && ::rename(QFile::encodeName(disk.kept()).constData(), QFile::encodeName(target).constData()) == 0;
    }
    return false;
}

// The boxes that tell a failure: warnings and critical ones, not the questions asked on the way.
QList<FakePrompts::Asked> failureBoxes(const FakePrompts& prompts)
{
    static const QRegularExpression question("overwrite it\\?|Are you sure|will be deleted");
    QList<FakePrompts::Asked> boxes;
    for (const FakePrompts::Asked& asked : prompts.asked) {
        if ((asked.kind == "warning" || asked.kind == "critical") && !question.match(asked.text).hasMatch())
            boxes << asked;
    }
    return boxes;
}

QString describe(const QList<FakePrompts::Asked>& asked)
{
    QStringList lines;
    for (const FakePrompts::Asked& a : asked)
        lines << a.kind + " \"" + a.title + "\": " + QString(a.text).replace('\n', ' ');
    return listed(lines);
}

void compareScreen(Session& s, const Rows& rows, const char* when, const Store* keeping = nullptr)
{
    // The picture list follows its folder on a thread of its own.
    QStringList expected = s.kind->stored(s, rows);
    if (keeping && keeping->kept)
        keeping->kept(s, expected);
    QStringList shown = s.kind->screen(s);
    for (int waited = 0; shown != expected && waited < 5000; waited += 20) {
        QTest::qWait(20);
        shown = s.kind->screen(s);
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

    Session* session(const ModuleKind& kind)
    {
        if (m_session && m_session->kind == &kind && m_session->window)
            return m_session.get();
        m_session.reset();
        auto s = std::make_unique<Session>();
        s->kind = &kind;
        s->sandbox = std::make_unique<SettingsSandbox>();
        s->disk = std::make_unique<Disk>();
        if (!s->disk->mount.isMounted())
            return nullptr;
        for (const QString& folder : { s->disk->home(), s->disk->cases(), s->disk->out() })
            QDir().mkpath(folder);
        qputenv("HOME", QFile::encodeName(s->disk->home()));
        s->still = s->sandbox->path() + "/still.png";
        QImage still(96, 64, QImage::Format_RGB32);
        still.fill(Qt::darkCyan);
        still.save(s->still);
        AppSettings settings;
        settings.setValue(QString(kind.group) + "/databaseDir", s->disk->cases());
        // The weekly backup copy was offered today already.
        const QDate today = QDate::currentDate();
        settings.setValue(QString("database/") + kind.baseName, today.year() * 365 + today.month() * 30 + today.day());
        settings.setValue("MainWindow/folder", s->disk->out());
        settings.sync();
        s->opener = std::make_unique<FakeDesktopOpener>();
        if (!s->start()) {
            m_why = "the module did not open:" + describe(s->prompts->asked);
            return nullptr;
        }
        // The session's case, made from the Case menu as a user does.
        answerNewCase(*s, false);
        s->window->ui->actionNewCase->trigger();
        s->caseId = s->window->module->getCurrentCaseId();
        if (s->caseId <= 0) {
            m_why = "no case was made:" + describe(s->prompts->asked);
            return nullptr;
        }
        m_session = std::move(s);
        return m_session.get();
    }

    void addRows(const char* moduleName)
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("store");
        QTest::addColumn<int>("fault");
        for (const ModuleKind& kind : modules()) {
            if (qstrcmp(kind.name, moduleName) != 0)
                continue;
            for (int store = 0; store < kind.stores.size(); ++store) {
                for (int fault = 0; fault < 4; ++fault)
                    QTest::newRow(qPrintable(QString("%1/%2/%3").arg(kind.name, kind.stores.at(store).name,
                                      FaultNames[fault])))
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
        const Fault how = Fault(fault);

        // A program started on a read-only disk is started again: rows leave nothing to the next.
        if (s->startedReadOnly) {
            s->stop();
            s->startedReadOnly = false;
            QVERIFY2(s->start(), "the module did not open again");
        }
        // A fresh examination of the session's case, as New Examination makes it.
        s->freshPrompts();
        s->window->module->findChild<ModuleBaseGUI*>();
        if (auto* hand = capi(*s))
            hand->moduleWindow()->newExaminationAction->trigger();
        s->typed.clear();
        if (what.prepare)
            what.prepare(*s);
        QVERIFY2(failureBoxes(*s->prompts).isEmpty(), qPrintable("preparing:" + describe(s->prompts->asked)));
        QString target = what.folder ? what.folder(*s) : s->databaseFile();
        while (target.endsWith('/'))
            target.chop(1);
        const bool folder = bool(what.folder);
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
        const Rows before = s->rows();
        const Tree treeBefore = s->tree();

        QVERIFY2(makeFault(*s, how, target), "the fault could not be made");
        m_undo = [s, how, target] { removeFault(*s, how, target); };
        s->freshPrompts();
        what.attempt(*s);
        QTest::qWait(0);
        const QList<FakePrompts::Asked> boxes = failureBoxes(*s->prompts);
        const QRegularExpression cause = causeOf(how, folder);
        QVERIFY2(!boxes.isEmpty(), qPrintable("no box told the refusal; asked:" + describe(s->prompts->asked)));
        QVERIFY2(std::any_of(boxes.cbegin(), boxes.cend(),
                     [&](const FakePrompts::Asked& a) { return a.kind == "warning" && cause.match(a.text).hasMatch(); }),
            qPrintable(QString("no warning gave the cause (%1):").arg(cause.pattern()) + describe(boxes)));
        compareScreen(*s, before, "refused", &what);
        if (QTest::currentTestFailed())
            return;

        m_undo = nullptr;
        QVERIFY2(removeFault(*s, how, target), "the fault could not be removed");
        const Rows unchanged = s->rows();
        QVERIFY2(unchanged == before,
            qPrintable("the refused store changed the database:" + listed(changes(before, unchanged))));
        const Tree treeUnchanged = s->tree();
        QVERIFY2(treeUnchanged == treeBefore,
            qPrintable("the refused store changed the folders:" + listed(treeChanges(treeBefore, treeUnchanged))));

        s->freshPrompts();
        what.attempt(*s);
        QTest::qWait(0);
        QVERIFY2(failureBoxes(*s->prompts).isEmpty(), qPrintable("the retry was refused:" + describe(s->prompts->asked)));
        const Rows after = s->rows();
        const QString wrong = what.storedOnce(*s, changes(before, after), treeChanges(treeBefore, s->tree()));
        QVERIFY2(wrong.isEmpty(), qPrintable("the retry did not store once: " + wrong));
        compareScreen(*s, after, "stored");
    }

private slots:
    void initTestCase()
    {
        Startup::installServices();
        registerCapillaroscopyModule();
        registerCombinedModule();
        registerIndustryModule();
        registerXYZModule();
        simdevices::setDescription("");
    }

    void cleanup()
    {
        if (m_undo)
            m_undo();
        m_undo = nullptr;
        // A row that stopped half-way leaves no state to the next one.
        if (QTest::currentTestFailed())
            m_session.reset();
    }

    void cleanupTestCase()
    {
        m_session.reset();
        for (int key : { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ })
            ModuleRegistry::instance().remove(key);
        simdevices::clearDescription();
    }

    void capillaroscopy_data() { addRows("capillaroscopy"); }
    void capillaroscopy() { runRow(); }
};

CORVANE_TEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
