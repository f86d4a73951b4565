#pragma once
#include "imaging/scene/CalibrationForm.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>
#include <QStringList>

#include <functional>

class Calibrate;
class QDialog;
class QGraphicsScene;
class QIcon;

// One run of the calibration dialog: builds the dialog and a pulsing calibration line
// across the middle of the scene, and runs the dialog (through Prompts) until it is
// cancelled or gives a positive scale that the caller lets it store.
// Owns the dialog and the line until the scene takes the line back (deleteLine) or
// the run is destroyed.
class CalibrationRun
{
public:
    CalibrationRun(QGraphicsScene* scene, const QPen& pen, const QFont& font, const QBrush& textBrush,
        int number);
    ~CalibrationRun();
    CalibrationRun(const CalibrationRun&) = delete;
    CalibrationRun& operator=(const CalibrationRun&) = delete;

    // "mm", "µm" when the setting "Unit Type" is 0 or missing, else "inch", "mil".
    static QStringList unitList();

    void setWindowIcon(const QIcon& icon);

    // mayStore is asked once per positive scale; false runs the dialog again as left.
    // Returns true when a scale was accepted (scale() and unit() then hold it).
    bool run(const std::function<bool()>& mayStore);

    double scale() const { return m_scale; }
    QString unit() const { return m_unit; }

    QDialog* dialog() const { return m_dialog; }
    const CalibrationForm& form() const { return m_form; }
    Calibrate* line() const { return m_line; }
    void deleteLine();
    void deleteDialog();

private:
    QDialog* m_dialog = nullptr;
    CalibrationForm m_form;
    Calibrate* m_line = nullptr;
    double m_scale = 0;
    QString m_unit;
};
