// The front end played from outside, as a player would: the real binary headless, clicks by object path and
// keys from an --input script, and what happened read back from the --trace lines and the prefs file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/Paths.h"
#include "support/RunGame.h"

namespace sq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;
const std::string kMain = "MenuCanvas/MenuPanel/";

json Waits() {
    return json::parse(std::ifstream(fs::path(sq::test::AssetsDir()) / "menus.json"))["waits"];
}
double Wait(const char* name) {
    return Waits()[name].get<double>();
}

// One player session: a prefs file, a trace and an input script in a folder of its own, and no settings of
// the machine's user.
class MenuRun {
public:
    MenuRun() { setenv("XDG_CONFIG_HOME", dir_.File("config").c_str(), 1); }

    // Clicks on buttons by path at game times, in order.
    MenuRun& Click(double at, const std::string& path) {
        script_ << json{{"time", at}, {"type", "click"}, {"path", path}}.dump() << "\n";
        return *this;
    }
    MenuRun& Key(double at, const std::string& key) {
        script_ << json{{"time", at}, {"type", "key_down"}, {"key", key}}.dump() << "\n";
        script_ << json{{"time", at + 2 * kFrame}, {"type", "key_up"}, {"key", key}}.dump() << "\n";
        return *this;
    }
    void Override(const json& settings) { dir_.Write("config/streetquake/settings.json", settings.dump()); }

    test::GameRun Run(const std::string& scene, double seconds, std::vector<std::string> extra = {}) {
        dir_.Write("input.jsonl", script_.str());
        script_.str("");
        std::vector<std::string> args = {"--headless",
                                         "--seconds",
                                         std::to_string(seconds),
                                         "--prefs",
                                         dir_.File("prefs.json"),
                                         "--trace",
                                         dir_.File("trace.jsonl"),
                                         "--input",
                                         dir_.File("input.jsonl"),
                                         "--log-level",
                                         "error"};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        args.insert(args.end(), extra.begin(), extra.end());
        test::GameRun r = test::RunGame(args);
        trace_.clear();
        std::istringstream in(dir_.Read("trace.jsonl"));
        for (std::string line; std::getline(in, line);) trace_.push_back(json::parse(line));
        return r;
    }

    std::vector<json> Events(const std::string& event) const {
        std::vector<json> out;
        for (const json& e : trace_)
            if (e["event"] == event) out.push_back(e);
        return out;
    }
    // The game time of the first line of `event` whose `field` is `value`; -1 when there is none.
    double FirstTime(const std::string& event, const std::string& field, const json& value) const {
        for (const json& e : trace_)
            if (e["event"] == event && e.value(field, json()) == value) return e["time"].get<double>();
        return -1;
    }
    double ShownAt(const std::string& path) const {
        for (const json& e : trace_)
            if (e["event"] == "active" && e["path"] == path && e["active"] == true)
                return e["time"].get<double>();
        return -1;
    }
    json Prefs() const { return json::parse(dir_.Read("prefs.json")); }
    test::TempDir& dir() { return dir_; }

private:
    test::TempDir dir_;
    std::ostringstream script_;
    std::vector<json> trace_;
};

TEST(MenuFlow, ConsentShowsAfterItsDelayAndAcceptLeadsToTheMenuWithMusic) {
    const double delay = Wait("consentDelay"), accept = delay + 0.5;
    MenuRun run;
    run.Click(accept, "BootCanvas/PrivecyP/Card/AcceptBtn");
    test::GameRun r = run.Run("", accept + Wait("acceptWait") + 1);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    double shown = run.ShownAt("BootCanvas/PrivecyP");
    EXPECT_GE(shown, delay - kFrame / 2);
    EXPECT_LE(shown, delay + 2 * kFrame);
    double menu = run.FirstTime("scene_loaded", "name", "MenuScene");
    EXPECT_GE(menu, accept + Wait("acceptWait") - kFrame / 2);
    EXPECT_LE(menu, accept + Wait("acceptWait") + 2 * kFrame);
    EXPECT_GE(run.FirstTime("sound", "object", "MenuControler/MenuMusic"), menu);
    EXPECT_EQ(run.Prefs()["music"], 0);
}

// Consent is never stored: the next launch asks again.
TEST(MenuFlow, ConsentIsAskedAtEveryLaunch) {
    MenuRun run;
    const double delay = Wait("consentDelay");
    run.Click(delay + 0.5, "BootCanvas/PrivecyP/Card/AcceptBtn");
    ASSERT_EQ(run.Run("", delay + Wait("acceptWait") + 1).exitCode, 0);
    test::GameRun again = run.Run("", delay + 0.5);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_GE(run.ShownAt("BootCanvas/PrivecyP"), delay - kFrame / 2);
    EXPECT_LT(run.FirstTime("scene_loaded", "name", "MenuScene"), 0);
}

// Play, the store's way on, a mode and a level: the cover at once, "Gameplay" after the level button's wait,
// that level played to its end, and the level's Home back to the menu's main panel.
TEST(MenuFlow, LevelButtonPlaysThatLevelAndHomeComesBackToTheMenu) {
    MenuRun run;
    fs::copy(sq::test::AssetsDir(), run.dir().File("assets"), fs::copy_options::recursive);
    // A countdown too short to fight in, so the level ends on its own soon.
    std::string record = run.dir().File("assets/LevelDetails/Level7.json");
    json level = json::parse(std::ifstream(record));
    level["timer"] = 3.0;
    std::ofstream(record) << level.dump();
    run.dir().Write("prefs.json", R"({"level": 7})");
    const double press = 1.7;
    run.Click(0.5, kMain + "PlayBtn")
        .Click(0.9, "MenuCanvas/StorePanel/ActionColumn/SelectBtn")
        .Click(1.3, "MenuCanvas/LevelSelectionPanel/Modespanle/Mode2Btn")
        .Click(press, "MenuCanvas/LevelSelectionPanel/Mode2/LevelsButton2/Level7");
    // The level's countdown starts 1 s in and its time's-up screen shows 2 s after it runs out.
    const double loaded = press + Wait("levelLoadDelay"), timesUp = loaded + 1 + 3 + 2;
    run.Click(timesUp + 0.5, "Panels/TimesUpScreen/Card/HomeBtn");
    // The Home button's cover stands 5 s before the menu loads.
    test::GameRun r = run.Run("MenuScene", timesUp + 0.5 + 5 + 1, {"--data", run.dir().File("assets")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NEAR(run.ShownAt("Loading/LoadingPanel"), press, kFrame);
    double gameplay = run.FirstTime("scene_loaded", "name", "Gameplay");
    EXPECT_GE(gameplay, loaded - kFrame / 2);
    EXPECT_LE(gameplay, loaded + 2 * kFrame);
    std::vector<json> ends = run.Events("level_end");
    ASSERT_EQ(ends.size(), 1u) << r.out;
    EXPECT_EQ(ends[0]["level"], 7);
    EXPECT_EQ(ends[0]["outcome"], "timesup");
    std::vector<json> scenes = run.Events("scene_loaded");
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes.back()["name"], "MenuScene");
    EXPECT_EQ(run.Prefs()["isLevelSelection"], 0) << "so the menu opened on its main panel";
}

TEST(MenuFlow, MusicSwitchHoldsAcrossRuns) {
    MenuRun run;
    run.Click(0.5, kMain + "SettingsBtn").Click(0.8, "MenuCanvas/SettingPanel/Card/MusicBtn");
    ASSERT_EQ(run.Run("MenuScene", 1.5).exitCode, 0);
    EXPECT_EQ(run.Prefs()["music"], 1);
    EXPECT_GE(run.FirstTime("listener", "pause", true), 0.8 - kFrame);
    EXPECT_GE(run.FirstTime("log", "text", "music Off"), 0);

    // The next launch opens silent, and one press turns the music back on.
    run.Click(0.5, kMain + "SettingsBtn").Click(0.8, "MenuCanvas/SettingPanel/Card/MusicBtn");
    ASSERT_EQ(run.Run("MenuScene", 1.5).exitCode, 0);
    EXPECT_LT(run.FirstTime("listener", "pause", true), 0.5) << "paused as the menu opened";
    EXPECT_GE(run.FirstTime("listener", "pause", false), 0.8 - kFrame);
    EXPECT_EQ(run.Prefs()["music"], 0);
}

// Each reward pays once per installation, before its page opens; the pages open every time.
TEST(MenuFlow, SocialAndShareRewardsArePaidOnceAcrossRestarts) {
    MenuRun run;
    const std::string panel = "MenuCanvas/freeCoinsPanel/Card/";
    auto script = [&] {
        run.Click(0.5, kMain + "FreeCoinsBtn")
            .Click(0.8, panel + "FacebookBtn")
            .Click(1.0, panel + "TwitterBtn")
            .Click(1.2, panel + "ShareBtn")
            .Click(1.4, panel + "ShareBtn");
    };
    json rewards = json::parse(std::ifstream(fs::path(sq::test::AssetsDir()) / "menus.json"))["rewards"];
    // On top of the 100 coins the store gives a first run.
    int paid =
        100 + rewards["facebook"].get<int>() + rewards["twitter"].get<int>() + rewards["share"].get<int>();
    json settings = json::parse(std::ifstream(fs::path(sq::test::AssetsDir()) / "settings.json"));
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        script();
        ASSERT_EQ(run.Run("MenuScene", 2).exitCode, 0);
        json prefs = run.Prefs();
        EXPECT_EQ(prefs["TotalCash"], paid);
        EXPECT_EQ(prefs["facebook"], 1);
        EXPECT_EQ(prefs["twitter"], 1);
        EXPECT_EQ(prefs["share"], 1);
        std::vector<json> links = run.Events("link");
        ASSERT_EQ(links.size(), 2u);
        EXPECT_EQ(links[0]["address"], settings["FacebookPageAddress"]);
        EXPECT_EQ(links[1]["address"], settings["TwitterPageAddress"]);
        std::vector<json> shares = run.Events("share");
        ASSERT_EQ(shares.size(), 2u);
        EXPECT_EQ(shares[0]["subject"], settings["ShareSubject"]);
        EXPECT_EQ(shares[0]["body"], settings["ShareText"]);
        if (launch == 0) {
            double cash = run.FirstTime("pref", "key", "TotalCash");
            EXPECT_LE(cash, links[0]["time"].get<double>()) << "paid before the page opens";
        } else {
            EXPECT_LT(run.FirstTime("pref", "key", "TotalCash"), 0) << "nothing paid again";
        }
    }
}

struct LinkCase {
    const char* button;
    const char* setting;
};

TEST(MenuFlow, EveryLinkButtonOpensItsSetting) {
    const LinkCase cases[] = {{"MenuCanvas/MenuPanel/RateUsBtn", "RateUsAddress"},
                              {"MenuCanvas/MenuPanel/MoreGamesBtn", "MoreGamesAddress"},
                              {"MenuCanvas/MenuPanel/VexloBtn", "VexloStoreAddress"},
                              {"MenuCanvas/MenuPanel/PlimmerBtn", "PlimmerStoreAddress"},
                              {"MenuCanvas/MenuPanel/GorvaneBtn", "GorvaneStoreAddress"},
                              {"MenuCanvas/MenuPanel/PrivacyBtn", nullptr},
                              {"MenuCanvas/PrivecyPanel/Card/PolicyBtn", "PrivacyPolicyAddress"}};
    json settings = json::parse(std::ifstream(fs::path(sq::test::AssetsDir()) / "settings.json"));
    MenuRun run;
    double at = 0.5;
    std::vector<json> expected;
    for (const LinkCase& c : cases) {
        run.Click(at, c.button);
        at += 0.2;
        if (c.setting) expected.push_back(settings[c.setting]);
    }
    ASSERT_EQ(run.Run("MenuScene", at + 0.5).exitCode, 0);
    std::vector<json> links = run.Events("link");
    ASSERT_EQ(links.size(), expected.size());
    for (size_t i = 0; i < links.size(); ++i) EXPECT_EQ(links[i]["address"], expected[i]) << i;
}

// An address emptied by the player's settings opens nothing and is reported; the menu goes on.
TEST(MenuFlow, EmptyAddressOpensNothing) {
    MenuRun run;
    run.Override({{"RateUsAddress", ""}});
    run.Click(0.5, kMain + "RateUsBtn").Click(0.8, kMain + "MoreGamesBtn");
    ASSERT_EQ(run.Run("MenuScene", 1.2).exitCode, 0);
    std::vector<json> links = run.Events("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0]["address"].get<std::string>().find("developer"), std::string::npos);
    bool reported = false;
    for (const json& e : run.Events("log")) reported |= e["level"] == "error";
    EXPECT_TRUE(reported);
}

TEST(MenuFlow, QuitEndsTheRunWithCodeZeroAfterItsWait) {
    MenuRun run;
    const double back = 0.5, yes = back + Wait("quitCoverDelay") + 0.2;
    run.Key(back, "escape").Click(yes, "MenuCanvas/QuitPanel/Card/YesBtn");
    test::GameRun r = run.Run("MenuScene", 60);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> exits = run.Events("exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]["code"], 0);
    double shown = run.ShownAt("MenuCanvas/QuitPanel");
    EXPECT_GE(shown, back + Wait("quitCoverDelay") - kFrame);
    EXPECT_NEAR(exits[0]["time"].get<double>(), yes + Wait("quitWait"), 3 * kFrame)
        << "long before --seconds";
}

// Without their data the front end's screens cannot open: one error names the file and the field, and the
// run ends, whichever menu it starts in.
TEST(MenuFlow, BrokenMenuDataEndsTheRunWithCodeOne) {
    struct Case {
        const char* file;
        const char* where;  // the value spoiled, as a JSON pointer
        json value;
        const char* scene;  // where the run starts: "" = the boot scene
        const char* error;  // what the error names besides the file
    };
    const Case cases[] = {
        {"menus.json", "/waits/acceptWait", "soon", "", "acceptWait"},
        {"menus.json", "/waits/consentDelay", 1e9, "",
         "waits.consentDelay\": must be between 0 and 60 seconds"},
        {"store.json", "/dialogueSeconds", "soon", "", "dialogueSeconds"},
        {"store.json", "/dialogueSeconds", "soon", "MenuScene", "dialogueSeconds"},
        {"store.json", "/dialogueSeconds", "soon", "MainMenu", "dialogueSeconds"},
        // Two characters under one ownership key would be bought together.
        {"store.json", "/characters/2/name", "2", "MainMenu", "characters[2].name\": \"2\" is named twice"},
        {"store.json", "/monsters/1/price", 1e10, "MenuScene",
         "monsters[1].price\": expected a whole number"},
        {"mainmenu.json", "/loadingSceneSeconds", "soon", "LoadingScene", "loadingSceneSeconds"},
        // The store's purchase sparks are particles: without them the menu once died building its store.
        {"particles.json", "/presets/0/emissionRate", "soon", "MenuScene", "presets[0].emissionRate"},
        {"mainmenu.json", "/levelCount", 2147483647, "MainMenu", "levelCount\": must be between 1 and 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.where + " from " + c.scene);
        test::TempDir dir;
        fs::copy(sq::test::AssetsDir(), dir.File("assets"), fs::copy_options::recursive);
        const std::string file = dir.File("assets/" + std::string(c.file));
        json data = json::parse(std::ifstream(file));
        data[json::json_pointer(c.where)] = c.value;
        std::ofstream(file) << data.dump();
        std::vector<std::string> args = {
            "--headless", "--seconds", "5", "--data", dir.File("assets"), "--prefs", dir.File("prefs.json")};
        if (*c.scene) args.insert(args.end(), {"--scene", c.scene});
        test::GameRun r = test::RunGame(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.file + std::string(": field \"")), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace sq
