// The settings files: the built-in one in the assets folder and the player's override beside their data.
#include "Scratch.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sq;
    static const std::filesystem::path assets = fuzz::Scratch() / "settings-assets";
    static const std::filesystem::path builtIn = [] {
        std::filesystem::create_directories(assets);
        return std::filesystem::path(SQ_ASSETS_DIR) / "settings.json";
    }();
    // As the override of the game's own file...
    std::filesystem::path user = fuzz::Scratch() / "settings-user.json";
    fuzz::Put(user, data, size);
    Settings::Load(builtIn.parent_path(), user);
    (void)Settings::Get("PrivacyPolicyAddress");
    // ...and as the built-in file itself.
    fuzz::Put(assets / "settings.json", data, size);
    Settings::Load(assets, fuzz::Scratch() / "no-such-file.json");
    (void)Settings::Get("PrivacyPolicyAddress");
    // The log keeps its lines for tests; here they would look like memory growing with every input.
    Log::ClearCaptured();
    return 0;
}
