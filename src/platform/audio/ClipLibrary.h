#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"

namespace sq {

// Named sounds, each synthesised once on first request from the recipe registered under its name and shared
// from then on. The game registers its table before it asks for a clip. Main thread only.
class ClipLibrary {
public:
    using Recipe = Samples (*)(ClipSynth&);
    // A name registered again takes the new recipe; a clip already made from the old one is dropped.
    static void Register(std::string name, Recipe recipe);
    // An unknown name logs an error and gives a short silent clip of that name, so the caller carries on.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    // In the order they were registered.
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // Makes every clip now (about 70 ms on one core, most of it the two music loops), so no scene pays later.
    static void Preload();
    // A fresh clip, bypassing the cache (benchmarks, tools); null for an unknown name.
    static std::shared_ptr<const AudioClip> Synthesise(std::string_view name);
};

}  // namespace sq
