#include "store/StoreData.h"

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {

// What store.json may hold: the store's eight monsters at most, the carousel's six characters, whole prices.
constexpr FieldRange kStoreRanges[] = {
    {"monsters", FieldRange::Count, 1, StoreData::kMonsters},
    {"monsters[].price", FieldRange::Whole, 0, 2147483647},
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
    for (const T& other : before)
        if (other.name == name) return r.Fail("name", "\"" + name + "\" is named twice");
}

}  // namespace

StoreData StoreData::FromJson(const JsonReader& r) {
    r.UseRanges(kStoreRanges);
    StoreData d;
    r.Each("monsters", [&](const JsonReader& m) {
        Monster monster{m.String("name"), m.Int("price")};
        NamedOnce(m, d.monsters, monster.name);
        d.monsters.push_back(monster);
    });
    r.Each("characters", [&](const JsonReader& c) {
        Character character{c.String("name"), c.Int("monster"), c.Int("price")};
        NamedOnce(c, d.characters, character.name);
        if (!c.failed() && character.monster >= static_cast<int>(d.monsters.size()))
            c.Fail("monster", "names no monster of the list");
        d.characters.push_back(character);
    });
    d.dialogueSeconds = r.Float("dialogueSeconds");
    d.notEnoughSeconds = r.Float("notEnoughSeconds");
    d.turntableDegreesPerSecond = r.Float("turntableDegreesPerSecond");
    return d;
}

const StoreData* StoreData::Read() {
    return Resources::Shared<StoreData>("store");
}

StoreData StoreData::Load() {
    const StoreData* data = Read();
    return data ? *data : StoreData{};
}

}  // namespace sq
