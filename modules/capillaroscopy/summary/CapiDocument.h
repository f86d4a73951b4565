#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTimer;
class QToolBar;
class QVBoxLayout;

// The "Examination Summary" window: one summary form (nine rows of findings per finger)
// and the CSURI index M x D / N² over three of its rows, recomputed twice a second while
// the "CSURI" toggle is on. A parentless top-level window; it owns the form it shows.
// Edits are looked up by object name, so a form lacking some still works (read as "").
class CapiDocument : public QWidget
{
    Q_OBJECT
public:
    explicit CapiDocument(QWidget* parent = nullptr);
    ~CapiDocument() override;

    // Shows the form in place of the one before, which is deleted.
    void addWidget(QWidget* form);
    QWidget* getFormWidget();
    void setCSURIChecked(bool checked);
    bool isCSURIChecked() const;
    void startCalculationTimer();
    // Nine rows: the title, then the values of R5, R4, R3, R2, L2, L3, L4, L5.
    QList<QStringList> getSummaryData();
    QString getCSURIText();

public slots:
    void CSURIToggled(bool toggle);
    void calculateCSURI();

signals:
    void windowClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* edit(const QString& row, const QString& suffix) const;
    void readTable();
    // Reads one row's eight finger values into the list, whitening the edits.
    void readRow(const QString& row, QList<int>& values);
    void showError(const QString& message);

    QWidget* m_form = nullptr;
    QVBoxLayout* m_layout;
    QHBoxLayout* m_resultRow;
    QToolBar* m_toolBar;
    QAction* m_csuriAction;
    QAction* m_calculateAction;
    QLabel* m_indexLabel;
    QLabel* m_spacerLabel;
    QLabel* m_messageLabel;
    QWidget* m_stretch;
    QList<int> m_n;
    QList<int> m_m;
    QList<int> m_d;
    double m_csuri = 0;
    QString m_csuriText;
    QTimer* m_timer;
};
