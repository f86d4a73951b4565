/*
 * Gives libtiff one handler for both errors and warnings, which passes them to a Qt logging
 * category.
 */
#include "app/startup/TiffMessages.h"

#include <QLoggingCategory>
#include <QString>

#include <cstdarg>

#include <tiffio.h>

namespace {

Q_LOGGING_CATEGORY(lcTiff, "corvane.tiff", QtWarningMsg)

void log(const char* module, const char* format, va_list arguments)
{
    // Checked first, so that a message nobody will see is not formatted.
    if (!lcTiff().isDebugEnabled())
        return;
    qCDebug(lcTiff).noquote() << QString::fromLocal8Bit(module ? module : "") << QString::vasprintf(format, arguments);
}

} // namespace

void TiffMessages::route()
{
    TIFFSetErrorHandler(log);
    TIFFSetWarningHandler(log);
}
