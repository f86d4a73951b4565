#include "framework/ui/Prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>

namespace {
Prompts* g_installed = nullptr;
}

Prompts::~Prompts() = default;

Prompts& Prompts::instance()
{
    static Prompts defaultPrompts;
    return g_installed ? *g_installed : defaultPrompts;
}

void Prompts::install(Prompts* prompts)
{
    g_installed = prompts;
}

QMessageBox::StandardButton Prompts::question(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompts::information(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    return QMessageBox::information(parent, title, text, buttons);
}

QMessageBox::StandardButton Prompts::warning(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    return QMessageBox::warning(parent, title, text, buttons);
}

QMessageBox::StandardButton Prompts::critical(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    return QMessageBox::critical(parent, title, text, buttons);
}

QString Prompts::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
    const QString& text, bool* ok)
{
    return QInputDialog::getText(parent, title, label, mode, text, ok);
}

double Prompts::getDouble(QWidget* parent, const QString& title, const QString& label, double value, double min,
    double max, int decimals, bool* ok)
{
    return QInputDialog::getDouble(parent, title, label, value, min, max, decimals, ok);
}

int Prompts::getInt(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
    int step, bool* ok)
{
    return QInputDialog::getInt(parent, title, label, value, min, max, step, ok);
}

QString Prompts::getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
    int current, bool editable, bool* ok)
{
    return QInputDialog::getItem(parent, title, label, items, current, editable, ok);
}

QString Prompts::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList Prompts::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString Prompts::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString Prompts::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QColor Prompts::getColor(const QColor& initial, QWidget* parent, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title);
}

QFont Prompts::getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title)
{
    return QFontDialog::getFont(ok, initial, parent, title);
}

QAction* Prompts::execMenu(QMenu* menu, const QPoint& screenPos)
{
    return menu->exec(screenPos);
}

int Prompts::execDialog(QDialog* dialog)
{
    // Qualified call: dialogs whose exec() routes through here must not recurse.
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->QMessageBox::exec();
    return dialog->QDialog::exec();
}
