#include "platform/services/Prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/JsonFile.h"
#include "platform/services/UserDirs.h"

namespace sq {

static_assert(sizeof(int) == 4, "preference integers are 32-bit");

namespace {

using Value = std::variant<int, std::string>;

struct PrefsState {
    std::map<std::string, Value, std::less<>> entries;
    std::filesystem::path file;
    std::string name = "prefs (not saved)";  // how log lines name the store
    bool writable = true;                    // false when a broken file could not be kept aside
    bool failing = false;                    // the last write failed; said once until a write succeeds
    bool sync = true;
    std::set<std::string, std::less<>> typeErrorsLogged;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string ErrnoText(std::string_view what, const std::string& file) {
    return fmt::format("{} {}: {}", what, file, std::strerror(errno));
}

// Full writes of `text` to `fd`, through short writes and signals.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Temporary file in the same folder, synced, renamed over the old one, then the folder synced so the rename
// itself survives a power cut. Returns what went wrong, or "" when the new content is in place.
std::string WriteAtomically(const std::filesystem::path& file, const std::string& text, bool sync) {
    std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fmt::format("cannot create the folder {}: {}", dir.string(), ec.message());

    std::string tmp = file.string() + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText("cannot create", tmp);
    std::string error;
    if (!WriteAll(fd, text))
        error = ErrnoText("cannot write", tmp);
    else if (sync && ::fsync(fd) != 0)
        error = ErrnoText("cannot sync", tmp);
    // Some file systems report a failed write only here.
    if (::close(fd) != 0 && error.empty()) error = ErrnoText("cannot close", tmp);
    if (error.empty() && ::rename(tmp.c_str(), file.c_str()) != 0)
        error = ErrnoText("cannot replace", file.string());
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    if (sync) {
        if (int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    return "";
}

// A process killed mid-write leaves its temporary file behind; the next start clears those of dead processes.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), ec);
    }
}

// Renames a file we cannot use to prefs.json.corrupt-<unix time>, so the player's data is never lost to a
// rewrite. Returns 0, or the errno that kept it in place.
int KeepAside(const std::filesystem::path& file, std::string& keptAs) {
    std::string base = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    keptAs = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(keptAs, ec); ++n) keptAs = base + "-" + std::to_string(n);
    return ::rename(file.c_str(), keptAs.c_str()) == 0 ? 0 : errno;
}

// Why a stored value cannot be a preference, or "" when it can.
std::string Unusable(const nlohmann::json& v) {
    if (v.is_string()) return "";
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= INT_MAX ? "" : "a number outside 32 bits";
    if (v.is_number_integer()) {
        int64_t n = v.get<int64_t>();
        return n >= INT_MIN && n <= INT_MAX ? "" : "a number outside 32 bits";
    }
    if (v.is_number_float()) return "not a whole number";
    return std::string("expected an integer or text, found ") +
           (v.is_boolean() ? "a boolean" : v.type_name());
}

void Load(PrefsState& s, const nlohmann::json& object) {
    for (const auto& [key, v] : object.items()) {
        if (std::string why = Unusable(v); !why.empty()) {
            Log::Error("{}: key \"{}\" dropped: {}", s.name, key, why);
            continue;
        }
        if (v.is_string())
            s.entries.emplace(key, v.get<std::string>());
        else
            s.entries.emplace(key, static_cast<int>(v.get<int64_t>()));
    }
}

std::string Serialise(const PrefsState& s) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : s.entries) {
        if (const int* n = std::get_if<int>(&value))
            object[key] = *n;
        else
            object[key] = std::get<std::string>(value);
    }
    // Text that is not UTF-8 cannot go into JSON as it stands; it is saved with replacement characters.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

template <class T>
const T* Find(std::string_view key, const char* readAs) {
    PrefsState& s = State();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second)) return v;
    // Once per key: a screen that reads a key every frame would otherwise flood the log.
    if (s.typeErrorsLogged.emplace(key).second)
        Log::Error("{}: key \"{}\" holds {}, read as {}; using the default", s.name, key,
                   std::holds_alternative<int>(it->second) ? "an integer" : "text", readAs);
    return nullptr;
}

// True when the store now differs from what it was.
bool Store(std::string_view key, Value value) {
    PrefsState& s = State();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) {
        s.entries.emplace(std::string(key), std::move(value));
        return true;
    }
    if (it->second == value) return false;
    it->second = std::move(value);
    return true;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key, "an integer");
    return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key, "text");
    return v ? *v : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    if (Trace::enabled()) Trace::Emit("pref", {{"key", key}, {"value", value}});
    if (Store(key, value)) MarkChanged();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (Trace::enabled()) Trace::Emit("pref", {{"key", key}, {"value", value}});
    if (Store(key, std::string(value))) MarkChanged();
}

bool Prefs::HasKey(std::string_view key) {
    return State().entries.find(key) != State().entries.end();
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = State();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    if (Trace::enabled()) Trace::Emit("pref", {{"key", key}, {"value", nullptr}});
    MarkChanged();
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    if (s.entries.empty()) return;
    s.entries.clear();
    if (Trace::enabled()) Trace::Emit("pref", {{"cleared", true}});
    MarkChanged();
}

void Prefs::Open(const std::filesystem::path& file) {
    Close();
    PrefsState& s = State();
    s.file = file;
    s.name = file.string();
    RemoveStaleTemporaries(file);
    JsonFile::Result r = JsonFile::Read(file);
    if (r.status == JsonFile::Status::Missing) return;
    if (r.status == JsonFile::Status::Ok && r.value.is_object()) {
        Load(s, r.value);
        return;
    }
    std::string why = r.status == JsonFile::Status::Ok ? "not a JSON object" : r.detail;
    std::string keptAs;
    if (int error = KeepAside(file, keptAs); error == 0) {
        Log::Error("{}: {}; kept aside as {}, starting from defaults", s.name, why, keptAs);
    } else {
        Log::Error("{}: {}; it could not be kept aside ({}), so progress will not be saved this run", s.name,
                   why, std::strerror(error));
        s.writable = false;
    }
}

std::filesystem::path Prefs::DefaultPath() {
    return UserDirs::Data() / "prefs.json";
}

void Prefs::Close() {
    FlushIfChanged();
    bool sync = State().sync;
    State() = PrefsState();
    State().sync = sync;
    changed_ = false;
}

void Prefs::SetSync(bool on) {
    State().sync = on;
}

const std::filesystem::path& Prefs::file() {
    return State().file;
}

void Prefs::Flush() {
    changed_ = false;
    PrefsState& s = State();
    if (s.file.empty() || !s.writable) return;
    std::string error = WriteAtomically(s.file, Serialise(s), s.sync);
    if (error.empty()) {
        if (s.failing) Log::Info("{}: progress saved again", s.name);
        s.failing = false;
        return;
    }
    // The change stays in memory; the next change tries again, and only the first failure is worth a line.
    if (!s.failing) Log::Error("{}: progress not saved: {}", s.name, error);
    s.failing = true;
}

}  // namespace sq
