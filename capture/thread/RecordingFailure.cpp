#include "capture/thread/RecordingFailure.h"

#include <cerrno>

#include "framework/database/StorageProblem.h"

QString RecordingFailure::text(const capkit::RecordError& error, const QString& filePath)
{
    switch (error.kind) {
    case capkit::RecordError::Kind::None:
        break;
    case capkit::RecordError::Kind::Library:
        return tr("The video library (FFmpeg) that recordings need could not be loaded.");
    case capkit::RecordError::Kind::Format:
        return tr("The device's picture format cannot be recorded.");
    case capkit::RecordError::Kind::File:
        // A file system's largest file (4 GB on many memory sticks) or the system's limit: the
        // disk itself may have room.
        if (error.systemError == EFBIG)
            return tr("The file reached the largest size that its disk or the system allows for one file.");
        return StorageProblem::sentence(StorageProblem::ofError(error.systemError, filePath));
    case capkit::RecordError::Kind::DeviceLost:
        return tr("The portable device was disconnected.");
    }
    return QString();
}
