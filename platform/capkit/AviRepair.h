#pragma once
#include <cstdint>
#include <string>

namespace capkit {

// Finishes an AVI file that AviWriter began and never finished, because the program was
// killed or the power failed while it recorded: the header still counts no frames, the
// last RIFF chunk has no size and no index lists the frames. The frames are taken from the
// chunks on the disk up to the last whole one, their index is written after them (idx1 in
// a file under 1 GB, the OpenDML chunk index of the last RIFF chunk and its place in the
// super index past that), the header's counts and sizes are set, and what follows the
// last whole frame (a frame cut short, zeros) is cut off. Finished files are left as they
// are. Plain C++; nothing throws.
class AviRepair
{
public:
    enum class Outcome {
        Whole,      // finished already: nothing was changed
        Repaired,   // finished now, with `frames` frames
        Empty,      // its header alone: not one whole frame was written
        Damaged     // not an AVI file this program can finish (its header is cut or unreadable)
    };
    struct Result {
        Outcome outcome = Outcome::Damaged;
        int64_t frames = 0;
        double seconds = 0;   // the frames' duration
        int error = 0;        // the system's error number where reading or writing failed
    };

    AviRepair() = delete;

    // Finishes the file in place where it was left unfinished.
    static Result repair(const std::string& path);
};

} // namespace capkit
