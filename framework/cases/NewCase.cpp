/*
 * Runs the dialog in which a case is entered: rows of title, spacer and editors above OK and
 * Cancel. Fixed rows come from addEntryRow(); addAdditionalFields() replaces the additional ones
 * and then aligns all rows. updatedNewCase() prepares empty fields from the settings, while
 * showStoredAdditionalFields() fills them from the database. OK checks the fields, offers the
 * values to m_store if one is set and, unless refused, closes the dialog and emits ok().
 */
#include "framework/cases/NewCase.h"

#include "framework/cases/AdditionalFields.h"
#include "framework/cases/FieldCaption.h"
#include "framework/database/PatientDatabase.h"
#include "framework/settings/PrefsImages.h"
#include "framework/ui/ElidedLabel.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The widest a title may make the title column; longer titles are cut (whole in the tip),
// so a long user-defined title neither widens the dialog past the screen nor pushes every
// editor aside.
const int TitleWidthLimit = 260;
}

NewCase::NewCase()
    : QDialog(nullptr)
    , labelFont(QStringLiteral("Verdana"), 10)
{
    CV_TRACE();
    initPrefsImages();
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    setWindowTitle(tr("Add Case"));

    groupBox = new QGroupBox(tr("New Case"), this);
    groupLayout = new QVBoxLayout(groupBox);
    groupLayout->setAlignment(Qt::AlignTop);

    okButton = new QPushButton(tr("OK"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignRight);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(groupBox);
    mainLayout->addLayout(buttonRow);
    // At least 440 wide, and never narrower than its rows need in the present language.
    const QMargins margins = mainLayout->contentsMargins();
    // SetMinimumSize lets the layout set the dialog's minimum size, so the strut carries the 440
    // into the layout itself. It spans only the space between the margins: with 11 on each side it
    // is 418.
    mainLayout->addStrut(440 - margins.left() - margins.right());
    mainLayout->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumWidth(440);

    connect(okButton, &QPushButton::released, this, &NewCase::okReleased);
    connect(cancelButton, &QPushButton::released, this, &NewCase::cancelReleased);
}

NewCase::~NewCase()
{
    CV_TRACE();
}

// The spacer's maximum height doubles as the store for the title's width plus 20, which
// alignRows() reads back. A title 300 wide is limited to 260 and stores 280, so changing the 20
// here means changing it there.
QWidget* NewCase::makeRowSpacer(QLabel* label)
{
    auto* spacer = new QWidget(groupBox);
    // Measured as the label lays out its text, so the editors line up to the pixel.
    const int textWidth = QFontMetrics(label->font()).boundingRect(QRect(), Qt::TextSingleLine, label->text()).width();
    const int width = qMin(textWidth, TitleWidthLimit);
    if (textWidth > width)
        label->setMaximumWidth(width);
    spacer->setMaximumHeight(width + 20);
    return spacer;
}

// The spacer only gets its width at the next alignRows(), which addAdditionalFields() calls at its
// end. The row is returned so that the caller can go on working with it.
QHBoxLayout* NewCase::addEntryRow(QLabel* label, const QList<QWidget*>& editors)
{
    label->setFont(labelFont);
    QWidget* spacer = makeRowSpacer(label);
    rowSpacers << spacer;
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(spacer);
    for (QWidget* editor : editors)
        row->addWidget(editor);
    groupLayout->addLayout(row);
    return row;
}

void NewCase::setEditTitle(const QString& title)
{
    setWindowTitle(title);
    groupBox->setTitle(title);
}

void NewCase::loadCase(int)
{
}

void NewCase::showStoredAdditionalFields(PatientDatabase* database, int caseId)
{
    QStringList storedTitles;
    QStringList storedTexts;
    database->getAdditionalFields(caseId, &storedTitles, &storedTexts);
    QStringList titles;
    QStringList texts;
    // Untitled entries are dropped together with their texts. value() supplies an empty text where
    // the stored texts run short, so both lists keep the equal length that addAdditionalFields()
    // insists on.
    for (int i = 0; i < storedTitles.size(); ++i) {
        if (!storedTitles.at(i).isEmpty()) {
            titles << storedTitles.at(i);
            texts << storedTexts.value(i);
        }
    }
    addAdditionalFields(titles, texts);
}

QStringList NewCase::getAdditionalFieldTitles() const
{
    QStringList titles;
    for (QLabel* label : titleLabels)
        titles << label->text().chopped(1);
    return titles;
}

// Makes each title and its spacer add up to the widest title plus 10, so the editors start in one
// column. Titles of 100 and 160 have stored 120 and 180; their spacers get 160 - 120 + 30 = 70 and
// 160 - 180 + 30 = 10, and both rows come to 170.
void NewCase::alignRows()
{
    int widest = 0;
    for (QWidget* spacer : qAsConst(rowSpacers))
        widest = qMax(widest, spacer->maximumHeight() - 20);
    for (QWidget* spacer : qAsConst(rowSpacers))
        spacer->setMinimumWidth(widest - spacer->maximumHeight() + 30);
}

void NewCase::addAdditionalFields(QStringList titles, QStringList texts)
{
    CV_TRACE() << titles.size();
    // Lists of different length leave the present rows as they are, since each title below needs
    // its text.
    if (titles.size() != texts.size())
        return;
    // A layout does not own the widgets in it, so edits, labels and spacers are deleted separately
    // from their rows.
    qDeleteAll(textEdits);
    qDeleteAll(titleLabels);
    // rowSpacers also holds the spacers of the fixed rows, so only those of the additional fields
    // are taken out. One left behind would be a dangling pointer in alignRows().
    for (QWidget* spacer : qAsConst(fieldSpacers))
        rowSpacers.removeAll(spacer);
    qDeleteAll(fieldSpacers);
    qDeleteAll(rows);
    textEdits.clear();
    titleLabels.clear();
    fieldSpacers.clear();
    rows.clear();

    for (int i = 0; i < titles.size(); ++i) {
        // User-defined titles: plain text, whatever they look like.
        auto* label = new ElidedLabel(FieldCaption::of(titles.at(i)), groupBox);
        label->setFont(labelFont);
        auto* edit = new QLineEdit(texts.at(i), groupBox);
        QWidget* spacer = makeRowSpacer(label);
        titleLabels << label;
        textEdits << edit;
        rowSpacers << spacer;
        fieldSpacers << spacer;
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(spacer);
        row->addWidget(edit);
        rows << row;
    }
    // Appended to the group, so these rows stand below those added earlier.
    for (QHBoxLayout* row : qAsConst(rows))
        groupLayout->addLayout(row);
    alignRows();
}

void NewCase::updatedNewCase()
{
    CV_TRACE();
    const QStringList titles = AdditionalFields::inUse(settingsGroup);
    QStringList texts;
    for (int i = 0; i < titles.size(); ++i)
        texts << QString();
    addAdditionalFields(titles, texts);
    // Comes last, when the new empty rows already exist.
    resetModuleCase();
}

void NewCase::resetModuleCase()
{
}

bool NewCase::checkModuleIncompleted()
{
    return false;
}

QStringList NewCase::getModuleFields()
{
    return QStringList();
}

void NewCase::okReleased()
{
    CV_TRACE();
    bool incomplete = checkModuleIncompleted();
    for (QLineEdit* edit : qAsConst(textEdits)) {
        // A hidden field may stay empty; a visible one passes with any text, even a single space.
        if (edit->isVisible() && edit->text().isEmpty())
            incomplete = true;
    }
    if (incomplete) {
        Prompts::instance().information(this, QString(), tr("All fields are mandatory"));
        return;
    }
    const QStringList moduleFields = getModuleFields();
    QStringList texts;
    for (QLineEdit* edit : qAsConst(textEdits))
        texts << edit->text();
    // Without m_store the case is accepted at once. When it returns false the dialog stays open
    // with its entries, and ok() is not emitted.
    if (m_store && !m_store(moduleFields, texts))
        return;
    accept();
    hide();
    // Sent after the dialog has closed, with the values gathered before, so slots need not read
    // the editors.
    emit ok(moduleFields, texts);
}

void NewCase::cancelReleased()
{
    CV_TRACE();
    // Closes first and announces afterwards, as OK does, but checks and stores nothing.
    reject();
    hide();
    emit cancel();
}
