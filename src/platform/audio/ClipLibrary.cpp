#include "platform/audio/ClipLibrary.h"

#include <map>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/EffectSounds.h"
#include "platform/audio/MusicLoops.h"
#include "platform/core/Log.h"

namespace sq {

namespace {

using Recipe = Samples (*)(ClipSynth&);

struct Entry {
    const char* name;
    Recipe recipe;
};

constexpr Entry kRecipes[] = {
    {"GameplayMusic", &MusicLoops::Gameplay},
    {"MenuMusic", &MusicLoops::Menu},
    {"ClockTicking", &EffectSounds::ClockTicking},
    {"HeartBeat", &EffectSounds::HeartBeat},
    {"CountdownBeep", &EffectSounds::CountdownBeep},
    {"Victory", &EffectSounds::Victory},
    {"Failure", &EffectSounds::Failure},
    {"TimesUp", &EffectSounds::TimesUp},
    {"Reward", &EffectSounds::Reward},
    {"PowerUp", &EffectSounds::PowerUp},
    {"Fountain", &EffectSounds::Fountain},
    {"Punch", &EffectSounds::Punch},
    {"Kick", &EffectSounds::Kick},
    {"PlayerHit", &EffectSounds::PlayerHit},
    {"EnemyHit", &EffectSounds::EnemyHit},
    {"BloodSplat", &EffectSounds::BloodSplat},
    {"Death", &EffectSounds::Death},
    {"SpecialAttack", &EffectSounds::SpecialAttack},
    {"CarLift", &EffectSounds::CarLift},
    {"CarCrash", &EffectSounds::CarCrash},
    {"CarExplosion", &EffectSounds::CarExplosion},
    {"ButtonClick", &EffectSounds::ButtonClick},
};

const Entry* FindRecipe(std::string_view name) {
    for (const Entry& e : kRecipes)
        if (name == e.name) return &e;
    return nullptr;
}

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const AudioClip> Make(const Entry& e) {
    // Each recipe gets its own noise seed, so a sound never changes because another was made first.
    uint32_t seed = 2166136261u;
    for (const char* c = e.name; *c; ++c) seed = (seed ^ static_cast<uint8_t>(*c)) * 16777619u;
    ClipSynth synth(AudioClip::kDefaultRate, seed);
    return std::make_shared<const AudioClip>(e.name, synth.rate(), e.recipe(synth));
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const Entry* e = FindRecipe(name);
    if (!e) {
        Log::Error("audio: no clip named '{}'; it plays as silence", name);
        return std::make_shared<const AudioClip>(std::string(name), AudioClip::kDefaultRate,
                                                 std::vector<float>(AudioClip::kDefaultRate / 10, 0.f));
    }
    auto clip = Make(*e);
    cache.emplace(e->name, clip);
    return clip;
}

const std::vector<std::string>& ClipLibrary::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : kRecipes) out.emplace_back(e.name);
        return out;
    }();
    return names;
}

bool ClipLibrary::Has(std::string_view name) {
    return FindRecipe(name) != nullptr;
}

void ClipLibrary::Preload() {
    for (const Entry& e : kRecipes) Get(e.name);
}

std::shared_ptr<const AudioClip> ClipLibrary::Synthesise(std::string_view name) {
    const Entry* e = FindRecipe(name);
    return e ? Make(*e) : nullptr;
}

}  // namespace sq
