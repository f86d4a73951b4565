#include "framework/ui/MessageDialog.h"

#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QCheckBox>

namespace {
const char* const HideKey = "Hide Warning Message";
}

MessageDialog::MessageDialog(QWidget* parent)
    : QMessageBox(parent)
    , m_checkBox(new QCheckBox(tr("Don't show this message again")))
{
    CV_TRACE();
    // Ticking the box must neither close the dialog nor count as an answer.
    m_checkBox->blockSignals(true);
    addButton(m_checkBox, QMessageBox::ResetRole);
    addButton(QMessageBox::Ok);
    addButton(QMessageBox::Cancel);
    setIcon(QMessageBox::Question);
    // Questions name files and cases as users typed them.
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    // A dialog, which the window manager keeps over the window it belongs to (BoxStacking).
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
}

MessageDialog::~MessageDialog()
{
    CV_TRACE();
    if (m_checkBox->isChecked()) {
        CV_TRACE() << "It is checked";
        AppSettings s;
        s.setValue(QString::fromLatin1(HideKey), true);
    }
    delete m_checkBox;
}

void MessageDialog::setTitleAndText(const QString& title, const QString& text)
{
    CV_TRACE();
    setWindowTitle(title);
    setText(text);
}

int MessageDialog::exec()
{
    CV_TRACE();
    AppSettings s;
    if (s.contains(QString::fromLatin1(HideKey)) && s.value(QString::fromLatin1(HideKey)).toBool()) {
        setResult(QMessageBox::Ok);
        return QMessageBox::Ok;
    }
    const int answer = Prompts::instance().execDialog(this);
    // Escape or the title-bar button count as Cancel.
    return answer == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Cancel;
}
