#include "modules/capillaroscopy/cases/CapiNewCase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/ui/Trace.h"

namespace {
const int FirstYear = 1895;
const char* const Months[] = {QT_TRANSLATE_NOOP("CapiNewCase", "January"),
    QT_TRANSLATE_NOOP("CapiNewCase", "February"), QT_TRANSLATE_NOOP("CapiNewCase", "March"),
    QT_TRANSLATE_NOOP("CapiNewCase", "April"), QT_TRANSLATE_NOOP("CapiNewCase", "May"),
    QT_TRANSLATE_NOOP("CapiNewCase", "June"), QT_TRANSLATE_NOOP("CapiNewCase", "July"),
    QT_TRANSLATE_NOOP("CapiNewCase", "August"), QT_TRANSLATE_NOOP("CapiNewCase", "September"),
    QT_TRANSLATE_NOOP("CapiNewCase", "October"), QT_TRANSLATE_NOOP("CapiNewCase", "November"),
    QT_TRANSLATE_NOOP("CapiNewCase", "December")};

std::function<QDate()>& dateSource()
{
    static std::function<QDate()> source;
    return source;
}
}

void CapiNewCase::setDateSource(std::function<QDate()> source)
{
    dateSource() = std::move(source);
}

CapiNewCase::CapiNewCase()
{
    CV_TRACE();
    settingsGroup = QStringLiteral("Capillaroscopy");
    firstName = new QLineEdit(groupBox);
    lastName = new QLineEdit(groupBox);
    idNumber = new QLineEdit(groupBox);
    groupLayout->addLayout(entryRow(tr("First Name:"), firstName));
    groupLayout->addLayout(entryRow(tr("Last Name:"), lastName));
    groupLayout->addLayout(entryRow(tr("ID Number:"), idNumber));

    day = new QComboBox(groupBox);
    for (int d = 1; d <= 31; ++d)
        day->addItem(QString::number(d));
    month = new QComboBox(groupBox);
    for (const char* name : Months)
        month->addItem(tr(name));
    year = new QComboBox(groupBox);
    // Nobody is born after today: the list starts at the current year.
    const QDate today = dateSource() ? dateSource()() : QDate::currentDate();
    for (int y = today.year(); y >= FirstYear; --y)
        year->addItem(QString::number(y));

    auto* label = new QLabel(tr("Date of Birth:"), groupBox);
    label->setFont(labelFont);
    auto* boxes = new QHBoxLayout;
    boxes->setAlignment(Qt::AlignRight);
    boxes->addWidget(day);
    boxes->addWidget(month);
    boxes->addWidget(year);
    m_birthRow = new QGridLayout;
    m_birthRow->addWidget(label, 0, 0);
    m_birthRow->addLayout(boxes, 1, 1, Qt::AlignRight);
    groupLayout->addLayout(m_birthRow);
    alignRows();
}

CapiNewCase::~CapiNewCase()
{
    CV_TRACE();
}

QHBoxLayout* CapiNewCase::entryRow(const QString& title, QLineEdit* edit)
{
    auto* label = new QLabel(title, groupBox);
    label->setFont(labelFont);
    QWidget* spacer = makeRowSpacer(label);
    rowSpacers << spacer;
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(spacer);
    row->addWidget(edit);
    return row;
}

void CapiNewCase::resetModuleCase()
{
    CV_TRACE();
    firstName->clear();
    lastName->clear();
    idNumber->clear();
    day->setCurrentIndex(0);
    month->setCurrentIndex(0);
    year->setCurrentIndex(0);
    unparsedBirthDate.clear();
    firstName->setFocus();
}

bool CapiNewCase::checkModuleIncompleted()
{
    return firstName->text().isEmpty() || lastName->text().isEmpty() || idNumber->text().isEmpty();
}

QStringList CapiNewCase::getModuleFields()
{
    QString birthDate;
    if (day->currentIndex() < 0 || month->currentIndex() < 0 || year->currentIndex() < 0) {
        // Whatever was stored stays, rather than a date with parts missing.
        birthDate = unparsedBirthDate;
    } else {
        birthDate = day->currentText() + QLatin1Char('-')
            + QStringLiteral("%1").arg(month->currentIndex() + 1, 2, 10, QLatin1Char('0')) + QLatin1Char('-')
            + year->currentText();
    }
    return {firstName->text(), lastName->text(), idNumber->text(), birthDate};
}
