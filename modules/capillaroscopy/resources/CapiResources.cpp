/*
 * Runs the resource registration on the first call only, through the initialiser of a static
 * local.
 */
#include "modules/capillaroscopy/resources/CapiResources.h"

#include <QtGlobal>

void initCapillaroscopyResources()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(capillaroscopy);
        return true;
    }();
    Q_UNUSED(once);
}
