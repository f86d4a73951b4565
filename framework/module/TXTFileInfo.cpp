#include "framework/module/TXTFileInfo.h"

#include "framework/ui/Trace.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString Label = QStringLiteral("Comments:");
}

TXTFileInfo::TXTFileInfo(QWidget* parent)
    : QWidget(parent)
    , m_mainLayout(new QVBoxLayout)
    , m_group(new QGroupBox(tr("Comments")))
    , m_groupLayout(new QHBoxLayout)
    , m_editor(new QTextEdit)
    , m_buttons(new QHBoxLayout)
    , m_ok(new QPushButton(tr("OK")))
    , m_cancel(new QPushButton(tr("Cancel")))
{
    CV_TRACE();
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(300, 200);
    m_groupLayout->addWidget(m_editor);
    m_group->setLayout(m_groupLayout);
    m_buttons->setAlignment(Qt::AlignRight);
    m_buttons->addWidget(m_ok);
    m_buttons->addWidget(m_cancel);
    m_mainLayout->addWidget(m_group);
    m_mainLayout->addLayout(m_buttons);
    setLayout(m_mainLayout);
    m_editor->setPlaceholderText(tr("Write comments here."));
    connect(m_ok, &QPushButton::released, this, &TXTFileInfo::okReleased);
    connect(m_cancel, &QPushButton::released, this, &QWidget::close);
}

TXTFileInfo::~TXTFileInfo()
{
    CV_TRACE();
}

QString TXTFileInfo::commentsOf(const QString& text)
{
    const int at = text.indexOf(Label);
    if (at < 0)
        return QString();
    QString comments = text.mid(at + Label.size());
    // One line break (either kind) or one blank after the label is layout.
    if (comments.startsWith(QLatin1String("\r\n")))
        comments.remove(0, 2);
    else if (comments.startsWith(QLatin1Char('\n')) || comments.startsWith(QLatin1Char(' ')))
        comments.remove(0, 1);
    comments.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return comments;
}

void TXTFileInfo::exec(QString fileName, QString text)
{
    CV_TRACE() << fileName.size() << text.size();
    m_editor->clear();
    m_text = text;
    m_fileName = fileName;
    const QString comments = commentsOf(text);
    if (!comments.isEmpty())
        m_editor->setPlainText(comments);
    CV_TRACE() << m_editor->toPlainText().size();
    m_loaded = m_editor->toPlainText();
    show();
}

void TXTFileInfo::execAgain(QString fileName, QString storedText, QString typedText)
{
    CV_TRACE() << fileName.size();
    exec(fileName, storedText);
    m_editor->setPlainText(commentsOf(typedText));
}

void TXTFileInfo::okReleased()
{
    const QString edited = m_editor->toPlainText();
    CV_TRACE() << m_text.size() << edited.size();
    if (edited == m_loaded) {
        // Nothing changed: nothing to store.
        close();
        return;
    }
    QString result = m_text;
    const int at = m_text.indexOf(Label);
    if (at >= 0)
        result = m_text.left(at + Label.size()) + QLatin1Char('\n') + edited;
    // Closed first: a module that could not store the comments opens the editor again.
    close();
    emit txtFileChanged(m_fileName, result);
    CV_TRACE() << "end";
}

void TXTFileInfo::focusOutEvent(QFocusEvent*)
{
    CV_TRACE();
}
