/*
 * Turns the front end's JSON settings into a MenuTuning and hands them out, with a fallback when
 * there are none. FromJson gives the range table to the root reader, then copies the waits,
 * rewards and texts section by section. Get asks Resources for the shared instance and may return
 * null. Values replaces that null with a constant set of defaults, so its callers have a reference
 * to read either way.
 */
#include "menus/MenuTuning.h"

#include <filesystem>

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {
// Both counts serve twice, as the exact list lengths asked of the file and as the lengths of the
// fallback lists in Values, so the two stay equal.
constexpr int kModes = 4;
constexpr int kPromotedTitles = 3;

// What menus.json may hold: waits of at most a minute, rewards of whole coins.
constexpr FieldRange kMenuRanges[] = {
    {"waits.consentDelay", FieldRange::Number, 0, 60, "seconds"},
    {"waits.acceptWait", FieldRange::Number, 0, 60, "seconds"},
    {"waits.quitCoverDelay", FieldRange::Number, 0, 60, "seconds"},
    {"waits.quitWait", FieldRange::Number, 0, 60, "seconds"},
    {"waits.levelLoadDelay", FieldRange::Number, 0, 60, "seconds"},
    {"waits.nextLoadDelay", FieldRange::Number, 0, 60, "seconds"},
    {"rewards.facebook", FieldRange::Whole, 0, 2147483647},
    {"rewards.twitter", FieldRange::Whole, 0, 2147483647},
    {"rewards.share", FieldRange::Whole, 0, 2147483647},
    {"texts.modeNames", FieldRange::Count, kModes, kModes},
    {"texts.promotedTitles", FieldRange::Count, kPromotedTitles, kPromotedTitles},
};
}  // namespace

MenuTuning MenuTuning::FromJson(const JsonReader& r) {
    // The table names fields by their full path, such as "waits.quitWait", so it goes to the root
    // reader, before any section is read.
    r.UseRanges(kMenuRanges);
    MenuTuning t;
    JsonReader waits = r.Object("waits");
    t.consentDelay = waits.Float("consentDelay");
    t.acceptWait = waits.Float("acceptWait");
    t.quitCoverDelay = waits.Float("quitCoverDelay");
    t.quitWait = waits.Float("quitWait");
    t.levelLoadDelay = waits.Float("levelLoadDelay");
    t.nextLoadDelay = waits.Float("nextLoadDelay");
    JsonReader rewards = r.Object("rewards");
    t.facebookReward = rewards.Int("facebook");
    t.twitterReward = rewards.Int("twitter");
    t.shareReward = rewards.Int("share");
    JsonReader x = r.Object("texts");
    Texts& s = t.texts;
    // Only the first entry spells out std::pair: the element type is deduced from it and the other
    // entries convert to it. The pointers lead into t.texts.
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
    s.modeNames = x.Strings("modeNames");
    s.promotedTitles = x.Strings("promotedTitles");
    return t;
}

const MenuTuning* MenuTuning::Get() {
    return Resources::Shared<MenuTuning>("menus");
}

const MenuTuning& MenuTuning::Values() {
    // Built once, on the first call that gets here. The numbers keep their zero initialisers, and
    // the lists get four and three entries so that indexing them stays in bounds.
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
