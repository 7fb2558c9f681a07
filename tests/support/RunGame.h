#pragma once
// Runs the real streetquake binary, as a player's shell would, and collects what it said.
#include <string>
#include <vector>

namespace sq::test {

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

GameRun RunGame(const std::vector<std::string>& args);

// A fresh folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace sq::test
