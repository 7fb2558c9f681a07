#include "platform/services/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace sq {

namespace {

// Fills `out` with the file's bytes; returns 0 or the errno that stopped it.
int ReadAll(const std::filesystem::path& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[16384];
    int error = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    ::close(fd);
    return error;
}

// nlohmann's messages start with an internal tag ("[json.exception.parse_error.101] "); the rest is for
// people.
std::string WithoutTag(const char* what) {
    std::string text = what;
    if (size_t end = text.find("] "); !text.empty() && text[0] == '[' && end != std::string::npos)
        text.erase(0, end + 2);
    return text;
}

}  // namespace

JsonFile::Result JsonFile::Read(const std::filesystem::path& path) {
    Result result;
    std::string text;
    if (int error = ReadAll(path, text); error != 0) {
        // ENOTDIR: a file stands where a folder of the path should be, so there is no such file either.
        bool missing = error == ENOENT || error == ENOTDIR;
        result.status = missing ? Status::Missing : Status::Unreadable;
        result.detail = missing ? "not found" : std::string("cannot be read: ") + std::strerror(error);
        return result;
    }
    try {
        result.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        result.status = Status::Malformed;
        result.detail = "not valid JSON: " + WithoutTag(e.what());
    }
    return result;
}

std::optional<nlohmann::json> JsonFile::ReadOrLog(const std::filesystem::path& path, std::string_view name,
                                                  bool missingIsError) {
    Result r = Read(path);
    if (r.status == Status::Ok) return std::move(r.value);
    if (r.status != Status::Missing || missingIsError) Log::Error("{}: {}", name, r.detail);
    return std::nullopt;
}

}  // namespace sq
