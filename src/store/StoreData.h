#pragma once
// The store's designer values: the eight monsters' names, prices and strength in a level, the alternative
// menu's six characters and their reward-coin prices, and how long the store's notices stay up. Read from
// assets/store.json.
#include <string>
#include <vector>

#include "store/PlayerSelection.h"

namespace sq {

class JsonReader;

struct StoreData {
    static constexpr int kMonsters = 8;  // the store's buttons
    static constexpr int kCharacters = PlayerSelection::kPositions;
    // What a monster brings to a level when it is the one placed there.
    struct Strength {
        float health = 0;  // also what fills the HUD's bar
        float punchDamage = 0;
        float kickDamage = 0;
        float specialRadius = 0;  // m around the monster that its special attack reaches
    };
    struct Monster {
        std::string name;
        int price = 0;
        Strength strength;
    };
    struct Character {
        std::string name;  // the object's name, which forms its ownership key
        int monster = 0;   // which monster's rig it shows
        int price = 0;     // in reward coins
    };
    std::vector<Monster> monsters;
    std::vector<Character> characters;
    std::string strengthText;  // the store's line about a monster's strength (StrengthLabel)
    float dialogueSeconds = 0;
    float notEnoughSeconds = 0;
    float turntableDegreesPerSecond = 0;
    // What the store's face reads; `needMore` holds "{}" where the coins missing go.
    struct Texts {
        std::string title, back, priceCaption, buy, needMore, owned, select, useItNow, notEnough, earnHint;
    } texts;

    static StoreData FromJson(const JsonReader& r);
    // assets/store.json, read once per assets folder; null when it cannot be read (the error logged): the
    // menus then do not open.
    static const StoreData* Read();
    // The same, with an empty store in place of an unreadable file.
    static StoreData Load();
    // Monster `index`'s strength; null when store.json cannot be read or lists no such monster.
    static const Strength* StrengthOf(int index);
};

}  // namespace sq
