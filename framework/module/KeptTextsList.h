#pragma once
#include "framework/module/KeptTexts.h"

#include <QDialog>
#include <QList>

class PatientDatabase;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// A list of kept texts, each to copy or discard: at start those that cannot be offered at
// their examination's opening (set apart, or their case database cannot be found), when a
// case database opens those whose case it no longer holds, and every kept text from the
// Database menu. Closing it changes nothing.
class KeptTextsList : public QDialog
{
    Q_OBJECT
public:
    KeptTextsList(const QList<KeptTexts::Listed>& texts, const QString& intro, QWidget* parent = nullptr);

    // The profile's kept texts that cannot be offered, when there are any.
    static void listUnreachable(QWidget* parent);
    // The case database's kept texts whose case it no longer holds, set apart and listed.
    static void listWithoutCase(PatientDatabase* database, QWidget* parent);
    // Every kept text of the profile (or a box that there is none).
    static void listAll(QWidget* parent);

    QLabel* intro() const { return m_intro; }
    QListWidget* list() const { return m_list; }
    QPlainTextEdit* textView() const { return m_text; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* discardButton() const { return m_discard; }
    QPushButton* closeButton() const { return m_close; }

private slots:
    void showChosen();
    void copyChosen();
    void discardChosen();

private:
    static void run(const QList<KeptTexts::Listed>& texts, const QString& intro, QWidget* parent);
    const KeptTexts::Listed* chosen() const;
    // The text itself, and where it belongs when its database cannot be found.
    static QString contents(const KeptTexts::Listed& listed);

    QList<KeptTexts::Listed> m_texts;
    QLabel* m_intro;
    QListWidget* m_list;
    QPlainTextEdit* m_text;
    QPushButton* m_copy;
    QPushButton* m_discard;
    QPushButton* m_close;
};
