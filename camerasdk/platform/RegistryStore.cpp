#include "camerasdk/platform/RegistryStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace camdriver {

namespace {
// A line that cannot be read is kept as it was (`raw`) and written back unchanged; it is
// never found by name.
struct Entry {
    std::string name;
    RegistryStore::Type type = RegistryStore::Type::None;
    std::vector<uint8_t> data;
    bool readable = true;
    std::string raw;
};
// An unreadable section (a key line that cannot be read, or the lines before the first key)
// belongs to no key: its lines are kept as they were and never found by a key path.
struct Section {
    std::string path;
    std::vector<Entry> entries;
    bool readable = true;
    std::string rawHeader;   // of an unreadable section; empty before the first key
};

std::mutex g_mutex;
std::string g_overridePath;
bool g_unopenable = false;
std::map<int, std::string> g_handles;
int g_nextHandle = 1;

std::string resolvePath()
{
    if (!g_overridePath.empty())
        return g_overridePath;
    if (const char* p = std::getenv("VANTACAM_REGISTRY"); p && *p)
        return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::string(x) + "/vantacam/registry.ini";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.config/vantacam/registry.ini";
    return {};
}

const char* hexDigits = "0123456789abcdef";

// The characters that would break a line apart or make it look like a key, each written as
// "[" and a letter. Files without any of them read exactly as they are written.
struct Escape {
    char plain;
    char letter;
};
constexpr Escape escapes[] = {{'[', 'o'}, {']', 'c'}, {'=', 'e'}, {'\r', 'r'}, {'\n', 'n'}};

// A name never holds a bare "=", which ends it; key paths and values may.
std::string escaped(const std::string& text, bool isName)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const Escape* e = nullptr;
        for (const Escape& x : escapes)
            if (x.plain == c && (c != '=' || isName))
                e = &x;
        if (e) {
            out += '[';
            out += e->letter;
        } else {
            out += c;
        }
    }
    return out;
}

bool unescaped(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ']' || c == '\r' || c == '\n')
            return false;
        if (c != '[') {
            out += c;
            continue;
        }
        if (++i == text.size())
            return false;
        const Escape* e = nullptr;
        for (const Escape& x : escapes)
            if (x.letter == text[i])
                e = &x;
        if (!e)
            return false;
        out += e->plain;
    }
    return true;
}

bool parseEntry(const std::string& line, Entry& e)
{
    const auto eq = line.find('=');
    if (eq == std::string::npos || !unescaped(line.substr(0, eq), e.name))
        return false;
    const std::string v = line.substr(eq + 1);
    if (v.rfind("dword:", 0) == 0) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long n = std::strtoull(v.c_str() + 6, &end, 10);
        if (errno || !end || *end || n > 0xFFFFFFFFull)
            return false;
        e.type = RegistryStore::Type::Dword;
        e.data = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
        return true;
    }
    if (v.rfind("sz:", 0) == 0) {
        std::string text;
        if (!unescaped(v.substr(3), text))
            return false;
        e.type = RegistryStore::Type::String;
        e.data.assign(text.begin(), text.end());
        return true;
    }
    if (v.rfind("bin:", 0) == 0) {
        const std::string hex = v.substr(4);
        if (hex.size() % 2)
            return false;
        e.type = RegistryStore::Type::Binary;
        e.data.clear();
        for (size_t i = 0; i < hex.size(); i += 2) {
            unsigned b = 0;
            if (std::sscanf(hex.c_str() + i, "%2x", &b) != 1)
                return false;
            e.data.push_back(uint8_t(b));
        }
        return true;
    }
    return false;
}

// One warning per damaged line and file, however often the file is read.
std::set<std::string> g_warned;

void warnUnreadable(const std::string& file, size_t lineNumber, const std::string& line, const char* what)
{
    if (!g_warned.insert(file + '\n' + line).second)
        return;
    std::fprintf(stderr, "vantacam: %s line %zu %s\n", file.c_str(), lineNumber, what);
}

Entry unreadableLine(const std::string& line)
{
    Entry e;
    e.readable = false;
    e.raw = line;
    return e;
}

// Returns false when the file exists but cannot be read. A line that cannot be read is kept
// as it is, warned about once and never attached to a key: an entry never becomes a key, and
// a key line that cannot be read (one without its "]", for one) starts a section of its own
// whose entries belong to no key, never to the key before it.
bool load(const std::string& file, std::vector<Section>& out)
{
    out.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        struct stat st;
        return ::stat(file.c_str(), &st) != 0; // missing is an empty store
    }
    std::string raw;
    size_t lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = raw;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        Entry e;
        const bool keyLine = line.front() == '[' && (line.back() == ']' || !parseEntry(line, e));
        if (keyLine) {
            std::string path;
            if (line.size() >= 2 && line.back() == ']' && unescaped(line.substr(1, line.size() - 2), path)) {
                out.push_back({path, {}});
                continue;
            }
            warnUnreadable(file, lineNumber, line, "starts a key that cannot be read; its entries are ignored");
            Section unreadable;
            unreadable.readable = false;
            unreadable.rawHeader = raw;
            out.push_back(unreadable);
            continue;
        }
        if (out.empty() || !out.back().readable) {
            if (out.empty()) {
                out.emplace_back();
                out.back().readable = false;
                warnUnreadable(file, lineNumber, line, "belongs to no key and is ignored");
            }
            out.back().entries.push_back(unreadableLine(raw));
        } else if (parseEntry(line, e)) {
            out.back().entries.push_back(e);
        } else {
            warnUnreadable(file, lineNumber, line, "cannot be read and is ignored");
            out.back().entries.push_back(unreadableLine(raw));
        }
    }
    return true;
}

bool operator==(const Entry& a, const Entry& b)
{
    if (a.readable != b.readable)
        return false;
    return a.readable ? a.name == b.name && a.type == b.type && a.data == b.data : a.raw == b.raw;
}

bool operator==(const Section& a, const Section& b)
{
    if (a.readable != b.readable || a.entries != b.entries)
        return false;
    return a.readable ? a.path == b.path : a.rawHeader == b.rawHeader;
}

bool makeDirs(const std::string& file)
{
    const auto slash = file.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return true;
    const std::string dir = file.substr(0, slash);
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos == dir.size() || dir[pos] == '/') {
            const std::string part = dir.substr(0, pos);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

bool save(const std::string& file, const std::vector<Section>& sections)
{
    if (file.empty() || !makeDirs(file))
        return false;
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)
        return false; // a read-only store
    std::ostringstream text;
    for (const auto& s : sections) {
        if (s.readable)
            text << '[' << escaped(s.path, false) << "]\n";
        else if (!s.rawHeader.empty())
            text << s.rawHeader << '\n';
        for (const auto& e : s.entries) {
            if (!e.readable) {
                text << e.raw << '\n';
                continue;
            }
            text << escaped(e.name, true) << '=';
            if (e.type == RegistryStore::Type::Dword && e.data.size() == 4) {
                text << "dword:" << (uint32_t(e.data[0]) | uint32_t(e.data[1]) << 8 | uint32_t(e.data[2]) << 16
                                     | uint32_t(e.data[3]) << 24);
            } else if (e.type == RegistryStore::Type::String) {
                text << "sz:" << escaped(std::string(e.data.begin(), e.data.end()), false);
            } else {
                text << "bin:";
                for (uint8_t b : e.data)
                    text << hexDigits[b >> 4] << hexDigits[b & 15];
            }
            text << '\n';
        }
    }
    const std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << text.str();
        out.flush();
        if (!out)
            return false;
    }
    // Only what reads back as written replaces the file (a dword that is not 4 bytes long
    // would come back as binary, for one).
    std::vector<Section> back;
    if (!load(tmp, back) || !(back == sections) || std::rename(tmp.c_str(), file.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

Section* findSection(std::vector<Section>& all, const std::string& path)
{
    for (auto& s : all)
        if (s.readable && s.path == path)
            return &s;
    return nullptr;
}

bool setValueLocked(const std::string& path, const std::string& name, RegistryStore::Type type,
                    const std::vector<uint8_t>& data, bool createKey)
{
    const std::string file = resolvePath();
    std::vector<Section> all;
    if (file.empty() || !load(file, all))
        return false;
    Section* s = findSection(all, path);
    if (!s) {
        if (!createKey)
            return false;
        all.push_back({path, {}});
        s = &all.back();
    }
    bool found = false;
    for (auto& e : s->entries) {
        if (e.readable && e.name == name) {
            e.type = type;
            e.data = data;
            found = true;
        }
    }
    if (!found)
        s->entries.push_back({name, type, data, true, {}});
    return save(file, all);
}
} // namespace

int RegistryStore::openKey(const std::string& path, bool create)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_unopenable)
        return -1;
    const std::string file = resolvePath();
    std::vector<Section> all;
    if (file.empty() || !load(file, all))
        return -1;
    if (!findSection(all, path)) {
        if (!create)
            return -1;
        all.push_back({path, {}});
    }
    // Opening for writing: a store that cannot be written fails here, as a key without
    // write access would.
    if (!save(file, all))
        return -1;
    const int h = g_nextHandle++;
    g_handles[h] = path;
    return h;
}

RegistryStore::Value RegistryStore::queryValue(int handle, const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Value v;
    auto it = g_handles.find(handle);
    if (it == g_handles.end())
        return v;
    std::vector<Section> all;
    if (!load(resolvePath(), all))
        return v;
    if (Section* s = findSection(all, it->second)) {
        for (const auto& e : s->entries) {
            if (e.readable && e.name == name) {
                v.exists = true;
                v.type = e.type;
                v.data = e.data;
                v.size = uint32_t(e.data.size()) + (e.type == Type::String ? 1 : 0);
            }
        }
    }
    return v;
}

bool RegistryStore::setDword(int handle, const std::string& name, uint32_t value)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_handles.find(handle);
    if (it == g_handles.end())
        return false;
    return setValueLocked(it->second, name, Type::Dword,
                          {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)}, true);
}

void RegistryStore::close(int handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_handles.erase(handle);
}

void RegistryStore::setFilePath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_overridePath = path;
}

std::string RegistryStore::filePath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return resolvePath();
}

void RegistryStore::setUnopenable(bool on)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_unopenable = on;
}

bool RegistryStore::seed(const std::string& path, const std::string& name, Type type, const std::vector<uint8_t>& data)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return setValueLocked(path, name, type, data, true);
}

bool RegistryStore::seedString(const std::string& path, const std::string& name, const std::string& text)
{
    return seed(path, name, Type::String, std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace camdriver
