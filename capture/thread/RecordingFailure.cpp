#include "capture/thread/RecordingFailure.h"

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
        return StorageProblem::sentence(StorageProblem::ofError(error.systemError, filePath));
    case capkit::RecordError::Kind::DeviceLost:
        return tr("The portable device was disconnected.");
    }
    return QString();
}
