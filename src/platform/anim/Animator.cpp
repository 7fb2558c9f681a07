/*
 * Runs a controller's state graph on a rig. Each Advance catches up with the controller, checks
 * the bindings, tries transitions, moves the playing states through their clips while firing cues,
 * and writes the resulting pose to the children. States, cues and handlers share current_,
 * generation_ and controller_. Switched behaviours and event receivers may call back into the
 * animator, so the code finishes its own changes before running them and checks afterwards whether
 * it may go on. Bindings, pose buffers and property slots are indexed as the controller numbers
 * them, so Rebind must follow a change in its layout.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sq {

namespace {
// Children that were not found are looked for again this often, not every frame.
constexpr int kRetryFrames = 30;
// A clip so short that one frame spans more loops than this skips the rest of them, cues and all.
constexpr int kMaxLoopsPerFrame = 64;

// A weight of 0 gives a and 1 gives b: x positions 2 and 6 at 0.25 give 3. Rotation uses slerp so
// that the result stays a rotation.
LocalPose Blend(const LocalPose& a, const LocalPose& b, float w) {
    return {a.position + (b.position - a.position) * w, glm::slerp(a.rotation, b.rotation, w),
            a.scale + (b.scale - a.scale) * w};
}

// currentStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;
}  // namespace

// bound_ is still false here, so SetController only stores the controller and its parameter
// defaults; binding waits for Awake.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Playback, property slots and the system registration stay at their defaults. The copy is
// therefore unbound until its own Awake, and its destructor does not touch the original's
// registration.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      parameters_(other.parameters_),
      speed_(other.speed_),
      bindings_(other.bindings_) {}

// OnDisable leaves system_ set, so Remove can be called here for an animator it has already taken
// out.
Animator::~Animator() {
    if (system_) system_->Remove(*this);
}

// The old values are cleared before growing, so that every parameter takes the new controller's
// default. ResetPlayback also raises generation_, which stops a cue pass that led here.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    GrowParameters();
    ResetPlayback();
    properties_.clear();
    if (!bound_ || !controller_) return;
    Rebind();
    EnterState(controller_->defaultState(), 0.f);
}

void Animator::Awake() {
    bound_ = true;
    if (!controller_) return;
    Rebind();
    // A Play made before Awake has already chosen a state, and it is kept.
    if (current_.state < 0) EnterState(controller_->defaultState(), 0.f);
}

void Animator::OnEnable() {
    system_ = &scene().Service<AnimatorSystem>();
    system_->Add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
}

// ---- parameters ----

void Animator::GrowParameters() const {
    if (!controller_) return;
    const auto& all = controller_->parameters();
    // Appends only what is lacking, so values already set survive: with 2 held and 5 in the
    // controller, indices 2 to 4 are added. Triggers start unset, whatever their default says.
    for (size_t k = parameters_.size(); k < all.size(); ++k)
        parameters_.push_back(all[k].type == AnimatorParameterType::Bool && all[k].defaultValue);
}

// Returns the parameter's index, or -1 after reporting why not. Growing the values first keeps a
// returned index within parameters_. GetBool passes anyKind, since it reads flags and triggers
// alike.
int Animator::Parameter(std::string_view name, bool wantTrigger, bool anyKind) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    GrowParameters();
    if (i < 0) {
        Log::Error("'{}': the animator has no parameter '{}'", gameObject().name, name);
        return -1;
    }
    bool isTrigger = controller_->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger;
    if (!anyKind && isTrigger != wantTrigger) {
        Log::Error("'{}': animator parameter '{}' is a {}, not a {}", gameObject().name, name,
                   isTrigger ? "trigger" : "bool flag", isTrigger ? "bool flag" : "trigger");
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, false, false); i >= 0) parameters_[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, false, true);
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, true, false); i >= 0) parameters_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, true, false); i >= 0) parameters_[static_cast<size_t>(i)] = 0;
}

// ---- states ----

void Animator::Play(std::string_view state) {
    CrossFade(state, 0.f);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) return Log::Error("'{}': the animator has no state '{}'", gameObject().name, state);
    if (!math::IsFinite(seconds) || seconds < 0.f)
        return Log::Error("'{}': ignored a cross-fade of {} s to '{}'", gameObject().name, seconds, state);
    EnterState(s, seconds);
}

const std::string& Animator::currentStateName() const {
    if (!controller_ || current_.state < 0) return kNoState;
    return controller_->states()[static_cast<size_t>(current_.state)].name;
}

// Speed 0 freezes the graph as well as the pose: Advance returns before it tries transitions, so
// triggers wait too.
void Animator::SetSpeed(float speed) {
    if (!math::IsFinite(speed) || speed < 0.f)
        return Log::Error("'{}': ignored animator speed {}; it takes 0 or more", gameObject().name, speed);
    speed_ = speed;
}

void Animator::ResetPlayback() {
    current_ = source_ = Playing{};
    fading_ = fadeFromSnapshot_ = false;
    fadeElapsed_ = fadeDuration_ = 0.f;
    ++generation_;
}

// Makes `state` current from its start, with a fade only if there is a state to leave and the rig
// is bound. Entering the state already playing restarts it, and the new generation_ lets a running
// cue pass notice even that.
void Animator::EnterState(int state, float fade) {
    if (state < 0 || !controller_) return;
    const auto keep = controller_;  // a switched behaviour's handler may swap the controller
    const int leaving = current_.state;
    if (fade > 0.f && leaving >= 0 && bound_) {
        // A fade cut short by another starts from the pose of the moment.
        if (fading_) {
            snapshot_ = out_;
            fadeFromSnapshot_ = true;
        } else {
            source_ = current_;
            fadeFromSnapshot_ = false;
        }
        fading_ = true;
        fadeElapsed_ = 0.f;
        fadeDuration_ = fade;
    } else {
        fading_ = false;
    }
    current_ = Playing{};
    current_.state = state;
    ++generation_;
    // Comes last because the switches may run handlers that change state or controller; by now
    // playback is already consistent, and `keep` holds the old states alive.
    if (leaving >= 0) SettleProperties(*keep, leaving);
}

// Sets every track with keys to its last value, even if playback never reached a key. With keys on
// at 0.18 and off at 0.30, leaving at 0.2 switches the behaviour off. The loop stops if a handler
// swaps the controller.
void Animator::SettleProperties(const AnimatorController& c, int state) {
    const AnimatorState& s = c.states()[static_cast<size_t>(state)];
    const auto& props = s.clip->properties();
    for (size_t i = 0; i < props.size() && controller_.get() == &c; ++i)
        if (!props[i].keys.empty()) ApplyProperty(s, static_cast<int>(i), props[i].keys.back().enabled);
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorController& c) const {
    if (t.exitTime < 0.f) return true;
    const AnimationClip& clip = *c.states()[static_cast<size_t>(current_.state)].clip;
    const double e = t.exitTime;
    // On a looping clip an exit time below 1 comes round in every loop, so this looks for a
    // crossing during the last advance. With 0.75, going from 1.7 to 1.8 raises the floor from 0
    // to 1 and passes; going on to 1.9 does not.
    if (clip.loop() && e < 1.0 && clip.length() > 0.f)
        return std::floor(current_.normalized - e) > std::floor(current_.previousNormalized - e);
    // Otherwise the time counts from entry and stays reached: 2.25 on a looping clip means two
    // loops and a quarter. A clip that does not loop also counts on past 1.
    return current_.normalized >= e;
}

// Any-state transitions go before the state's own, each in list order, and the first that passes
// wins. Sync must have run, since conditions index parameters_ directly.
bool Animator::TryTransitions(const AnimatorController& c) {
    auto tryOne = [&](int index) {
        const AnimatorTransition& t = c.transition(index);
        if (!t.firable() || (fading_ && !t.canInterrupt)) return false;
        if (t.from == AnimatorTransition::kAnyState && t.to == current_.state && !t.canTransitionToSelf)
            return false;
        for (const AnimatorCondition& k : t.conditions)
            if ((parameters_[static_cast<size_t>(k.parameter)] != 0) != k.value) return false;
        if (!ExitTimeReached(t, c)) return false;
        // Triggers are spent only once all conditions and the exit time have passed. This happens
        // before EnterState, whose handlers may set a trigger again or replace parameters_ along
        // with the controller.
        for (const AnimatorCondition& k : t.conditions)
            if (c.parameters()[static_cast<size_t>(k.parameter)].type == AnimatorParameterType::Trigger)
                parameters_[static_cast<size_t>(k.parameter)] = 0;
        EnterState(t.to, t.duration);
        return true;
    };
    for (int i : c.anyStateTransitions())
        if (tryOne(i)) return true;
    for (int i : c.states()[static_cast<size_t>(current_.state)].transitions)
        if (tryOne(i)) return true;
    return false;
}

// ---- playback ----

void Animator::Advance(float deltaTime) {
    if (!controller_ || current_.state < 0) return;
    if (!math::IsFinite(deltaTime) || deltaTime <= 0.f || speed_ <= 0.f) return;
    const auto keep = controller_;  // a cue may swap the controller; its states must outlive this pass
    const AnimatorController& c = *keep;
    auto stillOurs = [&] {
        return controller_ == keep && isActiveAndEnabled() && !gameObject().isDestroyed();
    };

    Sync();
    RefreshBindings();
    // Transitions are tried before time moves, so a state entered here advances in this same frame
    // and its cues at 0 fire now. Exit times therefore judge the stretch played last frame.
    TryTransitions(c);
    if (!stillOurs()) return;

    const float step = deltaTime * speed_;
    // A fade runs on the animator's speed, not the states' own: at speed 2, a 0.1 s frame adds 0.2
    // s. The state being left keeps moving with its cues off; a snapshot stands still.
    if (fading_) {
        fadeElapsed_ += step;
        if (!fadeFromSnapshot_)
            AdvanceState(c, source_, step * c.states()[static_cast<size_t>(source_.state)].speed, false);
    }
    const float ownStep = step * c.states()[static_cast<size_t>(current_.state)].speed;
    // A cue that merely changed the state still gets a pose this frame, that of the new state. One
    // that swapped the controller or disabled the animator ends the frame without a pose.
    if (!AdvanceState(c, current_, ownStep, true) && !stillOurs()) return;
    if (fading_ && fadeElapsed_ >= fadeDuration_) fading_ = false;
    ApplyPose(c);
}

// Moves `p` by `step` and, with `fire`, runs the cues passed. Returns false when a cue ended the
// pass, after which `p` may already describe another state.
bool Animator::AdvanceState(const AnimatorController& c, Playing& p, float step, bool fire) {
    const AnimatorState& s = c.states()[static_cast<size_t>(p.state)];
    const float length = s.clip->length();
    p.previousNormalized = p.normalized;
    p.elapsed += step;
    // Each pass moves `p` before firing its cues: a cue may replace the state, and `p` with it.
    if (length <= 0.f) {
        // A clip without length is complete at once, and its cues at 0 fire on the first pass
        // only.
        bool first = p.atStart;
        p.atStart = false;
        p.normalized = 1.0;
        return !(fire && first) || FireCues(s, 0.f, 0.f, true);
    }
    if (!s.clip->loop()) {
        const float from = p.time;
        const bool inclusive = p.atStart;
        // Time stops at the clip's end while elapsed runs on, so normalized passes 1 and later
        // exit times can be reached. Once time stands still, no cues are looked for.
        p.time = std::min(length, from + step);
        p.atStart = false;
        p.normalized = p.elapsed / length;
        return !(fire && (inclusive || p.time > from)) || FireCues(s, from, p.time, inclusive);
    }
    // Splits the step at each loop end. With length 1, time 0.5 and step 1.75, the passes are 0.5
    // to 1, 0 to 1 and 0 to 0.25, adding two loops. A step ending exactly on the end leaves
    // atStart set, so cues at 0 fire in the next advance.
    float remaining = step;
    for (int loops = 0;; ++loops) {
        // The whole loops left over are still counted, so normalized stays right. With length 0.5
        // and a step of 40 from 0, 64 passes use 32 s and the other 8 s add 16 loops.
        if (loops == kMaxLoopsPerFrame) {
            p.loops += static_cast<int>(remaining / length);
            p.time = std::fmod(remaining, length);
            p.atStart = false;
            p.normalized = p.loops + p.time / length;
            return true;
        }
        const float from = p.time;
        const bool inclusive = p.atStart;
        const bool wraps = from + remaining >= length;
        const float to = wraps ? length : from + remaining;
        remaining = wraps ? remaining - (length - from) : 0.f;
        p.time = wraps ? 0.f : to;
        p.loops += wraps ? 1 : 0;
        p.atStart = wraps;
        p.normalized = p.loops + p.time / length;
        if (fire && !FireCues(s, from, to, inclusive)) return false;
        if (remaining <= 0.f) return true;
    }
}

// Fires the cues after `from` up to and including `to`, plus those at `from` itself when
// inclusive. A cue at 0.5 thus fires in the pass 0.25 to 0.5 and not again in 0.5 to 0.75. The
// binary search needs cues sorted by time.
bool Animator::FireCues(const AnimatorState& s, float from, float to, bool inclusive) {
    const unsigned generation = generation_;
    const AnimatorController* owner = controller_.get();
    auto it = inclusive ? std::lower_bound(s.cues.begin(), s.cues.end(), from,
                                           [](const AnimatorCue& q, float t) { return q.time < t; })
                        : std::upper_bound(s.cues.begin(), s.cues.end(), from,
                                           [](float t, const AnimatorCue& q) { return t < q.time; });
    for (; it != s.cues.end() && it->time <= to; ++it) {
        if (it->propertyTrack >= 0) {
            const PropertyTrack& track = s.clip->properties()[static_cast<size_t>(it->propertyTrack)];
            ApplyProperty(s, it->propertyTrack, track.keys[static_cast<size_t>(it->index)].enabled);
        } else {
            SendEvent(s.clip->events()[static_cast<size_t>(it->index)]);
        }
        // Checked after each cue, since any receiver may have changed the state, swapped the
        // controller or disabled this animator; the remaining cues are then dropped.
        if (generation != generation_ || owner != controller_.get() || !isActiveAndEnabled() ||
            gameObject().isDestroyed())
            return false;
    }
    return true;
}

void Animator::ApplyProperty(const AnimatorState& s, int track, bool enabled) {
    // All states' tracks share one array, each state's run starting at its firstPropertySlot.
    const size_t slot = static_cast<size_t>(s.firstPropertySlot + track);
    if (slot >= properties_.size()) return;  // not bound yet
    const PropertyTrack& pt = s.clip->properties()[static_cast<size_t>(track)];
    PropertyBinding& pb = properties_[slot];
    Behaviour* b = pb.target.get();
    // The behaviour is looked up on first use and again whenever the reference is empty, so one
    // that appears later is still found.
    if (!b) {
        if (Transform* t = FindPath(pt.path)) b = pt.select(t->gameObject());
        pb.target = b;
    }
    if (!b) {
        if (!pb.reported)
            Log::Error("'{}': clip '{}' switches a behaviour at '{}', and there is none", gameObject().name,
                       s.clip->name(), pt.path);
        pb.reported = true;
        return;
    }
    // Nothing may use pb after this call: a handler may rebind and replace properties_.
    b->SetEnabled(enabled);
}

void Animator::SendEvent(const AnimationEvent& e) {
    if (gameObject().SendMessage(e.operation, e.arg) > 0) return;
    // Remembered by operation name, so the same event in several clips is reported once.
    if (std::find(unheard_.begin(), unheard_.end(), e.operation) != unheard_.end()) return;
    unheard_.push_back(e.operation);
    Log::Error("'{}': no behaviour takes animation event '{}'", gameObject().name, e.operation);
}

void Animator::Sync() {
    GrowParameters();
    // A difference in count is what reveals paths or property tracks added to the controller since
    // the last Rebind.
    if (bindings_.size() != controller_->posePaths().size() ||
        properties_.size() != static_cast<size_t>(controller_->propertySlotCount()))
        Rebind();
}

// ---- pose ----

Transform* Animator::FindPath(const std::string& path) const {
    return path.empty() ? &transform() : transform().Find(path);
}

void Animator::ResolveBinding(Binding& b) {
    Transform* t = FindPath(b.path);
    if (!t) {
        b.target = nullptr;
        b.parent = nullptr;
        return;
    }
    // Rest is read when a child is first found or a different one takes its place. For the same
    // child it is kept, because its present pose may already be animated.
    if (!b.hasRest || b.target.get() != t) {
        b.rest = {t->localPosition(), t->localRotation(), t->localScale()};
        b.hasRest = true;
    }
    b.target = t;
    b.parent = t->parent();
}

// Builds one binding per pose path in the controller's order, since channels and trackBinding use
// the same indices. A binding with the same path is reused, which carries its rest pose over.
// Property slots start empty and are looked up again when used.
void Animator::Rebind() {
    if (!controller_) return;
    controller_->ReportUnfirable();
    std::vector<Binding> old = std::move(bindings_);
    bindings_.clear();
    for (const std::string& path : controller_->posePaths()) {
        auto it = std::find_if(old.begin(), old.end(), [&](const Binding& b) { return b.path == path; });
        Binding b;
        if (it != old.end())
            b = std::move(*it);
        else
            b.path = path;
        ResolveBinding(b);
        bindings_.push_back(std::move(b));
    }
    const size_t n = bindings_.size();
    out_.resize(n);
    for (size_t i = 0; i < n; ++i) out_[i] = bindings_[i].rest;
    sourcePose_.resize(n);
    snapshot_.resize(n, LocalPose{});
    properties_.assign(static_cast<size_t>(controller_->propertySlotCount()), PropertyBinding{});
    // Makes the next RefreshBindings a retry, so missing children are looked for and reported
    // without waiting.
    retryIn_ = 0;
}

void Animator::RefreshBindings() {
    const bool retry = --retryIn_ <= 0;
    if (retry) retryIn_ = kRetryFrames;
    // A found child below this object can only have moved if something in the subtree got another parent.
    const uint32_t links = transform().linkStamp();
    // On most frames this is the whole cost. Stray targets force the loop, as the stamp does not
    // cover changes outside the subtree.
    if (!retry && links == linksSeen_ && !strayTargets_) return;
    linksSeen_ = links;
    strayTargets_ = false;
    for (Binding& b : bindings_) {
        if (Transform* t = b.target.get()) {
            if (t->parent() != b.parent) ResolveBinding(b);  // moved: the path may name another child now
            // One that left with an ancestor is still posed, and no longer seen by the stamp.
            if (Transform* now = b.target.get(); now && !now->IsChildOf(transform())) strayTargets_ = true;
            continue;
        }
        if (!retry) continue;
        ResolveBinding(b);
        if (!b.target && !b.reported)
            Log::Error("'{}': the animation poses '{}', and there is no such child", gameObject().name,
                       b.path);
        // Cleared once the child is found, so losing it again later is reported anew.
        b.reported = !b.target;
    }
}

void Animator::SampleState(const AnimatorController& c, const Playing& p,
                           std::vector<LocalPose>& into) const {
    // Starting from rest returns the parts this clip does not pose to their rest pose. `into` must
    // already be as long as bindings_.
    for (size_t i = 0; i < bindings_.size(); ++i) into[i] = bindings_[i].rest;
    const AnimatorState& s = c.states()[static_cast<size_t>(p.state)];
    const auto& tracks = s.clip->tracks();
    for (size_t k = 0; k < tracks.size(); ++k)
        tracks[k].Sample(p.time, into[static_cast<size_t>(s.trackBinding[k])]);
}

void Animator::ApplyPose(const AnimatorController& c) {
    SampleState(c, current_, out_);
    if (fading_) {
        const std::vector<LocalPose>* from = &snapshot_;
        if (!fadeFromSnapshot_) {
            SampleState(c, source_, sourcePose_);
            from = &sourcePose_;
        }
        // The duration is above 0 whenever a fade runs, as EnterState starts none otherwise. After
        // 0.05 of 0.2 s the weight is 0.25, a quarter of the way to the current state. The blend
        // stays in out_, where an interrupting fade takes its snapshot.
        const float w = math::Clamp01(fadeElapsed_ / fadeDuration_);
        for (size_t i = 0; i < out_.size(); ++i) out_[i] = Blend((*from)[i], out_[i], w);
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Transform* t = bindings_[i].target.get();
        if (!t) continue;
        // Only channels that some clip of the controller drives are written, leaving the others to
        // whatever else moves the child.
        const uint8_t ch = c.channels(i);
        if (ch & kChannelPosition) t->SetLocalPosition(out_[i].position);
        if (ch & kChannelRotation) t->SetLocalRotation(out_[i].rotation);
        if (ch & kChannelScale) t->SetLocalScale(out_[i].scale);
    }
}

}  // namespace sq
