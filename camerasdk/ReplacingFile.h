#pragma once
// A file written beside its target under a temporary name, which takes the target's place
// only once every byte reached the disk: a write that fails midway (a full disk, a file-size
// limit) leaves an existing target as it was and no temporary file behind. The library links
// nothing of the program's, so it keeps this small version of the program's whole-file writer.

#include <string>

class ReplacingFile
{
public:
    explicit ReplacingFile(const char* target);
    // Removes the temporary file unless it was committed.
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file, empty, or holding a copy of the target for writers that
    // add to it (TIFF pages). False when the folder takes no file or the copy fails.
    bool create(bool copyTarget = false);
    // Where the writer puts its bytes, once created; it closes its own handle before commit().
    const std::string& path() const { return m_temporary; }
    // Syncs the temporary file and renames it over the target; false, with the target as it
    // was, when either fails.
    bool commit();

private:
    std::string m_target;
    std::string m_temporary;
};
