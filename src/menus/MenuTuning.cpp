#include "menus/MenuTuning.h"

#include <filesystem>

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {
constexpr float kLongestWait = 60.f;
constexpr int kModes = 4;
constexpr int kPromotedTitles = 3;

float Wait(const JsonReader& r, const char* field) {
    float s = r.Float(field);
    if (!(s >= 0 && s <= kLongestWait)) r.Fail(field, "must be between 0 and 60 seconds");
    return s;
}

int Reward(const JsonReader& r, const char* field) {
    int coins = r.Int(field);
    if (coins < 0) r.Fail(field, "must not be negative");
    return coins;
}

std::vector<std::string> Names(const JsonReader& r, const char* field, size_t count) {
    std::vector<std::string> names = r.Strings(field);
    if (!r.failed() && names.size() != count) r.Fail(field, "must hold " + std::to_string(count) + " names");
    return names;
}
}  // namespace

MenuTuning MenuTuning::FromJson(const JsonReader& r) {
    MenuTuning t;
    JsonReader waits = r.Object("waits");
    t.consentDelay = Wait(waits, "consentDelay");
    t.acceptWait = Wait(waits, "acceptWait");
    t.quitCoverDelay = Wait(waits, "quitCoverDelay");
    t.quitWait = Wait(waits, "quitWait");
    t.levelLoadDelay = Wait(waits, "levelLoadDelay");
    t.nextLoadDelay = Wait(waits, "nextLoadDelay");
    JsonReader rewards = r.Object("rewards");
    t.facebookReward = Reward(rewards, "facebook");
    t.twitterReward = Reward(rewards, "twitter");
    t.shareReward = Reward(rewards, "share");
    JsonReader x = r.Object("texts");
    Texts& s = t.texts;
    for (auto [field, out] : {std::pair{"title", &s.title},
                              {"tagline", &s.tagline},
                              {"consentTitle", &s.consentTitle},
                              {"consentText", &s.consentText},
                              {"privacyTitle", &s.privacyTitle},
                              {"privacyText", &s.privacyText},
                              {"freeCoinsTitle", &s.freeCoinsTitle},
                              {"freeCoinsText", &s.freeCoinsText},
                              {"quitTitle", &s.quitTitle},
                              {"quitText", &s.quitText},
                              {"settingsTitle", &s.settingsTitle},
                              {"levelsTitle", &s.levelsTitle},
                              {"loading", &s.loading},
                              {"levelsBackLabel", &s.levelsBackLabel},
                              {"levelsNextLabel", &s.levelsNextLabel},
                              {"modesBackLabel", &s.modesBackLabel},
                              {"levelWon", &s.levelWon},
                              {"levelNext", &s.levelNext}})
        *out = x.String(field);
    s.modeNames = Names(x, "modeNames", kModes);
    s.promotedTitles = Names(x, "promotedTitles", kPromotedTitles);
    return t;
}

const MenuTuning* MenuTuning::Get() {
    return Resources::Shared<MenuTuning>("menus");
}

const MenuTuning& MenuTuning::Values() {
    static const MenuTuning none = [] {
        MenuTuning t;
        t.texts.modeNames.assign(kModes, "");
        t.texts.promotedTitles.assign(kPromotedTitles, "");
        return t;
    }();
    const MenuTuning* t = Get();
    return t ? *t : none;
}

}  // namespace sq
