#pragma once
// Where a player's own files live on the desktop: the data and configuration folders that the freedesktop
// base-directory variables name, with their usual fallbacks under the home folder.
#include <filesystem>

namespace sq {

class UserDirs {
public:
    // $XDG_DATA_HOME/streetquake, or ~/.local/share/streetquake.
    static std::filesystem::path Data();
    // $XDG_CONFIG_HOME/streetquake, or ~/.config/streetquake.
    static std::filesystem::path Config();
};

}  // namespace sq
