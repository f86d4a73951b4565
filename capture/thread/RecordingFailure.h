#pragma once
#include "platform/capkit/RecordError.h"

#include <QCoreApplication>
#include <QString>

// Why a recording could not be written, in the user's words (one sentence). The capture
// kit's own text names files and libraries by their paths: it is for the trace only.
class RecordingFailure
{
    Q_DECLARE_TR_FUNCTIONS(RecordingFailure)
public:
    // Empty for no failure; filePath is the recording's file.
    static QString text(const capkit::RecordError& error, const QString& filePath);
};
