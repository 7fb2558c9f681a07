#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

class JsonReader;

// A marked place of a level record: a position and a rotation (Euler degrees).
struct Pose {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};
    static Pose FromJson(const JsonReader& r);
};

// Where one enemy of kind N stands, and its starting health. Its reward is carried along, but the reward an
// enemy pays comes from its template.
template <int Kind>
struct EnemyData {
    Pose pose;
    float health = 0;
    int reward = 0;
    static EnemyData FromJson(const JsonReader& r);
};
using Enemy1Data = EnemyData<1>;
using Enemy2Data = EnemyData<2>;
using Enemy3Data = EnemyData<3>;
using Enemy4Data = EnemyData<4>;
using Enemy5Data = EnemyData<5>;

// Level data that no code reads, kept so records can carry it.
struct GangstersData {
    float health = 0;
};
struct MeshSize {
    std::string meshFilter;
};

// One level: "LevelDetails/Level" + the level number.
struct LevelDetails {
    // Where a record may put the monster, the enemies and the finish, in x and z.
    struct Ground {
        float minX, minZ, maxX, maxZ;
        bool Contains(Vec3 p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
    };
    // The district's ground, handed over by the city before a level loads; until then a place only has to
    // be a number.
    static inline std::optional<Ground> ground;

    Pose player;
    std::vector<Enemy1Data> Enemy1;
    std::vector<Enemy2Data> Enemy2;
    std::vector<Enemy3Data> Enemy3;
    std::vector<Enemy4Data> Enemy4;
    std::vector<Enemy5Data> Enemy5;
    float timer = 0;
    int reward = 0;
    std::optional<Pose> finish;
    std::vector<Pose> cameraPositions;
    bool isEscapelevel = false;
    // Shared with the tutorial component, as the record hands over the list itself.
    std::shared_ptr<std::vector<std::string>> mainString = std::make_shared<std::vector<std::string>>();

    int enemyCount() const {
        return static_cast<int>(Enemy1.size() + Enemy2.size() + Enemy3.size() + Enemy4.size() +
                                Enemy5.size());
    }

    static std::string ResourcePath(int levelNo) { return "LevelDetails/Level" + std::to_string(levelNo); }
    // Reads a record through the resource loader: any missing or mistyped field makes the whole record
    // absent, with one error naming the file and the field.
    static LevelDetails FromJson(const JsonReader& reader);
    static std::optional<LevelDetails> Load(int levelNo);
};

}  // namespace sq
