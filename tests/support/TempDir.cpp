/*
 * Makes a uniquely named folder, deletes it with its contents on destruction, and moves whole
 * files in binary mode.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace sq::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sqtest-XXXXXX").string();
    // mkdtemp fills in the X's in place; if it fails, path stays empty and the destructor removes
    // nothing.
    if (::mkdtemp(pattern.data())) path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
    WriteFile(path / name, content);
}

std::string TempDir::Read(const std::string& name) const {
    return ReadFile(path / name);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& file) {
    // A file that does not exist reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace sq::test
