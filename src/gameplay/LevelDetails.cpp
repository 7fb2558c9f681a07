#include "gameplay/LevelDetails.h"

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {
// Far outside any district: a record that puts something there is wrong, not ambitious.
constexpr float kWorldLimit = 10000.f;
constexpr float kLongestTimer = 3600.f;

void CheckPlace(const JsonReader& r, const Pose& p) {
    if (glm::any(glm::greaterThan(glm::abs(p.position), Vec3(kWorldLimit))))
        r.Fail("position", "outside the world");
}
}  // namespace

Pose Pose::FromJson(const JsonReader& r) {
    Pose p;
    p.position = r.Vector3("position");
    p.rotation = r.Vector3("rotation", Vec3(0));
    CheckPlace(r, p);
    return p;
}

template <int Kind>
EnemyData<Kind> EnemyData<Kind>::FromJson(const JsonReader& r) {
    EnemyData e;
    e.pose = Pose::FromJson(r);
    e.health = r.Float("health");
    e.reward = r.Int("reward", 0);
    if (!(e.health > 0)) r.Fail("health", "must be above 0");
    return e;
}

LevelDetails LevelDetails::FromJson(const JsonReader& r) {
    LevelDetails d;
    d.player = Pose::FromJson(r.Object("player"));
    d.Enemy1 = r.Objects<Enemy1Data>("Enemy1");
    d.Enemy2 = r.Objects<Enemy2Data>("Enemy2");
    d.Enemy3 = r.Objects<Enemy3Data>("Enemy3");
    d.Enemy4 = r.Objects<Enemy4Data>("Enemy4");
    d.Enemy5 = r.Objects<Enemy5Data>("Enemy5");
    d.timer = r.Float("timer");
    if (!(d.timer > 0 && d.timer <= kLongestTimer)) r.Fail("timer", "must be between 0 and 3600 seconds");
    d.reward = r.Int("reward");
    if (r.Has("finish")) d.finish = Pose::FromJson(r.Object("finish"));
    if (r.Has("cameraPositions")) d.cameraPositions = r.Objects<Pose>("cameraPositions");
    d.isEscapelevel = r.Bool("isEscapelevel", false);
    if (r.Has("mainString")) *d.mainString = r.Strings("mainString");
    return d;
}

std::optional<LevelDetails> LevelDetails::Load(int levelNo) {
    return Resources::Load<LevelDetails>(ResourcePath(levelNo));
}

}  // namespace sq
