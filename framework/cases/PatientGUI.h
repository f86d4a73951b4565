#pragma once
#include <QDialog>
#include <QModelIndex>
#include <QStringList>

#include "ui_PatientGUI.h"  // module case managers fill the form's combo box

class PatientDatabase;
class QCloseEvent;

// The "Case Manager" dialog: a searchable, sortable table of a module's cases. Module case
// managers derive from it, set `database` and `columnNames` and fill the combo box.
// The database is not owned.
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

public slots:
    virtual void procedeDeletingCase(int caseId);
    virtual bool newCase();
    virtual void selectedHeader(int section);
    virtual void editCase();

    void openCase(QModelIndex index);
    void deleteCase();
    void openCase();
    void filter(QString text);
    void updateModel();
    void currentIndexChanged(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

    // Stores a new case: the record, then (when texts came) its additional fields as seven
    // titles and seven texts, then a first examination, and opens it. A record the database
    // refuses shows `refused` and stores nothing else.
    void storeNewCase(const QStringList& record, const QStringList& titles, const QStringList& texts,
        const QString& refused);
    // Stores the selected case's record and (when texts came) its additional fields,
    // searches again with the current text and announces caseEdited.
    void storeEditedCase(const QStringList& record, const QStringList& titles, const QStringList& texts);
    // Keeps the first `fixed` search entries and appends one per title ("title:").
    void setAdditionalSearchEntries(int fixed, const QStringList& titles);

private:
    QModelIndex selectedIndex() const;
    static int caseIdOf(const QModelIndex& index);
    void showModel(QAbstractItemModel* model);
};
