#pragma once
// The north street's life: a queue of cars waiting at the ring's crossing behind a red light and behind each
// other, which fire at the monster once its special attack has been seen, and a parked bus it can break.
#include "platform/core/GameObject.h"
#include "scenes/city/CarBuilder.h"

namespace sq {

class JsonReader;

// The street's tuning, from "street.json". The queue is narrower than the ring's cars (its two lanes run
// close, and the crowd must not push them apart) and keeps to its points more closely (its loop turns
// tightly at each end).
struct StreetTuning {
    CarBuilder::Drive queue{};
    float redSeconds = 0, greenSeconds = 0;
    float fireRange = 0, fireEvery = 0;

    static StreetTuning FromJson(const JsonReader& r);
    // Read once per assets folder; null (after one error naming the file and field) when it cannot be read.
    static const StreetTuning* Load();
};

void BuildStreetLife(Scene& scene, GameObject& player);

}  // namespace sq
