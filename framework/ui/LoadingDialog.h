#pragma once
#include <QDialog>

class QProgressBar;

// A frameless progress bar centred on the primary screen, shown while a report is written.
class LoadingDialog : public QDialog
{
    Q_OBJECT
public:
    LoadingDialog();

    // Percentage; shows the dialog, or hides it at 100.
    void setLoading(int percent);
    QProgressBar* progressBar() const { return m_bar; }

private:
    QProgressBar* m_bar = nullptr;
};
