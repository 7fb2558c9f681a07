#pragma once
// The city alone, built as the gameplay scene builds it, in the real headless frame loop.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "gameplay/LevelDetails.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"
#include "platform/services/Resources.h"
#include "scenes/city/CityBuilder.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace sq::test {

struct CityWorld {
    CityParts parts;
    TestWorld world{[this](Scene& s) { BuildCity(s, parts); }};

    NavWorld& nav() {
        NavWorld& n = world.scene().Service<NavWorld>();
        if (!n.isBuilt()) n.Build();
        return n;
    }
    // Solid colliders a 0.5 m sphere 1 m above the ground point meets.
    static std::vector<Collider*> SolidsAt(Vec3 ground) {
        return Physics::OverlapSphere({ground.x, 1.f, ground.z}, 0.5f, Physics::kAllLayers, false);
    }
    // Every place the level records use: each monster's start and each enemy's spawn point, named.
    static std::vector<std::pair<std::string, Vec3>> RecordPoints() {
        Resources::SetRoot(sq::test::AssetsDir());
        std::vector<std::pair<std::string, Vec3>> out;
        for (int n = 1; n <= 40; ++n) {
            std::optional<LevelDetails> level = LevelDetails::Load(n);
            EXPECT_TRUE(level) << "level " << n;
            if (!level) continue;
            const std::string name = "level " + std::to_string(n);
            out.push_back({name + " start", level->player.position});
            auto add = [&](const auto& enemies, int kind) {
                for (const auto& e : enemies)
                    out.push_back({name + " enemy " + std::to_string(kind), e.pose.position});
            };
            add(level->Enemy1, 1), add(level->Enemy2, 2), add(level->Enemy3, 3), add(level->Enemy4, 4),
                add(level->Enemy5, 5);
        }
        return out;
    }
};

}  // namespace sq::test
