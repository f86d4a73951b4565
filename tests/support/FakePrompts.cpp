/*
 * Answers prompts from a script so that no test waits for a user. An override first appends what
 * it was asked to `asked`, then takes the next queued answer and converts it to its own return
 * type. The prompt kinds share one answer queue, so a test must queue its answers in the order the
 * prompts will come up; the handlers for dialogs wait in a second queue that is looked at first.
 * The four message boxes differ only in the kind they hand to box().
 */
#include "tests/support/FakePrompts.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

FakePrompts::FakePrompts()
{
    Prompts::install(this);
}

FakePrompts::~FakePrompts()
{
    Prompts::install(nullptr);
}

int FakePrompts::count(const QString& kind) const
{
    int n = 0;
    for (const Asked& a : asked)
        n += a.kind == kind;
    return n;
}

// The pointer leads into `asked`, so read it before another prompt changes that list. It is null
// when no prompt of this kind was recorded.
const FakePrompts::Asked* FakePrompts::last(const QString& kind) const
{
    // Searching from the end finds the latest match first; an empty list starts at -1 and skips
    // the loop.
    for (int i = asked.size() - 1; i >= 0; --i)
        if (asked.at(i).kind == kind)
            return &asked.at(i);
    return nullptr;
}

// An empty queue and a queued invalid QVariant look the same to the callers: both cancel. Queuing
// an invalid one thus cancels a single prompt while the answers behind it keep their turn.
QVariant FakePrompts::take()
{
    return m_answers.isEmpty() ? QVariant() : m_answers.takeFirst();
}

// A valid answer is returned as given, without being compared with `buttons`.
QMessageBox::StandardButton FakePrompts::box(const QString& kind, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    asked.append({kind, title, text, QString()});
    const QVariant v = take();
    if (v.isValid())
        return static_cast<QMessageBox::StandardButton>(v.toInt());
    // Yes|No gives No, Ok alone gives Ok, and Save|Discard matches nothing here and gives
    // NoButton.
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (buttons & b)
            return b;
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton FakePrompts::question(QWidget*, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton)
{
    return box(QStringLiteral("question"), title, text, buttons);
}

QMessageBox::StandardButton FakePrompts::information(QWidget*, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    return box(QStringLiteral("information"), title, text, buttons);
}

QMessageBox::StandardButton FakePrompts::warning(QWidget*, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton)
{
    return box(QStringLiteral("warning"), title, text, buttons);
}

QMessageBox::StandardButton FakePrompts::critical(QWidget*, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    return box(QStringLiteral("critical"), title, text, buttons);
}

// A cancel and an accepted empty text both return an empty string; only `ok` tells them apart.
QString FakePrompts::getText(QWidget*, const QString& title, const QString& label, QLineEdit::EchoMode,
    const QString& text, bool* ok)
{
    asked.append({QStringLiteral("getText"), title, label, text});
    const QVariant v = take();
    if (ok)
        *ok = v.isValid();
    return v.toString();
}

// The limits and decimals are ignored, so a scripted number comes back unclamped. On cancel the
// start value is returned with `ok` false.
double FakePrompts::getDouble(QWidget*, const QString& title, const QString& label, double value, double, double,
    int, bool* ok)
{
    asked.append({QStringLiteral("getDouble"), title, label, QString::number(value)});
    const QVariant v = take();
    if (ok)
        *ok = v.isValid();
    return v.isValid() ? v.toDouble() : value;
}

int FakePrompts::getInt(QWidget*, const QString& title, const QString& label, int value, int, int, int step,
    bool* ok)
{
    // The step is recorded with the value so that a test can check both: value 5 with step 10
    // gives "5 step 10".
    asked.append({QStringLiteral("getInt"), title, label, QStringLiteral("%1 step %2").arg(value).arg(step)});
    const QVariant v = take();
    if (ok)
        *ok = v.isValid();
    return v.isValid() ? v.toInt() : value;
}

QString FakePrompts::getItem(QWidget*, const QString& title, const QString& label, const QStringList& items,
    int current, bool, bool* ok)
{
    asked.append({QStringLiteral("getItem"), title, label, items.join(QLatin1Char('|'))});
    const QVariant v = take();
    if (ok)
        *ok = v.isValid();
    // On cancel the preselected item is returned, or an empty string when `current` is outside the
    // list. A scripted text need not be one of `items`.
    return v.isValid() ? v.toString() : items.value(current);
}

QString FakePrompts::getOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter)
{
    asked.append({QStringLiteral("getOpenFileName"), caption, dir, filter});
    return take().toString();
}

QStringList FakePrompts::getOpenFileNames(QWidget*, const QString& caption, const QString& dir,
    const QString& filter)
{
    asked.append({QStringLiteral("getOpenFileNames"), caption, dir, filter});
    // A single QString answer converts to a list of one file; a cancel gives an empty list.
    return take().toStringList();
}

QString FakePrompts::getSaveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter)
{
    asked.append({QStringLiteral("getSaveFileName"), caption, dir, filter});
    return take().toString();
}

QString FakePrompts::getExistingDirectory(QWidget*, const QString& caption, const QString& dir)
{
    asked.append({QStringLiteral("getExistingDirectory"), caption, dir, QString()});
    return take().toString();
}

QColor FakePrompts::getColor(const QColor& initial, QWidget*, const QString& title)
{
    // QColor::name() writes #rrggbb, so the record leaves out the alpha of the initial colour.
    asked.append({QStringLiteral("getColor"), title, initial.name(), QString()});
    const QVariant v = take();
    return v.isValid() ? v.value<QColor>() : QColor();
}

QFont FakePrompts::getFont(bool* ok, const QFont& initial, QWidget*, const QString& title)
{
    asked.append({QStringLiteral("getFont"), title, initial.toString(), QString()});
    const QVariant v = take();
    if (ok)
        *ok = v.isValid();
    return v.isValid() ? v.value<QFont>() : initial;
}

namespace {
// The entry a scripted answer names among a menu's entries (separators not counted):
// its text or its index.
QAction* entryOf(QMenu* menu, const QVariant& answer)
{
    // Hidden and disabled entries keep their index; refusing them is left to execMenu(). In a menu
    // of Open, a separator and Delete, Delete has index 1.
    int index = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // Only an int variant counts as an index; other types are compared as text, so the string
        // "1" looks for an entry labelled 1. The text must match exactly, including any mnemonic
        // ampersand, and the first of several equal labels wins.
        if (answer.type() == QVariant::Int ? index++ == answer.toInt() : a->text() == answer.toString())
            return a;
    }
    return nullptr;
}
}

QAction* FakePrompts::execMenu(QMenu* menu, const QPoint&)
{
    // The record covers the top level only and includes hidden and disabled entries.
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    asked.append({QStringLiteral("menu"), menu->title(), texts.join(QLatin1Char('|')), QString()});
    const QVariant v = take();
    if (!v.isValid())
        return nullptr;
    // A list walks into sub-menus: {"Delete", "x.jpg"}.
    const QVariantList path = v.type() == QVariant::StringList || v.type() == QVariant::List ? v.toList()
                                                                                            : QVariantList{v};
    // As QMenu::exec: only a visible, enabled entry of an enabled menu that opens no
    // sub-menu can be chosen (else the menu is dismissed); the chosen one is triggered,
    // then returned.
    QMenu* within = menu;
    QAction* chosen = nullptr;
    // For {"Delete", "x.jpg"} the first step finds Delete and moves `within` to its sub-menu; the
    // second finds x.jpg, which has no menu, so `within` ends null and the walk is complete.
    for (const QVariant& step : path) {
        // `within` is null here when the path goes on after an entry that opens no sub-menu.
        if (!within || !within->isEnabled())
            return nullptr;
        chosen = entryOf(within, step);
        if (!chosen || !chosen->isVisible() || !chosen->isEnabled())
            return nullptr;
        within = chosen->menu();
    }
    // An empty list leaves `chosen` null, and a path that stops at a sub-menu's own entry leaves
    // `within` set; both dismiss.
    if (!chosen || within)
        return nullptr;
    chosen->trigger();
    return chosen;
}

int FakePrompts::execDialog(QDialog* dialog)
{
    asked.append({QStringLiteral("dialog"), dialog->windowTitle(), QString::fromLatin1(dialog->metaObject()->className()),
        QString()});
    // A handler leaves the answer queue untouched. It is removed from its queue before it runs, so
    // a dialog opened inside it gets the next handler.
    if (!m_dialogHandlers.isEmpty()) {
        const int r = m_dialogHandlers.takeFirst()(dialog);
        // The dialog is never run here, so its result is set by hand to make result() agree with
        // the returned value. setResult() emits no accepted, rejected or finished signal.
        dialog->setResult(r);
        return r;
    }
    const QVariant v = take();
    const int r = v.isValid() ? v.toInt() : int(QDialog::Rejected);
    dialog->setResult(r);
    return r;
}
