/*
 * Builds each dialog on the stack, fills it in, runs it through the virtual execDialog and turns
 * the outcome into an answer. Because of that route, a replacement that overrides execDialog alone
 * also catches the message, input, file, colour and font dialogs; menus go through execMenu. Both
 * runners count themselves in g_running while their event loop lasts. After a cancel the getters
 * return an empty or invalid value, or fall back on what the caller passed in.
 */
#include "framework/ui/Prompts.h"

#include "framework/ui/BoxStacking.h"
#include "framework/ui/FitSize.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>

namespace {
Prompts* g_installed = nullptr;
// Nested loops add up: a message box opened from a running dialog makes this 2, and closing the
// box brings it back to 1.
int g_running = 0;

// Counts a dialog or menu while its loop runs.
class Running
{
public:
    Running() { ++g_running; }
    // Runs on every way out of the scope, an exception included, so the count cannot stay too
    // high.
    ~Running() { --g_running; }
    // A copy would count down a second time without having counted up.
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

// The dialog makes its label when the label text is first set.
void setPlainLabel(QInputDialog& dialog, const QString& label)
{
    dialog.setLabelText(label);
    auto* shown = dialog.findChild<QLabel*>();
    // QInputDialog has no public access to its label, hence the search by type; if none is found,
    // the dialog still works with its default text format.
    if (!shown)
        return;
    shown->setTextFormat(Qt::PlainText);
    // A one-line question is narrower than its title: the window manager would cut the title
    // ("Renam…older"). Room for it in a bold title font beside the window icon and three
    // buttons; the dialog's layout sizes it from its contents, so the label asks for it.
    shown->setMinimumWidth(qMax(shown->minimumWidth(), titleRoom(&dialog)));
}
}

Prompts::~Prompts() = default;

Prompts& Prompts::instance()
{
    // Made on the first call, even while a replacement is installed, and kept until the program
    // ends.
    static Prompts defaultPrompts;
    return g_installed ? *g_installed : defaultPrompts;
}

void Prompts::install(Prompts* prompts)
{
    // The pointer is kept as given and the destructor does not clear it, so a replacement has to
    // be uninstalled before it is destroyed.
    g_installed = prompts;
}

QMessageBox::StandardButton Prompts::messageBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // With NoButton, as information and critical pass, QMessageBox picks the default itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Callers can get Cancel even from a box that offers only Ok.
    if (execDialog(&box) == -1)
        return QMessageBox::Cancel;
    // Read from the clicked button, not from the result code: a replacement execDialog that
    // returns Ok without clicking anything yields NoButton here.
    return box.standardButton(box.clickedButton());
}

QMessageBox::StandardButton Prompts::question(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return messageBox(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompts::information(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    return messageBox(QMessageBox::Information, parent, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton Prompts::warning(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return messageBox(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompts::critical(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    return messageBox(QMessageBox::Critical, parent, title, text, buttons, QMessageBox::NoButton);
}

QString Prompts::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
    const QString& text, bool* ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    setPlainLabel(dialog, label);
    dialog.setTextValue(text);
    dialog.setTextEchoMode(mode);
    const bool accepted = execDialog(&dialog) != 0;
    if (ok)
        *ok = accepted;
    // A cancelled prompt and an accepted empty text look the same; only ok tells them apart.
    return accepted ? dialog.textValue() : QString();
}

double Prompts::getDouble(QWidget* parent, const QString& title, const QString& label, double value, double min,
    double max, int decimals, bool* ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    setPlainLabel(dialog, label);
    // The spin box rounds to the decimals in force and clamps to the range in force, so decimals
    // come first and the value last. Set before them, 0.125 would be rounded to the default two
    // places.
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleRange(min, max);
    dialog.setDoubleValue(value);
    const bool accepted = execDialog(&dialog) != 0;
    if (ok)
        *ok = accepted;
    // After a cancel the caller's number comes back untouched, neither rounded nor clamped as the
    // dialog showed it.
    return accepted ? dialog.doubleValue() : value;
}

int Prompts::getInt(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
    int step, bool* ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    setPlainLabel(dialog, label);
    // Range before value: against a spin box's default range of 0 to 99, a value of 150 would be
    // cut to 99.
    dialog.setIntRange(min, max);
    dialog.setIntValue(value);
    dialog.setIntStep(step);
    const bool accepted = execDialog(&dialog) != 0;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.intValue() : value;
}

QString Prompts::getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
    int current, bool editable, bool* ok)
{
    // value() gives an empty string for an index out of range, such as 0 in an empty list, where
    // at() would assert.
    const QString text = items.value(current);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    setPlainLabel(dialog, label);
    dialog.setComboBoxItems(items);
    dialog.setTextValue(text);
    dialog.setComboBoxEditable(editable);
    const bool accepted = execDialog(&dialog) != 0;
    if (ok)
        *ok = accepted;
    // The answer is a text, not an index, so equal items cannot be told apart.
    return accepted ? dialog.textValue() : text;
}

QString Prompts::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // value(0) turns the empty list of a cancelled dialog into an empty string.
    return runFileDialog(parent, caption, dir, filter, QFileDialog::ExistingFile).value(0);
}

QStringList Prompts::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::ExistingFiles);
}

QStringList Prompts::runFileDialog(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, int fileMode)
{
    QFileDialog dialog(parent, caption, dir, filter);
    // The int carries a QFileDialog::FileMode, a type the header does not include.
    dialog.setFileMode(QFileDialog::FileMode(fileMode));
    return execDialog(&dialog) == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString Prompts::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    // In save mode the user may name a file that does not exist yet; Qt asks by default before an
    // existing one is replaced.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return execDialog(&dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString Prompts::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    QFileDialog dialog(parent, caption, dir);
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only in Directory mode, set just above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return execDialog(&dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QColor Prompts::getColor(const QColor& initial, QWidget* parent, const QString& title)
{
    QColorDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    return execDialog(&dialog) == QDialog::Accepted ? dialog.selectedColor() : QColor();
}

QFont Prompts::getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title)
{
    QFontDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    const bool accepted = execDialog(&dialog) == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.selectedFont() : initial;
}

QAction* Prompts::execMenu(QMenu* menu, const QPoint& screenPos)
{
    // Needs its name: an unnamed temporary would be destroyed at the semicolon, before the menu
    // runs.
    const Running running;
    return menu->exec(screenPos);
}

int Prompts::execDialog(QDialog* dialog)
{
    const Running running;
    const BoxStacking stacking(dialog);
    // Qualified call: dialogs whose exec() routes through here must not recurse.
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->QMessageBox::exec();
    // Other dialogs run the base loop directly; an exec() override of their own is skipped.
    return dialog->QDialog::exec();
}

// A replacement that answers without calling the base execDialog or execMenu adds nothing to this
// count.
int Prompts::running()
{
    return g_running;
}
