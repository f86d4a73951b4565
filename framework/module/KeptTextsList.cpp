/*
 * Shows kept texts in a modal dialog, one row per text with the chosen one beside it, and lets the
 * user copy or discard it. The static entry points each fetch a selection from the profile's
 * KeptTexts and hand it with an introduction to run(). From then on m_texts and the rows of m_list
 * must stay in the same order, because the current row is the index into m_texts. Copying leaves
 * the store alone; discarding changes the store, m_texts and the list together.
 */
#include "framework/module/KeptTextsList.h"

#include "framework/database/PatientDatabase.h"
#include "framework/module/KeptTextChoice.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString sentenceStart(QString text)
{
    // An empty text has no first character to replace, so it comes back unchanged; "notes" becomes
    // "Notes".
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}
}

KeptTextsList::KeptTextsList(const QList<KeptTexts::Listed>& texts, const QString& intro, QWidget* parent)
    : QDialog(parent)
    , m_texts(texts)
    , m_intro(new QLabel(intro))
    , m_list(new QListWidget)
    , m_text(new QPlainTextEdit)
    , m_copy(new QPushButton(tr("Copy")))
    , m_discard(new QPushButton(tr("Discard")))
    , m_close(new QPushButton(tr("Close")))
{
    setWindowTitle(KeptTexts::listEntryName());
    // The introduction can hold a file path, which a label left to detect the format might take
    // for markup.
    m_intro->setTextFormat(Qt::PlainText);
    m_intro->setWordWrap(true);
    for (const KeptTexts::Listed& listed : m_texts) {
        QString line = sentenceStart(KeptTexts::describe(listed.key));
        if (listed.apart != KeptTexts::Apart::None)
            line += QLatin1Char('\n') + KeptTexts::apartText(listed.apart);
        m_list->addItem(line);
    }
    // Each text's line whole, wrapped, at any width the list gets.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setReadOnly(true);
    auto* panes = new QHBoxLayout;
    panes->addWidget(m_list, 1);
    panes->addWidget(m_text, 1);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    buttons->addButton(m_discard, QDialogButtonBox::DestructiveRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    // A push button in a dialog otherwise becomes the default when focused, and Enter would then
    // discard; now Enter stays with Close.
    for (QPushButton* button : {m_copy, m_discard})
        button->setAutoDefault(false);
    m_close->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this, &KeptTextsList::copyChosen);
    connect(m_discard, &QPushButton::clicked, this, &KeptTextsList::discardChosen);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &KeptTextsList::showChosen);

    // Installing the layout makes the dialog the parent of the widgets created without one, so it
    // deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);
    resize(760, 420);
    m_list->setCurrentRow(0);
    // Without texts setCurrentRow(0) changes no row and sends no signal; this call then disables
    // Copy and Discard.
    showChosen();
}

void KeptTextsList::run(const QList<KeptTexts::Listed>& texts, const QString& intro, QWidget* parent)
{
    KeptTextsList list(texts, intro, parent);
    Prompts::instance().execDialog(&list);
}

void KeptTextsList::listUnreachable(QWidget* parent)
{
    const QList<KeptTexts::Listed> texts = KeptTexts::ofProfile().unreachable();
    CV_TRACE() << texts.size();
    if (texts.isEmpty())
        return;
    run(texts,
        tr("These texts were kept when the case database did not take them, and cannot be shown at their "
           "examination's opening. Copy them to keep them elsewhere, or discard them; closing the list keeps them, "
           "and \"%1\" in the Database menu lists them again.")
            .arg(KeptTexts::listEntryName()),
        parent);
}

void KeptTextsList::listWithoutCase(PatientDatabase* database, QWidget* parent)
{
    KeptTexts& kept = KeptTexts::ofProfile();
    // The lambda answers for each case id asked whether the open database has it; the serials
    // returned pick the texts to list.
    const QList<int> serials = kept.setApartWithoutCase(
        KeptTexts::databaseFile(database), [database](int caseId) { return database->hasCase(caseId); });
    if (serials.isEmpty())
        return;
    QList<KeptTexts::Listed> texts;
    // Read after the texts were set apart, so that the rows are built from their state after it.
    for (const KeptTexts::Listed& listed : kept.listed()) {
        if (serials.contains(listed.serial))
            texts << listed;
    }
    // Both values go into one arg() call: with two chained calls, a "%2" inside the path would be
    // replaced too.
    run(texts,
        tr("These texts were kept when the case database did not take them, but their case is no longer in the "
           "case database \"%1\". Copy them to keep them elsewhere, or discard them; closing the list keeps them, "
           "and \"%2\" in the Database menu lists them again.")
            .arg(QDir::toNativeSeparators(database->openedFile()), KeptTexts::listEntryName()),
        parent);
}

void KeptTextsList::listAll(QWidget* parent)
{
    const QList<KeptTexts::Listed> texts = KeptTexts::ofProfile().listed();
    if (texts.isEmpty()) {
        // Here an empty result is told, while the other two entry points return silently.
        Prompts::instance().information(parent, KeptTexts::listEntryName(),
            tr("No texts are kept: everything typed was stored in the case databases."));
        return;
    }
    run(texts,
        tr("These texts were kept when the case database did not take them. The next opening of their examination "
           "shows and stores those that can go back there; copy or discard any of them here."),
        parent);
}

// Null when no row is current (row -1) or the row has no text. The pointer leads into m_texts and
// must not be used after an entry is removed.
const KeptTexts::Listed* KeptTextsList::chosen() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_texts.size() ? &m_texts.at(row) : nullptr;
}

QString KeptTextsList::contents(const KeptTexts::Listed& listed)
{
    QString text = KeptTextChoice::shownText(listed.texts, {});
    if (listed.apart == KeptTexts::Apart::DatabaseGone)
        text += QStringLiteral("\n\n") + tr("Case database: %1").arg(QDir::toNativeSeparators(listed.key.database));
    return text;
}

void KeptTextsList::showChosen()
{
    const KeptTexts::Listed* listed = chosen();
    m_text->setPlainText(listed ? contents(*listed) : QString());
    m_copy->setEnabled(listed);
    m_discard->setEnabled(listed);
}

void KeptTextsList::copyChosen()
{
    if (const KeptTexts::Listed* listed = chosen())
        QApplication::clipboard()->setText(
            sentenceStart(KeptTexts::describe(listed->key)) + QStringLiteral("\n\n") + contents(*listed));
}

void KeptTextsList::discardChosen()
{
    const KeptTexts::Listed* listed = chosen();
    if (!listed)
        return;
    // Any answer but Discard leaves the text kept.
    const QMessageBox::StandardButton answer = Prompts::instance().question(this, KeptTexts::listEntryName(),
        tr("Discard %1? They cannot be brought back.").arg(KeptTexts::describe(listed->key)),
        QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Discard)
        return;
    KeptTexts& kept = KeptTexts::ofProfile();
    if (!kept.discard(listed->serial))
        Prompts::instance().warning(this, KeptTexts::listEntryName(),
            tr("They are discarded while the program runs, but the file of kept texts still holds them: %1")
                .arg(kept.writeFailureText()));
    // The row goes even when the file could not be written, as the text is already discarded for
    // this run. From here on listed is no longer valid.
    const int row = m_list->currentRow();
    m_texts.removeAt(row);
    // takeItem() hands the item over to the caller, hence the delete. It can also move the current
    // row and so run showChosen() midway: with row 1 of three discarded, m_texts holds two, and
    // row 2 finds no text.
    delete m_list->takeItem(row);
    // Texts and rows agree again only now, so the view and buttons are set once more.
    showChosen();
    if (m_texts.isEmpty())
        accept();
}
