#pragma once
#include "capture/categories/ProductCategories.h"
#include "capture/controller/CameraSettings.h"

#include <QString>

#include <optional>

class QAction;
class TrackController;

// The camera presets of a product category, applied once per category after the main window
// has started the chosen device; the category's settings group then holds "initiated".
class CategoryPresets
{
public:
    enum class PinAction {
        Unchanged,   // leave "Device Resolution" as it is
        Enable,
        Disable
    };
    struct Row {
        bool known = false;                     // a category 0 to 5
        QString trace;                          // empty: none
        PinAction pin = PinAction::Unchanged;
        bool disableProperties = false;         // "Device Properties" disabled instead
        std::optional<CameraSettings> settings; // for the portable device
        std::optional<int> contrast;            // live contrast
    };

    CategoryPresets() = delete;

    static Row row(int category, int deviceGroup, const QString& moduleGroup);
    // Applies the row once per category; answers whether anything was applied. Nothing for
    // device group 6, an unknown category, a category already initiated, or without a
    // controller (the presets then stay due). A null action is skipped.
    static bool apply(const ProductCategory& category, const QString& moduleGroup, TrackController* controller,
        QAction* pinAction, QAction* propertiesAction);
    static bool isInitiated(const ProductCategory& category);
};
