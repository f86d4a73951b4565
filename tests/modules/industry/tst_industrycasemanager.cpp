/*
 * Drives the case manager window and its dialogs against a real database, with the prompts faked
 * so that nothing waits for a user. A test first sets what the next dialog or message box will
 * answer, then calls the window's method, and afterwards checks the database, the recorded prompts
 * and the emitted signals. Titles of additional fields come from the settings, so they are written
 * before the window is built or shown. Each test gets a new fixture, and the ids 1 to 3 used as
 * plain numbers rest on that.
 */
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/industry/cases/IndustryEditCase.h"
#include "modules/industry/cases/IndustryGUI.h"
#include "modules/industry/cases/IndustryNewCase.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/database/XYZDatabase.h"
#include "tests/modules/industry/support/IndustryFixture.h"
#include "tests/support/TestMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>

namespace {
// Reads the case ids from column 0, which the view hides but the model still holds, in the order
// of the rows. A view without a model gives an empty list, the same as one without cases.
QList<int> tableIds(QTableView* view)
{
    QList<int> ids;
    if (!view->model())
        return ids;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        ids << view->model()->index(row, 0).data().toInt();
    return ids;
}

QStringList comboTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Writes all seven slots each time: value(i) past the end of a list gives an empty title or false,
// so slots set by an earlier call do not linger.
void useFields(const QString& group, const QStringList& titles, const QList<bool>& used)
{
    for (int i = 0; i < 7; ++i) {
        setSetting(group + QString("/additionalFields/fields/%1").arg(i), titles.value(i));
        setSetting(group + QString("/additionalFields/checkbox/%1").arg(i), used.value(i));
    }
}

// Fills the dialog's four fields and the additional ones, presses OK, answers its result.
std::function<int(QDialog*)> fill(const QStringList& fields, const QStringList& additional = {})
{
    // The lists are captured by value because the handler runs later, when the dialog opens and
    // the caller's temporaries are gone.
    return [fields, additional](QDialog* dialog) {
        // The cast is unchecked, so this handler may only answer a dialog that is an
        // IndustryNewCase.
        auto* d = static_cast<IndustryNewCase*>(dialog);
        QLineEdit* edits[] = {d->caseNameEdit, d->caseIdEdit, d->companyEdit, d->operatorEdit};
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(fields.value(i));
        // The texts go to the edits the dialog shows, by position, not to the settings slots: with
        // slots 0, 2 and 3 in use, the second text belongs to slot 2.
        for (int i = 0; i < additional.size() && i < d->textEdits.size(); ++i)
            d->textEdits.at(i)->setText(additional.at(i));
        d->okButton->click();
        return d->result();
    };
}

// The order is name, case ID, company, operator, as in the database's case record; tests change
// single fields by these indexes.
const QStringList Pump = {"Pump", "P-7", "Company A", "Operator 1"};
}

class TestIndustryCaseManager : public QObject
{
    Q_OBJECT
    IndustryFixture* m_fx = nullptr;

    // A failed statement gives -1, which no expected count equals, so it cannot pass for an empty
    // table.
    int count(const QString& sql)
    {
        QSqlQuery q(m_fx->connection());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }

private slots:
    // The driver is registered once, before the first fixture opens its database.
    void initTestCase() { registerSqlCipherDriver(); }
    void init() { m_fx = new IndustryFixture; }
    void cleanup() { delete m_fx; }

    void constructionAndForm()
    {
        IndustryGUI gui(nullptr, m_fx->db, "Industry");
        QCOMPARE(gui.windowTitle(), QString("Case Manager"));
        // columnNames and the search box run in parallel: the entry at an index names the column
        // searched for the label at the same index.
        QCOMPARE(gui.columnNames, (QStringList {"caseName", "caseID", "caseCompany", "caseOperator"}));
        QCOMPARE(comboTexts(gui.ui->comboBox),
            (QStringList {"Case Name:", "Case ID:", "Case Company:", "Case Operator:"}));
        // Index 1 is "Case ID:", so a search typed without touching the box looks at case IDs;
        // other tests here rely on that.
        QCOMPARE(gui.ui->comboBox->currentIndex(), 1);
        QCOMPARE(gui.ui->newButton->text(), QString("New Case"));
        QCOMPARE(gui.ui->deleteButton->text(), QString("Delete Case"));
        QCOMPARE(gui.ui->openButton->text(), QString("Open Case"));
        QVERIFY(gui.ui->tableView->isColumnHidden(0));
        QVERIFY(gui.newCaseDialog()->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(gui.editCaseDialog()->windowTitle(), QString("Edit Case"));
        QCOMPARE(gui.editCaseDialog()->groupBox->title(), QString("Edit Case"));
        QCOMPARE(gui.newCaseDialog()->windowTitle(), QString("Add Case"));
        QCOMPARE(gui.newCaseDialog()->rowSpacers.size(), 4);
    }

    void newCase()
    {
        IndustryGUI gui(nullptr, m_fx->db, "Industry");
        QSignalSpy opened(&gui, &PatientGUI::mainOpenCase);
        // The answer has to be set before newCase, which runs the dialog and returns only after it
        // is closed.
        m_fx->prompts.onDialog(fill(Pump));
        QVERIFY(gui.newCase());
        QCOMPARE(opened.size(), 1);
        // The signal's first argument is the id of the new case.
        const int id = opened.first().first().toInt();
        QCOMPARE(m_fx->db->getCaseInfo(id), Pump);
        // Adding a case through the window also creates its first inspection, while no additional
        // fields are stored because no title is in use.
        QCOMPARE(m_fx->db->getExaminations(id).size(), 1);
        QCOMPARE(count("SELECT count(*) FROM additionalFields"), 0);

        // The same case ID again.
        m_fx->prompts.onDialog(fill({"Other", "P-7", "B", "C"}));
        gui.newCase();
        QCOMPARE(m_fx->prompts.last("warning")->text, QString("Could not add case."));
        QCOMPARE(count("SELECT count(*) FROM cases"), 1);
        // The refused case must leave no inspection behind and must not be announced as opened.
        QCOMPARE(count("SELECT count(*) FROM examinations"), 1);
        QCOMPARE(opened.size(), 1);

        // Cancel brings the case manager back.
        m_fx->prompts.onDialog([](QDialog* dialog) {
            static_cast<NewCase*>(dialog)->cancelButton->click();
            return dialog->result();
        });
        QVERIFY(!gui.newCase());
        // The window is shown again after the cancel, so the test hides it itself before it ends.
        QVERIFY(gui.isVisible());
        gui.hide();
    }

    void newCaseWithAdditionalFields()
    {
        useFields("Industry", {"Serial", "", "Batch", "Line"}, {true, false, true, true});
        IndustryGUI gui(nullptr, m_fx->db, "Industry");
        QSignalSpy opened(&gui, &PatientGUI::mainOpenCase);
        m_fx->prompts.onDialog(fill(Pump, {"S-1", "B-2", "L-3"}));
        QVERIFY(gui.newCase());
        // Only the four fixed fields are returned here; the additional texts are kept apart from
        // them.
        QCOMPARE(gui.newCaseDialog()->getModuleFields(), Pump);
        QStringList titles;
        QStringList texts;
        m_fx->db->getAdditionalFields(opened.first().first().toInt(), &titles, &texts);
        // The unused slot 1 leaves no gap: the titles in use are stored from the front and the
        // answer is filled up to seven entries.
        QCOMPARE(titles, (QStringList {"Serial", "Batch", "Line", "", "", "", ""}));
        QCOMPARE(texts, (QStringList {"S-1", "B-2", "L-3", "", "", "", ""}));
    }

    void mandatoryFields_data()
    {
        // The column holds the index of the field to clear in Pump's order.
        QTest::addColumn<int>("empty");
        QTest::newRow("case name") << 0;
        QTest::newRow("case ID") << 1;
        QTest::newRow("company") << 2;
        QTest::newRow("operator") << 3;
    }
    void mandatoryFields()
    {
        QFETCH(int, empty);
        IndustryGUI gui(nullptr, m_fx->db, "Industry");
        QSignalSpy opened(&gui, &PatientGUI::mainOpenCase);
        QStringList fields = Pump;
        fields[empty].clear();
        m_fx->prompts.onDialog(fill(fields));
        QVERIFY(!gui.newCase());
        QCOMPARE(m_fx->prompts.last("information")->text, QString("All fields are mandatory"));
        // The typed text is still in the dialog after the refusal. In the row for the case ID that
        // text is itself empty.
        QCOMPARE(gui.newCaseDialog()->caseIdEdit->text(), fields.at(1));
        QCOMPARE(count("SELECT count(*) FROM cases"), 0);
        QCOMPARE(opened.size(), 0);
    }

    void editCase()
    {
        useFields("Industry", {"Serial"}, {true});
        IndustryGUI gui(nullptr, m_fx->db, "Industry");
        m_fx->prompts.onDialog(fill(Pump, {"S-1"}));
        QVERIFY(gui.newCase());
        // The title is renamed in the settings only after the case was stored, so the two now
        // differ and the edit dialog shows which one it uses.
        useFields("Industry", {"S/N"}, {true});

        // The search fills the table; "P" matches the start of the case ID P-7, which makes the
        // case row 0.
        gui.ui->searchField->setText("P");
        gui.ui->tableView->selectRow(0);
        m_fx->prompts.onDialog([](QDialog* dialog) {
            // QCOMPARE cannot be used in here, as its bare return does not fit a function
            // returning int. A failed check rejects the dialog instead, nothing is saved, and the
            // comparisons after editCase fail.
            auto* d = static_cast<IndustryEditCase*>(dialog);
            // The stored title, not the renamed one.
            if (d->titleLabels.size() != 1 || d->titleLabels.first()->text() != "Serial:"
                || d->textEdits.first()->text() != "S-1" || d->caseNameEdit->text() != "Pump")
                return int(QDialog::Rejected);
            d->companyEdit->setText("Company B");
            d->textEdits.first()->setText("S-2");
            d->okButton->click();
            return d->result();
        });
        gui.editCase();
        QCOMPARE(m_fx->db->getCaseInfo(1), (QStringList {"Pump", "P-7", "Company B", "Operator 1"}));
        QStringList titles;
        QStringList texts;
        m_fx->db->getAdditionalFields(1, &titles, &texts);
        QCOMPARE(titles.first(), QString("Serial"));
        QCOMPARE(texts.first(), QString("S-2"));
        // The table shows the new company without a new search; it is column 3 because the hidden
        // id takes column 0.
        QCOMPARE(gui.ui->tableView->model()->index(0, 3).data().toString(), QString("Company B"));

        gui.ui->tableView->clearSelection();
        // Clearing the selection leaves the current index where it was, so it is reset separately
        // to have no case chosen in either sense.
        gui.ui->tableView->setCurrentIndex(QModelIndex());
        gui.editCase();
        QCOMPARE(m_fx->prompts.last("information")->text, QString("You have to select a case."));
    }

    void searchEntriesFollowTheGroup()
    {
        useFields("Industry", {"Serial", "Batch", "Line"}, {true, true, false});
        IndustryGUI gui(nullptr, m_fx->db, "Industry");
        // Showing the window twice must not add the entries twice.
        gui.show();
        gui.hide();
        gui.show();
        // The first four entries are the fixed case columns, so mid(4) leaves the additional
        // titles.
        QCOMPARE(comboTexts(gui.ui->comboBox).mid(4), (QStringList {"Serial:", "Batch:"}));
        QCOMPARE(gui.columnNames.mid(4), (QStringList {"Serial", "Batch"}));
        gui.hide();
        useFields("Industry", {"Serial", "Batch", "Line"}, {true, false, true});
        gui.show();
        QCOMPARE(comboTexts(gui.ui->comboBox).mid(4), (QStringList {"Serial:", "Line:"}));

        // A search on an additional field goes through the title as a bound value.
        QVERIFY(m_fx->db->addCase(Pump) > 0);
        QVERIFY(m_fx->db->writeAdditionalFields(1, {"Line"}, {"L-9"}));
        // Index 5 is four fixed entries plus the second title in use: "Line" sits in slot 2 of the
        // settings but is second in the box because slot 1 is off.
        gui.ui->comboBox->setCurrentIndex(5);
        gui.ui->searchField->setText("L-");
        QCOMPARE(tableIds(gui.ui->tableView), QList<int> {1});
        gui.hide();
        // Shown again, the search stays on that field and still finds the case.
        gui.show();
        QCOMPARE(gui.ui->comboBox->currentText(), QString("Line:"));
        QCOMPARE(tableIds(gui.ui->tableView), QList<int> {1});
        gui.hide();

        // The XYZ manager reads its own group.
        useFields("XYZMeasurements", {"Gauge"}, {true});
        XYZDatabase xyz;
        IndustryGUI xyzGui(nullptr, &xyz, "XYZMeasurements");
        xyzGui.show();
        QCOMPARE(comboTexts(xyzGui.ui->comboBox).mid(4), QStringList {"Gauge:"});
        xyzGui.hide();
    }

    void databaseThatDidNotOpen()
    {
        XYZDatabase earlier;
        QVERIFY(earlier.open());
        earlier.remove();
        // The file already exists under the earlier key, so the changed setting makes it
        // unreadable for the next database object.
        setSetting("Database/Key", "wrong");
        XYZDatabase broken;
        IndustryGUI gui(nullptr, &broken, "XYZMeasurements");
        // The test never calls open on this database itself; building the window over it is enough
        // to bring up the box.
        QCOMPARE(m_fx->prompts.last("critical")->title, QString("Cannot open database"));
        QCOMPARE(tableIds(gui.ui->tableView), QList<int>());
        gui.ui->searchField->setText("x");
        QCOMPARE(tableIds(gui.ui->tableView), QList<int>());
        m_fx->prompts.onDialog(fill(Pump));
        // Searching and adding must still work as calls without an open database: the table stays
        // empty and the new case ends in a warning.
        gui.newCase();
        QCOMPARE(m_fx->prompts.last("warning")->text, QString("Could not add case."));
    }

    void deleteCase()
    {
        IndustryGUI gui(nullptr, m_fx->db, "Industry");
        m_fx->addCase("Pump", "P-7", {"01-01-2026 10.00"});
        m_fx->addCase("Press", "Q-1", {"01-01-2026 11.00"});
        m_fx->addCase("Valve", "P-8", {"01-01-2026 12.00"});
        // P-7 and P-8 begin with the text and Q-1 does not, which leaves ids 1 and 3.
        gui.ui->searchField->setText("P-");
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int> {1, 3}));

        m_fx->prompts.answer(int(QMessageBox::Cancel));
        gui.procedeDeletingCase(3);
        QCOMPARE(m_fx->prompts.last("question")->text, QString(" Are you sure to delete selected case permanently ?"));
        QCOMPARE(m_fx->prompts.last("question")->title, QString("Delete Case"));
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int> {1, 3}));

        m_fx->prompts.answer(int(QMessageBox::Ok));
        gui.procedeDeletingCase(3);
        // The list is refreshed with the search still applied: case 2 exists but stays out because
        // its ID is Q-1.
        QCOMPARE(tableIds(gui.ui->tableView), QList<int> {1});
        QCOMPARE(count("SELECT count(*) FROM examinations WHERE caseId = 3"), 0);
        QCOMPARE(count("SELECT count(*) FROM cases"), 2);
    }
};

CORVANE_TEST_MAIN(TestIndustryCaseManager)
#include "tst_industrycasemanager.moc"
