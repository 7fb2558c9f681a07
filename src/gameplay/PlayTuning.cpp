#include "gameplay/PlayTuning.h"

#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {

// A wait or threshold below zero would run a level backwards; zero is a designer's choice.
float NotNegative(const JsonReader& r, const char* field) {
    float v = r.Float(field);
    if (v < 0) r.Fail(field, "must not be negative");
    return v;
}

float Positive(const JsonReader& r, const char* field) {
    float v = r.Float(field);
    if (!(v > 0)) r.Fail(field, "must be above 0");
    return v;
}

PlayTuning::ResultTexts Result(const JsonReader& r) {
    return {r.String("title"), r.String("line")};
}

}  // namespace

PlayTuning PlayTuning::FromJson(const JsonReader& r) {
    PlayTuning t;
    const JsonReader c = r.Object("countdown");
    t.countdown = {NotNegative(c, "startDelay"), NotNegative(c, "tickWarningBelow"),
                   NotNegative(c, "timeOutDamage"), NotNegative(c, "timesUpDelay")};
    const JsonReader e = r.Object("endings");
    t.endings = {NotNegative(e, "heartbeatBelow"),        NotNegative(e, "hitWindowSeconds"),
                 NotNegative(e, "fallenSeconds"),         NotNegative(e, "danceSeconds"),
                 NotNegative(e, "resultCoverSeconds"),    NotNegative(e, "loadingCoverSeconds"),
                 NotNegative(e, "nextLevelExtraSeconds"), e.Int("coinsPerCompletedLevel")};
    if (t.endings.coinsPerCompletedLevel < 0) e.Fail("coinsPerCompletedLevel", "must not be negative");
    const JsonReader tu = r.Object("tutorial");
    t.tutorial = {NotNegative(tu, "firstWait"), NotNegative(tu, "lineSeconds"),
                  NotNegative(tu, "letterSeconds")};
    const JsonReader a = r.Object("actions");
    t.actions = {NotNegative(a, "cracksDelay"),       NotNegative(a, "specialDrainPerFrame"),
                 NotNegative(a, "liftSeconds"),       NotNegative(a, "releaseAt"),
                 NotNegative(a, "holdColliderOffAt"), NotNegative(a, "killerOffAt")};
    // The throw's steps follow one another.
    if (t.actions.holdColliderOffAt < t.actions.releaseAt)
        a.Fail("holdColliderOffAt", "must not come before releaseAt");
    if (t.actions.killerOffAt < t.actions.holdColliderOffAt)
        a.Fail("killerOffAt", "must not come before holdColliderOffAt");
    const JsonReader fx = r.Object("effects");
    t.effects = {NotNegative(fx, "shockWaveSeconds"), NotNegative(fx, "cracksSeconds"),
                 NotNegative(fx, "carFireSeconds"), NotNegative(fx, "bloodStainSeconds"),
                 NotNegative(fx, "musicVolume")};
    if (t.effects.musicVolume > 1) fx.Fail("musicVolume", "must be between 0 and 1");
    r.Each("enemies", [&t](const JsonReader& e) {
        Enemy k{Positive(e, "speed"),           NotNegative(e, "damage"), NotNegative(e, "followThreshold"),
                Positive(e, "attackThreshold"), Positive(e, "health"),    e.Int("reward")};
        if (k.reward < 0) e.Fail("reward", "must not be negative");
        t.enemies.push_back(k);
    });
    if (!r.failed() && t.enemies.size() != kEnemyKinds) r.Fail("enemies", "must list the five enemy kinds");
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
    return enemies[kind >= 1 && kind <= kEnemyKinds ? static_cast<size_t>(kind - 1) : 0];
}

std::string PlayTuning::LevelCompleteLine() const {
    // The figure on the card is the one the level pays, so the two never disagree.
    std::string line = hud.levelComplete.line;
    const std::string mark = "{coins}";
    if (size_t at = line.find(mark); at != std::string::npos)
        line.replace(at, mark.size(), FormatInt(endings.coinsPerCompletedLevel));
    return line;
}

const PlayTuning* PlayTuning::Load() {
    return Resources::Shared<PlayTuning>("play");
}

const PlayTuning& PlayTuning::Get() {
    if (const PlayTuning* t = Load()) return *t;
    throw MissingReference("play.json could not be read");
}

}  // namespace sq
