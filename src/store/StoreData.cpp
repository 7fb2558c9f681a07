#include "store/StoreData.h"

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

#include <utility>

namespace sq {

StoreData StoreData::FromJson(const JsonReader& r) {
    StoreData d;
    r.Each("monsters", [&](const JsonReader& m) {
        Monster monster{
            m.String("name"),
            m.Int("price"),
            {m.Float("health"), m.Float("punchDamage"), m.Float("kickDamage"), m.Float("specialRadius")}};
        if (monster.price < 0) m.Fail("price", "a price cannot be negative");
        const Strength& s = monster.strength;
        if (!(s.health > 0)) m.Fail("health", "must be above 0");
        if (s.punchDamage < 0) m.Fail("punchDamage", "must not be negative");
        if (s.kickDamage < 0) m.Fail("kickDamage", "must not be negative");
        if (!(s.specialRadius > 0)) m.Fail("specialRadius", "must be above 0");
        d.monsters.push_back(monster);
    });
    r.Each("characters", [&](const JsonReader& c) {
        Character character{c.String("name"), c.Int("monster"), c.Int("price")};
        if (character.price < 0) c.Fail("price", "a price cannot be negative");
        if (character.monster < 0 || character.monster >= static_cast<int>(d.monsters.size()))
            c.Fail("monster", "names no monster of the list");
        d.characters.push_back(character);
    });
    d.strengthText = r.String("strengthText");
    d.dialogueSeconds = r.Float("dialogueSeconds");
    d.notEnoughSeconds = r.Float("notEnoughSeconds");
    d.turntableDegreesPerSecond = r.Float("turntableDegreesPerSecond");
    const JsonReader t = r.Object("texts");
    Texts& x = d.texts;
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
    return data ? *data : StoreData{};
}

}  // namespace sq
