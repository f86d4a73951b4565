#pragma once
#include <QDialog>
#include <QFont>
#include <QList>
#include <QStringList>

#include <functional>

class PatientDatabase;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Base of the new-case and edit-case dialogs: the frame, the rows of the additional
// fields in use, one column for every editor, the completeness check and the hand-over
// through ok(). Every widget and layout it creates has the dialog as its Qt parent.
class NewCase : public QDialog
{
    Q_OBJECT

public:
    NewCase();
    ~NewCase() override;

    // Replaces the additional rows by one row per title; lists of different lengths
    // leave the dialog unchanged.
    void addAdditionalFields(QStringList titles, QStringList texts);
    // Rebuilds the additional rows from the settings with empty texts.
    void updatedNewCase();

    // A spacer for an entry row titled by `label`: it carries the title's text width.
    QWidget* makeRowSpacer(QLabel* label);
    // Appends an entry row of the module's own: the title in the label font, its spacer,
    // then the editors side by side.
    QHBoxLayout* addEntryRow(QLabel* label, const QList<QWidget*>& editors);

    // Edit-case dialogs: the window and the group box both carry `title`.
    void setEditTitle(const QString& title);
    // Edit-case dialogs: fills the form from the stored case. Nothing here.
    virtual void loadCase(int caseId);
    // The additional rows' titles as shown (the labels without their ":").
    QStringList getAdditionalFieldTitles() const;

    // What stores the entries (the module's fields, the additional texts) when "OK" is
    // released, before the dialog closes: false keeps it open with what was typed (the
    // store has told the user why). Without one, "OK" only hands the entries over.
    using Store = std::function<bool(const QStringList& moduleFields, const QStringList& additionalTexts)>;
    void setStore(Store store) { m_store = std::move(store); }

    QList<QHBoxLayout*> rows;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QHBoxLayout* buttonRow;
    QVBoxLayout* mainLayout;
    QGroupBox* groupBox;
    QFont labelFont;
    QList<QLabel*> titleLabels;
    QList<QLineEdit*> textEdits;
    QList<QWidget*> rowSpacers;
    QList<QWidget*> fieldSpacers;
    QVBoxLayout* groupLayout;
    QString settingsGroup;

signals:
    void ok(QStringList moduleFields, QStringList additionalTexts);
    void cancel();

public slots:
    virtual void resetModuleCase();
    virtual bool checkModuleIncompleted();
    virtual QStringList getModuleFields();

    void okReleased();
    void cancelReleased();

protected:
    // Lines up every editor: each spacer gets the widest title's width minus its own.
    void alignRows();
    // Edit-case dialogs: the additional rows the case was stored with (its titles that are
    // not empty, with their texts), whatever the settings say now.
    void showStoredAdditionalFields(PatientDatabase* database, int caseId);

private:
    Store m_store;
};
