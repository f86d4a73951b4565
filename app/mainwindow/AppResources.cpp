/*
 * Registers resources through the initialiser of a local static, which runs on the first call
 * alone.
 */
#include "app/mainwindow/AppResources.h"

#include "framework/settings/PrefsImages.h"

#include <QtGlobal>

void initAppResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(app_images);
        initPrefsImages();
        return true;
    }();
    Q_UNUSED(done);
}
