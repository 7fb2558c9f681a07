#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class AnimatorSystem;

// Plays a controller's graph on this object's rig: poses the children the clips name, switches their
// properties and sends the clips' events to this object with SendMessage. Advanced by the AnimatorSystem once
// a frame in scaled time, after navigation; a disabled or inactive animator holds its pose and fires nothing.
//
// Playback rules:
// - A trigger stays set until a transition that asks for it fires; a transition that does not fire leaves it.
// - At most one transition fires per frame. While a cross-fade runs only transitions marked Interrupts() may
//   fire; the others wait for the fade to end, and their triggers stay set meanwhile.
// - Events and property keys fire once each time playback passes their time, all of them and in time order
//   even when one slow frame passes several, and again on every loop of a looping clip. A key at 0 fires as
//   the state is entered.
// - A state being left (faded out, or replaced) fires nothing more, and each of its property tracks is set at
//   once to its last key's value: a punch cut short does not leave its fist's collider switched on.
// - Channels that some clip of the controller drives but the current clip does not return to the rest pose,
//   which is the children's pose when the animator first bound them.
class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copy (Instantiate) keeps the controller, the parameter values and the rest pose, binds to its own
    // children and starts over in the default state.
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Parameters take the controller's defaults; playback starts over in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown names and parameters of the other kind are reported naming this object, and ignored.
    void SetBool(std::string_view name, bool value);
    // A flag's value, or whether a trigger is set.
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to the start of a state, ending any cross-fade.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);

    // Empty while there is no controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Clip lengths played in the current state: 0.5 is halfway through the first pass, 2.25 a quarter into
    // the third loop (a clip that does not loop holds its last pose past 1).
    float normalizedTime() const { return static_cast<float>(current_.normalized); }
    bool isInTransition() const { return fading_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed);

    // Finds the children the clips name again (after the rig was rebuilt); the rest pose of a child found
    // before is kept.
    void Rebind();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        std::string path;
        Ref<Transform> target;
        const Transform* parent = nullptr;  // where the target hung when found; compared only, never followed
        LocalPose rest;
        bool hasRest = false;
        bool reported = false;
    };
    struct PropertyBinding {
        Ref<Behaviour> target;
        bool reported = false;
    };
    struct Playing {
        int state = -1;
        float time = 0.f;  // on the clip's timeline
        int loops = 0;
        double elapsed = 0, normalized = 0, previousNormalized = 0;
        bool atStart = true;  // the next pass includes cues at its starting time
    };

    friend class AnimatorSystem;
    // One frame of `deltaTime` scaled seconds.
    void Advance(float deltaTime);
    // Catches up with parameters, states and paths added to the controller after this animator took it.
    void Sync();
    void GrowParameters() const;
    int Parameter(std::string_view name, bool wantTrigger, bool anyKind) const;
    Transform* FindPath(const std::string& path) const;
    void ResolveBinding(Binding& b);
    void RefreshBindings();
    void ResetPlayback();
    void EnterState(int state, float fade);
    bool TryTransitions(const AnimatorController& c);
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorController& c) const;
    bool AdvanceState(const AnimatorController& c, Playing& p, float step, bool fire);
    bool FireCues(const AnimatorState& s, float from, float to, bool inclusive);
    void ApplyProperty(const AnimatorState& s, int track, bool enabled);
    void SettleProperties(const AnimatorController& c, int state);
    void SendEvent(const AnimationEvent& e);
    void SampleState(const AnimatorController& c, const Playing& p, std::vector<LocalPose>& into) const;
    void ApplyPose(const AnimatorController& c);

    std::shared_ptr<const AnimatorController> controller_;
    mutable std::vector<uint8_t> parameters_;  // grows when the controller does
    float speed_ = 1.f;
    std::vector<Binding> bindings_;
    std::vector<PropertyBinding> properties_;
    bool bound_ = false;
    int retryIn_ = 0;            // frames until children not found are looked for again
    uint32_t linksSeen_ = 0;     // this object's linkStamp() when the bindings were last checked
    bool strayTargets_ = false;  // a posed child hangs outside this object's subtree now

    Playing current_, source_;
    bool fading_ = false, fadeFromSnapshot_ = false;
    float fadeElapsed_ = 0.f, fadeDuration_ = 0.f;
    unsigned generation_ = 0;  // counts state changes, so a cue that changed the state stops the pass
    std::vector<LocalPose> out_, sourcePose_, snapshot_;
    std::vector<std::string> unheard_;  // events nobody took, reported once each

    AnimatorSystem* system_ = nullptr;
    size_t systemSlot_ = 0;
};

}  // namespace sq
