/*
 * Builds a LevelDetails from a JSON record and marks bad fields on the reader with Fail.
 * LevelDetails::FromJson reads the player, the five enemy lists and the finish through
 * PlaceOnGround, which tests positions against the shared static ground, so the ground must be set
 * before Load for that test to happen. Camera positions are read as plain poses and may lie
 * anywhere.
 */
#include "gameplay/LevelDetails.h"

#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {
// Somebody has to reach what a record places: off the district's ground nobody can.
Pose PlaceOnGround(const JsonReader& r) {
    Pose p = Pose::FromJson(r);
    // Skipped once the reader has failed, as the position may then not be the record's own.
    if (LevelDetails::ground && !r.failed() && !LevelDetails::ground->Contains(p.position))
        r.Fail("position", "off the district's ground");
    return p;
}

void CheckReward(const JsonReader& r, int reward) {
    if (reward < 0) r.Fail("reward", "must not be negative");
}
}  // namespace

Pose Pose::FromJson(const JsonReader& r) {
    Pose p;
    p.position = r.Vector3("position");
    p.rotation = r.Vector3("rotation", Vec3(0));
    return p;
}

template <int Kind>
EnemyData<Kind> EnemyData<Kind>::FromJson(const JsonReader& r) {
    EnemyData e;
    e.pose = PlaceOnGround(r);
    e.health = r.Float("health");
    e.reward = r.Int("reward", 0);
    // Negated so that NaN is refused along with 0 and negative values.
    if (!(e.health > 0)) r.Fail("health", "must be above 0");
    CheckReward(r, e.reward);
    return e;
}

LevelDetails LevelDetails::FromJson(const JsonReader& r) {
    LevelDetails d;
    d.player = PlaceOnGround(r.Object("player"));
    d.Enemy1 = r.Objects<Enemy1Data>("Enemy1");
    d.Enemy2 = r.Objects<Enemy2Data>("Enemy2");
    d.Enemy3 = r.Objects<Enemy3Data>("Enemy3");
    d.Enemy4 = r.Objects<Enemy4Data>("Enemy4");
    d.Enemy5 = r.Objects<Enemy5Data>("Enemy5");
    d.timer = r.Float("timer");
    if (!(d.timer > 0)) r.Fail("timer", "must be above 0 seconds");
    d.reward = r.Int("reward");
    CheckReward(r, d.reward);
    if (r.Has("finish")) d.finish = PlaceOnGround(r.Object("finish"));
    if (r.Has("cameraPositions")) d.cameraPositions = r.Objects<Pose>("cameraPositions");
    d.isEscapelevel = r.Bool("isEscapelevel", false);
    // Fills the list the pointer already owns, so a record without this field still has an empty
    // list, not a null one.
    if (r.Has("mainString")) *d.mainString = r.Strings("mainString");
    return d;
}

std::optional<LevelDetails> LevelDetails::Load(int levelNo) {
    return Resources::Load<LevelDetails>(ResourcePath(levelNo));
}

}  // namespace sq
