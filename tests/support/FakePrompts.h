#pragma once
#include "framework/ui/Prompts.h"

#include <QList>
#include <QVariant>
#include <functional>

// Scripted Prompts: answers are taken in order from a queue, and every question is
// recorded. With the queue empty the answer is a cancel: Cancel/No (the first of
// Cancel, No, Ok in the offered buttons), the empty text, an invalid colour, a
// dismissed menu, a rejected dialog.
//
// Answer types: message boxes a QMessageBox::StandardButton (int); getText/getItem a
// QString (an invalid QVariant means cancelled); getDouble a double; getInt an int; file dialogs a
// QString or QStringList; getColor a QColor; getFont a QFont; menus the text of the
// action to choose or its index (int), or a QStringList of texts through sub-menus, an
// invalid QVariant dismisses (a chosen action is triggered and returned, as QMenu::exec
// does); dialogs an int result, or a std::function<int(QDialog*)> queued with onDialog().
class FakePrompts : public Prompts
{
public:
    struct Asked {
        QString kind;   // "question", "getText", "getOpenFileName", "menu", "dialog", ...
        QString title;  // title or caption (window title of a dialog)
        QString text;   // message, label, start folder, or the menu's action texts joined by '|'
        QString extra;  // filter, pre-filled text
    };

    FakePrompts();   // installs itself
    ~FakePrompts() override;   // restores the default

    void answer(const QVariant& value) { m_answers.append(value); }
    void onDialog(std::function<int(QDialog*)> handler) { m_dialogHandlers.append(std::move(handler)); }

    QList<Asked> asked;
    int count(const QString& kind) const;
    const Asked* last(const QString& kind) const;

    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override;
    QMessageBox::StandardButton information(QWidget*, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons) override;
    QMessageBox::StandardButton warning(QWidget*, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override;
    QMessageBox::StandardButton critical(QWidget*, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons) override;
    QString getText(QWidget*, const QString& title, const QString& label, QLineEdit::EchoMode,
        const QString& text, bool* ok) override;
    double getDouble(QWidget*, const QString& title, const QString& label, double value, double, double, int,
        bool* ok) override;
    int getInt(QWidget*, const QString& title, const QString& label, int value, int, int, int step,
        bool* ok) override;
    QString getItem(QWidget*, const QString& title, const QString& label, const QStringList& items, int current,
        bool, bool* ok) override;
    QString getOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override;
    QStringList getOpenFileNames(QWidget*, const QString& caption, const QString& dir,
        const QString& filter) override;
    QString getSaveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override;
    QString getExistingDirectory(QWidget*, const QString& caption, const QString& dir) override;
    QColor getColor(const QColor& initial, QWidget*, const QString& title) override;
    QFont getFont(bool* ok, const QFont& initial, QWidget*, const QString& title) override;
    QAction* execMenu(QMenu* menu, const QPoint& screenPos) override;
    int execDialog(QDialog* dialog) override;

private:
    QVariant take();
    QMessageBox::StandardButton box(const QString& kind, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons);

    QList<QVariant> m_answers;
    QList<std::function<int(QDialog*)>> m_dialogHandlers;
};
