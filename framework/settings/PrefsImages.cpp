#include "framework/settings/PrefsImages.h"

#include <QtGlobal>

void initPrefsImages()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(prefs_images);
        return true;
    }();
    Q_UNUSED(done);
}
