/*
 * Shows a module's cases in a table, searches and sorts them through the database, and starts
 * opening, creating, editing and deleting them. setUpModule() supplies the database, the columns
 * and both entry dialogs, so it comes before the first search. The dialogs call back into the
 * manager to store while they are still open, and the outcome reaches other code as signals such
 * as mainOpenCase and caseEdited. Combo box entries and columnNames share one index, while table
 * columns count one higher because column 0 is the hidden case id; the search and sort code relies
 * on that shift.
 */
#include "framework/cases/PatientGUI.h"

#include "framework/cases/AdditionalFields.h"
#include "framework/cases/BirthDateDelegate.h"
#include "framework/cases/FieldCaption.h"
#include "framework/cases/NewCase.h"
#include "framework/database/PatientDatabase.h"
#include "framework/module/KeptTexts.h"
#include "framework/settings/PrefsImages.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "ui_addCaseDialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QShowEvent>
#include <QSqlQueryModel>

PatientGUI::PatientGUI(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::openCaseDialog)
{
    CV_TRACE();
    initPrefsImages();
    ui->setupUi(this);
    ui->comboBox->setCurrentIndex(-1);
    ui->tableView->hideColumn(0);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->show();
    ui->tableView->selectRow(0);
    setWindowModality(Qt::ApplicationModal);

    connect(ui->newButton, &QPushButton::clicked, this, &PatientGUI::newCase);
    connect(ui->tableView, &QTableView::doubleClicked, this, qOverload<QModelIndex>(&PatientGUI::openCase),
        Qt::UniqueConnection);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this, &PatientGUI::selectedHeader);
    connect(ui->openButton, &QPushButton::clicked, this, qOverload<>(&PatientGUI::openCase), Qt::UniqueConnection);
    connect(ui->editButton, &QPushButton::clicked, this, &PatientGUI::editCase, Qt::UniqueConnection);
    connect(ui->closeButton, &QPushButton::clicked, this, &PatientGUI::close);
    connect(ui->deleteButton, &QPushButton::clicked, this, &PatientGUI::deleteCase);
    connect(ui->searchField, &QLineEdit::textChanged, this, &PatientGUI::filter);
    connect(ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &PatientGUI::currentIndexChanged);

    ui->tableView->setSortingEnabled(true);
    ui->searchLabel->setText(tr("Search"));
    // Wide enough for the hint in every language; it stays within the search field.
    ui->searchLabel->resize(ui->searchLabel->size().expandedTo(ui->searchLabel->sizeHint()));
    // The placeholder lies over the search field: a click on it belongs to the field.
    ui->searchLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

PatientGUI::~PatientGUI()
{
    CV_TRACE();
    delete m_newCase;
    delete m_editCase;
    delete ui;
}

// Columns and labels belong together by position: columns[0] with labels[0] is table column 1.
// setUpModule() looks for the name "birthDate" among the columns to give that one its own
// delegate.
PatientGUI::ModuleCases PatientGUI::patientCases(const QString& settingsGroup)
{
    return {settingsGroup,
        {QStringLiteral("name"), QStringLiteral("lastname"), QStringLiteral("idNumber"), QStringLiteral("birthDate")},
        {tr("First Name"), tr("Last Name"), tr("ID Number"), tr("Birth Date")}, tr("Could not add patient.")};
}

void PatientGUI::setUpModule(
    PatientDatabase* caseDatabase, const ModuleCases& cases, NewCase* newCaseDialog, NewCase* editCaseDialog)
{
    CV_TRACE() << cases.settingsGroup;
    database = caseDatabase;
    m_settingsGroup = cases.settingsGroup;
    m_fixedColumns = cases.columns.size();
    m_refused = cases.refused;
    // A database that does not open has said so; the table then stays empty.
    if (!database->open())
        CV_TRACE() << "database not opened";
    ui->tableView->setModel(database->getModel());
    ui->tableView->hideColumn(0);

    columnNames = cases.columns;
    // The table's column 0 is the hidden id.
    const int birthDates = columnNames.indexOf(QStringLiteral("birthDate"));
    // For patientCases() the index is 3, so table column 4 gets the delegate; a module without
    // birth dates yields -1 and keeps the default.
    if (birthDates >= 0)
        ui->tableView->setItemDelegateForColumn(birthDates + 1, new BirthDateDelegate(ui->tableView));
    // Filling the box already triggers the slot, so database and columnNames have to be set by
    // now. The first entry becomes current by itself and only arms searchReady; setCurrentIndex(1)
    // below then runs the first real search, on columnNames[1].
    for (const QString& label : cases.labels)
        ui->comboBox->addItem(FieldCaption::of(label));
    ui->comboBox->setCurrentIndex(1);

    m_newCase = newCaseDialog;
    m_newCase->setWindowFlags(m_newCase->windowFlags() | Qt::WindowStaysOnTopHint);
    // Stored before the dialog closes: what the database does not take stays in the form.
    m_newCase->setStore([this](const QStringList& record, const QStringList& texts) {
        return createNewCase(record, texts);
    });
    // ok() follows a successful store, so the created case's id is waiting by then. cancel()
    // brings back the manager that newCase() hid; the edit dialog needs neither, since editCase()
    // leaves the manager on screen.
    connect(m_newCase, &NewCase::ok, this, &PatientGUI::openCreatedCase);
    connect(m_newCase, &NewCase::cancel, this, &PatientGUI::show);
    ui->tableView->resizeColumnsToContents();
    m_editCase = editCaseDialog;
    m_editCase->setStore([this](const QStringList& record, const QStringList& texts) {
        return updateCurrentCase(record, texts);
    });
}

// A close event arrives accepted, so doing nothing lets the window close. QDialog's own handler
// would call reject() and emit rejected().
void PatientGUI::closeEvent(QCloseEvent*)
{
}

void PatientGUI::showEvent(QShowEvent* event)
{
    CV_TRACE();
    refreshAdditionalSearchEntries();
    QDialog::showEvent(event);
}

void PatientGUI::refreshAdditionalSearchEntries()
{
    if (!m_settingsGroup.isEmpty())
        setAdditionalSearchEntries(m_fixedColumns, AdditionalFields::searchable(m_settingsGroup));
}

int PatientGUI::caseIdOf(const QModelIndex& index)
{
    // Hiding column 0 affects only the view, so the id can still be read from the model whichever
    // column was clicked. The index must belong to a model; callers check that first.
    return index.model()->index(index.row(), 0).data().toInt();
}

QModelIndex PatientGUI::selectedIndex() const
{
    const QModelIndex index = ui->tableView->currentIndex();
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return QModelIndex();
    return index;
}

void PatientGUI::showModel(QAbstractItemModel* model)
{
    ui->tableView->setModel(model);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->hideColumn(0);
}

// The argument is ignored and the search field read instead, so a caller may pass anything to
// repeat the current search after a change.
void PatientGUI::filter(QString)
{
    CV_TRACE();
    const QString text = ui->searchField->text();
    ui->searchLabel->setText(text.isEmpty() ? tr("Search") : QString());
    if (!database)
        return;
    // sortColumn counts table columns and searchColumn combo box entries, hence the - 1 on the
    // first only: the starting value 1 sorts by columnNames[0] but searches columnNames[1].
    // value() gives an empty name for an index out of range instead of failing.
    QSqlQueryModel* model = database->searchModel(
        text, columnNames.value(sortColumn - 1), columnNames.value(searchColumn), sortAscending);
    showModel(model);
    ui->tableView->update();
    ui->tableView->show();
    ui->tableView->resizeColumnsToContents();
}

void PatientGUI::currentIndexChanged(int index)
{
    CV_TRACE() << index;
    searchColumn = index;
    // The first change comes from the derived class filling the empty combo box.
    if (searchReady)
        filter(ui->searchField->text());
    else
        searchReady = true;
}

void PatientGUI::selectedHeader(int section)
{
    CV_TRACE() << section;
    ui->tableView->setSortingEnabled(true);
    // A second click on the same header reverses the order, a click on another starts ascending.
    // With sortColumn 1 and ascending, header 1 gives descending and header 2 then ascending by
    // columnNames[1].
    sortAscending = section == sortColumn ? !sortAscending : true;
    if (database) {
        showModel(database->searchModel(ui->searchField->text(), columnNames.value(section - 1),
            columnNames.value(searchColumn), sortAscending));
    }
    sortColumn = section;
}

void PatientGUI::updateModel()
{
    CV_TRACE();
    if (database)
        showModel(database->getModel());
}

void PatientGUI::openCase()
{
    CV_TRACE();
    if (ui->tableView->currentIndex().row() == -1) {
        Prompts::instance().information(this, QStringLiteral("Corvane"),
            tr("You have to select an existing case or create a new one."), QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    openCase(ui->tableView->currentIndex());
}

void PatientGUI::openCase(QModelIndex index)
{
    if (!index.isValid() || !index.model())
        return;
    const int id = caseIdOf(index);
    CV_TRACE() << id;
    emit mainOpenCase(id);
    hide();
}

void PatientGUI::deleteCase()
{
    CV_TRACE();
    const QModelIndex index = selectedIndex();
    if (!index.isValid()) {
        Prompts::instance().information(this, QString(), tr("You have to select an existing case."));
        return;
    }
    // Nothing is deleted here: the signal only passes the id on, and procedeDeletingCase() does
    // the work with it.
    emit deleteACase(caseIdOf(index));
}

int PatientGUI::getCurrentIndex()
{
    CV_TRACE();
    const QModelIndex index = selectedIndex();
    if (!index.isValid()) {
        Prompts::instance().information(this, QString(), tr("You have to select a case."));
        return -1;
    }
    return caseIdOf(index);
}

bool PatientGUI::confirmDeletion(int)
{
    return Prompts::instance().question(this, tr("Delete Case"), tr(" Are you sure to delete selected case permanently ?"),
               QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void PatientGUI::procedeDeletingCase(int caseId)
{
    CV_TRACE() << caseId;
    if (confirmDeletion(caseId) && database) {
        if (database->deleteCase(caseId)) {
            // Only after the database has dropped the case are its kept texts forgotten and its
            // deletion announced; a failed or declined deletion leaves both undone.
            KeptTexts::ofProfile().forgetCase(KeptTexts::databaseFile(database), caseId);
            emit caseDeleted(caseId);
        } else
            Prompts::instance().warning(this, QString(),
                tr("Could not delete the case: it is still stored in the case database \"%1\".\n\n%2")
                    .arg(QDir::toNativeSeparators(database->openedFile()), database->writeFailureText()));
    }
    filter(ui->searchField->text());
}

void PatientGUI::editCase()
{
    CV_TRACE();
    if (!m_editCase)
        return;
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    m_editCase->loadCase(id);
    Prompts::instance().execDialog(m_editCase);
}

bool PatientGUI::createNewCase(QStringList record, QStringList additionalTexts)
{
    CV_TRACE();
    m_createdCase = storeNewCase(record, AdditionalFields::inUse(m_settingsGroup), additionalTexts, m_refused);
    return m_createdCase != -1;
}

void PatientGUI::openCreatedCase()
{
    const int id = m_createdCase;
    // Cleared before the signal, so that one stored case is opened once, even if a slot leads back
    // here.
    m_createdCase = -1;
    if (id != -1)
        emit mainOpenCase(id);
}

// The titles come from the dialog and not from the settings, because a case may have been stored
// under titles that are no longer in use.
bool PatientGUI::updateCurrentCase(QStringList record, QStringList additionalTexts)
{
    CV_TRACE();
    // The case stays selected while the dialog is open, also after a store that failed.
    return storeEditedCase(getCurrentIndex(), record, m_editCase->getAdditionalFieldTitles(), additionalTexts);
}

void PatientGUI::tellNotStored(const QString& what) const
{
    const QString file = database ? QDir::toNativeSeparators(database->openedFile()) : QString();
    const QString why = database ? database->writeFailureText() : QString();
    // %1 and %2 are filled in one call, so a file path that itself contains "%2" is not altered by
    // the second text.
    Prompts::instance().warning(nullptr, tr("Case not stored"), what.arg(file, why));
}

int PatientGUI::storeNewCase(
    const QStringList& record, const QStringList& titles, const QStringList& texts, const QString& refused)
{
    CV_TRACE() << texts.size();
    // A database that did not open has said why.
    if (!database || !database->isOpen()) {
        Prompts::instance().warning(nullptr, QString(), refused);
        return -1;
    }
    // Set inside the transaction, so it can hold a new id although a later step failed. With id 12
    // and no examination the result is -1 all the same; success is judged by stored alone.
    int id = -1;
    // A case without its fields or its first examination would look stored but is not whole.
    const bool stored = database->inTransaction([&] {
        id = database->addCase(record);
        // Both lists padded on their own, so no value slips under another title.
        return id != -1
            && (texts.isEmpty()
                || database->writeAdditionalFields(id, AdditionalFields::sevenOf(titles), AdditionalFields::sevenOf(texts)))
            && !database->addExamination(id).isEmpty();
    });
    if (stored)
        return id;
    CV_TRACE() << "not stored";
    // The refusal text fits only when the record itself was turned down; any other failure,
    // including one after the record was added, names the file and the reason.
    if (id == -1 && database->lastAddRefused())
        Prompts::instance().warning(nullptr, QString(), refused);
    else
        tellNotStored(tr("The new case was not stored in the case database \"%1\". %2\n\nWhat you typed is still in "
                         "the form."));
    return -1;
}

bool PatientGUI::storeEditedCase(
    int caseId, const QStringList& record, const QStringList& titles, const QStringList& texts)
{
    CV_TRACE() << caseId << texts.size();
    if (caseId == -1 || !database)
        return false;
    const bool stored = database->inTransaction([&] {
        return database->updateCase(caseId, record)
            && (texts.isEmpty()
                || database->writeAdditionalFields(
                    caseId, AdditionalFields::sevenOf(titles), AdditionalFields::sevenOf(texts)));
    });
    // The list shows what is stored, either way.
    filter(ui->searchField->text());
    // The search put another model into the view, and the selection does not carry over. The case
    // is selected again so that another try from the open form finds it through getCurrentIndex().
    selectCase(caseId);
    if (!stored) {
        CV_TRACE() << "not stored";
        tellNotStored(tr("The changes to this case were not stored in the case database \"%1\". %2\n\nThe list "
                         "shows the case as it is stored; what you typed is still in the form."));
        return false;
    }
    emit caseEdited(caseId);
    return true;
}

void PatientGUI::selectCase(int caseId)
{
    const QAbstractItemModel* model = ui->tableView->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toInt() == caseId) {
            ui->tableView->selectRow(row);
            return;
        }
    }
}

void PatientGUI::setAdditionalSearchEntries(int fixed, const QStringList& titles)
{
    CV_TRACE() << columnNames.size() - fixed << titles.size();
    // A search on an additional field stays on that field while it is still offered; the
    // typed text would otherwise search another column and the list look empty.
    const int chosen = ui->comboBox->currentIndex();
    // Only entries past the fixed ones can vanish, so only then is the name remembered. With fixed
    // 4 and entry 5 chosen, that is columnNames[5].
    const QString chosenField = chosen >= fixed ? columnNames.value(chosen) : QString();
    {
        // Each removal and addition could otherwise change the current entry and start a search
        // halfway, while names and entries are out of step.
        const QSignalBlocker blocker(ui->comboBox);
        while (columnNames.size() > fixed) {
            columnNames.removeLast();
            ui->comboBox->removeItem(fixed);
        }
        for (const QString& title : titles) {
            ui->comboBox->addItem(FieldCaption::of(title));
            columnNames << title;
        }
        // Searched from fixed on, so an additional field titled like a fixed column is not
        // mistaken for it.
        const int kept = chosenField.isEmpty() ? -1 : columnNames.indexOf(chosenField, fixed);
        if (kept >= 0)
            ui->comboBox->setCurrentIndex(kept);
    }
    // The blocked signal is made up for here. If the field moved from entry 5 to 4, or is gone and
    // another entry is current, the search runs again; an unchanged index needs none.
    if (ui->comboBox->currentIndex() != searchColumn)
        currentIndexChanged(ui->comboBox->currentIndex());
}

bool PatientGUI::newCase()
{
    CV_TRACE();
    if (!m_newCase)
        return newCaseWithForm();
    hide();
    m_newCase->updatedNewCase();
    return Prompts::instance().execDialog(m_newCase) == QDialog::Accepted;
}

// Used by a manager that was given no dialogs of its own. Dialog and form outlive each round of
// the loop, so entries stay in place after a message, and only Cancel or a stored case ends it.
bool PatientGUI::newCaseWithForm()
{
    hide();
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    Ui::addCaseDialog form;
    form.setupUi(&dialog);
    form.male->setChecked(true);

    for (;;) {
        if (Prompts::instance().execDialog(&dialog) != QDialog::Accepted) {
            if (database)
                showModel(database->getModel());
            show();
            return false;
        }
        const QString first = form.firstName->text();
        const QString last = form.lastName->text();
        const QString idNumber = form.id_number->text();
        if (first.isEmpty() || last.isEmpty() || idNumber.isEmpty()) {
            Prompts::instance().information(&dialog, QString(), tr("All fields are mandatory"));
            continue;
        }
        const QString birthDate = form.birthDay->text() + QLatin1Char('-') + form.birthMonth->text()
            + QLatin1Char('-') + form.birthYear->text();
        // addCase() gets the fields in this order, with "1" for male. A day 7, month 3 and year
        // 1980 give the birth date "7-3-1980".
        const QStringList record{first, last, form.male->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            idNumber, birthDate};
        // Refused (an ID number already in use) or not stored: the entries are offered again.
        const int id = storeNewCase(record, {}, {}, tr("Could not add patient."));
        if (id == -1)
            continue;
        emit mainOpenCase(id);
        hide();
        return true;
    }
}
