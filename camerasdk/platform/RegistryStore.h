#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace camdriver {

// Stand-in for the per-user registry: a typed INI-like file. Sections are key paths spelled
// with "\"; entries are name=dword:<decimal>, name=sz:<text> or name=bin:<hex>, names kept
// verbatim (a trailing blank is part of the name). In key paths, names and texts the
// characters "[", "]", "\r", "\n" and, in names, "=" are written as "[o", "[c", "[r", "[n"
// and "[e", so every line reads back as written. A line that cannot be read is ignored with
// one warning on stderr and kept in the file as it is; a key line that cannot be read (one
// without its "]") starts a section whose entries belong to no key. The file is $XDG_CONFIG_HOME/vantacam/registry.ini
// ($HOME/.config/... without XDG_CONFIG_HOME), or the full path in VANTACAM_REGISTRY. Every
// change rewrites it through a temporary file and a rename, and fails unless the file then
// reads back as written. All functions are thread-safe.
class RegistryStore {
public:
    enum class Type { None, Dword, String, Binary };
    struct Value {
        bool exists = false;
        Type type = Type::None;
        uint32_t size = 0;
        std::vector<uint8_t> data;
    };

    // A handle (>= 0), or -1 when the key is missing and not created, or the store cannot
    // be read or written.
    static int openKey(const std::string& path, bool create);
    static Value queryValue(int handle, const std::string& name);
    static bool setDword(int handle, const std::string& name, uint32_t value);
    static void close(int handle);

    // Test knobs. An empty path returns to the environment's choice.
    static void setFilePath(const std::string& path);
    static std::string filePath();
    static void setUnopenable(bool on);
    // Pre-seeds a value of any type and size (creates the key).
    static bool seed(const std::string& path, const std::string& name, Type type, const std::vector<uint8_t>& data);
    static bool seedString(const std::string& path, const std::string& name, const std::string& text);
};

} // namespace camdriver
