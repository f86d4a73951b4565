/*
 * Drives a module's case manager, its new and edit dialogs, the birth date helpers and a notes
 * window with scripted answers in place of a user, against a database that starts out with one
 * case. Small subclasses supply what a module would: a name field, column names and an optional
 * second deletion question. Settings, answers and the dialog handler must be in place before the
 * manager is called, because the handler fills in the form while newCase() or editCase() is still
 * running. Results are read back from the database, the signal spies and the recorded prompts.
 */
#include "framework/cases/BirthDate.h"
#include "framework/cases/ExaminationNotes.h"
#include "framework/cases/NewCase.h"
#include "framework/cases/PatientGUI.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A module's case dialog with one own field; as an edit dialog it loads the stored case.
class OneFieldCase : public NewCase
{
public:
    // The database may be null for a form that only takes new entries; loadCase() dereferences it,
    // so a form that loads cases must be given one.
    explicit OneFieldCase(PatientDatabase* db = nullptr)
        : database(db)
    {
        // Must match the group in ModuleCases and the "Module/" prefix storeFields() writes under.
        settingsGroup = "Module";
        name = new QLineEdit(groupBox);
        addEntryRow(new QLabel("Name:", groupBox), {name});
    }
    void loadCase(int caseId) override
    {
        name->setText(database->getPatientInfo(caseId).value(0));
        showStoredAdditionalFields(database, caseId);
    }
    // Only the name varies, and the ID is derived from it: "Cleo" gives "ID-Cleo". Entering the
    // same name twice therefore yields an identical record, which the refusal check relies on.
    QStringList getModuleFields() override { return {name->text(), "Berg", "1", "ID-" + name->text(), "1-01-2000"}; }
    bool checkModuleIncompleted() override { return name->text().isEmpty(); }

    PatientDatabase* database;
    QLineEdit* name;
};

// A module case manager as the modules build theirs.
class ModuleManager : public PatientGUI
{
public:
    // Both forms are created in the initializer list because setUpModule() in the body takes them
    // as arguments.
    ModuleManager(PatientDatabase* db, bool askMore = false)
        : newForm(new OneFieldCase)
        , editForm(new OneFieldCase(db))
        , m_askMore(askMore)
    {
        // Column names and their labels are paired by position; "refused" is the text expected in
        // the warning about a repeated record.
        setUpModule(db, ModuleCases {"Module", {"name", "lastname"}, {"First", "Last"}, "refused"}, newForm, editForm);
    }
    bool confirmDeletion(int caseId) override
    {
        // The base question comes first and short-circuits: if it is declined, the module's
        // question is not asked. With m_askMore unset, the base answer alone decides.
        return PatientGUI::confirmDeletion(caseId)
            && (!m_askMore || Prompts::instance().question(this, "More", "Sure?", QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok);
    }
    OneFieldCase* newForm;
    OneFieldCase* editForm;

private:
    bool m_askMore;
};

// A notes window with one section of its own and a record of three texts and [signed].
class OneNote : public ExaminationNotes
{
public:
    OneNote()
        : ExaminationNotes(nullptr)
        , section(new TextEditNotes)
    {
        auto* keyWords = new QVBoxLayout;
        keyWords->addWidget(section);
        layOut(keyWords, {section}, {"Section"}, 50, 0);
    }
    // Hides the inherited show() without arguments, so calling it on a OneNote takes texts and a
    // signed state.
    void show(const QStringList& texts, bool isSigned) { showRecord(texts, isSigned); }
    // This list goes out as the second argument of saveNote, so a signed record is saved with
    // {true}.
    QList<bool> recordFlags() const override { return {isSigned()}; }
    TextEditNotes* section;
};

// Writes a title and a ticked checkbox under the same index, so {"Town", "Job"} fills indexes 0
// and 1. Entries at higher indexes from an earlier call would remain.
void storeFields(const QStringList& titles)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
    for (int i = 0; i < titles.size(); ++i) {
        s.setValue(QString("Module/additionalFields/fields/%1").arg(i), titles.at(i));
        s.setValue(QString("Module/additionalFields/checkbox/%1").arg(i), true);
    }
}
}

// QtTest runs init() and cleanup() around every test function and every data row, so each starts
// with fresh settings, prompts and database. Managers and forms are locals of the test functions
// and are gone before cleanup() deletes the database they use.
class TestModuleCases : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    TestCaseDatabase* m_db = nullptr;

private slots:
    void initTestCase()
    {
        registerSqlCipherDriver();
        // QSignalSpy can only record argument types known to the meta-object system; the flags of
        // saveNote are read back from such a spy.
        qRegisterMetaType<QList<bool>>();
    }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_db = new TestCaseDatabase;
        QVERIFY(m_db->open());
        // The tests below count on this being the only case, and address it as case 1 or row 0.
        QVERIFY(m_db->addCase({"Anna", "Berg", "0", "A-1", "01-01-1980"}) > 0);
    }
    void cleanup()
    {
        // Deleted in the reverse order of creation, so the database goes while the sandbox and
        // prompts still exist.
        delete m_db;
        delete m_prompts;
        delete m_sandbox;
    }

    void managerFromTheTable()
    {
        storeFields({"Town", "Job"});
        ModuleManager gui(m_db);
        // The stored fields are not among the columns yet; they join when the manager is shown.
        QCOMPARE(gui.columnNames, (QStringList{"name", "lastname"}));
        QCOMPARE(gui.ui->comboBox->currentText(), QStringLiteral("Last:"));
        QVERIFY(gui.newForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(gui.ui->tableView->model()->rowCount(), 1);

        // Each showing offers the fields in use, once.
        gui.show();
        // Hiding and showing again would reveal fields appended twice: two own columns plus two
        // stored fields must give 4, not 6.
        gui.hide();
        gui.show();
        QCOMPARE(gui.columnNames, (QStringList{"name", "lastname", "Town", "Job"}));
        QCOMPARE(gui.ui->comboBox->count(), 4);
    }

    void newCaseThroughTheDialog()
    {
        storeFields({"Town"});
        ModuleManager gui(m_db);
        QSignalSpy opened(&gui, &PatientGUI::mainOpenCase);
        // The handler stands in for the user while newCase() runs the dialog, and its return value
        // is the dialog's result.
        m_prompts->onDialog([&](QDialog* d) {
            // A failing QCOMPARE executes a plain return, which does not fit a lambda returning
            // int. The inner void lambda absorbs it, and the dialog is still filled in and
            // answered.
            [&] {
                QCOMPARE(d, static_cast<QDialog*>(gui.newForm));
                QCOMPARE(gui.newForm->textEdits.size(), 1);
            }();
            gui.newForm->name->setText("Cleo");
            gui.newForm->textEdits.at(0)->setText("Oslo");
            gui.newForm->okReleased();
            return int(QDialog::Accepted);
        });
        QVERIFY(gui.newCase());
        QCOMPARE(opened.count(), 1);
        const int id = opened.first().first().toInt();
        QCOMPARE(m_db->getPatientInfo(id).value(0), QStringLiteral("Cleo"));
        QStringList titles, texts;
        m_db->getAdditionalFields(id, &titles, &texts);
        // The unused slot after "Town" is stored as an empty title.
        QCOMPARE(titles.mid(0, 2), (QStringList{"Town", ""}));
        QCOMPARE(texts.first(), QStringLiteral("Oslo"));

        // The same record again is refused with the module's text, and stays in the form;
        // Cancel brings the manager back.
        gui.newForm->show();
        gui.newForm->okReleased();
        QCOMPARE(m_prompts->last("warning")->text, QStringLiteral("refused"));
        QVERIFY(gui.newForm->isVisible());
        QCOMPARE(gui.newForm->name->text(), QStringLiteral("Cleo"));
        QCOMPARE(opened.count(), 1);
        // The manager is hidden first, so that its being visible afterwards can only come from the
        // cancel.
        gui.hide();
        gui.newForm->cancelReleased();
        QVERIFY(gui.isVisible());
    }

    void editShowsTheStoredTitles()
    {
        // The empty slot between "Town" and "Job" is deliberate: the dialog has to skip it.
        // "Hobby", set up below, must not appear, since an edited case shows its own titles.
        QVERIFY(m_db->writeAdditionalFields(1, {"Town", "", "Job", "", "", "", ""}, {"Oslo", "", "Smith", "", "", "", ""}));
        storeFields({"Hobby"});
        ModuleManager gui(m_db);
        // Without a selection the edit dialog does not run.
        gui.editCase();
        QCOMPARE(m_prompts->last("information")->text, QStringLiteral("You have to select a case."));
        QCOMPARE(m_prompts->count("dialog"), 0);

        gui.ui->tableView->selectRow(0);
        m_prompts->onDialog([&](QDialog*) {
            [&] {
                QCOMPARE(gui.editForm->name->text(), QStringLiteral("Anna"));
                QCOMPARE(gui.editForm->getAdditionalFieldTitles(), (QStringList{"Town", "Job"}));
            }();
            gui.editForm->name->setText("Anja");
            // Index 1 is "Job", although it was stored in slot 2, because the form holds editors
            // only for the titled slots.
            gui.editForm->textEdits.at(1)->setText("Baker");
            gui.editForm->okReleased();
            return int(QDialog::Accepted);
        });
        gui.editCase();
        QCOMPARE(m_prompts->count("dialog"), 1);
        QCOMPARE(m_db->getPatientInfo(1).value(0), QStringLiteral("Anja"));
        QStringList titles, texts;
        m_db->getAdditionalFields(1, &titles, &texts);
        // Saving closes the gap: "Job" moves from slot 2 to slot 1.
        QCOMPARE(titles.mid(0, 3), (QStringList{"Town", "Job", ""}));
        QCOMPARE(texts.mid(0, 2), (QStringList{"Oslo", "Baker"}));
    }

    void storesOnAFullDisk_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("new case") << false;
        QTest::newRow("edit case") << true;
    }
    // A case the full disk does not take is stored not at all, neither its record nor its
    // fields; the form stays open with what was typed, one box says why, and the list
    // shows what is stored. With room again the same "OK" stores it.
    void storesOnAFullDisk()
    {
        QFETCH(bool, editing);
        QVERIFY(m_db->writeAdditionalFields(1, {"Town"}, {"Oslo"}));
        storeFields({"Town"});
        ModuleManager gui(m_db);
        QSignalSpy opened(&gui, &PatientGUI::mainOpenCase);
        QSignalSpy edited(&gui, &PatientGUI::caseEdited);
        OneFieldCase* form = editing ? gui.editForm : gui.newForm;
        // A short text might fit into free space on existing pages and be stored despite the
        // limit; this length forces the file to grow.
        const QString typed(6000, QChar('x'));
        QSqlQuery full(m_db->db());
        QVERIFY(full.exec("PRAGMA page_count") && full.next());
        const int pages = full.value(0).toInt();
        // Capping the file at its present page count makes SQLite report a full disk on any
        // growth. The limit belongs to the connection, so it has to be set on the one the forms
        // write through.
        QVERIFY(full.exec(QString("PRAGMA max_page_count = %1").arg(pages)));
        m_prompts->onDialog([&](QDialog*) {
            form->name->setText(typed);
            form->textEdits.at(0)->setText(typed);
            form->okReleased();
            [&] {
                // A refused OK must not accept the dialog; Rejected is also the result a QDialog
                // has before anything sets it.
                QCOMPARE(form->result(), int(QDialog::Rejected));
                QCOMPARE(form->name->text(), typed);
                QCOMPARE(form->textEdits.at(0)->text(), typed);
                QCOMPARE(m_prompts->count("warning"), 1);
                QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Case not stored"));
                const QString told = m_prompts->last("warning")->text;
                QVERIFY2(told.contains(QDir::toNativeSeparators(m_db->filePath()))
                        && told.contains("The disk that holds it is full.") && told.contains("still in the form"),
                    qPrintable(told));
                QCOMPARE(opened.count() + edited.count(), 0);
                QCOMPARE(m_db->getPatientInfo(1).value(0), QStringLiteral("Anna"));
                QStringList titles, texts;
                m_db->getAdditionalFields(1, &titles, &texts);
                QCOMPARE(texts.value(0), QStringLiteral("Oslo"));
                QCOMPARE(gui.ui->tableView->model()->rowCount(), 1);
                QCOMPARE(gui.ui->tableView->model()->index(0, 1).data().toString(), QStringLiteral("Anna"));
            }();
            // Kept apart from the checks above, so the limit is lifted even if one of them
            // returned early.
            [&] { QVERIFY(full.exec("PRAGMA max_page_count = 1073741823")); }();
            // With room again (and the case still selected) the same entries go in.
            form->okReleased();
            // Passes on the form's own result instead of a fixed Accepted, so a second OK that
            // failed would reach the manager as a rejection.
            return form->result();
        });
        if (editing) {
            gui.ui->tableView->selectRow(0);
            gui.editCase();
            QCOMPARE(edited.count(), 1);
        } else {
            QVERIFY(gui.newCase());
            QCOMPARE(opened.count(), 1);
        }
        // Editing keeps the case's id, while a new case's id is known only from the signal.
        const int id = editing ? 1 : opened.first().first().toInt();
        QCOMPARE(m_db->getPatientInfo(id).value(0), typed);
        QStringList titles, texts;
        m_db->getAdditionalFields(id, &titles, &texts);
        QCOMPARE(texts.value(0), typed);
        // Still the one warning from the full disk: the second OK raised none.
        QCOMPARE(m_prompts->count("warning"), 1);
    }

    void deletionAsksTheModuleToo_data()
    {
        QTest::addColumn<bool>("askMore");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("base question, Ok") << false << QList<int>{QMessageBox::Ok} << 1 << true;
        QTest::newRow("base question, Cancel") << false << QList<int>{QMessageBox::Cancel} << 1 << false;
        QTest::newRow("module question, Ok twice") << true << QList<int>{QMessageBox::Ok, QMessageBox::Ok} << 2 << true;
        QTest::newRow("module question refused") << true << QList<int>{QMessageBox::Ok, QMessageBox::Cancel} << 2
                                                 << false;
        QTest::newRow("first refused, no second") << true << QList<int>{QMessageBox::Cancel} << 1 << false;
    }
    void deletionAsksTheModuleToo()
    {
        QFETCH(bool, askMore);
        QFETCH(QList<int>, answers);
        QFETCH(int, questions);
        QFETCH(bool, deleted);
        ModuleManager gui(m_db, askMore);
        // Answers are queued in the order the questions will come, before the deletion starts
        // asking.
        for (int answer : answers)
            m_prompts->answer(answer);
        gui.procedeDeletingCase(1);
        QCOMPARE(m_prompts->count("question"), questions);
        QCOMPARE(m_db->getModel()->rowCount(), deleted ? 0 : 1);
    }

    void birthDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("composed");   // from the split parts, month numbered from 1
        QTest::newRow("plain") << "5-03-1970" << true << "5-03-1970";
        // The day loses its leading zero because it is composed from a number, while the month
        // keeps two digits.
        QTest::newRow("leading zeros") << "05-11-1970" << true << "5-11-1970";
        QTest::newRow("two parts") << "5-1970" << false << "";
        QTest::newRow("placeholders") << "DD-MM-YYYY" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void birthDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, split);
        QFETCH(QString, composed);
        const std::optional<BirthDate::Parts> parts = BirthDate::split(text);
        QCOMPARE(bool(parts), split);
        // split() numbers months from 1 but compose() takes a list index from 0, hence the minus
        // one: "5-03-1970" splits to month 3 and is composed with index 2, giving "03" again.
        if (parts)
            QCOMPARE(BirthDate::compose(QString::number(parts->day), parts->month - 1, QString::number(parts->year)),
                composed);
    }

    void birthDateLists()
    {
        QCOMPARE(BirthDate::dayTexts().size(), 31);
        QCOMPARE(BirthDate::monthNames().size(), 12);
        // A fixed date keeps the expected first and last year independent of the day the test
        // runs.
        const QStringList years = BirthDate::yearTexts(QDate(2026, 6, 1));
        QCOMPARE(years.first(), QStringLiteral("2026"));
        QCOMPARE(years.last(), QStringLiteral("1895"));

        // A missing year goes in at its place, newest first; a present one is found.
        QComboBox box;
        box.addItems({"2000", "1990", "1980"});
        // The calls build on each other: 1990 is found at 1, 1985 goes in before 1980 at 2, 1800
        // lands at the end at 4, and 2010 at the front. Three insertions bring the 3 entries to 6.
        QCOMPARE(BirthDate::placeYear(&box, 1990), 1);
        QCOMPARE(BirthDate::placeYear(&box, 1985), 2);
        QCOMPARE(BirthDate::placeYear(&box, 1800), 4);
        QCOMPARE(BirthDate::placeYear(&box, 2010), 0);
        QCOMPARE(box.count(), 6);
    }

    void notesSaveAndSign()
    {
        OneNote notes;
        QSignalSpy saved(&notes, &ExaminationNotes::saveNote);
        QTimer* timer = notes.findChild<QTimer*>();
        QVERIFY(timer);

        // A record shown goes out again once its changes have waited for the timer; a flush
        // sends them at once, and only once.
        notes.show({"notes", "section", "Dr. A"}, false);
        notes.printedNameEdit->setText("Dr. B");
        QVERIFY(timer->isActive());
        // Neither showing the record nor the edit has sent anything yet; the edit only started the
        // timer.
        QCOMPARE(saved.count(), 0);
        notes.flushPendingSave();
        notes.flushPendingSave();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.last().at(0).toStringList(), (QStringList{"notes", "section", "Dr. B"}));

        // Cancel at the question changes nothing; Ok saves signed and locks every editor.
        notes.signExamination();
        // No answer was queued for this question, and the signing does not go through.
        QCOMPARE(saved.count(), 1);
        QVERIFY(notes.section->isEnabled());
        m_prompts->answer(int(QMessageBox::Ok));
        // Emits the button's signal directly, which runs the connected signing code without
        // simulating a mouse.
        notes.signButton->released();
        QCOMPARE(m_prompts->last("question")->title, QStringLiteral("Sign Examination"));
        QCOMPARE(saved.count(), 2);
        QCOMPARE(saved.last().at(1).value<QList<bool>>(), QList<bool>{true});
        for (QWidget* editor : QList<QWidget*>{notes.notesEditor, notes.section, notes.printedNameEdit})
            QVERIFY(!editor->isEnabled());

        // A record shown unsigned unlocks; missing texts read empty; closing saves at once.
        notes.show({"other"}, false);
        QVERIFY(notes.section->isEnabled());
        notes.close();
        QCOMPARE(saved.count(), 3);
        // The texts go out as notes, own section, printed name, so a one-text record leaves the
        // last two empty instead of keeping those of the record before.
        QCOMPARE(saved.last().at(0).toStringList(), (QStringList{"other", "", ""}));
        QCOMPARE(saved.last().at(1).value<QList<bool>>(), QList<bool>{false});
        // A timer left running after the close could send the same record again.
        QVERIFY(!timer->isActive());
    }
};

// The Q_OBJECT class is defined in a source file rather than a header, so its moc output has to be
// included after it.
CORVANE_TEST_MAIN(TestModuleCases)
#include "tst_modulecases.moc"
