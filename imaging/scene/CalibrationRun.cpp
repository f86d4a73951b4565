/*
 * Lets the user match a line in the scene to a known distance and derives a scale from it.
 * Construction creates both the dialog and the line; running repeats the dialog until it is
 * cancelled or yields a usable scale, which is then stored with its unit. The object cleans up
 * both when it is destroyed, and either can be dropped earlier.
 */
#include "imaging/scene/CalibrationRun.h"

#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/items/Calibrate.h"
#include "imaging/items/MeasurementBase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGraphicsScene>

CalibrationRun::CalibrationRun(QGraphicsScene* scene, const QPen& pen, const QFont& font,
    const QBrush& textBrush, int number)
{
    CV_TRACE();
    // Without a parent no widget deletes it, so deleteDialog has to.
    m_dialog = new QDialog(nullptr);
    m_dialog->setWindowModality(Qt::WindowModal);
    // Stays above the main window and blocks none, so the line can be dragged meanwhile.
    m_dialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    m_form.setupUi(m_dialog);
    m_form.unitBox->addItems(unitList());
    m_form.unitBox->setCurrentIndex(0);

    m_line = new Calibrate(pen, font, textBrush, number, scene);
    m_line->setCalibration(Units::pixels(), 1.0);
    // A scene rectangle of 1000 x 600 gives a line from (100, 300) to (900, 300).
    const QRectF r = scene ? scene->sceneRect() : QRectF();
    m_line->setLine(QPointF(0.1 * r.width(), 0.5 * r.height()), QPointF(0.9 * r.width(), 0.5 * r.height()));
}

CalibrationRun::~CalibrationRun()
{
    deleteLine();
    deleteDialog();
}

QStringList CalibrationRun::unitList()
{
    const QString type = Common::getSetting(QString(), QStringLiteral("Unit Type"));
    // Text that isn't a number converts to 0 and so also selects the metric units.
    if (type.isEmpty() || type.toInt() == 0)
        return {Units::mm(), Units::um()};
    return {Units::inch(), Units::mil()};
}

void CalibrationRun::setWindowIcon(const QIcon& icon)
{
    if (m_dialog)
        m_dialog->setWindowIcon(icon);
}

void CalibrationRun::deleteLine()
{
    SceneItemBase::discard(m_line);
    m_line = nullptr;
}

void CalibrationRun::deleteDialog()
{
    // Clearing the pointer makes a repeated call harmless and lets setWindowIcon skip a dialog
    // that is gone.
    delete m_dialog;
    m_dialog = nullptr;
}

// Scale and unit are written only on the path that returns true; cancelling leaves their earlier
// values.
bool CalibrationRun::run(const std::function<bool()>& mayStore)
{
    CV_TRACE();
    for (;;) {
        if (Prompts::instance().execDialog(m_dialog) != QDialog::Accepted)
            return false;
        const QString unitText = m_form.unitBox->currentText();
        const double distance = m_form.doubleSpinBox->value();
        // A line already removed counts as scale 0 and leads to the message below.
        const double s = m_line ? m_line->scaleFactor(distance) : 0;
        if (s > 0) {
            // A refusal opens the same dialog again with its entries kept; without a callback the
            // result is stored at once.
            if (mayStore && !mayStore())
                continue;
            m_scale = s;
            m_unit = unitText;
            return true;
        }
        Prompts::instance().information(nullptr, QString(),
            QCoreApplication::translate("MeasurementsScene", "You have to enter a distance above zero."),
            QMessageBox::Ok);
    }
}
