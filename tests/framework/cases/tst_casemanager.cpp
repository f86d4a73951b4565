/*
 * Drives the case manager and the dialogs around it on a case database that is filled with the
 * same three cases before each test, so ids 1 to 3 are known and the next new case gets 4. Two
 * small subclasses add what a module would: searchable columns and a row of its own. The tests act
 * through buttons, fields and signals, then compare the ids in the table, the stored values and
 * the recorded prompts. FakePrompts answers questions and modal dialogs, and its answers have to
 * be set up before the call that asks.
 */
#include "framework/cases/AdditionalFields.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/NewCase.h"
#include "framework/cases/PatientGUI.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestMain.h"

#include <QBoxLayout>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
// A module case manager as the modules build theirs.
class TestCaseManager : public PatientGUI
{
public:
    explicit TestCaseManager(PatientDatabase* db)
    {
        database = db;
        // columnNames and the combo box entries run in parallel: entry 1, "Last Name", searches
        // the column at index 1, lastname. Adding the entries changes the current index, so
        // database and columnNames are set before that.
        columnNames = QStringList{"name", "lastname", "idNumber", "birthDate"};
        ui->comboBox->addItems({"First Name", "Last Name", "ID Number", "Birth Date"});
    }
    using PatientGUI::setAdditionalSearchEntries;
    using PatientGUI::storeNewCase;
};

// A derived dialog with one own row, as the module dialogs add theirs.
class TestNewCase : public NewCase
{
public:
    TestNewCase()
    {
        ownLabel = new QLabel("Name:", groupBox);
        ownLabel->setFont(labelFont);
        ownEdit = new QLineEdit(groupBox);
        auto* row = new QHBoxLayout;
        row->addWidget(ownLabel);
        QWidget* spacer = makeRowSpacer(ownLabel);
        row->addWidget(spacer);
        row->addWidget(ownEdit);
        // Listing the spacer here lets the dialog size it together with those of the additional
        // rows, so that the edits line up.
        rowSpacers << spacer;
        groupLayout->addLayout(row);
    }
    QStringList getModuleFields() override { return {ownEdit->text()}; }
    // True stands for a mandatory field that is still empty. okAndCancel() fills this one, so that
    // only the additional rows can hold the dialog open.
    bool checkModuleIncompleted() override { return ownEdit->text().isEmpty(); }
    QLabel* ownLabel;
    QLineEdit* ownEdit;
};

// Reads the case ids from column 0 of the model, which works although the view hides that column.
// A view without a model gives an empty list, the same as a search without hits.
QList<int> tableIds(QTableView* view)
{
    QList<int> ids;
    if (!view->model())
        return ids;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        ids << view->model()->index(row, 0).data().toInt();
    return ids;
}

int textWidth(QLabel* label)
{
    return QFontMetrics(label->font()).boundingRect(QRect(), Qt::TextSingleLine, label->text()).width();
}
}

class TestCaseManagerDialogs : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    TestCaseDatabase* m_db = nullptr;

private slots:
    // Runs once before all tests; the driver has to be registered before init() opens the first
    // database.
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_db = new TestCaseDatabase;
        QVERIFY(m_db->open());
        // The searches rely on these names: Müller and Mürk share a start, Zander does not. The
        // third value is the gender, 0 for female and 1 for male, as the rows of newCase_data()
        // show.
        QVERIFY(m_db->addCase({"Anna", QString::fromUtf8("Müller"), "0", "A-1", "01-01-1980"}) > 0);
        QVERIFY(m_db->addCase({"Bo", "Zander", "1", "B-1", "02-02-1970"}) > 0);
        QVERIFY(m_db->addCase({"Cy", QString::fromUtf8("Mürk"), "1", "C-1", "03-03-1990"}) > 0);
    }
    void cleanup()
    {
        delete m_db;
        delete m_sandbox;
    }

    void form()
    {
        TestCaseManager gui(m_db);
        QCOMPARE(gui.windowTitle(), QStringLiteral("Case Manager"));
        QCOMPARE(gui.size(), QSize(640, 320));
        QCOMPARE(gui.ui->newButton->text(), QStringLiteral(" New Case"));
        QCOMPARE(gui.ui->searchLabel->text(), QStringLiteral("Search"));
        QCOMPARE(gui.ui->tableView->geometry(), QRect(10, 50, 461, 251));
        QCOMPARE(gui.ui->searchField->font().pointSize(), 11);
        QCOMPARE(gui.windowModality(), Qt::ApplicationModal);
        QVERIFY(!gui.windowIcon().isNull());
    }

    void search()
    {
        TestCaseManager gui(m_db);
        // Filling the combo box only armed the search.
        QVERIFY(gui.searchReady);
        QVERIFY(!gui.ui->tableView->model());
        // The box already stands at 0, so moving to 1 is a real change, and it lists all cases
        // because the search text is empty.
        gui.ui->comboBox->setCurrentIndex(1);
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 2, 3}));
        QVERIFY(gui.ui->tableView->isColumnHidden(0));
        QCOMPARE(gui.ui->searchLabel->text(), QStringLiteral("Search"));

        gui.ui->searchField->setText(QString::fromUtf8("Mü"));
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 3}));
        QCOMPARE(gui.ui->searchLabel->text(), QString());
        // The text stays and now applies to first names, where nothing matches. Clearing it
        // afterwards brings back all three cases without touching the combo box.
        gui.ui->comboBox->setCurrentIndex(0);
        QCOMPARE(tableIds(gui.ui->tableView), QList<int>{});
        gui.ui->searchField->clear();
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 2, 3}));
        QCOMPARE(gui.ui->searchLabel->text(), QStringLiteral("Search"));
    }

    // A click on the word "Search" lands in the search field, so typing searches.
    void clickOnTheSearchWord()
    {
        TestCaseManager gui(m_db);
        gui.ui->comboBox->setCurrentIndex(1);
        gui.show();
        QVERIFY(QTest::qWaitForWindowActive(&gui));
        // With the focus here, a click that missed the search field would leave the key to the
        // combo box, which could change its entry; hence the check below that index 1 still holds.
        gui.ui->comboBox->setFocus();
        const QPoint word = gui.ui->searchLabel->geometry().center();
        // Sent to the window, not to a widget, so Qt looks up what lies under the point as for a
        // real click. The label's geometry is relative to its parent, which has to start at the
        // window's origin.
        QTest::mouseClick(gui.windowHandle(), Qt::LeftButton, Qt::NoModifier, word);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gui.ui->searchField));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Z"));
        QCOMPARE(gui.ui->searchField->text(), QStringLiteral("Z"));
        QCOMPARE(gui.ui->comboBox->currentIndex(), 1);
        QCOMPARE(tableIds(gui.ui->tableView), QList<int>{2});
    }

    void headers()
    {
        TestCaseManager gui(m_db);
        QHeaderView* header = gui.ui->tableView->horizontalHeader();
        // Section 0 is the hidden id, so 2 is the last name. Ascending gives Müller, Mürk, Zander:
        // 1, 3, 2.
        emit header->sectionClicked(2);  // last name
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 3, 2}));
        // The same section again reverses the order; a different section, as below, starts
        // ascending.
        emit header->sectionClicked(2);
        QVERIFY(!gui.sortAscending);
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{2, 3, 1}));
        emit header->sectionClicked(3);  // ID number
        QVERIFY(gui.sortAscending);
        QCOMPARE(gui.sortColumn, 3);
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 2, 3}));
    }

    void openCase()
    {
        FakePrompts prompts;
        TestCaseManager gui(m_db);
        gui.updateModel();
        QSignalSpy opened(&gui, &PatientGUI::mainOpenCase);
        gui.ui->openButton->click();
        QCOMPARE(prompts.count("information"), 1);
        QCOMPARE(prompts.last("information")->title, QStringLiteral("Corvane"));
        QCOMPARE(prompts.last("information")->text,
            QStringLiteral("You have to select an existing case or create a new one."));
        QCOMPARE(opened.count(), 0);

        gui.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gui));
        QTableView* view = gui.ui->tableView;
        view->selectRow(0);
        // Row 0 is selected while the signal names row 2: the double-clicked case counts, id 3,
        // not the selected one.
        emit view->doubleClicked(view->model()->index(2, 1));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toInt(), 3);
        QVERIFY(gui.isHidden());

        view->selectRow(1);
        gui.ui->openButton->click();
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.last().first().toInt(), 2);
    }

    void deleteCase()
    {
        FakePrompts prompts;
        TestCaseManager gui(m_db);
        QSignalSpy asked(&gui, &PatientGUI::deleteACase);
        // No row is selected. The button and getCurrentIndex() each have their own message, and -1
        // stands for no case.
        gui.ui->deleteButton->click();
        QCOMPARE(prompts.last("information")->text, QStringLiteral("You have to select an existing case."));
        QCOMPARE(gui.getCurrentIndex(), -1);
        QCOMPARE(prompts.last("information")->text, QStringLiteral("You have to select a case."));

        gui.ui->comboBox->setCurrentIndex(1);
        gui.ui->searchField->setText(QString::fromUtf8("Mü"));
        // The filter leaves ids 1 and 3, so the second row is case 3. Deriving the id from the row
        // number would name the wrong case.
        gui.ui->tableView->selectRow(1);
        // The button only announces the id. The question and the deletion belong to
        // procedeDeletingCase(), which the test calls itself further down.
        gui.ui->deleteButton->click();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toInt(), 3);
        QCOMPARE(gui.getCurrentIndex(), 3);

        // Cancel: nothing deleted, the table re-filtered with the current text.
        QVERIFY(m_db->addCase({"Di", QString::fromUtf8("Mütze"), "0", "D-1", "x"}) > 0);
        prompts.answer(int(QMessageBox::Cancel));
        gui.procedeDeletingCase(3);
        QCOMPARE(prompts.last("question")->title, QStringLiteral("Delete Case"));
        QCOMPARE(prompts.last("question")->text, QStringLiteral(" Are you sure to delete selected case permanently ?"));
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 3, 4}));

        prompts.answer(int(QMessageBox::Ok));
        gui.procedeDeletingCase(3);
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 4}));
        QCOMPARE(prompts.count("warning"), 0);

        // Makes the next deletion fail. The case has to stay in the list and the warning has to
        // name the database file; only the text up to the blank line is compared.
        QSqlQuery(m_db->db()).exec("DROP TABLE examinations");
        prompts.answer(int(QMessageBox::Ok));
        gui.procedeDeletingCase(1);
        QVERIFY2(prompts.last("warning")->text.startsWith(
                     "Could not delete the case: it is still stored in the case database \""
                     + QDir::toNativeSeparators(m_db->openedFile()) + "\".\n\n"),
            qPrintable(prompts.last("warning")->text));
        QCOMPARE(tableIds(gui.ui->tableView), (QList<int>{1, 4}));
    }

    void newCase_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("idNumber");
        QTest::addColumn<bool>("female");
        QTest::addColumn<QString>("message");  // shown before the second run, which cancels
        QTest::addColumn<QStringList>("stored");
        // The stored column lists first name, last name, gender, ID number and birth date; an
        // untouched date is kept as its placeholder text. An empty list means that the case is
        // refused.
        QTest::newRow("untouched date") << "Eva" << "Ek" << "E-1" << false << ""
                                        << QStringList{"Eva", "Ek", "1", "E-1", "DD-MM-YYYY"};
        QTest::newRow("female") << "Fia" << "Fors" << "F-1" << true << ""
                                << QStringList{"Fia", "Fors", "0", "F-1", "DD-MM-YYYY"};
        QTest::newRow("empty last name") << "Gun" << "" << "G-1" << false << "All fields are mandatory"
                                         << QStringList();
        QTest::newRow("ID number in use") << "Hal" << "Holm" << "A-1" << false << "Could not add patient."
                                          << QStringList();
    }
    void newCase()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, idNumber);
        QFETCH(bool, female);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        FakePrompts prompts;
        TestCaseManager gui(m_db);
        QSignalSpy opened(&gui, &PatientGUI::mainOpenCase);
        prompts.onDialog([&](QDialog* d) {
            // The checks sit in a lambda of their own because QCOMPARE leaves a function with a
            // plain return, which does not compile where an int has to be returned.
            [&] {
                QCOMPARE(d->windowTitle(), QStringLiteral("New Case"));
                QVERIFY(d->findChild<QRadioButton*>("male")->isChecked());
                QCOMPARE(d->findChild<QLineEdit*>("birthYear")->text(), QStringLiteral("YYYY"));
            }();
            d->findChild<QLineEdit*>("firstName")->setText(first);
            d->findChild<QLineEdit*>("lastName")->setText(last);
            d->findChild<QLineEdit*>("id_number")->setText(idNumber);
            if (female)
                d->findChild<QRadioButton*>("female")->setChecked(true);
            return int(QDialog::Accepted);
        });
        QString keptFirst;
        // Needed only when the first input is refused: newCase() then shows the dialog again, and
        // this answer reads what is left of the input and cancels.
        prompts.onDialog([&](QDialog* d) {
            keptFirst = d->findChild<QLineEdit*>("firstName")->text();
            return int(QDialog::Rejected);
        });
        const bool created = gui.newCase();
        QCOMPARE(created, !stored.isEmpty());
        if (created) {
            QCOMPARE(opened.count(), 1);
            const int id = opened.first().first().toInt();
            QCOMPARE(id, 4);
            QCOMPARE(m_db->getPatientInfo(id), stored);
            QCOMPARE(m_db->getPatientCases(id).size(), 1);
            QCOMPARE(prompts.count("dialog"), 1);
        } else {
            QCOMPARE(opened.count(), 0);
            // Entry 0 is the first dialog and entry 1 the message about it; the second dialog
            // comes after.
            QCOMPARE(prompts.asked.at(1).text, message);
            QCOMPARE(keptFirst, first);
            QCOMPARE(m_db->getModel()->rowCount(), 3);
            // -1 is what storeNewCase() returns for a refused case, so an examination stored in
            // spite of the refusal would turn up under it.
            QCOMPARE(m_db->getPatientCases(-1), QStringList());
            // The test never shows the window itself, so newCase() has to leave it visible after
            // the cancel.
            QVERIFY(gui.isVisible());
        }
    }

    void additionalRows()
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
        const QStringList titles{"Town", "A much longer field title", "Job", "Unused"};
        for (int i = 0; i < titles.size(); ++i) {
            s.setValue(QString("Capillaroscopy/additionalFields/fields/%1").arg(i), titles.at(i));
            s.setValue(QString("Capillaroscopy/additionalFields/checkbox/%1").arg(i), i != 3);
        }
        s.sync();
        TestNewCase dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Case"));
        QCOMPARE(dialog.minimumWidth(), 440);
        dialog.settingsGroup = "Capillaroscopy";
        // settingsGroup has to be set before this call, which reads the titles switched on in that
        // group and adds a colon to each label.
        dialog.updatedNewCase();
        QCOMPARE(dialog.textEdits.size(), 3);
        QCOMPARE(dialog.titleLabels.at(1)->text(), QStringLiteral("A much longer field title:"));

        // Mismatched lists change nothing; a second call replaces the rows.
        dialog.addAdditionalFields({"a", "b", "c"}, {"1", "2"});
        QCOMPARE(dialog.textEdits.size(), 3);
        // Three rows replace three, where appending would give six. The fourth spacer and the
        // fourth edit belong to the dialog's own row. Old edits have to be deleted at once, since
        // findChildren() would still find hidden ones.
        dialog.addAdditionalFields(titles.mid(0, 3), {"x", "y", "z"});
        QCOMPARE(dialog.textEdits.size(), 3);
        QCOMPARE(dialog.rowSpacers.size(), 4);
        QCOMPARE(dialog.findChildren<QLineEdit*>().size(), 4);

        // Every spacer: the widest title's width minus its own, plus 10.
        int widest = textWidth(dialog.ownLabel);
        for (QLabel* label : dialog.titleLabels)
            widest = qMax(widest, textWidth(label));
        // With a widest title of 150 and an own label of 40, the spacer gets 150 - 40 + 10 = 120.
        // Label plus spacer is then 160 in each row, which puts the edits in one column.
        QCOMPARE(dialog.rowSpacers.first()->minimumWidth(), widest - textWidth(dialog.ownLabel) + 10);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(dialog.fieldSpacers.at(i)->minimumWidth(), widest - textWidth(dialog.titleLabels.at(i)) + 10);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int x = dialog.ownEdit->mapTo(&dialog, QPoint()).x();
        for (QLineEdit* edit : dialog.textEdits)
            QCOMPARE(edit->mapTo(&dialog, QPoint()).x(), x);
    }

    void additionalTitleRules_data()
    {
        QTest::addColumn<QStringList>("stored");    // "title" switched on, "-title" stored but off, "" not stored
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QStringList>("searchable");
        QTest::newRow("none") << QStringList() << QStringList() << QStringList();
        QTest::newRow("on and off") << QStringList{"Town", "-Job", "Hobby"} << QStringList{"Town", "Hobby"}
                                    << QStringList{"Town", "Hobby"};
        // Searching is gated by the title of field 0; new cases take every field of its own.
        QTest::newRow("no field 0") << QStringList{"", "Job"} << QStringList{"Job"} << QStringList();
    }
    void additionalTitleRules()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, inUse);
        QFETCH(QStringList, searchable);
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
        for (int i = 0; i < stored.size(); ++i) {
            // Skipping keeps the numbering: {"", "Job"} stores field 1 and no field 0.
            if (stored.at(i).isEmpty())
                continue;
            const bool on = !stored.at(i).startsWith('-');
            s.setValue(QString("Group/additionalFields/fields/%1").arg(i), on ? stored.at(i) : stored.at(i).mid(1));
            s.setValue(QString("Group/additionalFields/checkbox/%1").arg(i), on);
        }
        s.sync();
        QCOMPARE(AdditionalFields::inUse("Group"), inUse);
        QCOMPARE(AdditionalFields::searchable("Group"), searchable);

        TestCaseManager gui(m_db);
        // The first argument is the number of built-in entries to keep. The second call has to
        // drop "Stale" even when searchable is empty, which leaves the four fixed ones.
        gui.setAdditionalSearchEntries(4, {"Stale"});
        gui.setAdditionalSearchEntries(4, searchable);
        QCOMPARE(gui.columnNames.mid(4), searchable);
        QCOMPARE(gui.ui->comboBox->count(), 4 + searchable.size());
    }

    void storingANewCase()
    {
        FakePrompts prompts;
        TestCaseManager gui(m_db);
        // More texts than titles: each list is padded or cut to seven on its own.
        const int id = gui.storeNewCase(
            {"Di", "Dahl", "0", "D-1", "04-04-1960"}, {"Town"}, {"Oslo", "x", "y", "z", "a", "b", "c", "d"}, "refused");
        QVERIFY(id > 0);
        QStringList titles, texts;
        m_db->getAdditionalFields(id, &titles, &texts);
        // The single title is padded with six empty ones, and of the eight texts the last, "d", is
        // cut.
        QCOMPARE(titles, (QStringList{"Town", "", "", "", "", "", ""}));
        QCOMPARE(texts, (QStringList{"Oslo", "x", "y", "z", "a", "b", "c"}));
        QCOMPARE(m_db->openExamination(id).size(), 1);

        // The same ID number again is refused with the caller's text, nothing else happens.
        QCOMPARE(gui.storeNewCase({"Ed", "Ek", "1", "D-1", "05-05-1950"}, {}, {}, "refused"), -1);
        QCOMPARE(prompts.last("warning")->text, QStringLiteral("refused"));
        QCOMPARE(m_db->getModel()->rowCount(), 4);
    }

    void okAndCancel()
    {
        FakePrompts prompts;
        TestNewCase dialog;
        dialog.addAdditionalFields({"Town", "Job"}, {"", "Smith"});
        QSignalSpy ok(&dialog, &NewCase::ok);
        QSignalSpy cancelled(&dialog, &NewCase::cancel);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.ownEdit->setText("Anna");

        // An additional row is mandatory only while its edit is visible, so the dialog has to be
        // on screen for this check.
        dialog.okButton->click();  // visible empty "Town"
        QCOMPARE(prompts.last("information")->text, QStringLiteral("All fields are mandatory"));
        QCOMPARE(ok.count(), 0);
        QVERIFY(dialog.isVisible());

        dialog.textEdits.at(0)->hide();
        dialog.okButton->click();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.first().at(0).toStringList(), QStringList{"Anna"});
        // The hidden field is still passed on, as an empty text, so each text keeps the position
        // of its title.
        QCOMPARE(ok.first().at(1).toStringList(), (QStringList{"", "Smith"}));
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        dialog.show();
        dialog.cancelButton->click();
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // The base class has no fields of its own: OK passes at once with an empty list, even
        // though the dialog was never shown.
        NewCase plain;
        QSignalSpy plainOk(&plain, &NewCase::ok);
        plain.okButton->click();
        QCOMPARE(plainOk.count(), 1);
        QCOMPARE(plainOk.first().at(0).toStringList(), QStringList());
    }

    void dockAndNotes()
    {
        QMainWindow window;
        auto* dock = new DatabaseDockWidget(&window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy closing(dock, &DatabaseDockWidget::closing);
        QVERIFY(dock->close());
        QCOMPARE(closing.count(), 1);
        QVERIFY(dock->isHidden());

        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* notes = new TextEditNotes;
        auto* next = new QLineEdit;
        layout->addWidget(notes);
        layout->addWidget(next);
        notes->setPlainText("notes");
        page.show();
        page.activateWindow();
        // A widget has the keyboard focus only in an active window; without this wait hasFocus()
        // could be false.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        notes->setFocus();
        QVERIFY(notes->hasFocus());
        // Tab moves on to the next widget instead of inserting a tab character, so the text stays
        // as it was.
        QTest::keyClick(notes, Qt::Key_Tab);
        QCOMPARE(notes->toPlainText(), QStringLiteral("notes"));
        QVERIFY(next->hasFocus());
        QCOMPARE(notes->minimumSizeHint(), QSize(0, 25));
    }
};

CORVANE_TEST_MAIN(TestCaseManagerDialogs)
#include "tst_casemanager.moc"
