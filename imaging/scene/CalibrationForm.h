#pragma once

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The calibration dialog's form, built in code like a Designer form would be.
class CalibrationForm
{
public:
    void setupUi(QDialog* calibrationForm);
    void retranslateUi(QDialog* calibrationForm);

    QDialogButtonBox* buttonBox = nullptr;
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QDoubleSpinBox* doubleSpinBox = nullptr;
    QComboBox* unitBox = nullptr;
};
