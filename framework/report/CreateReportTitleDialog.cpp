/*
 * Builds a form of two line edits and serves their texts in two shapes: as typed, and broken into
 * lines by wrap(). The edits are the only store: the setters write into them, the getters read
 * them, and exec() puts the earlier texts back when the run is not accepted.
 */
#include "framework/report/CreateReportTitleDialog.h"

#include "framework/cases/FieldCaption.h"
#include "framework/settings/PrefsImages.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CreateReportTitleDialog::CreateReportTitleDialog()
    : QDialog(nullptr)
{
    CV_TRACE();
    initPrefsImages();
    m_titleLabel = new QLabel(FieldCaption::of(tr("Title")));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_titleEdit = new QLineEdit;
    m_titleRow = new QHBoxLayout;
    m_titleRow->addWidget(m_titleLabel);
    m_titleRow->addWidget(m_titleEdit);

    m_subtitleLabel = new QLabel(FieldCaption::of(tr("Subtitle")));
    m_subtitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_subtitleEdit = new QLineEdit;
    m_subtitleRow = new QHBoxLayout;
    m_subtitleRow->addWidget(m_subtitleLabel);
    m_subtitleRow->addWidget(m_subtitleEdit);

    m_okButton = new QPushButton(tr("OK"));
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setAlignment(Qt::AlignRight);
    m_buttonRow->addWidget(m_okButton);
    m_buttonRow->addWidget(m_cancelButton);
    connect(m_okButton, &QPushButton::released, this, &QDialog::accept);
    // Esc and the window's close button end in reject() too, so exec() treats them like Cancel.
    connect(m_cancelButton, &QPushButton::released, this, &QDialog::reject);

    // The widgets above were made without a parent; adding their rows to this layout makes them
    // children of the dialog, which then deletes them.
    m_dialogLayout = new QVBoxLayout(this);
    m_dialogLayout->setAlignment(Qt::AlignTop);
    m_dialogLayout->addLayout(m_titleRow);
    m_dialogLayout->addLayout(m_subtitleRow);
    m_dialogLayout->addLayout(m_buttonRow);

    // At least 400 x 100, grown to the texts of the present language.
    resize(400, 100);
    fixSizeToContents(this);
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
}

int CreateReportTitleDialog::exec()
{
    CV_TRACE();
    // Taken before the dialog opens, because the user types straight into the edits the getters
    // read.
    const QString title = m_titleEdit->text();
    const QString subtitle = m_subtitleEdit->text();
    const int result = Prompts::instance().execDialog(this);
    // A cancelled edit must not reach the header at the next re-layout.
    if (result != QDialog::Accepted) {
        m_titleEdit->setText(title);
        m_subtitleEdit->setText(subtitle);
    }
    return result;
}

// Breaks as soon as the line measures 160 pixels: at its last space, which the newline replaces,
// or else right after the character that reached the limit. If every character added 10 pixels,
// "annual report 2024" would reach 160 at "annual report 20", break at index 13 and carry "20"
// over, giving "annual report" and "2024".
QString CreateReportTitleDialog::wrap(const QString& text, const QLineEdit* edit)
{
    const QFontMetrics metrics(edit->font());
    QString result;
    QString line;
    int lastSpace = -1;
    for (const QChar c : text) {
        line.append(c);
        // A space that opens a line is no break point; breaking there would put out an empty line.
        if (c == QLatin1Char(' ') && line.size() > 1)
            lastSpace = line.size() - 1;
        if (metrics.boundingRect(line).width() >= 160) {
            if (lastSpace >= 0) {
                result += line.left(lastSpace) + QLatin1Char('\n');
                line = line.mid(lastSpace + 1);
            } else {
                result += line + QLatin1Char('\n');
                line.clear();
            }
            // The index belonged to the line just cut. The carried rest follows its last space, so
            // it holds no space that would be missed.
            lastSpace = -1;
        }
    }
    return result + line;
}

QString CreateReportTitleDialog::getTitle() const
{
    CV_TRACE();
    return wrap(m_titleEdit->text(), m_titleEdit);
}

// The address is the subtitle's text, measured in the subtitle edit's own font.
QString CreateReportTitleDialog::getAddress() const
{
    CV_TRACE() << m_subtitleEdit->text().size();
    const QString wrapped = wrap(m_subtitleEdit->text(), m_subtitleEdit);
    CV_TRACE() << "end";
    return wrapped;
}

QString CreateReportTitleDialog::getTitleClean() const
{
    CV_TRACE();
    return m_titleEdit->text();
}

QString CreateReportTitleDialog::getAddressClean() const
{
    CV_TRACE();
    return m_subtitleEdit->text();
}

void CreateReportTitleDialog::setTitle(const QString& text)
{
    CV_TRACE();
    m_titleEdit->setText(text);
}

void CreateReportTitleDialog::setAddress(const QString& text)
{
    CV_TRACE();
    m_subtitleEdit->setText(text);
}
