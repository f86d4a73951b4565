/*
 * Tests the dermatoscopy case manager with its New Case and Edit Case dialogs on a real database
 * in a temporary folder. init() points the settings to that folder and then builds DermoDatabase
 * and, on top of it, DermoGUI. Dialogs are not operated by hand: a test registers a handler or
 * queues answers with FakePrompts and then calls the manager, which meets them when it asks.
 * Results are read from the table model, from the emitted signals and from the database, so a test
 * can follow one case from the form to the stored record.
 */
#include "modules/dermatoscopy/cases/DermoEditCase.h"
#include "modules/dermatoscopy/cases/DermoGUI.h"
#include "modules/dermatoscopy/cases/DermoNewCase.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
// A fixed date keeps the year list, which starts at the current year, the same whenever the tests
// run.
const QDate Today(2025, 6, 15);

struct Person {
    QString first;
    QString last;
    bool male;
    QString idNumber;
    int day;
    int month;   // 1 to 12
    QString year;
};

// Day and month boxes are set by position, so 7 March becomes indexes 6 and 2. The year is looked
// up by its text; findText() gives -1 for a year that is not listed, which leaves the box without
// a selection.
void fill(DermoNewCase* dialog, const Person& p)
{
    dialog->firstNameEdit->setText(p.first);
    dialog->lastNameEdit->setText(p.last);
    (p.male ? dialog->maleButton : dialog->femaleButton)->setChecked(true);
    dialog->idNumberEdit->setText(p.idNumber);
    dialog->dayBox->setCurrentIndex(p.day - 1);
    dialog->monthBox->setCurrentIndex(p.month - 1);
    dialog->yearBox->setCurrentIndex(dialog->yearBox->findText(p.year));
}

// Stores title and tick of one additional field. The dermatoscopy manager reads them under the
// group "Capillaroscopy Perlan", the same group that init() uses for the database folder.
void setField(int index, const QString& title, bool enabled)
{
    AppSettings s;
    s.setValue(QStringLiteral("Capillaroscopy Perlan/additionalFields/fields/%1").arg(index), title);
    s.setValue(QStringLiteral("Capillaroscopy Perlan/additionalFields/checkbox/%1").arg(index), enabled);
}

QStringList comboTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
}

class TestDermoGUI : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_dir = nullptr;
    DermoDatabase* m_db = nullptr;
    DermoGUI* m_gui = nullptr;

    // The second argument keeps Qt from opening the connection, so this gives the handle that
    // DermoDatabase set up in whatever state it is in.
    QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("dermoDatabase"), false); }
    int count(const QString& table)
    {
        QSqlQuery q(db());
        // A failed query gives -1, so a missing table or closed database cannot pass for an empty
        // table. The name is put into the text because SQL cannot bind table names.
        return q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) && q.next() ? q.value(0).toInt() : -1;
    }
    // The manager is built on the database, so it is deleted first and created last. Both pointers
    // must be null or valid on entry, as they are deleted here.
    void createGui()
    {
        delete m_gui;
        delete m_db;
        m_db = new DermoDatabase;
        m_gui = new DermoGUI(nullptr, m_db, Today);
    }
    // Runs "New Case" with the dialog filled as given and confirmed.
    void newCaseWith(const Person& p, const QStringList& additional = {})
    {
        // The handler has to be in place before newCase() opens the dialog. It captures p and
        // additional by reference, which holds because the dialog runs inside the newCase() call
        // below.
        m_prompts->onDialog([&](QDialog* dialog) {
            auto* newCase = qobject_cast<DermoNewCase*>(dialog);
            fill(newCase, p);
            // textEdits holds the enabled fields without gaps, so the values go in by position and
            // not by field number in the settings.
            for (int i = 0; i < additional.size(); ++i)
                newCase->textEdits.at(i)->setText(additional.at(i));
            // Confirms through the dialog's own check and hands its result back as the outcome. A
            // refused form is thus not reported as accepted.
            newCase->okReleased();
            return newCase->result();
        });
        m_gui->newCase();
    }
    // Reads the case IDs from column 0, which the view hides. Without a model the list is empty,
    // so this also works when the database could not be opened.
    QStringList shownIds()
    {
        QAbstractItemModel* model = m_gui->ui->tableView->model();
        QStringList ids;
        for (int row = 0; model && row < model->rowCount(); ++row)
            ids << model->index(row, 0).data().toString();
        return ids;
    }
    void select(int caseId)
    {
        QAbstractItemModel* model = m_gui->ui->tableView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // Matches on the hidden ID column but makes column 1 current, since that one is
            // visible. If the ID is not among the filtered rows, the selection stays as it was, so
            // tests call filter() beforehand to list the case.
            if (model->index(row, 0).data().toInt() == caseId)
                m_gui->ui->tableView->setCurrentIndex(model->index(row, 1));
        }
    }
    void addCase(const QStringList& record) { QVERIFY(m_db->addCase(record) > 0); }

private slots:
    // The driver must be known to Qt before the first DermoDatabase is built in init().
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_dir = new QTemporaryDir;
        // DermoDatabase gets its folder from this setting, so it is stored before createGui().
        AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), m_dir->path() + "/");
        createGui();
    }
    void cleanup()
    {
        delete m_gui;
        // The pointers are reset because init() of the next test calls createGui(), which deletes
        // whatever they hold. The folder is removed after the database that keeps its file there.
        m_gui = nullptr;
        delete m_db;
        m_db = nullptr;
        delete m_dir;
        delete m_prompts;
        delete m_sandbox;
    }

    void manager()
    {
        QCOMPARE(comboTexts(m_gui->ui->comboBox), (QStringList{"First Name:", "Last Name:", "ID Number:", "Birth Date:"}));
        // Last Name is the search field at the start; deleteCases() relies on this when it types
        // "Be".
        QCOMPARE(m_gui->ui->comboBox->currentIndex(), 1);
        QVERIFY(m_gui->ui->tableView->isColumnHidden(0));
        QCOMPARE(m_gui->ui->tableView->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("First Name"));
        QVERIFY(m_gui->newCaseDialog()->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m_gui->editCaseDialog()->windowTitle(), QStringLiteral("Edit Case"));
    }

    // A stored record is first name, last name, gender ("1" for male), ID number and date. The
    // date has no leading zero on the day but two digits for the month: 7 March 1984 becomes
    // "7-03-1984". An empty record marks input that must be refused.
    void record_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("male");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("record");
        QTest::newRow("March") << "Anna" << false << 7 << 3 << "1984"
                               << QStringList{"Anna", "Berg", "0", "512", "7-03-1984"};
        QTest::newRow("October, male") << "Anna" << true << 21 << 10 << "1950"
                                       << QStringList{"Anna", "Berg", "1", "512", "21-10-1950"};
        QTest::newRow("January") << "Anna" << false << 1 << 1 << "2025"
                                 << QStringList{"Anna", "Berg", "0", "512", "1-01-2025"};
        // 2024 is a leap year, so this date is accepted, while the same day in 2023 is refused
        // below.
        QTest::newRow("29 February of a leap year") << "Anna" << false << 29 << 2 << "2024"
                                                    << QStringList{"Anna", "Berg", "0", "512", "29-02-2024"};
        // Day, month and year are separate boxes, so an impossible date can be picked. It has to
        // be caught when the dialog is confirmed.
        QTest::newRow("31 February") << "Anna" << false << 31 << 2 << "1984" << QStringList();
        QTest::newRow("29 February of 2023") << "Anna" << false << 29 << 2 << "2023" << QStringList();
        QTest::newRow("no first name") << "" << false << 7 << 3 << "1984" << QStringList();
    }
    void record()
    {
        QFETCH(QString, first);
        QFETCH(bool, male);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QStringList, record);
        DermoNewCase* dialog = m_gui->newCaseDialog();
        dialog->updatedNewCase();
        // From 2025 down to 1895, both included, there are 131 years, newest first.
        QCOMPARE(dialog->yearTexts.size(), 131);
        QCOMPARE(dialog->yearTexts.first(), QStringLiteral("2025"));
        QCOMPARE(dialog->yearTexts.last(), QStringLiteral("1895"));
        QSignalSpy ok(dialog, &NewCase::ok);
        fill(dialog, {first, "Berg", male, "512", day, month, year});
        dialog->okReleased();
        // An impossible date gets the same message as a missing name, and ok must not be emitted,
        // since a record travels with that signal.
        if (record.isEmpty()) {
            QCOMPARE(ok.count(), 0);
            QCOMPARE(m_prompts->last("information")->text, QStringLiteral("All fields are mandatory"));
            return;
        }
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).toStringList(), record);

        // A reset clears the form and keeps the gender.
        dialog->resetModuleCase();
        QVERIFY(dialog->firstNameEdit->text().isEmpty() && dialog->idNumberEdit->text().isEmpty());
        // The three boxes are joined for one comparison: day 1, January and the newest year are
        // the starting values.
        QCOMPARE(dialog->dayBox->currentText() + dialog->monthBox->currentText() + dialog->yearBox->currentText(),
            QStringLiteral("1January2025"));
        QCOMPARE(dialog->maleButton->isChecked(), male);
    }

    void createCases()
    {
        QSignalSpy opened(m_gui, &PatientGUI::mainOpenCase);
        newCaseWith({"Anna", "Berg", false, "512", 7, 3, "1984"});
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), 1);
        QCOMPARE(m_db->getPatientInfo(1), (QStringList{"Anna", "Berg", "0", "512", "7-03-1984"}));
        // A new case comes with one examination straight away, without a further call.
        QCOMPARE(m_db->getPatientCases(1).size(), 1);
        // No additional field is enabled yet, so no row is written for them.
        QCOMPARE(count("additionalFields"), 0);

        // The same ID number again is refused, and nothing else is stored.
        newCaseWith({"Other", "Name", true, "512", 1, 1, "1990"});
        QCOMPARE(m_prompts->last("warning")->text, QStringLiteral("Could not add patient."));
        QVERIFY(m_prompts->last("warning")->title.isEmpty());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(count("cases"), 1);
        QCOMPARE(count("examinations"), 1);

        // Three fields in use: three pairs and four empty ones.
        setField(0, "Town", true);
        setField(1, "Unused", false);
        setField(3, "Job", true);
        setField(5, "Hobby", true);
        // Field 1 has a title but is not enabled, so the dialog shows fields 0, 3 and 5. The three
        // values go to Town, Job and Hobby, and they are stored at positions 0 to 2, padded with
        // empty strings up to seven.
        newCaseWith({"Bo", "Lind", true, "513", 2, 2, "1990"}, {"Oslo", "Smith", "Chess"});
        QCOMPARE(opened.count(), 2);
        QStringList titles, texts;
        // The new case has ID 2, so the attempt that was refused did not use up a number.
        m_db->getAdditionalFields(2, &titles, &texts);
        QCOMPARE(titles, (QStringList{"Town", "Job", "Hobby", "", "", "", ""}));
        QCOMPARE(texts, (QStringList{"Oslo", "Smith", "Chess", "", "", "", ""}));
        QCOMPARE(m_db->getPatientCases(2).size(), 1);
    }

    void cancelShowsTheManagerAgain()
    {
        m_gui->show();
        m_prompts->onDialog([](QDialog* dialog) {
            // Cancelling makes newCase() return false. The manager has to be visible afterwards,
            // as it would otherwise leave the user without a window.
            qobject_cast<NewCase*>(dialog)->cancelReleased();
            return int(QDialog::Rejected);
        });
        QVERIFY(!m_gui->newCase());
        QVERIFY(m_gui->isVisible());
        QCOMPARE(count("cases"), 0);
    }

    void searchEntries()
    {
        setField(0, "Town", true);
        setField(2, "Job", true);
        m_gui->show();
        // Showing the window a second time must rebuild the search entries and not append Town and
        // Job once more.
        m_gui->hide();
        m_gui->show();
        QCOMPARE(comboTexts(m_gui->ui->comboBox),
            (QStringList{"First Name:", "Last Name:", "ID Number:", "Birth Date:", "Town:", "Job:"}));
        QCOMPARE(m_gui->columnNames.mid(4), (QStringList{"Town", "Job"}));
        // The entries are renewed when the window is shown, so it is hidden before the settings
        // change and shown again afterwards.
        m_gui->hide();

        // Without field 0's title no field is offered for searching.
        AppSettings().remove(QStringLiteral("Capillaroscopy Perlan/additionalFields/fields/0"));
        m_gui->show();
        // Job in field 2 is still stored and enabled, yet it disappears as well: the title of
        // field 0 decides whether additional fields are offered at all.
        QCOMPARE(comboTexts(m_gui->ui->comboBox), (QStringList{"First Name:", "Last Name:", "ID Number:", "Birth Date:"}));
        QCOMPARE(m_gui->columnNames.size(), 4);
    }

    // Answers are used up in the order given. A signed examination brings a second question, and a
    // Cancel there has to keep the case although the first answer was Ok.
    void deleteCases_data()
    {
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<bool>("signedExamination");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Ok") << QVariantList{QMessageBox::Ok} << false << 1 << true;
        QTest::newRow("Cancel") << QVariantList{QMessageBox::Cancel} << false << 1 << false;
        QTest::newRow("signed, Ok twice") << QVariantList{QMessageBox::Ok, QMessageBox::Ok} << true << 2 << true;
        QTest::newRow("signed, Cancel on the second")
            << QVariantList{QMessageBox::Ok, QMessageBox::Cancel} << true << 2 << false;
    }
    void deleteCases()
    {
        QFETCH(QVariantList, answers);
        QFETCH(bool, signedExamination);
        QFETCH(int, questions);
        QFETCH(bool, deleted);
        addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
        addCase({"Bo", "Berg", "1", "513", "7-03-1984"});
        addCase({"Cy", "Lind", "1", "514", "7-03-1984"});
        // Examination and notes belong to case 1, the one to be deleted, so the counts below show
        // whether its dependent rows go with it.
        const QString exam = m_db->addExamination(1);
        if (signedExamination)
            QVERIFY(m_db->writeNotes(1, exam, QVector<QString>(8, "n").toList(), {true, true}));
        // Matches the last name Berg of cases 1 and 2 and leaves out Lind, so the table is
        // filtered when the deletion happens.
        m_gui->ui->searchField->setText("Be");
        QCOMPARE(shownIds(), (QStringList{"1", "2"}));

        for (const QVariant& answer : answers)
            m_prompts->answer(answer);
        m_gui->procedeDeletingCase(1);
        QCOMPARE(m_prompts->count("question"), questions);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral(" Are you sure to delete selected case permanently ?"));
        // The table is reloaded after the deletion but keeps the search. Case 3 must not appear,
        // as it would if the filter were dropped.
        QCOMPARE(m_gui->ui->searchField->text(), QStringLiteral("Be"));
        QCOMPARE(shownIds(), deleted ? QStringList{"2"} : (QStringList{"1", "2"}));
        // The examination goes together with its case, and after a Cancel both remain.
        QCOMPARE(count("examinations"), deleted ? 0 : 1);
        // One report row is expected just when the case was signed and is still there; an unsigned
        // case has none before or after.
        QCOMPARE(count("report"), signedExamination && !deleted ? 1 : 0);
    }

    void managerWithoutDatabase()
    {
        // Deletes manager and database before their file is overwritten. The pointers are set to
        // null because createGui() deletes them again.
        delete m_gui;
        m_gui = nullptr;
        delete m_db;
        m_db = nullptr;
        writeFile(m_dir->filePath("dermoDatabase.dbb2"), "a foreign file");
        createGui();
        QCOMPARE(m_prompts->count("critical"), 1);
        // A view without a model is how the manager shows that there is no database. The calls
        // that follow go through showing, searching, sorting and deleting, and must neither crash
        // nor create a model.
        QVERIFY(!m_gui->ui->tableView->model());
        m_gui->show();
        m_gui->ui->searchField->setText("An");
        m_gui->ui->tableView->horizontalHeader()->sectionClicked(2);
        m_gui->ui->comboBox->setCurrentIndex(2);
        m_gui->deleteCase();
        // Queued in case the deletion asks for confirmation, so even a confirmed deletion is shown
        // to do nothing without a database.
        m_prompts->answer(QMessageBox::Ok);
        m_gui->procedeDeletingCase(1);
        QVERIFY(!m_gui->ui->tableView->model());
        // A file that cannot be opened as a database has to survive byte for byte; it must not be
        // replaced by a new one.
        QCOMPARE(readAll(m_dir->filePath("dermoDatabase.dbb2")), QByteArray("a foreign file"));
    }

    // day and month are box indexes counted from 0, so "05-11-1970" expects 4 and 10. -1 means no
    // selection. confirmed is the date in the database after the dialog was accepted without
    // changes.
    void editDialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("confirmed");
        // The leading zero of the day is dropped when the date is written back.
        QTest::newRow("a stored date") << "05-11-1970" << 1 << 4 << 10 << "1970" << "5-11-1970";
        QTest::newRow("gender 2 is female") << "7-03-1984" << 2 << 6 << 2 << "1984" << "7-03-1984";
        // 1890 is older than the last listed year, 1895, so the dialog has to add it to the list
        // to be able to show it.
        QTest::newRow("year before the list") << "3-04-1890" << 0 << 2 << 3 << "1890" << "3-04-1890";
        // Text that is no valid date leaves the three boxes without a selection. Confirming then
        // keeps the stored text as it was, so opening and accepting the dialog loses nothing.
        QTest::newRow("year alone") << "1970" << 0 << -1 << -1 << "" << "1970";
        QTest::newRow("no such day") << "31-02-1970" << 0 << -1 << -1 << "" << "31-02-1970";
    }
    void editDialog()
    {
        QFETCH(QString, stored);
        QFETCH(int, gender);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, confirmed);
        // The database is new and holds no case 4, so the test relies on updateCase() storing the
        // record under the ID it is given.
        QVERIFY(m_db->updateCase(4, {"Anna", "Berg", QString::number(gender), "512", stored}));
        m_gui->filter(QString());
        select(4);
        QSignalSpy ok(m_gui->editCaseDialog(), &NewCase::ok);
        m_prompts->onDialog([](QDialog* dialog) {
            auto* edit = qobject_cast<DermoEditCase*>(dialog);
            // The dialog is accepted untouched, so whatever ends up in the database is what the
            // dialog made of the stored record.
            edit->okReleased();
            return edit->result();
        });
        m_gui->editCase();
        DermoEditCase* edit = m_gui->editCaseDialog();
        QCOMPARE(edit->firstNameEdit->text(), QStringLiteral("Anna"));
        QCOMPARE(edit->maleButton->isChecked(), gender == 1);
        QCOMPARE(edit->femaleButton->isChecked(), gender != 1);
        QCOMPARE(edit->dayBox->currentIndex(), day);
        QCOMPARE(edit->monthBox->currentIndex(), month);
        QCOMPARE(edit->yearBox->currentText(), year);
        // The box and yearTexts must stay in step, also for an added year: 1890 follows 1895, and
        // the entry before it has to be larger. Looking one entry back needs a year other than the
        // newest, which holds for the rows here.
        if (!year.isEmpty()) {
            QCOMPARE(edit->yearBox->currentIndex(), edit->yearTexts.indexOf(year));
            // In its place in the descending list.
            QVERIFY(edit->yearTexts.at(edit->yearBox->currentIndex() - 1).toInt() > year.toInt());
        }
        QCOMPARE(ok.count(), 1);
        QCOMPARE(m_db->getPatientInfo(4).value(4), confirmed);
    }

    void editAdditionalFields()
    {
        addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
        addCase({"Bo", "Lind", "1", "513", "7-03-1984"});
        QVERIFY(m_db->writeAdditionalFields(1, {"Town", "Job", "", "", "", "", ""}, {"Oslo", "Smith", "", "", "", "", ""}));
        QVERIFY(m_db->writeAdditionalFields(2, {"Pet", "", "", "", "", "", ""}, {"Cat", "", "", "", "", "", ""}));
        DermoEditCase* edit = m_gui->editCaseDialog();
        edit->caseId(1);
        // Seven titles are stored but just the two that are not empty are offered. They come from
        // the case itself, as this test puts no field into the settings.
        QCOMPARE(edit->getAdditionalFieldTitles(), (QStringList{"Town", "Job"}));
        QCOMPARE(edit->textEdits.at(1)->text(), QStringLiteral("Smith"));
        edit->caseId(2);
        // Loading another case replaces the fields of the previous one, so Town and Job must not
        // linger beside Pet.
        QCOMPARE(edit->getAdditionalFieldTitles(), QStringList{"Pet"});

        // Confirming stores the record and the fields under their stored titles.
        m_gui->filter(QString());
        // The edit is saved to the case selected in the table, so selection and dialog have to
        // refer to the same one, here case 2.
        select(2);
        edit->textEdits.at(0)->setText("Dog");
        edit->lastNameEdit->setText("Dahl");
        QSignalSpy edited(m_gui, &PatientGUI::caseEdited);
        // Called on the dialog directly and not through editCase(), so this also shows that the
        // manager stores the change in answer to the dialog's signal.
        edit->okReleased();
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.first().first().toInt(), 2);
        QCOMPARE(m_db->getPatientInfo(2).value(1), QStringLiteral("Dahl"));
        QStringList titles, texts;
        m_db->getAdditionalFields(2, &titles, &texts);
        QCOMPARE(titles.first(), QStringLiteral("Pet"));
        QCOMPARE(texts.first(), QStringLiteral("Dog"));
        // Both cases are still listed after saving, so the edit changed the record in place and
        // added no new one.
        QCOMPARE(shownIds(), (QStringList{"1", "2"}));
    }
};

CORVANE_TEST_MAIN(TestDermoGUI)
#include "tst_dermogui.moc"
