#include "DataScene.h"

#include "Scratch.h"
#include "gameplay/LevelSpawner.h"
#include "menus/LevelSelControler.h"
#include "platform/app/Engine.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "progress/Constants.h"
#include "scenes/GameOptions.h"
#include "scenes/SceneList.h"

namespace sq::fuzz {

namespace {

// Enough for every scene to be built, to start its behaviours and to take a few steps of physics, crowd and
// particles: where a far-out value would hang or break one.
constexpr uint64_t kFrames = 4;

const std::filesystem::path& Assets() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path to = Scratch() / "assets";
        std::filesystem::copy(SQ_ASSETS_DIR, to, std::filesystem::copy_options::recursive);
        Settings::Load(to, Scratch() / "no-settings.json");
        GameOptions& game = CurrentGameOptions();
        game.headless = true;
        game.scripted = true;  // the level's end leaves the run alone: the frame count stops it
        ApplyGameOptions();
        return to;
    }();
    return dir;
}

}  // namespace

void PlayDataFile(const char* file, std::initializer_list<const char*> scenes, const uint8_t* data,
                  size_t size) {
    const std::filesystem::path& assets = Assets();
    Put(assets / file, data, size);
    for (const char* name : scenes) {
        // Each scene as a fresh run would see it: the file read again, no progress, the level chosen by the
        // input's size so that every level's looks come round.
        Resources::SetRoot(assets);
        Prefs::Close();
        Constants::ResetForRun();
        LevelSelControler::Level_No = 1 + static_cast<int>(size % 40);
        EngineOptions options;
        options.headless = true;
        Engine engine(options);
        RegisterScenes(engine.scenes());
        engine.Boot(name);
        HeadlessDriver::Run(engine, kFrames, std::nullopt);
    }
    // Every input reads the files afresh; the reads of the inputs before would pile up.
    Resources::ForgetSharedReads();
    // The log keeps its lines for tests; here they would look like memory growing with every input.
    Log::ClearCaptured();
}

}  // namespace sq::fuzz
