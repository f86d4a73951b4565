#pragma once
#include <QDialog>
#include <QModelIndex>
#include <QStringList>

#include "ui_PatientGUI.h"  // module case managers fill the form's combo box

class NewCase;
class PatientDatabase;
class QCloseEvent;
class QShowEvent;

// The "Case Manager" dialog: a searchable, sortable table of a module's cases. Module case
// managers derive from it and hand setUpModule() their database, their table of columns and
// texts and their new-case and edit-case dialogs; the manager then creates, edits and
// searches cases with them. The database is not owned; the two dialogs are.
class PatientGUI : public QDialog
{
    Q_OBJECT

public:
    explicit PatientGUI(QWidget* parent = nullptr);
    ~PatientGUI() override;

    // The selected row's case id, or -1 after telling the user.
    int getCurrentIndex();

    Ui::openCaseDialog* ui;
    PatientDatabase* database = nullptr;
    int sortColumn = 1;
    bool sortAscending = true;
    int searchColumn = 1;
    QStringList columnNames;
    bool searchReady = false;

signals:
    void mainOpenCase(int id);
    void newCaseSignal();
    void deleteCaseSignal(int id);
    void destroyDatabase();
    void deleteACase(int id);
    // The case's record (and additional fields) was stored from the edit-case dialog.
    void caseEdited(int id);
    // The case left the case database.
    void caseDeleted(int id);

public slots:
    virtual void procedeDeletingCase(int caseId);
    virtual bool newCase();
    virtual void selectedHeader(int section);
    virtual void editCase();

    // The new-case dialog's entries: stores the case with the additional fields in use;
    // the dialog's ok() then opens it. False after telling the user why not.
    bool createNewCase(QStringList record, QStringList additionalTexts);
    // The edit-case dialog's entries: stores the selected case with the titles it shows.
    // False after telling the user why not.
    bool updateCurrentCase(QStringList record, QStringList additionalTexts);

    void openCase(QModelIndex index);
    void deleteCase();
    void openCase();
    void filter(QString text);
    void updateModel();
    void currentIndexChanged(int index);

protected:
    // What a module's case manager is made of; texts translated in the module's context.
    struct ModuleCases {
        QString settingsGroup;      // where the module's additional fields are defined
        QStringList columns;        // database columns of table columns 1, 2, ...
        QStringList labels;         // their search entries, without the ":"
        QString refused;            // told when the database refuses a new case
    };
    // The clinical modules' cases: first name, last name, ID number and birth date.
    static ModuleCases patientCases(const QString& settingsGroup);
    // Opens the database and shows its cases, searching the second column; takes the two
    // dialogs, whose ok() stores a case and whose cancel() shows the manager again.
    void setUpModule(PatientDatabase* caseDatabase, const ModuleCases& cases, NewCase* newCaseDialog,
        NewCase* editCaseDialog);

    void closeEvent(QCloseEvent* event) override;
    // Every showing offers the additional fields in use as search entries.
    void showEvent(QShowEvent* event) override;
    void refreshAdditionalSearchEntries();
    // Asked before a case is deleted; true goes on.
    virtual bool confirmDeletion(int caseId);

    // Stores a new case in one transaction: the record, then (when texts came) its
    // additional fields as seven titles and seven texts, then a first examination. The new
    // case's id; -1, with nothing stored, after showing `refused` (a record the database
    // refuses) or why it could not be stored.
    int storeNewCase(const QStringList& record, const QStringList& titles, const QStringList& texts,
        const QString& refused);
    // Stores the case's record and (when texts came) its additional fields in one
    // transaction, searches again with the current text (the case selected) and announces
    // caseEdited. False, with nothing stored and the list showing what is, after telling why.
    bool storeEditedCase(int caseId, const QStringList& record, const QStringList& titles, const QStringList& texts);
    // Keeps the first `fixed` search entries and appends one per title ("title:").
    void setAdditionalSearchEntries(int fixed, const QStringList& titles);

private slots:
    // The new-case dialog closed on a stored case: it opens.
    void openCreatedCase();

private:
    bool newCaseWithForm();
    // Selects the row of that case, when the list shows it.
    void selectCase(int caseId);
    // The box that names what the case database did not store, and why.
    void tellNotStored(const QString& what) const;
    QModelIndex selectedIndex() const;
    static int caseIdOf(const QModelIndex& index);
    void showModel(QAbstractItemModel* model);

    QString m_settingsGroup;
    int m_fixedColumns = 0;
    QString m_refused;
    NewCase* m_newCase = nullptr;
    NewCase* m_editCase = nullptr;
    int m_createdCase = -1;   // stored by the new-case dialog, opened once it closes
};
