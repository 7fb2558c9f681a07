/*
 * Checks how settings are merged from a built-in file and the player's own file, and where the
 * player's files are looked for. Settings::Load takes the assets folder and the user file's path,
 * Settings::Get then reads the merged values, and ignored input shows up in the captured log. The
 * fixture's tests use a small made-up built-in file; the shipped ones load the real assets with a
 * user path that does not exist, so no personal override can change the outcome.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/services/Links.h"
#include "platform/services/Prefs.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace sq {
namespace {

class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteFile(dir / "assets/settings.json",
                        R"({"PrivacyPolicyAddress": "https://a.example/privacy", "LeaderboardId": "board"})");
        Log::ClearCaptured();
    }
    test::TempDir dir;
    // Declared after dir because its initializer uses dir. SetUp does not create the file, so a
    // test starts without one unless it writes it.
    std::filesystem::path user = dir / "config/settings.json";
};

TEST_F(SettingsFiles, UserFileOverridesKeyByKey) {
    // One entry per outcome: a known key with text wins, an unknown key is ignored, and a number
    // where text belongs leaves the built-in value standing. A bad entry does not discard the rest
    // of the file.
    test::WriteFile(user, R"({"LeaderboardId": "mine", "Typo": "x", "PrivacyPolicyAddress": 5})");
    Settings::Load(dir / "assets", user);
    EXPECT_EQ(Settings::Get("LeaderboardId"), "mine");
    EXPECT_EQ(Settings::Get("PrivacyPolicyAddress"), "https://a.example/privacy");
    EXPECT_TRUE(Log::Contains(user.string() + ": setting \"Typo\" ignored"));
    EXPECT_TRUE(Log::Contains(user.string() + ": setting \"PrivacyPolicyAddress\" ignored"));
}

TEST_F(SettingsFiles, BrokenOrMissingUserFileKeepsTheBuiltInValues) {
    Settings::Load(dir / "assets", user);
    EXPECT_TRUE(Log::Captured().empty()) << "no user file is the normal case";
    test::WriteFile(user, R"({"LeaderboardId": )");
    Settings::Load(dir / "assets", user);
    EXPECT_EQ(Settings::Get("LeaderboardId"), "board");
    // The first load logged nothing, so this one message belongs to the broken file.
    EXPECT_EQ(Log::Count(user.string() + ": not valid JSON"), 1);
}

TEST_F(SettingsFiles, UnknownKeyGivesEmptyTextAndAnError) {
    Settings::Load(dir / "assets", user);
    EXPECT_EQ(Settings::Get("NoSuchAddress"), "");
    EXPECT_TRUE(Log::Contains("\"NoSuchAddress\""));
}

TEST(SettingsShipped, EveryAddressIsSetAndOpenable) {
    Settings::Load(sq::test::AssetsDir(), "/nonexistent/settings.json");
    for (const char* key : {"PrivacyPolicyAddress", "RateUsAddress", "MoreGamesAddress", "MenuRateUsAddress",
                            "MenuMoreAppsAddress", "VexloStoreAddress", "PlimmerStoreAddress",
                            "GorvaneStoreAddress", "FacebookPageAddress", "TwitterPageAddress"})
        EXPECT_TRUE(Links::IsAllowed(Settings::Get(key))) << key;
    EXPECT_FALSE(Settings::Get("LeaderboardId").empty());
}

TEST(SettingsShipped, TheSharedMessageHasASubjectAndPointsAtTheGamesStorePage) {
    Settings::Load(sq::test::AssetsDir(), "/nonexistent/settings.json");
    EXPECT_FALSE(Settings::Get("ShareSubject").empty());
    // The address is repeated inside the message text, so the two settings have to be changed
    // together.
    EXPECT_NE(Settings::Get("ShareText").find(Settings::Get("RateUsAddress")), std::string::npos);
}

// The player's folders follow the base-directory variables, falling back to the home folder.
TEST(UserFolders, FollowTheEnvironment) {
    struct Case {
        const char* data;
        const char* config;
        const char* prefs;
        const char* settings;
    };
    // A null leaves the variable unset. An empty value and a relative path count as unset too, so
    // the third case gives the same home folders as the second.
    const Case cases[] = {
        {"/xdg/data", "/xdg/config", "/xdg/data/streetquake/prefs.json",
         "/xdg/config/streetquake/settings.json"},
        {nullptr, nullptr, "/home/p/.local/share/streetquake/prefs.json",
         "/home/p/.config/streetquake/settings.json"},
        {"", "relative", "/home/p/.local/share/streetquake/prefs.json",
         "/home/p/.config/streetquake/settings.json"},
    };
    const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    // An absent optional means the variable was not set, which differs from set but empty. The
    // text is copied because setenv may invalidate what getenv returned.
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names)
        saved.push_back(getenv(n) ? std::optional<std::string>(getenv(n)) : std::nullopt);
    setenv("HOME", "/home/p", 1);
    for (const Case& c : cases) {
        c.data ? setenv("XDG_DATA_HOME", c.data, 1) : unsetenv("XDG_DATA_HOME");
        c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        // Both paths have to follow the environment on each call; one remembered from the first
        // case would fail the second.
        EXPECT_EQ(Prefs::DefaultPath(), c.prefs);
        EXPECT_EQ(Settings::UserPath(), c.settings);
    }
    // Puts the variables back for tests that run later in this process. The loop above uses
    // EXPECT, which does not return early, so a mismatch still reaches this.
    for (size_t i = 0; i < saved.size(); ++i)
        saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
}

}  // namespace
}  // namespace sq
