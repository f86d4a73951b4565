#pragma once
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// Every modal question, message box, input box, file/colour dialog, popup-menu choice
// and modal run of our own dialogs goes through here, so tests can answer them
// without a modal loop. The default answers with Qt's own dialogs, run through
// execDialog; their texts and labels are plain text, since they carry names, paths and
// fields typed by users, which Qt would otherwise take for markup (and load an <img>).
// Every dialog run here comes above the window the user is looking at (BoxStacking).
class Prompts
{
public:
    virtual ~Prompts();

    static Prompts& instance();
    // Installs a replacement (not owned); nullptr restores the default.
    static void install(Prompts* prompts);

    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    virtual QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    // A warning that asks (Ok or Cancel, Close or Cancel) names its safe answer as default, for
    // Return.
    virtual QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    virtual QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    // ok (when given) tells whether the user accepted.
    virtual QString getText(QWidget* parent, const QString& title, const QString& label,
        QLineEdit::EchoMode mode = QLineEdit::Normal, const QString& text = QString(), bool* ok = nullptr);
    virtual double getDouble(QWidget* parent, const QString& title, const QString& label, double value,
        double min, double max, int decimals, bool* ok = nullptr);
    virtual int getInt(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
        int step, bool* ok = nullptr);
    virtual QString getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
        int current = 0, bool editable = false, bool* ok = nullptr);

    // File dialogs answer the empty text (list) on cancel.
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
        const QString& filter = QString());
    virtual QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir = QString(),
        const QString& filter = QString());
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
        const QString& filter = QString());
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir = QString());

    // An invalid colour means cancelled.
    virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title = QString());
    virtual QFont getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title = QString());

    // As QMenu::exec: the chosen action, already triggered, or nullptr when the menu was
    // dismissed.
    virtual QAction* execMenu(QMenu* menu, const QPoint& screenPos);
    // Runs one of our own dialogs modally and answers its result code.
    virtual int execDialog(QDialog* dialog);

    // How many dialogs and menus these prompts run now, each in an event loop of its own:
    // while one runs, the code that opened it waits on the stack for its answer.
    static int running();

private:
    QStringList runFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
        int fileMode);
    QMessageBox::StandardButton messageBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
};
