#include "platform/services/Prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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
    std::filesystem::path target;            // what is written: `file`, or the file its links lead to
    std::string name = "prefs (not saved)";  // how log lines name the store
    bool writable = true;                    // false when this run must not write the file
    std::string notSaving;                   // why, for the player
    bool keepOriginalFirst = false;          // the file held entries the store dropped: copy it aside first
    int lockFd = -1;
    bool failing = false;  // the last write failed; said once until a write succeeds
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

// prefs.json.corrupt-<unix time>, with a number after it when that name is taken.
std::string AsideName(const std::filesystem::path& file) {
    std::string base = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Renames a file we cannot use aside, so the player's data is never lost to a rewrite. Returns 0, or the
// errno that kept it in place.
int KeepAside(const std::filesystem::path& file, std::string& keptAs) {
    keptAs = AsideName(file);
    return ::rename(file.c_str(), keptAs.c_str()) == 0 ? 0 : errno;
}

// A file that loaded in part stays where it is until the first save, which would lose the rest: a copy goes
// aside first. Returns "" or what went wrong.
std::string CopyAside(const std::filesystem::path& file, std::string& keptAs) {
    keptAs = AsideName(file);
    std::error_code ec;
    std::filesystem::copy_file(file, keptAs, ec);
    return ec ? ec.message() : "";
}

// The file a chain of symbolic links ends at, so that a save replaces the target and the links stay. A loop
// is left as it is; reading it then fails and the run plays unsaved.
std::filesystem::path FollowLinks(std::filesystem::path p) {
    std::error_code ec;
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec));
         ++hop) {
        std::filesystem::path to = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

// An advisory lock on FILE.lock for the whole run. Returns false only when another process holds it; a folder
// where no lock can be made (read-only, missing) leaves the run unlocked, and its writes fail on their own.
bool TakeLock(PrefsState& s) {
#ifdef __EMSCRIPTEN__
    // Every tab of the page has its own process, and flock always succeeds there: the page took a lock of
    // the browser's for the saved progress before the game started, and only the tab holding it saves.
    if (!EM_ASM_INT({ return Module.sqSaving && !Module.sqSaving.allowed ? 0 : 1; })) return false;
#endif
    std::filesystem::path dir = s.target.parent_path().empty() ? "." : s.target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string lock = s.target.string() + ".lock";
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Debug("{}: no lock beside it ({}); saving unguarded", s.name, std::strerror(errno));
        return true;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    s.lockFd = fd;
    return true;
}

// Why a stored value cannot be a preference, or "" when it can.
std::string Unusable(const nlohmann::json& v) {
    if (v.is_string()) return "";
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= INT_MAX ? "" : "a number outside 32 bits";
    if (v.is_number_integer()) {
        int64_t n = v.get<int64_t>();
        return n >= INT_MIN && n <= INT_MAX ? "" : "a number outside 32 bits";
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return "not a whole number";
        return d >= INT_MIN && d <= INT_MAX ? "" : "a number outside 32 bits";
    }
    return std::string("expected an integer or text, found ") +
           (v.is_boolean() ? "a boolean" : v.type_name());
}

void Load(PrefsState& s, const nlohmann::json& object) {
    for (const auto& [key, v] : object.items()) {
        if (std::string why = Unusable(v); !why.empty()) {
            Log::Error("{}: key \"{}\" dropped: {}", s.name, key, why);
            s.keepOriginalFirst = true;
            continue;
        }
        if (v.is_string())
            s.entries.emplace(key, v.get<std::string>());
        else if (v.is_number_float())  // 5000.0, written by a hand or another tool, is 5000 coins
            s.entries.emplace(key, static_cast<int>(v.get<double>()));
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

std::string Prefs::Open(const std::filesystem::path& file, bool unreadableStops) {
    Close();
    PrefsState& s = State();
    s.file = file;
    s.target = FollowLinks(file);
    s.name = file.string();
    // A folder in the file's place gets no lock file beside it: it is refused below, untouched.
    std::error_code ec;
    bool folder = std::filesystem::is_directory(s.target, ec);
    if (!folder && !TakeLock(s)) {
        // Two games saving their whole maps in turn would each wipe out the other's progress.
        Log::Error("{}: another game is using this progress file; this one plays without saving", s.name);
        s.writable = false;
        s.notSaving = "Another game is using this progress file: this one does not save.";
    }
    RemoveStaleTemporaries(s.target);
    JsonFile::Result r = JsonFile::Read(s.target);
    if (r.status == JsonFile::Status::Missing) return "";
    if (r.status == JsonFile::Status::Unreadable) {
        // A folder or a file we may not read is the player's, not ours to move or replace.
        Log::Error("{}: {}; left as it is, {}", s.name, r.detail,
                   unreadableStops ? "and the run stops" : "progress will not be saved this run");
        s.writable = false;
        s.notSaving = "Progress cannot be saved this run: the progress file cannot be read.";
        return r.detail;
    }
    if (r.status == JsonFile::Status::Ok && r.value.is_object()) {
        Load(s, r.value);
        return "";
    }
    if (!s.writable) return "";  // the game holding the lock decides what to do with its file
    std::string why = r.status == JsonFile::Status::Ok ? "not a JSON object" : r.detail;
    std::string keptAs;
    if (int error = KeepAside(s.target, keptAs); error == 0) {
        Log::Error("{}: {}; kept aside as {}, starting from defaults", s.name, why, keptAs);
    } else {
        Log::Error("{}: {}; it could not be kept aside ({}), so progress will not be saved this run", s.name,
                   why, std::strerror(error));
        s.writable = false;
        s.notSaving = "Progress cannot be saved this run: the progress file is damaged.";
    }
    return "";
}

const std::string& Prefs::notSavingReason() {
    return State().notSaving;
}

std::filesystem::path Prefs::DefaultPath() {
    return UserDirs::Data() / "prefs.json";
}

void Prefs::Close() {
    // The last change of a run gets one more try when its write failed.
    if (changed_ || State().failing) Flush(true);
    if (State().lockFd >= 0) ::close(State().lockFd);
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

void Prefs::Flush(bool last) {
    changed_ = false;
    PrefsState& s = State();
    if (s.file.empty() || !s.writable) return;
    if (s.keepOriginalFirst) {
        std::string keptAs;
        if (std::string error = CopyAside(s.target, keptAs); !error.empty()) {
            Log::Error(
                "{}: the keys it dropped could not be kept aside ({}), so progress will not be saved this "
                "run",
                s.name, error);
            s.writable = false;
            s.notSaving = "Progress cannot be saved this run: the progress file could not be backed up.";
            return;
        }
        Log::Info("{}: saving without the keys it dropped; the file as it was is kept as {}", s.name, keptAs);
        s.keepOriginalFirst = false;
    }
    std::string error = WriteAtomically(s.target, Serialise(s), s.sync);
    if (error.empty()) {
#ifdef __EMSCRIPTEN__
        // The file is in the page's memory until it goes on to the browser's storage.
        EM_ASM({
            if (Module.sqSaveProgress) Module.sqSaveProgress();
        });
#endif
        if (s.failing) Log::Info("{}: progress saved again", s.name);
        s.failing = false;
        return;
    }
    // The change stays in memory; the next change tries again, and only the first failure is worth a line.
    if (!s.failing)
        Log::Error("{}: progress not saved: {}", s.name, error);
    else if (last)
        Log::Error("{}: progress not saved at exit: {}", s.name, error);
    s.failing = true;
}

}  // namespace sq
