/*
 * Keeps a table of recipes and a cache of the clips made from them. Get looks in the cache, then
 * finds the recipe, runs it on a new synth and stores the result; Synthesise makes a clip the same
 * way but leaves the cache alone. A separate list of names follows the table's order, so Names can
 * return a reference.
 */
#include "platform/audio/ClipLibrary.h"

#include <map>

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

namespace sq {

namespace {

struct Entry {
    std::string name;
    ClipLibrary::Recipe recipe;
};

std::vector<Entry>& Recipes() {
    static std::vector<Entry> recipes;
    return recipes;
}

std::vector<std::string>& NameList() {
    static std::vector<std::string> names;
    return names;
}

// The pointer goes into the recipe vector and holds until a new name is registered.
const Entry* FindRecipe(std::string_view name) {
    for (const Entry& e : Recipes())
        if (name == e.name) return &e;
    return nullptr;
}

// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const AudioClip> Make(const Entry& e) {
    // Each recipe gets its own noise seed, so a sound never changes because another was made first.
    uint32_t seed = 2166136261u;
    for (char c : e.name) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
    ClipSynth synth(AudioClip::kDefaultRate, seed);
    return std::make_shared<const AudioClip>(e.name, synth.rate(), e.recipe(synth));
}

}  // namespace

void ClipLibrary::Register(std::string name, Recipe recipe) {
    Cache().erase(name);
    for (Entry& e : Recipes())
        if (e.name == name) {
            // Replaced in place, so the name keeps its position and is not listed twice.
            e.recipe = recipe;
            return;
        }
    // This copy must come before the next line, which moves the name away.
    NameList().push_back(name);
    Recipes().push_back({std::move(name), recipe});
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const Entry* e = FindRecipe(name);
    if (!e) {
        Log::Error("audio: no clip named '{}'; it plays as silence", name);
        // A tenth of a second of silence. It is not cached, so a recipe registered later under
        // this name is found, and each further request logs again.
        return std::make_shared<const AudioClip>(std::string(name), AudioClip::kDefaultRate,
                                                 std::vector<float>(AudioClip::kDefaultRate / 10, 0.f));
    }
    auto clip = Make(*e);
    cache.emplace(e->name, clip);
    return clip;
}

const std::vector<std::string>& ClipLibrary::Names() {
    return NameList();
}

bool ClipLibrary::Has(std::string_view name) {
    return FindRecipe(name) != nullptr;
}

void ClipLibrary::Preload() {
    for (const std::string& name : NameList()) Get(name);
}

std::shared_ptr<const AudioClip> ClipLibrary::Synthesise(std::string_view name) {
    const Entry* e = FindRecipe(name);
    return e ? Make(*e) : nullptr;
}

}  // namespace sq
