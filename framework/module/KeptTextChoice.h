#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The box that shows a kept text beside what the case database holds now in its place, when
// that changed since the text was kept: the user chooses which stays. Deciding later (also
// Escape, and the default button) replaces nothing and discards nothing.
class KeptTextChoice : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { Later, Kept, Stored };

    // `description` names the texts ("the notes of examination … of …").
    KeptTextChoice(const QString& description, const QString& storedText, const QString& keptText,
        QWidget* parent = nullptr);

    // Asks through Prompts; a record's texts shown under their titles (where given).
    static Choice ask(const QString& description, const QStringList& stored, const QStringList& kept,
        const QStringList& titles);
    // A record as the box shows it: each text that is not empty, under its title where known.
    static QString shownText(const QStringList& texts, const QStringList& titles);
    // The choice a result code of the dialog stands for.
    static Choice choiceOf(int result);

    QLabel* question() const { return m_question; }
    QPlainTextEdit* storedView() const { return m_stored; }
    QPlainTextEdit* keptView() const { return m_kept; }
    QPushButton* keptButton() const { return m_useKept; }
    QPushButton* storedButton() const { return m_keepStored; }
    QPushButton* laterButton() const { return m_later; }

private:
    QLabel* m_question;
    QPlainTextEdit* m_stored;
    QPlainTextEdit* m_kept;
    QPushButton* m_useKept;
    QPushButton* m_keepStored;
    QPushButton* m_later;
};
