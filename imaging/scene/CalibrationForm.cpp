/*
 * Builds the widgets of a small dialog that asks for a distance and its unit, and wires its
 * buttons to the dialog's result. Setup creates and lays out everything, then sets the texts, and
 * only then fits the size, since that depends on the texts. The unit list is left empty for the
 * caller to fill. Qt parents own the widgets, so the public pointers are valid only while the
 * dialog lives.
 */
#include "imaging/scene/CalibrationForm.h"

#include "framework/ui/FitSize.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

void CalibrationForm::setupUi(QDialog* form)
{
    // A name the caller has already set is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("calibrationForm"));
    form->resize(228, 100);
    form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));

    buttonBox = new QDialogButtonBox(form);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    verticalLayoutWidget = new QWidget(form);
    verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
    verticalLayout = new QVBoxLayout(verticalLayoutWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The form's outer layout already supplies a margin, so the inner one adds none.
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    label = new QLabel(verticalLayoutWidget);
    label->setObjectName(QStringLiteral("label"));
    // Keeps Qt from reading markup into a translated text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    verticalLayout->addWidget(label);

    // Created without a parent; addLayout below hands it to verticalLayout.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    doubleSpinBox = new QDoubleSpinBox(verticalLayoutWidget);
    doubleSpinBox->setObjectName(QStringLiteral("doubleSpinBox"));
    doubleSpinBox->setMinimumWidth(115);
    doubleSpinBox->setMaximumWidth(120);
    doubleSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hides the arrows only: the keyboard and the wheel still step by 0.1.
    doubleSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    doubleSpinBox->setDecimals(3);
    // The default maximum of 99.99 would cut larger distances. The minimum stays at its default of
    // 0, so 0 can be entered and the code reading the value has to deal with it.
    doubleSpinBox->setMaximum(1000000000.0);
    doubleSpinBox->setSingleStep(0.1);
    doubleSpinBox->setValue(1.0);
    horizontalLayout_2->addWidget(doubleSpinBox);
    unitBox = new QComboBox(verticalLayoutWidget);
    unitBox->setObjectName(QStringLiteral("unitBox"));
    unitBox->setFixedWidth(70);
    horizontalLayout_2->addWidget(unitBox);
    verticalLayout->addLayout(horizontalLayout_2);

    // The form's size follows its texts, so no translation is cut.
    auto* formLayout = new QVBoxLayout(form);
    formLayout->addWidget(verticalLayoutWidget);
    formLayout->addWidget(buttonBox);

    retranslateUi(form);
    fixSizeToContents(form);
    // These make the dialog's exec result tell OK from Cancel.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, form, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, form, &QDialog::reject);
}

// Kept apart from setup so the texts can be set again after a language change. The context name
// and source texts are the look-up keys, so altering them loses the existing translations.
void CalibrationForm::retranslateUi(QDialog* form)
{
    form->setWindowTitle(QCoreApplication::translate("calibrationForm", "Calibration"));
    label->setText(QCoreApplication::translate("calibrationForm",
        "Draw a line and enter the corresponding \ndistance and current unit:"));
}
