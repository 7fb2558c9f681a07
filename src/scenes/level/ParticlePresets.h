#pragma once
// The particle recipes of the scenes (assets/particles.json), each under a name: blood, smoke, flames, the
// blast of a wreck, the fountain's water, the victory sparks, the special attack's dust and shock wave, the
// fire on a thrown car. A preset lists only what differs from a fresh particle system.
#include <functional>
#include <string>
#include <vector>

namespace sq {

class JsonReader;
class ParticleSystem;

class ParticlePresets {
public:
    // Sets the preset's values on `p`. A name the file does not hold ends the build step that asked for it,
    // as a missing designer reference does.
    static void Apply(const std::string& name, ParticleSystem& p);

    static ParticlePresets FromJson(const JsonReader& r);
    // nullptr (after one error naming the file and field) when assets/particles.json is missing or malformed.
    static const ParticlePresets* Load();

private:
    struct Preset {
        std::string name;
        std::vector<std::function<void(ParticleSystem&)>> settings;
    };
    static Preset ReadPreset(const JsonReader& r);
    std::vector<Preset> presets_;
};

}  // namespace sq
