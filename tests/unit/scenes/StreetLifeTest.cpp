// The north street's tuning comes from "street.json": a bad file is named with its field and the street stays
// empty, while the level plays on.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/Resources.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/StreetLife.h"
#include "support/Paths.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

int Count(const Scene& s, const std::string& name) {
    int n = 0;
    for (const auto& o : s.objects()) n += o->name == name;
    return n;
}

TEST(StreetLife, BuildsFromItsFileAndStaysEmptyWhenTheFileIsBad) {
    const std::string good = ReadFile(std::string(sq::test::AssetsDir()) + "/street.json");
    const struct {
        const char* name;
        std::string file;
        const char* field;  // "" = builds
    } cases[] = {
        {"as shipped", good, ""},
        {"no light", R"({"queue": {"speed": 5, "acceleration": 8, "turnRate": 220, "radius": 0.9,
                         "nextPointWithin": 2}, "fire": {"range": 14, "everySeconds": 2.5}})",
         "light"},
        {"a light that never turns",
         [&] {
             std::string f = good;
             f.replace(f.find("\"greenSeconds\": 8"), 17, "\"greenSeconds\": 0");
             return f;
         }(),
         "greenSeconds"},
    };
    for (const auto& c : cases) {
        TempDir assets;
        assets.Write("street.json", c.file);
        // The wreck's smoke and blast are presets of the particle file.
        assets.Write("particles.json", ReadFile(std::string(sq::test::AssetsDir()) + "/particles.json"));
        Resources::SetRoot(assets.path);
        TestWorld w([](Scene& s) { BuildStreetLife(s, s.CreateGameObject("Monster")); });
        const bool builds = *c.field == 0;
        EXPECT_EQ(Count(w.scene(), "StreetCar"), builds ? static_cast<int>(CityProps::Get().queue.size()) : 0)
            << c.name;
        EXPECT_EQ(Count(w.scene(), "ParkedBus"), builds ? 1 : 0) << c.name;
        if (!builds) {
            EXPECT_TRUE(Log::Contains("street.json")) << c.name;
            EXPECT_TRUE(Log::Contains(c.field)) << c.name;
        }
    }
    Resources::SetRoot(sq::test::AssetsDir());
}

}  // namespace
}  // namespace sq::test
