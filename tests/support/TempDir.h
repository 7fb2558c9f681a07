/*
 * A TempDir owns one folder for its own lifetime and resolves names inside it; the free functions
 * take any path.
 */
#pragma once
// A fresh folder per test, removed afterwards, and whole-file helpers.
#include <filesystem>
#include <string>

namespace sq::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    // Two copies would share one folder, and the first to be destroyed would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path path;
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    std::string File(const std::string& name) const { return (path / name).string(); }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
};

void WriteFile(const std::filesystem::path& file, const std::string& text);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace sq::test
