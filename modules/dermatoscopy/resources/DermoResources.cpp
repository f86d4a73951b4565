/*
 * The static's initialiser registers the dermatoscopy pictures once; the capillaroscopy function
 * is called every time.
 */
#include "modules/dermatoscopy/resources/DermoResources.h"

#include <QtGlobal>

#include "modules/capillaroscopy/resources/CapiResources.h"

void initDermatoscopyResources()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(dermatoscopy);
        return true;
    }();
    Q_UNUSED(once);
    initCapillaroscopyResources();
}
