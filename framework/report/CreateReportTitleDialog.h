#pragma once
#include <QDialog>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Holds the report header's title and subtitle: wrapped for the header, as typed for
// templates. A cancelled run gives back the texts it held when it was opened.
class CreateReportTitleDialog : public QDialog
{
    Q_OBJECT
public:
    CreateReportTitleDialog();

    int exec() override;

    QString getTitle() const;
    QString getAddress() const;
    QString getTitleClean() const;
    QString getAddressClean() const;
    void setTitle(const QString& text);
    void setAddress(const QString& text);

    QLineEdit* titleEdit() const { return m_titleEdit; }
    QLineEdit* subtitleEdit() const { return m_subtitleEdit; }

    // Breaks text into lines of about 160 pixels in the given edit's font.
    static QString wrap(const QString& text, const QLineEdit* edit);

private:
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    QHBoxLayout* m_titleRow = nullptr;
    QLabel* m_subtitleLabel = nullptr;
    QLineEdit* m_subtitleEdit = nullptr;
    QHBoxLayout* m_subtitleRow = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QVBoxLayout* m_dialogLayout = nullptr;
};
