/*
 * Turns the level's designer data into one PlayTuning and answers the few questions that need more
 * than a field read. FromJson hands its range table to the reader, fills the number groups section
 * by section, checks the order of the throw's steps, then reads the enemies and the HUD texts.
 * Components reach the result through Get, which builds on Load and turns its null into an
 * exception.
 */
#include "gameplay/PlayTuning.h"

#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {

// What play.json may hold. Waits stop at a minute (the countdown's warning at an hour: a level's timer is
// the record's); distances are metres of the district; healths and damages stay far from where a float stops
// counting single points.
constexpr double kMostCoins = 2147483647;
// At a million, neighbouring floats are 0.0625 apart, so taking a single point off a health still
// changes it.
constexpr double kMostHealth = 1e6;
// Each row names a field by its path from the root, with "[]" standing for the entries of a list,
// then gives its lowest and highest value. The "enemies" row has the same number at both ends, so
// the list must hold exactly kEnemyKinds entries; enemy() relies on that when it indexes. A field
// renamed in FromJson needs its row here renamed too.
constexpr FieldRange kPlayRanges[] = {
    {"countdown.startDelay", FieldRange::Number, 0, 60, "seconds"},
    {"countdown.tickWarningBelow", FieldRange::Number, 0, 3600, "seconds"},
    {"countdown.timeOutDamage", FieldRange::Number, 0, kMostHealth},
    {"countdown.timesUpDelay", FieldRange::Number, 0, 60, "seconds"},
    {"endings.heartbeatBelow", FieldRange::Number, 0, kMostHealth},
    {"endings.hitWindowSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"endings.fallenSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"endings.danceSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"endings.resultCoverSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"endings.loadingCoverSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"endings.nextLevelExtraSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"endings.coinsPerCompletedLevel", FieldRange::Whole, 0, kMostCoins},
    {"tutorial.firstWait", FieldRange::Number, 0, 60, "seconds"},
    {"tutorial.lineSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"tutorial.letterSeconds", FieldRange::Number, 0, 10, "seconds"},
    {"actions.cracksDelay", FieldRange::Number, 0, 10, "seconds"},
    {"actions.specialDrainPerFrame", FieldRange::Number, 0, 1},
    {"actions.liftSeconds", FieldRange::Number, 0, 10, "seconds"},
    {"actions.releaseAt", FieldRange::Number, 0, 10, "seconds"},
    {"actions.holdColliderOffAt", FieldRange::Number, 0, 10, "seconds"},
    {"actions.killerOffAt", FieldRange::Number, 0, 10, "seconds"},
    {"effects.shockWaveSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"effects.cracksSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"effects.carFireSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"effects.bloodStainSeconds", FieldRange::Number, 0, 60, "seconds"},
    {"effects.musicVolume", FieldRange::Number, 0, 1},
    {"enemies", FieldRange::Count, PlayTuning::kEnemyKinds, PlayTuning::kEnemyKinds},
    {"enemies[].speed", FieldRange::Number, 0.1, 30, "m/s"},
    {"enemies[].damage", FieldRange::Number, 0, kMostHealth},
    {"enemies[].followThreshold", FieldRange::Number, 0, 500, "m"},
    {"enemies[].attackThreshold", FieldRange::Number, 0.1, 50, "m"},
    {"enemies[].health", FieldRange::Number, 1, kMostHealth},
    {"enemies[].reward", FieldRange::Whole, 0, kMostCoins},
};

// The braces fill ResultTexts in declaration order, title first and line second.
PlayTuning::ResultTexts Result(const JsonReader& r) {
    return {r.String("title"), r.String("line")};
}

}  // namespace

PlayTuning PlayTuning::FromJson(const JsonReader& r) {
    // Comes before the first field is read, so that no number is taken without its range in place.
    r.UseRanges(kPlayRanges);
    PlayTuning t;
    const JsonReader c = r.Object("countdown");
    // This group and the ones below are filled by position, so the reads must follow the member
    // order of their structs. Two swapped floats would still compile and quietly trade meanings.
    t.countdown = {c.Float("startDelay"), c.Float("tickWarningBelow"), c.Float("timeOutDamage"),
                   c.Float("timesUpDelay")};
    const JsonReader e = r.Object("endings");
    t.endings = {e.Float("heartbeatBelow"),        e.Float("hitWindowSeconds"),
                 e.Float("fallenSeconds"),         e.Float("danceSeconds"),
                 e.Float("resultCoverSeconds"),    e.Float("loadingCoverSeconds"),
                 e.Float("nextLevelExtraSeconds"), e.Int("coinsPerCompletedLevel")};
    const JsonReader tu = r.Object("tutorial");
    t.tutorial = {tu.Float("firstWait"), tu.Float("lineSeconds"), tu.Float("letterSeconds")};
    const JsonReader a = r.Object("actions");
    t.actions = {a.Float("cracksDelay"), a.Float("specialDrainPerFrame"), a.Float("liftSeconds"),
                 a.Float("releaseAt"),   a.Float("holdColliderOffAt"),    a.Float("killerOffAt")};
    // The throw's steps follow one another.
    if (t.actions.holdColliderOffAt < t.actions.releaseAt)
        a.Fail("holdColliderOffAt", "must not come before releaseAt");
    // Together with the check above this keeps releaseAt <= holdColliderOffAt <= killerOffAt.
    // Equal times pass: 0.5, 0.5, 0.8 is accepted, while 0.5, 0.7, 0.6 fails here.
    if (t.actions.killerOffAt < t.actions.holdColliderOffAt)
        a.Fail("killerOffAt", "must not come before holdColliderOffAt");
    const JsonReader fx = r.Object("effects");
    t.effects = {fx.Float("shockWaveSeconds"), fx.Float("cracksSeconds"), fx.Float("carFireSeconds"),
                 fx.Float("bloodStainSeconds"), fx.Float("musicVolume")};
    // An entry carries no kind number that is read here; its place in the list is its kind, so
    // reordering the entries changes which enemy gets which numbers.
    r.Each("enemies", [&t](const JsonReader& e) {
        t.enemies.push_back({e.Float("speed"), e.Float("damage"), e.Float("followThreshold"),
                             e.Float("attackThreshold"), e.Float("health"), e.Int("reward")});
    });
    const JsonReader h = r.Object("hud");
    HudTexts& x = t.hud;
    x.health = h.String("health");
    x.time = h.String("time");
    x.foes = h.String("foes");
    x.coins = h.String("coins");
    x.punch = h.String("punch");
    x.kick = h.String("kick");
    x.special = h.String("special");
    x.lift = h.String("lift");
    // The key is "throw", a reserved word in C++, hence the different member name.
    x.throwCar = h.String("throw");
    x.pause = Result(h.Object("pause"));
    x.levelComplete = Result(h.Object("levelComplete"));
    x.levelFailed = Result(h.Object("levelFailed"));
    x.timesUp = Result(h.Object("timesUp"));
    x.resume = h.String("resume");
    x.restart = h.String("restart");
    x.home = h.String("home");
    x.nextLevel = h.String("nextLevel");
    x.replay = h.String("replay");
    x.tryAgain = h.String("tryAgain");
    x.promoVexlo = h.String("promoVexlo");
    x.promoPlimmer = h.String("promoPlimmer");
    x.promoGorvane = h.String("promoGorvane");
    x.victory = h.String("victory");
    x.loadingTitle = h.String("loadingTitle");
    x.loadingLine = h.String("loadingLine");
    return t;
}

const PlayTuning::Enemy& PlayTuning::enemy(int kind) const {
    // Kind 1 reads index 0 and kind 5 index 4, while 0 or 6 falls back to index 0. The fallback
    // also reads an entry, so the list must not be empty.
    return enemies[kind >= 1 && kind <= kEnemyKinds ? static_cast<size_t>(kind - 1) : 0];
}

std::string PlayTuning::LevelCompleteLine() const {
    // The figure on the card is the one the level pays, so the two never disagree.
    std::string line = hud.levelComplete.line;
    // Only the first mark is replaced, and a line without one is returned unchanged. With 50
    // coins, "Won {coins}!" has the mark at 4, and its 7 characters give way to the number. The
    // work is done on a copy, so the stored text keeps its mark for the next call.
    const std::string mark = "{coins}";
    if (size_t at = line.find(mark); at != std::string::npos)
        line.replace(at, mark.size(), FormatInt(endings.coinsPerCompletedLevel));
    return line;
}

const PlayTuning* PlayTuning::Load() {
    return Resources::Shared<PlayTuning>("play");
}

const PlayTuning& PlayTuning::Get() {
    // Hands out the object Load points to, not a copy, so callers share one set of numbers.
    if (const PlayTuning* t = Load()) return *t;
    throw MissingReference("play.json could not be read");
}

}  // namespace sq
