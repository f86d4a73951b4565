#pragma once
#include <string>

namespace capkit {

// Why a recording failed: the kit's own words, which name files and libraries by their
// paths (for the trace), and the kind of failure, for callers that say it in their own words.
struct RecordError {
    enum class Kind {
        None,
        Library,   // the video library could not be loaded
        Format,    // a stream or frame that the file cannot take
        File,      // the file could not be created or written
        DeviceLost // the device went away while recording
    };
    Kind kind = Kind::None;
    int systemError = 0;   // errno of the failed file operation; 0 when none is known
    std::string text;
};

} // namespace capkit
