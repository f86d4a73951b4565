#include "app/folders/FileNameCodec.h"
#include "app/startup/FontWarmUp.h"
#include "app/startup/Startup.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/dermatoscopy/module/DermoModuleFactory.h"
#include "modules/industry/module/IndustryRegistration.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before anything else: a second start ends here, showing and touching nothing.
    SingleInstance instance;
    if (!instance.acquire())
        return 0;
    // Meanwhile the font configuration is read.
    FontWarmUp fonts;
    // UTF-8, keeping the bytes of names that are not: every folder is listed and reached.
    FileNameCodec::install();
    // Nothing here draws with OpenGL: plain raster windows spare the start the set-up of
    // the platform's OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    // The module kinds the main window can open.
    registerCapillaroscopyModule();
    registerCombinedModule();
    registerIndustryModule();
    registerXYZModule();

    Startup::Seams seams;
    seams.lock = &instance;
    Startup startup(seams);
    return startup.run();
}
