#include "support/TestWorld.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "support/Paths.h"

namespace sq::test {

namespace {
// Every test program reads the game's own data files, unless a test points the resources elsewhere.
[[maybe_unused]] const bool kGameData = (Resources::SetRoot(sq::test::AssetsDir()), true);
}  // namespace

TestWorld::TestWorld(std::function<void(Scene&)> build, std::function<void(Scene&)> other,
                     const std::vector<std::string>& alsoLoadable) {
    Log::ClearCaptured();
    Prefs::Close();  // every world starts from an empty store in memory; a test that wants a file opens one
    engine_.scenes().AddScene("Test", [build](Scene& s) {
        if (build) build(s);
    });
    engine_.scenes().AddScene("Other", [other](Scene& s) {
        if (other) other(s);
    });
    for (const std::string& name : alsoLoadable) engine_.scenes().AddScene(name, [](Scene&) {});
    engine_.Boot(0);
}

TestWorld::~TestWorld() = default;

void TestWorld::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) engine_.Frame(seconds);
}

void TestWorld::StepSeconds(double seconds) {
    Step(static_cast<int>(std::llround(seconds / kFrame)));
}

}  // namespace sq::test
