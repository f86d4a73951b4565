#include "framework/audio/AudioBackend.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QtDebug>

AudioBackend* AudioBackend::instance()
{
    static AudioBackend* const backend = [] () -> AudioBackend* {
        // Where the build put it; a copy beside the program is taken where that one is gone.
        const QStringList candidates { QStringLiteral(CORVANE_QTAUDIO_PATH),
            QCoreApplication::applicationDirPath() + QStringLiteral("/libcorvane_qtaudio.so") };
        QString why;
        for (const QString& path : candidates) {
            QLibrary library(path);
            // Kept loaded to the end: its inputs and sounds outlive any caller.
            library.setLoadHints(QLibrary::PreventUnloadHint);
            if (auto entry = reinterpret_cast<CorvaneAudioBackendEntry>(library.resolve("corvaneAudioBackend")))
                return entry();
            why = library.errorString();
        }
        qWarning() << "No sound: the sound library could not be loaded:" << why;
        return nullptr;
    }();
    return backend;
}
