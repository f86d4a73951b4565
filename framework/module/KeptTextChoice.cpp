/*
 * Shows two versions of the same texts side by side and returns which one the user picked. The
 * static ask builds both views with shownText, runs the dialog through Prompts and turns its
 * result code into a Choice with choiceOf. The dialog only reports the choice: storing or
 * discarding is left to the caller.
 */
#include "framework/module/KeptTextChoice.h"

#include "framework/module/KeptTexts.h"
#include "framework/ui/Prompts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Result codes beside Rejected (deciding later).
const int UseKept = 1;
// Rejected is 0 in QDialog, so both codes must stay different from 0 and from each other for
// choiceOf to tell the three outcomes apart.
const int KeepStored = 2;

QGroupBox* textGroup(const QString& title, QPlainTextEdit* view, const QString& text)
{
    view->setReadOnly(true);
    view->setPlainText(text);
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(view);
    return group;
}
}

KeptTextChoice::KeptTextChoice(
    const QString& description, const QString& storedText, const QString& keptText, QWidget* parent)
    : QDialog(parent)
    , m_question(new QLabel)
    , m_stored(new QPlainTextEdit)
    , m_kept(new QPlainTextEdit)
    , m_useKept(new QPushButton(tr("Use Kept Texts")))
    , m_keepStored(new QPushButton(tr("Keep Stored Texts")))
    , m_later(new QPushButton(tr("Decide Later")))
{
    setWindowTitle(KeptTexts::listEntryName());
    // Names in the description come from the user: as plain text, a name with angle brackets is
    // shown as typed and not read as markup.
    m_question->setTextFormat(Qt::PlainText);
    m_question->setWordWrap(true);
    // One arg call fills all the places in a single pass, so a "%2" inside the description is not
    // replaced in turn.
    m_question->setText(
        tr("These texts were kept when the case database did not take them: %1.\n\nThe case database holds "
           "something else in their place now than when they were kept: it was changed since, by this program or "
           "another. \"%2\" stores the kept texts in place of what is stored now. \"%3\" discards the kept texts. "
           "\"%4\" leaves both as they are: the stored texts are shown, and \"%5\" in the Database menu lists the "
           "kept ones.")
            .arg(description, m_useKept->text(), m_keepStored->text(), m_later->text(), KeptTexts::listEntryName()));

    auto* texts = new QHBoxLayout;
    texts->addWidget(textGroup(tr("Stored now"), m_stored, storedText));
    texts->addWidget(textGroup(tr("Kept"), m_kept, keptText));

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_useKept, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_keepStored, QDialogButtonBox::DestructiveRole);
    buttons->addButton(m_later, QDialogButtonBox::RejectRole);
    // Each button sets its own result code, since the roles given to the button box do not close
    // the dialog by themselves.
    connect(m_useKept, &QPushButton::clicked, this, [this] { done(UseKept); });
    connect(m_keepStored, &QPushButton::clicked, this, [this] { done(KeepStored); });
    connect(m_later, &QPushButton::clicked, this, &QDialog::reject);
    // Return, like Escape, replaces and discards nothing.
    m_useKept->setAutoDefault(false);
    m_keepStored->setAutoDefault(false);
    m_later->setDefault(true);
    m_later->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_question);
    layout->addLayout(texts, 1);
    layout->addWidget(buttons);
    resize(720, 440);
}

KeptTextChoice::Choice KeptTextChoice::choiceOf(int result)
{
    if (result == UseKept)
        return Choice::Kept;
    if (result == KeepStored)
        return Choice::Stored;
    // Rejected and codes not known here end as Later, the outcome that loses nothing.
    return Choice::Later;
}

KeptTextChoice::Choice KeptTextChoice::ask(
    const QString& description, const QStringList& stored, const QStringList& kept, const QStringList& titles)
{
    KeptTextChoice box(description, shownText(stored, titles), shownText(kept, titles));
    return choiceOf(Prompts::instance().execDialog(&box));
}

QString KeptTextChoice::shownText(const QStringList& texts, const QStringList& titles)
{
    QStringList parts;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i).isEmpty())
            continue;
        // value gives an empty title past the end of the list, so titles may be shorter than
        // texts. Texts "a", "", "b" with the single title "T" become "T", "a", a blank line and
        // "b": the empty text is skipped but still counts for the index.
        const QString title = titles.value(i);
        parts << (title.isEmpty() ? texts.at(i) : title + QLatin1Char('\n') + texts.at(i));
    }
    return parts.join(QStringLiteral("\n\n"));
}
