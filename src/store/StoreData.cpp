/*
 * Turns the store's JSON into a StoreData and hands it out. FromJson sets the allowed ranges, then
 * reads monsters, characters, timings and texts, adding the checks a range cannot express: unique
 * names and characters that point at a listed monster. StrengthOf and Load both go through Read,
 * which gives a shared object or null, and each has its own answer for null.
 */
#include "store/StoreData.h"

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

#include <utility>

namespace sq {

namespace {

// What store.json may hold: the store's eight monsters at most, with their strength in a level (as
// play.json's fighters), the carousel's six characters, whole prices.
constexpr FieldRange kStoreRanges[] = {
    {"monsters", FieldRange::Count, 1, StoreData::kMonsters},
    {"monsters[].price", FieldRange::Whole, 0, 2147483647},
    {"monsters[].health", FieldRange::Number, 1, 1e6},
    {"monsters[].punchDamage", FieldRange::Number, 0, 1e6},
    {"monsters[].kickDamage", FieldRange::Number, 0, 1e6},
    {"monsters[].specialRadius", FieldRange::Number, 0.1, 50, "m"},
    {"characters", FieldRange::Count, StoreData::kCharacters, StoreData::kCharacters},
    {"characters[].monster", FieldRange::Whole, 0, StoreData::kMonsters - 1},
    {"characters[].price", FieldRange::Whole, 0, 2147483647},
    {"dialogueSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"notEnoughSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"turntableDegreesPerSecond", FieldRange::Number, -720, 720, "degrees a second"},
};

// A name is what owning an entry is kept under: two of one name would be bought together.
template <class T>
void NamedOnce(const JsonReader& r, const std::vector<T>& before, const std::string& name) {
    // Compares with the entries already accepted, so the caller checks before it pushes; otherwise
    // an entry would clash with itself. Monsters and characters are checked apart, so one of each
    // may share a name.
    for (const T& other : before)
        if (other.name == name) return r.Fail("name", "\"" + name + "\" is named twice");
}

}  // namespace

StoreData StoreData::FromJson(const JsonReader& r) {
    // The ranges go in before the first field is read.
    r.UseRanges(kStoreRanges);
    StoreData d;
    r.Each("monsters", [&](const JsonReader& m) {
        Monster monster{
            m.String("name"),
            m.Int("price"),
            {m.Float("health"), m.Float("punchDamage"), m.Float("kickDamage"), m.Float("specialRadius")}};
        NamedOnce(m, d.monsters, monster.name);
        d.monsters.push_back(monster);
    });
    // Characters come after the monsters because their monster index is checked against the
    // finished list.
    r.Each("characters", [&](const JsonReader& c) {
        Character character{c.String("name"), c.Int("monster"), c.Int("price")};
        NamedOnce(c, d.characters, character.name);
        // The range allows 0 to 7, but the list may be shorter: with five monsters, index 6 passes
        // the range and fails here. An entry that has already failed is not checked again.
        if (!c.failed() && character.monster >= static_cast<int>(d.monsters.size()))
            c.Fail("monster", "names no monster of the list");
        d.characters.push_back(character);
    });
    d.strengthText = r.String("strengthText");
    d.dialogueSeconds = r.Float("dialogueSeconds");
    d.notEnoughSeconds = r.Float("notEnoughSeconds");
    d.turntableDegreesPerSecond = r.Float("turntableDegreesPerSecond");
    const JsonReader t = r.Object("texts");
    Texts& x = d.texts;
    // Each pair ties a JSON field to the string it fills. The first spells out std::pair so that
    // the bare braces after it take the same type.
    for (auto [field, out] : {std::pair{"title", &x.title},
                              {"back", &x.back},
                              {"priceCaption", &x.priceCaption},
                              {"buy", &x.buy},
                              {"needMore", &x.needMore},
                              {"owned", &x.owned},
                              {"select", &x.select},
                              {"useItNow", &x.useItNow},
                              {"notEnough", &x.notEnough},
                              {"earnHint", &x.earnHint}})
        *out = t.String(field);
    return d;
}

const StoreData* StoreData::Read() {
    return Resources::Shared<StoreData>("store");
}

const StoreData::Strength* StoreData::StrengthOf(int index) {
    const StoreData* data = Read();
    if (!data || index < 0 || index >= static_cast<int>(data->monsters.size())) return nullptr;
    return &data->monsters[static_cast<size_t>(index)].strength;
}

StoreData StoreData::Load() {
    const StoreData* data = Read();
    // Returns a copy, so a caller can change its values without touching the shared ones.
    return data ? *data : StoreData{};
}

}  // namespace sq
