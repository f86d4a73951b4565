#pragma once
#include <QMessageBox>

class QCheckBox;

// The question asked before a deletion, with "Don't show this message again".
// Once ticked, "Hide Warning Message" makes every box answer Ok unseen.
class MessageDialog : public QMessageBox
{
    Q_OBJECT
public:
    explicit MessageDialog(QWidget* parent = nullptr);
    ~MessageDialog() override;

    void setTitleAndText(const QString& title, const QString& text);
    QCheckBox* checkBox() const { return m_checkBox; }

public slots:
    int exec() override;

private:
    QCheckBox* m_checkBox;
};
