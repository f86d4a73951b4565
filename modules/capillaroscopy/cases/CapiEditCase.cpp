#include "modules/capillaroscopy/cases/CapiEditCase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"

CapiEditCase::CapiEditCase(CapiDatabase* database)
    : m_database(database)
{
    CV_TRACE();
    setWindowTitle(tr("Edit Case"));
    groupBox->setTitle(tr("Edit Case"));
}

CapiEditCase::~CapiEditCase()
{
    CV_TRACE();
}

void CapiEditCase::loadCase(int caseId)
{
    CV_TRACE() << caseId;
    m_caseId = caseId;
    if (!m_database)
        return;
    const QStringList record = m_database->getPatientInfo(caseId);
    firstName->setText(record.value(0));
    lastName->setText(record.value(1));
    idNumber->setText(record.value(2));
    unparsedBirthDate = record.value(3);
    if (!showBirthDate(unparsedBirthDate)) {
        CV_TRACE() << "birth date kept as stored";
        day->setCurrentIndex(-1);
        month->setCurrentIndex(-1);
        year->setCurrentIndex(-1);
    }

    QStringList storedTitles;
    QStringList storedTexts;
    m_database->getAdditionalFields(caseId, &storedTitles, &storedTexts);
    QStringList titles;
    QStringList texts;
    for (int i = 0; i < storedTitles.size(); ++i) {
        if (storedTitles.at(i).isEmpty())
            continue;
        titles << storedTitles.at(i);
        texts << storedTexts.value(i);
    }
    addAdditionalFields(titles, texts);
}

bool CapiEditCase::showBirthDate(const QString& birthDate)
{
    const QStringList parts = birthDate.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int d = parts.at(0).toInt(&dayOk);
    const int m = parts.at(1).toInt(&monthOk);
    const int y = parts.at(2).toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk || d < 1 || d > 31 || m < 1 || m > 12 || y < 1)
        return false;
    // A year outside the list goes in at its place, newest first.
    int at = year->findText(QString::number(y));
    if (at < 0) {
        at = 0;
        while (at < year->count() && year->itemText(at).toInt() > y)
            ++at;
        year->insertItem(at, QString::number(y));
    }
    day->setCurrentIndex(d - 1);
    month->setCurrentIndex(m - 1);
    year->setCurrentIndex(at);
    return true;
}

QStringList CapiEditCase::getAdditionalFieldTitles() const
{
    QStringList titles;
    for (QLabel* label : titleLabels)
        titles << label->text().chopped(1);
    return titles;
}
