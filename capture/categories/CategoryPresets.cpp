/*
 * Gives a product category its initial camera settings, contrast and action states, one time only.
 * row is a pure lookup that touches neither settings nor widgets; apply checks the preconditions,
 * carries out the parts the row has filled in and then stores a mark. isInitiated finds that mark
 * on later calls, which then return false without changing anything, so values the user has set
 * since are not overwritten.
 */
#include "capture/categories/CategoryPresets.h"

#include <QAction>

#include "capture/controller/TrackController.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"

namespace {

const QString Initiated = QStringLiteral("/initiated");

// (wbAuto, aeAuto, autoGain, gain, exposure ms, target)
const CameraSettings Orlen5MP{ true, false, false, 12, 100, 70 };
const CameraSettings Measurement5MP{ true, true, true, 4, 40, 160 };
const CameraSettings Capillaroscopy5MP{ true, true, true, 4, 30, 160 };

} // namespace

CategoryPresets::Row CategoryPresets::row(int category, int deviceGroup, const QString& moduleGroup)
{
    Row r;
    // Category 0 is known but has no case, and some device groups match no branch. Such a row
    // carries no settings or contrast, yet apply still marks the category as initiated.
    r.known = category >= 0 && category <= 5;
    switch (category) {
    case 1:
        // Device group 5 rows disable the pin action and carry no camera settings; those come only
        // with group 0.
        if (deviceGroup == 5) {
            r.trace = QStringLiteral("Orlen 2MP");
            r.pin = PinAction::Disable;
        } else if (deviceGroup == 0) {
            r.trace = QStringLiteral("Orlen 5MP");
            r.pin = PinAction::Enable;
            r.settings = Orlen5MP;
            r.contrast = 100;
        }
        break;
    case 2:
        if (deviceGroup == 5) {
            r.trace = QStringLiteral("Vardo 2MP");
            r.pin = PinAction::Disable;
        } else if (deviceGroup == 0) {
            r.trace = QStringLiteral("Vardo 5MP");
            r.pin = PinAction::Enable;
            r.settings = Measurement5MP;
        }
        break;
    case 3:
        if (deviceGroup == 0) {
            r.trace = QStringLiteral("Dermatoscopy 5MP");
            r.pin = PinAction::Enable;
            r.settings = Measurement5MP;
        }
        break;
    case 4:
        if (deviceGroup == 0) {
            r.trace = QStringLiteral("Capillaroscopy 5MP");
            r.pin = PinAction::Enable;
            r.settings = Capillaroscopy5MP;
            // AdjustmentVideo already defaults to 160 for the Capillaroscopy group. Other groups
            // default to 120 there and need the value from here.
            if (moduleGroup != QLatin1String("Capillaroscopy"))
                r.contrast = 160;
        } else if (deviceGroup == 5) {
            r.trace = QStringLiteral("Capillaroscopy 2MP");
            r.pin = PinAction::Disable;
            r.contrast = 120;
        }
        break;
    case 5:
        // The device group plays no part in this row.
        r.trace = QStringLiteral("Marlow analog");
        r.disableProperties = true;
        break;
    default:
        break;
    }
    return r;
}

// Tests only that a key exists, so a mark stored as false counts as well.
bool CategoryPresets::isInitiated(const ProductCategory& category)
{
    // Older settings files keep the mark under the translated name.
    AppSettings settings;
    return settings.contains(category.settingsGroup + Initiated) || settings.contains(category.displayName + Initiated);
}

bool CategoryPresets::apply(const ProductCategory& category, const QString& moduleGroup, TrackController* controller,
    QAction* pinAction, QAction* propertiesAction)
{
    // Leaving here writes no mark, so a call made before the controller exists can be repeated
    // later with full effect.
    if (category.deviceGroup == 6 || !controller)
        return false;
    const Row r = row(category.category, category.deviceGroup, moduleGroup);
    if (!r.known)
        return false;
    if (isInitiated(category)) {
        CV_TRACE() << "Product is already initiated with default settings";
        return false;
    }
    if (!r.trace.isEmpty())
        CV_TRACE() << r.trace;
    // Either action may be null and is then skipped; the remaining presets still apply.
    if (pinAction && r.pin != PinAction::Unchanged)
        pinAction->setEnabled(r.pin == PinAction::Enable);
    if (propertiesAction && r.disableProperties)
        propertiesAction->setEnabled(false);
    if (r.settings)
        controller->setCameraSettings(*r.settings);
    if (r.contrast)
        controller->setVideoContrast(*r.contrast);
    // Written after the presets and under settingsGroup only, the first of the two names
    // isInitiated looks up.
    AppSettings().setValue(category.settingsGroup + Initiated, true);
    return true;
}
