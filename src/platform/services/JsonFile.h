#pragma once
// Reads a whole JSON file. The services decide what a missing or broken file means for them; the messages
// name the file the way the player or designer knows it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sq {

class JsonFile {
public:
    enum class Status { Ok, Missing, Unreadable, Malformed };
    struct Result {
        Status status = Status::Ok;
        nlohmann::json value;
        std::string detail;  // why it is not Ok, for the log line
    };

    // Never logs.
    static Result Read(const std::filesystem::path& path);
    // Logs one error "NAME: <why>" unless the file is fine, or missing while `missingIsError` is false.
    static std::optional<nlohmann::json> ReadOrLog(const std::filesystem::path& path, std::string_view name,
                                                   bool missingIsError = true);
};

}  // namespace sq
