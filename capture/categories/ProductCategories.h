#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// The product category a workstation belongs to, decided from the detected capture devices
// and the open module's group.
struct ProductCategory {
    int category = -1;        // 0 to 5; -1 with device group 6
    int detectedIndex = -1;   // first position of the chosen device in the detected list; -1 with group 6
    int deviceGroup = 6;      // 0 portable, 2 analogue converters, 4 Blackmagic card, 5 RK410, 6 none
    QString displayName;      // translated
    // The presets' settings group: the untranslated display name, the same in every language.
    QString settingsGroup;
};

// Maps detected devices and the module group to a product category. No state: its operations
// are used without an instance; the class exists for its translation context.
class ProductCategories : public QObject
{
    Q_OBJECT
public:
    // The six supported device names, in the order that decides.
    static QStringList supportedDevices();
    static ProductCategory loadProductCategory(QStringList detected, QString moduleGroup);
    // Makes the report's device list come from supportedDevices(); idempotent.
    static void installReportProvider();
};
