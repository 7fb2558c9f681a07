#include "store/StoreData.h"

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

#include <utility>

namespace sq {

StoreData StoreData::FromJson(const JsonReader& r) {
    StoreData d;
    r.Each("monsters", [&](const JsonReader& m) {
        Monster monster{m.String("name"), m.Int("price")};
        if (monster.price < 0) m.Fail("price", "a price cannot be negative");
        d.monsters.push_back(monster);
    });
    r.Each("characters", [&](const JsonReader& c) {
        Character character{c.String("name"), c.Int("monster"), c.Int("price")};
        if (character.price < 0) c.Fail("price", "a price cannot be negative");
        if (character.monster < 0 || character.monster >= static_cast<int>(d.monsters.size()))
            c.Fail("monster", "names no monster of the list");
        d.characters.push_back(character);
    });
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

StoreData StoreData::Load() {
    const StoreData* data = Read();
    return data ? *data : StoreData{};
}

}  // namespace sq
