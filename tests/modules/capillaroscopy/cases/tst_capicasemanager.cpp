/*
 * Tests the case manager window with its new-case and edit-case dialogs against a real database
 * file in a temporary folder. Settings, prompts and today's date are replaced for each test, so
 * results do not depend on the machine. Dialogs are driven by handlers registered beforehand: the
 * manager opens a dialog, the handler fills it in and returns its result, and the test then checks
 * the database, the table and the prompts shown.
 */
#include "modules/capillaroscopy/cases/CapiGUI.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QTableView>

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/cases/CapiEditCase.h"
#include "modules/capillaroscopy/cases/CapiNewCase.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

using namespace capi;

namespace {
// Writes all seven slots, not just those in the map: a slot left out gets an empty title and is
// unticked. An empty map therefore switches every additional field off.
void switchOn(const QMap<int, QString>& fields)
{
    AppSettings s;
    for (int i = 0; i < 7; ++i) {
        s.setValue(QString("Capillaroscopy/additionalFields/fields/%1").arg(i), fields.value(i));
        s.setValue(QString("Capillaroscopy/additionalFields/checkbox/%1").arg(i), fields.contains(i));
    }
}

QStringList comboTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A query model may load its rows in batches, so rowCount() alone can fall short of the result;
// fetching to the end gives the full number. A view without a query model counts as 0 rows.
int rows(QTableView* view)
{
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    if (!model)
        return 0;
    while (model->canFetchMore())
        model->fetchMore();
    return model->rowCount();
}

// Days and months are set by position, counted from 0, so 5 March is index 4 and index 2. The year
// is looked up by its text, as that list runs from the newest year down; a year not in it gives
// index -1, which clears the choice.
void fill(CapiNewCase* dialog, const QStringList& fields, int day, int month, const QString& year)
{
    dialog->firstName->setText(fields.value(0));
    dialog->lastName->setText(fields.value(1));
    dialog->idNumber->setText(fields.value(2));
    dialog->day->setCurrentIndex(day - 1);
    dialog->month->setCurrentIndex(month - 1);
    dialog->year->setCurrentIndex(dialog->year->findText(year));
}
}

class TestCapiCaseManager : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_dir = nullptr;
    CapiDatabase* m_db = nullptr;
    CapiGUI* m_gui = nullptr;

    QTableView* table() const { return m_gui->ui->tableView; }
    // Finds the row by the case number in column 0. That column is hidden, so the current cell is
    // set in column 1 of the same row. When no row matches, the current cell stays as it was.
    void select(int caseId)
    {
        QAbstractItemModel* model = table()->model();
        for (int r = 0; r < rows(table()); ++r) {
            if (model->index(r, 0).data().toInt() == caseId)
                table()->setCurrentIndex(model->index(r, 1));
        }
    }

private slots:
    // Registered once, before init creates the first database.
    void initTestCase() { registerSqlCipherDriver(); }
    // The order matters: the sandbox comes before the first setting is written, and the folder and
    // the date are set before the database and the window that depend on them are created.
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_dir = new QTemporaryDir;
        setDatabaseDir(m_dir->path());
        CapiNewCase::setDateSource([] { return QDate(2025, 6, 1); });
        m_db = new CapiDatabase;
        m_gui = new CapiGUI(nullptr, m_db);
    }
    // The window goes before the database it was given, and the folder goes after the database
    // that has its file there. The date source is reset so that the fixed date does not outlive
    // the test.
    void cleanup()
    {
        delete m_gui;
        delete m_db;
        CapiNewCase::setDateSource(nullptr);
        delete m_dir;
        delete m_prompts;
        delete m_sandbox;
    }

    void theManager()
    {
        QVERIFY(QFileInfo::exists(m_dir->filePath("CorvaneData.dbb2")));
        QVERIFY(table()->isColumnHidden(0));
        QCOMPARE(comboTexts(m_gui->ui->comboBox), (QStringList{"First Name:", "Last Name:", "ID Number:", "Birth Date:"}));
        QCOMPARE(m_gui->ui->comboBox->currentIndex(), 1);
        QCOMPARE(m_gui->newCaseDialog()->windowTitle(), QStringLiteral("Add Case"));
        QCOMPARE(m_gui->editCaseDialog()->windowTitle(), QStringLiteral("Edit Case"));
        QVERIFY(m_gui->newCaseDialog()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // The stored form is day, month, year, with the month in two digits and the day without a
    // leading zero.
    void birthDates_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("stored");
        QTest::newRow("5 March 1970") << 5 << 3 << "1970" << "5-03-1970";
        QTest::newRow("12 November 2001") << 12 << 11 << "2001" << "12-11-2001";
    }
    void birthDates()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, stored);
        CapiNewCase* dialog = m_gui->newCaseDialog();
        // The years run from the fixed date's 2025 down to 1895, both included: 2025 - 1895 + 1 =
        // 131.
        QCOMPARE(dialog->year->count(), 131);
        QCOMPARE(dialog->year->itemText(0), QStringLiteral("2025"));
        QCOMPARE(dialog->year->itemText(130), QStringLiteral("1895"));
        QCOMPARE(dialog->month->itemText(2), QStringLiteral("March"));
        QCOMPARE(dialog->day->count(), 31);
        fill(dialog, {"A", "B", "C"}, day, month, year);
        QCOMPARE(dialog->getModuleFields(), (QStringList{"A", "B", "C", stored}));
        dialog->resetModuleCase();
        // A reset dialog does not give an empty date: the first entry of each list yields 1
        // January of the newest year.
        QCOMPARE(dialog->getModuleFields(), (QStringList{"", "", "", "1-01-2025"}));
    }

    // The rows cover a listed year, one older than the list's last entry of 1895, and two texts
    // that give no valid date. For those two the day and the year must show blank.
    void editingBirthDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::newRow("in the list") << "5-03-1970" << "5" << "1970";
        QTest::newRow("before the list") << "7-01-1890" << "7" << "1890";
        QTest::newRow("no day and month") << "1970" << "" << "";
        QTest::newRow("month 13") << "1-13-1970" << "" << "";
    }
    void editingBirthDates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, day);
        QFETCH(QString, year);
        // The database is new for each data row, so the first case gets number 1, which loadCase
        // relies on below.
        QCOMPARE(m_db->addCase({"Anna", "Berg", "ID-1", stored}), 1);
        CapiEditCase* dialog = m_gui->editCaseDialog();
        dialog->loadCase(1);
        QCOMPARE(dialog->firstName->text(), QStringLiteral("Anna"));
        QCOMPARE(dialog->day->currentText(), day);
        QCOMPARE(dialog->year->currentText(), year);
        // A stored year outside the list goes in at its place, newest first.
        for (int i = 1; i < dialog->year->count(); ++i)
            QVERIFY(dialog->year->itemText(i - 1).toInt() > dialog->year->itemText(i).toInt());
        // A dialog the user has not touched must hand back the stored text unchanged, even one
        // such as "1-13-1970" that its lists cannot show.
        QCOMPARE(dialog->getModuleFields().last(), stored);
    }

    void creatingCases()
    {
        // Slots 0 and 3 are on, so the dialog has two text boxes, Ward at 0 and Insurer at 1, with
        // no gaps for the slots between.
        switchOn({{0, "Ward"}, {3, "Insurer"}});
        QSignalSpy opened(m_gui, &PatientGUI::mainOpenCase);
        bool stayedOpen = false;
        auto answer = [&](const QString& idNumber) {
            // The handler runs later, inside newCase, when this lambda's parameter is gone;
            // idNumber is therefore captured by copy, while stayedOpen is captured by reference to
            // report back.
            m_prompts->onDialog([&, idNumber](QDialog* d) {
                auto* dialog = qobject_cast<CapiNewCase*>(d);
                dialog->show();
                fill(dialog, {"Anna", "Berg", idNumber}, 5, 3, "1970");
                dialog->textEdits.at(0)->setText("W1");
                // Insurer is still empty at this first OK, so the dialog must refuse and stay
                // visible. The second OK, with the box filled, closes it.
                dialog->okReleased();
                stayedOpen = dialog->isVisible();
                dialog->textEdits.at(1)->setText("I1");
                dialog->okReleased();
                return dialog->result();
            });
        };
        answer("ID-1");
        QVERIFY(m_gui->newCase());
        QVERIFY(stayedOpen);
        QCOMPARE(m_prompts->last("information")->text, QStringLiteral("All fields are mandatory"));
        QCOMPARE(opened.count(), 1);
        // The signal's first argument is the number of the new case, used to read the case back.
        const int id = opened.first().first().toInt();
        QStringList titles;
        QStringList texts;
        m_db->getAdditionalFields(id, &titles, &texts);
        // Titles are saved packed to the front: Insurer, from slot 3, lands in second place, and
        // the unused places are empty.
        QCOMPARE(titles, (QStringList{"Ward", "Insurer", "", "", "", "", ""}));
        QCOMPARE(texts, (QStringList{"W1", "I1", "", "", "", "", ""}));
        QCOMPARE(m_db->getPatientCases(id).size(), 1);
        QCOMPARE(m_db->getPatientInfo(id).value(3), QStringLiteral("5-03-1970"));

        // The same ID number again: the dialog is accepted, so newCase still returns true, but the
        // patient is refused. No case is opened, and the counts of 1 show that no additional
        // fields or examination were written for it.
        answer("ID-1");
        QVERIFY(m_gui->newCase());
        QCOMPARE(m_prompts->last("warning")->text, QStringLiteral("Could not add patient."));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(scalar(connection(), "SELECT count(*) FROM additionalFields").toInt(), 1);
        QCOMPARE(scalar(connection(), "SELECT count(*) FROM examinations").toInt(), 1);

        // Cancel shows the manager again.
        m_prompts->onDialog([](QDialog* d) {
            qobject_cast<NewCase*>(d)->cancelReleased();
            return int(QDialog::Rejected);
        });
        QVERIFY(!m_gui->newCase());
        QVERIFY(m_gui->isVisible());
    }

    // Additional fields that are switched on become search entries when the window is shown, and
    // go again once switched off.
    void searchEntries()
    {
        m_gui->show();
        QCOMPARE(m_gui->ui->comboBox->count(), 4);
        switchOn({{0, "Ward"}, {3, "Insurer"}});
        QVERIFY(m_db->addCase({"Anna", "Berg", "ID-1", "1-01-1970"}) > 0);
        QVERIFY(m_db->addCase({"Bo", "Smith", "ID-2", "1-01-1970"}) > 0);
        // "Smith" is the last name of case 2 but part of the insurer of case 1, so the search
        // below can tell which column it looked in.
        QVERIFY(m_db->writeAdditionalFields(1, {"Ward", "", "", "Insurer", "", "", ""}, {"w", "", "", "Smith Care", "", "", ""}));
        QVERIFY(m_db->writeAdditionalFields(2, {"Ward", "", "", "Insurer", "", "", ""}, {"w", "", "", "Other", "", "", ""}));
        m_gui->hide();
        m_gui->show();
        // Shown a second time with the same settings, the window must not add the entries twice.
        m_gui->hide();
        m_gui->show();
        QCOMPARE(comboTexts(m_gui->ui->comboBox),
            (QStringList{"First Name:", "Last Name:", "ID Number:", "Birth Date:", "Ward:", "Insurer:"}));
        QCOMPARE(m_gui->columnNames.size(), 6);
        // Four standard entries take indexes 0 to 3, Ward is 4 and Insurer 5. "Smi" must find case
        // 1 by its insurer and not case 2 by its name.
        m_gui->ui->comboBox->setCurrentIndex(5);
        m_gui->ui->searchField->setText("Smi");
        QCOMPARE(rows(table()), 1);
        QCOMPARE(table()->model()->index(0, 0).data().toInt(), 1);
        switchOn({});
        m_gui->hide();
        m_gui->show();
        QCOMPARE(m_gui->ui->comboBox->count(), 4);
    }

    void editingCases()
    {
        QVERIFY(m_db->addCase({"Anna", "Berg", "ID-1", "5-03-1970"}) > 0);
        QVERIFY(m_db->addCase({"Bo", "Berg", "ID-2", "5-03-1970"}) > 0);
        // The case has its own titles, A and C. The settings then switch on a different one, to
        // show that the edit dialog follows the stored case and not the settings.
        QVERIFY(m_db->writeAdditionalFields(1, {"A", "", "C", "", "", "", ""}, {"a", "", "c", "", "", "", ""}));
        switchOn({{1, "Other"}});
        m_gui->ui->searchField->setText("An");
        QCOMPARE(m_gui->ui->comboBox->currentIndex(), 1);
        // The text was typed while searching by last name; changing the entry to first name must
        // search again, and "An" then finds Anna but not Bo.
        m_gui->ui->comboBox->setCurrentIndex(0);
        QCOMPARE(rows(table()), 1);
        select(1);
        m_prompts->onDialog([](QDialog* d) {
            auto* dialog = qobject_cast<CapiEditCase*>(d);
            QStringList labels;
            for (QLabel* label : dialog->titleLabels)
                labels << label->text();
            // With the wrong labels the handler rejects the dialog, so nothing is saved and the
            // comparison with "Anne" below fails.
            if (labels != QStringList{"A:", "C:"})
                return int(QDialog::Rejected);
            dialog->show();
            dialog->firstName->setText("Anne");
            // Text box 1 belongs to C, since the empty place between A and C gets no box.
            dialog->textEdits.at(1)->setText("c2");
            dialog->okReleased();
            return dialog->result();
        });
        m_gui->editCase();
        QCOMPARE(m_db->getPatientInfo(1).mid(0, 4), (QStringList{"Anne", "Berg", "ID-1", "5-03-1970"}));
        QStringList titles;
        QStringList texts;
        m_db->getAdditionalFields(1, &titles, &texts);
        // Saving packs the titles too: C moves from third place to second and takes its text
        // along.
        QCOMPARE(titles, (QStringList{"A", "C", "", "", "", "", ""}));
        QCOMPARE(texts, (QStringList{"a", "c2", "", "", "", "", ""}));
        // Re-queried with the search text: "An" still finds Anne, not Bo.
        QCOMPARE(rows(table()), 1);

        // Nothing selected: the user is told, nothing opens.
        table()->setCurrentIndex(QModelIndex());
        const int dialogs = m_prompts->count("dialog");
        m_gui->editCase();
        QCOMPARE(m_prompts->last("information")->text, QStringLiteral("You have to select a case."));
        QCOMPARE(m_prompts->count("dialog"), dialogs);
    }

    // The manager must stay usable without a database: showing it, searching and creating a case
    // may fail with a message but must not crash.
    void databaseThatDidNotOpen()
    {
        delete m_gui;
        delete m_db;
        m_gui = nullptr;
        // init has already created the file under the former key, so the database opened next,
        // with a changed key, cannot read it.
        AppSettings().setValue("Database/Key", "111111");
        m_db = new CapiDatabase;
        m_gui = new CapiGUI(nullptr, m_db);
        QCOMPARE(m_prompts->count("critical"), 1);
        QCOMPARE(rows(table()), 0);
        m_gui->show();
        m_gui->ui->searchField->setText("x");
        QSignalSpy opened(m_gui, &PatientGUI::mainOpenCase);
        // Called directly, without a dialog: the user is warned and no signal to open a case goes
        // out.
        m_gui->createNewCase({"Anna", "Berg", "ID-1", "5-03-1970"}, {});
        QCOMPARE(m_prompts->last("warning")->text, QStringLiteral("Could not add patient."));
        QCOMPARE(opened.count(), 0);
    }
};

CORVANE_TEST_MAIN(TestCapiCaseManager)
#include "tst_capicasemanager.moc"
