#include "capture/categories/ProductCategories.h"

#include <QCoreApplication>

#include "framework/report/ReportDevices.h"
#include "framework/ui/Trace.h"

namespace {

const char* const NoDevice = QT_TRANSLATE_NOOP("ProductCategories", "No appropiate device identified");

ProductCategory category(int number, int index, int group, const char* source)
{
    return { number, index, group, QCoreApplication::translate("ProductCategories", source),
        QString::fromLatin1(source) };
}

} // namespace

QStringList ProductCategories::supportedDevices()
{
    return { QStringLiteral("Telvaro 5MP Cam"), QStringLiteral("5MP Camera"), QStringLiteral("DFG/USB2pro"),
        QStringLiteral("DFG/USB2-lt"), QStringLiteral("Blackmagic WDM Capture"), QStringLiteral("Telvaro 2.0MP Camera") };
}

ProductCategory ProductCategories::loadProductCategory(QStringList detected, QString moduleGroup)
{
    CV_TRACE();
    const QStringList supported = supportedDevices();
    for (int p = 0; p < supported.size(); ++p) {
        const int i = detected.indexOf(supported[p]);
        if (i < 0)
            continue;
        switch (p) {
        case 0:
        case 1:
            if (moduleGroup == QLatin1String("XYZMeasurements"))
                return category(2, i, 0, QT_TRANSLATE_NOOP("ProductCategories", "Vardo Measurement"));
            if (moduleGroup == QLatin1String("Capillaroscopy Perlan"))
                return category(3, i, 0, QT_TRANSLATE_NOOP("ProductCategories", "Capillaroscopy Perlan"));
            if (moduleGroup == QLatin1String("Capillaroscopy"))
                return category(4, i, 0, QT_TRANSLATE_NOOP("ProductCategories", "Capillaroscopy Halden"));
            if (moduleGroup == QLatin1String("Corvane"))
                return category(4, i, 0, QT_TRANSLATE_NOOP("ProductCategories", "Capillaroscopy Tovik"));
            return category(1, i, 0, QT_TRANSLATE_NOOP("ProductCategories", "Orlen Inspection"));
        case 2:
        case 3:
            return category(5, i, 2, QT_TRANSLATE_NOOP("ProductCategories", "Marlow Analog"));
        case 4:
            return category(0, i, 4, QT_TRANSLATE_NOOP("ProductCategories", "Sable Camera"));
        default:
            if (moduleGroup == QLatin1String("Capillaroscopy") || moduleGroup == QLatin1String("Capillaroscopy Perlan"))
                continue;   // the RK410 is not this module's camera
            if (moduleGroup == QLatin1String("XYZMeasurements"))
                return category(2, i, 5, QT_TRANSLATE_NOOP("ProductCategories", "Vardo Measurement"));
            if (moduleGroup == QLatin1String("Corvane"))
                return category(4, i, 5, QT_TRANSLATE_NOOP("ProductCategories", "Capillaroscopy"));
            return category(1, i, 5, QT_TRANSLATE_NOOP("ProductCategories", "Orlen Inspection"));
        }
    }
    return category(-1, -1, 6, NoDevice);
}

void ProductCategories::installReportProvider()
{
    ReportDevices::setProvider(&ProductCategories::supportedDevices);
}
