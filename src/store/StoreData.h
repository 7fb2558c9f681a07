#pragma once
// The store's designer values: the eight monsters' names and prices, the alternative menu's six characters
// and their reward-coin prices, and how long the store's notices stay up. Read from assets/store.json.
#include <string>
#include <vector>

namespace sq {

class JsonReader;

struct StoreData {
    struct Monster {
        std::string name;
        int price = 0;
    };
    struct Character {
        std::string name;  // the object's name, which forms its ownership key
        int monster = 0;   // which monster's rig it shows
        int price = 0;     // in reward coins
    };
    std::vector<Monster> monsters;
    std::vector<Character> characters;
    float dialogueSeconds = 3.f;
    float notEnoughSeconds = 2.f;
    float turntableDegreesPerSecond = 30.f;

    static StoreData FromJson(const JsonReader& r);
    // assets/store.json; a file that cannot be read gives an empty store, with the error logged.
    static StoreData Load();
};

}  // namespace sq
