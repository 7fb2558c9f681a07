/*
 * Compiles each preset of particles.json into a list of small setter functions and replays them on
 * a particle system when a scene asks for the preset by name. ReadPreset builds the setters from
 * tables that pair a JSON field with a ParticleSystem member. FromJson collects the presets and
 * refuses a repeated name or the absence of one the scenes need. Values are read while the file
 * loads, so Apply does no parsing and can fail only on an unreadable file or an unknown name.
 */
#include "scenes/level/ParticlePresets.h"

#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {

// Every setting a preset may hold, with the member it sets.
template <class T>
struct Setting {
    // Serves both as the JSON key and as the test for whether the preset mentions the setting.
    const char* name;
    // A pointer to a member rather than to a value: it names which member to set, and the system
    // is supplied later, when the setter runs.
    T ParticleSystem::*member;
};
// To add a plain setting, put it in the table of its type and also in the OnlyFields list of
// ReadPreset; a number needs a range as well if it is to be bounded.
constexpr Setting<bool> kFlags[] = {{"playOnAwake", &ParticleSystem::playOnAwake},
                                    {"looping", &ParticleSystem::looping}};
constexpr Setting<float> kNumbers[] = {{"duration", &ParticleSystem::duration},
                                       {"emissionRate", &ParticleSystem::emissionRate},
                                       {"startLifetime", &ParticleSystem::startLifetime},
                                       {"startSpeed", &ParticleSystem::startSpeed},
                                       {"startSize", &ParticleSystem::startSize},
                                       {"endSize", &ParticleSystem::endSize},
                                       {"gravityModifier", &ParticleSystem::gravityModifier},
                                       {"spreadAngle", &ParticleSystem::spreadAngle},
                                       {"emitRadius", &ParticleSystem::emitRadius}};
constexpr Setting<Vec3> kVectors[] = {{"direction", &ParticleSystem::direction}};
// Kept apart from the tables because colours are read as arrays of four numbers by Colour.
// "startColor" must stay first, since ReadPreset tells the two apart by position.
constexpr const char* kColours[] = {"startColor", "endColor"};

// What particles.json may hold. A system draws at most its maxParticles, so that bounds what one costs.
constexpr FieldRange kParticleRanges[] = {
    {"presets", FieldRange::Count, 0, 64},
    {"presets[].duration", FieldRange::Number, 0, 60, "seconds"},
    {"presets[].emissionRate", FieldRange::Number, 0, 10000, "a second"},
    {"presets[].startLifetime", FieldRange::Number, 0, 60, "seconds"},
    {"presets[].startSpeed", FieldRange::Number, 0, 200, "m/s"},
    {"presets[].startSize", FieldRange::Number, 0, 50, "m"},
    {"presets[].endSize", FieldRange::Number, 0, 50, "m"},
    {"presets[].gravityModifier", FieldRange::Number, -10, 10},
    {"presets[].spreadAngle", FieldRange::Number, 0, 180, "degrees"},
    {"presets[].emitRadius", FieldRange::Number, 0, 50, "m"},
    {"presets[].direction", FieldRange::Number, -1, 1},
    {"presets[].startColor", FieldRange::Count, 4, 4},
    {"presets[].startColor[]", FieldRange::Number, 0, 1},
    {"presets[].endColor", FieldRange::Count, 4, 4},
    {"presets[].endColor[]", FieldRange::Number, 0, 1},
    {"presets[].maxParticles", FieldRange::Whole, 1, 1000},
};

// The presets the scenes apply: a file without one of them would leave a level half built.
constexpr const char* kApplied[] = {"Blood",         "WreckSmoke",     "WreckFlames",    "WreckBlast",
                                    "FountainWater", "VictorySparks1", "VictorySparks2", "VictorySparks3",
                                    "CrackDust",     "ShockWave",      "CarFire"};

// A colour is [r, g, b, a].
Vec4 Colour(const JsonReader& r, const char* field) {
    std::vector<float> c = r.Floats(field);
    // Leaves before the indexing below, because after a failed read the array may not hold four
    // numbers.
    if (r.failed()) return Vec4(0);
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace

ParticlePresets::Preset ParticlePresets::ReadPreset(const JsonReader& r) {
    Preset p;
    p.name = r.String("name");
    // Names the complete set of accepted fields, so a misspelt setting is reported instead of
    // being silently ignored.
    r.OnlyFields({"name", "playOnAwake", "looping", "duration", "emissionRate", "startLifetime", "startSpeed",
                  "startSize", "endSize", "gravityModifier", "spreadAngle", "emitRadius", "direction",
                  "startColor", "endColor", "maxParticles"});
    // Only fields present in the file produce a setter, so an absent one leaves the system's own
    // value alone. Each lambda captures the value and the member pointer by copy, and so does not
    // depend on the reader after loading.
    for (const auto& s : kFlags)
        if (r.Has(s.name))
            p.settings.push_back([v = r.Bool(s.name), m = s.member](ParticleSystem& ps) { ps.*m = v; });
    for (const auto& s : kNumbers) {
        if (!r.Has(s.name)) continue;
        float v = r.Float(s.name);
        p.settings.push_back([v, m = s.member](ParticleSystem& ps) { ps.*m = v; });
    }
    for (const auto& s : kVectors)
        if (r.Has(s.name))
            p.settings.push_back([v = r.Vector3(s.name), m = s.member](ParticleSystem& ps) { ps.*m = v; });
    for (const char* name : kColours) {
        if (!r.Has(name)) continue;
        Vec4 c = Colour(r, name);
        // Compares addresses, not text. That works because `name` is itself an element of
        // kColours; a separate "startColor" literal would not be sure to match.
        bool start = name == kColours[0];
        p.settings.push_back([c, start](ParticleSystem& ps) { (start ? ps.startColor : ps.endColor) = c; });
    }
    if (r.Has("maxParticles")) {
        int n = r.Int("maxParticles");
        p.settings.push_back([n](ParticleSystem& ps) { ps.maxParticles = n; });
    }
    return p;
}

// The range table goes to the reader before any preset is read. Problems are reported through Fail
// on the reader, for a repeated name on the entry that repeats it.
ParticlePresets ParticlePresets::FromJson(const JsonReader& r) {
    r.UseRanges(kParticleRanges);
    ParticlePresets out;
    r.Each("presets", [&](const JsonReader& e) {
        Preset p = ReadPreset(e);
        // Checks against the presets already stored, so the second of two equal names is the one
        // reported. Apply stops at the first match and would never reach a duplicate.
        for (const Preset& q : out.presets_)
            if (q.name == p.name) e.Fail("name", "\"" + p.name + "\" is named twice");
        out.presets_.push_back(std::move(p));
    });
    // Runs after all entries are in, so the order of presets in the file does not matter. A scene
    // that applies a new preset should have its name added to kApplied, so that its absence shows
    // on loading rather than in the middle of a build.
    for (const char* name : kApplied) {
        bool held = false;
        for (const Preset& p : out.presets_) held = held || p.name == name;
        if (!held) r.Fail("presets", "must hold the preset \"" + std::string(name) + "\"");
    }
    return out;
}

const ParticlePresets* ParticlePresets::Load() {
    return Resources::Shared<ParticlePresets>("particles");
}

void ParticlePresets::Apply(const std::string& name, ParticleSystem& p) {
    const ParticlePresets* all = Load();
    if (!all) throw MissingReference("particles.json could not be read");
    for (const Preset& preset : all->presets_) {
        if (preset.name != name) continue;
        // Setters run in the order ReadPreset added them, and each writes one member. Members the
        // preset leaves out keep what `p` held before, so applying a second preset to the same
        // system mixes the two.
        for (const auto& set : preset.settings) set(p);
        return;
    }
    throw MissingReference("particles.json holds no preset \"" + name + "\"");
}

}  // namespace sq
