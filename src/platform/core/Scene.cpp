/*
 * Carries a scene's objects from creation through activation and per-frame hooks to destruction. A
 * behaviour comes in through Activate, which puts it on the hook lists and queues its Start;
 * RunHook then calls it only while it is on and started. While the scene is being built,
 * activation is held back until EndBuild. Destroy only marks and queues: EndOfFrame runs the
 * farewell handlers, takes the behaviours off the lists and then frees them. The lists and queues
 * hold raw pointers, so that order must be kept.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace sq {

namespace {
// Frame times are sums of float steps; a wait due "now" must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-5;

// Goes by index and reads the size afresh each time, because a callback may add components and so
// invalidate iterators. One appended on the way is visited too.
template <class F>
void ForEachBehaviour(GameObject& o, F&& f) {
    for (size_t i = 0; i < o.components().size(); ++i)
        if (Behaviour* b = o.components()[i]->AsBehaviour()) f(*b);
}

// Lists a parent before its children. Instantiate relies on this order to find the parent's copy
// and its active flag already in place.
void CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

namespace detail {
void ReportThrown(const Object& who, std::string_view what, const std::exception& e, bool missingRef) {
    if (missingRef)
        Log::Debug("'{}' {}: ended by a missing reference ({})", who.name, what, e.what());
    else
        Log::Error("'{}' {}: {}", who.name, what, e.what());
}
}  // namespace detail

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // From here on StartRoutine refuses, so an OnDisable or OnDestroy handler cannot start new
    // routines in a scene that is going.
    tearingDown_ = true;
    // Only roots are torn down directly, since Teardown covers the whole subtree. All handlers run
    // before the first object is freed.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (!objects_[i]->transform().parent()) Teardown(*objects_[i]);
    routines_.Clear();
    calls_.Clear();
    // Children before parents, and every object before the services their components may still call.
    while (!objects_.empty()) objects_.pop_back();
    services_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& o = *objects_.back();
    if (parent) {
        o.transform().parent_ = parent;
        parent->children_.push_back(&o.transform());
        o.transform().NoteLinkChange();
    }
    o.activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
    // An object made during a build gets its Awake from EndBuild, once its fields are filled in.
    if (building_) pendingAwake_.push_back(&o);
    return o;
}

GameObject& Scene::Instantiate(const GameObject& original, std::optional<Vec3> position,
                               std::optional<Quat> rotation, Transform* parent) {
    std::vector<GameObject*> sources;
    CollectSubtree(const_cast<GameObject&>(original), sources);  // read only

    // Every object and component of the copy gets its life block up front, so that a Ref copied before its
    // target can already point at the target's copy.
    detail::CloneMap map;
    for (const GameObject* s : sources) {
        map.emplace(s->life().get(), std::make_shared<ObjectLife>());
        for (auto& c : s->components_) map.emplace(c->life().get(), std::make_shared<ObjectLife>());
    }
    // The outer map is kept and put back after the copying, so a copy made inside another one does
    // not lose the outer one's targets.
    detail::CloneMap* previous = detail::ActiveCloneMap();
    detail::ActiveCloneMap() = &map;

    std::vector<GameObject*> made;
    made.reserve(sources.size());
    std::unordered_map<const Transform*, Transform*> transforms;
    for (const GameObject* s : sources) {
        objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, *s)));
        GameObject& o = *objects_.back();
        made.push_back(&o);
        for (auto& c : s->components_) {
            std::unique_ptr<Component> copy = c->clone_(*c);
            // A component whose clone function yields nothing is left out of the copy.
            if (!copy) continue;
            copy->clone_ = c->clone_;
            copy->gameObject_ = &o;
            if (auto* t = dynamic_cast<Transform*>(copy.get()); t && !o.transform_) {
                o.transform_ = t;
                transforms[&s->transform()] = t;
            }
            o.components_.push_back(std::move(copy));
        }
        if (!o.transform_) {  // a Transform never fails to copy, but an object without one would be unusable
            o.components_.insert(o.components_.begin(), std::make_unique<Transform>());
            o.transform_ = static_cast<Transform*>(o.components_.front().get());
            o.transform_->gameObject_ = &o;
        }
        // The top of the copy is skipped because its original's parent lies outside the copied
        // set, and at() would throw. For the others the parent's copy is already in the map, as
        // sources lists parents first.
        if (s != &original) {
            Transform* p = transforms.at(s->transform().parent());
            o.transform_->parent_ = p;
            p->children_.push_back(o.transform_);
        }
    }
    detail::ActiveCloneMap() = previous;

    GameObject& root = *made.front();
    // The suffix is added once: "Ball" gives "Ball(Clone)", and a copy of that keeps the name.
    if (original.name.find("(Clone)") == std::string::npos) root.name = original.name + "(Clone)";
    for (auto& c : root.components_) c->name = root.name;
    if (parent) {
        root.transform_->parent_ = parent;
        parent->children_.push_back(root.transform_);
        root.transform_->NoteLinkChange();
    }
    if (position) root.transform_->SetPosition(*position);
    if (rotation) root.transform_->SetRotation(*rotation);
    // The copy of a child becomes a root here, so it takes over the original's world pose. A child
    // at local x 1 under an unrotated, unscaled parent at x 10 gives a copy at x 11.
    if (!position && !rotation && !parent) {
        root.transform_->SetPosition(original.transform().position());
        root.transform_->SetRotation(original.transform().rotation());
    }

    bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
    // Parents come first in made, so each flag read here is already final. An object switched off
    // by itself turns off everything below it, even under an active parent.
    for (GameObject* o : made) {
        Transform* p = o->transform_->parent();
        o->activeInHierarchy_ = o->activeSelf_ && (p ? p->gameObject().activeInHierarchy_ : parentActive);
    }
    if (building_) {
        pendingAwake_.insert(pendingAwake_.end(), made.begin(), made.end());
    } else {
        // Handlers run only after all links, poses and flags are set, so an Awake sees the whole
        // copy. The flag is tested per object because an earlier Awake may have switched a later
        // one off.
        for (GameObject* o : made)
            if (o->activeInHierarchy_) ForEachBehaviour(*o, [&](Behaviour& b) { Activate(b); });
    }
    return root;
}

void Scene::EndBuild() {
    // Cleared before any handler runs, so that objects and components made by an Awake are
    // activated at once rather than queued. Objects destroyed during the build get no Awake.
    building_ = false;
    std::vector<GameObject*> pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (GameObject* o : pending)
        if (o->activeInHierarchy_ && !o->pendingDestroy_)
            ForEachBehaviour(*o, [&](Behaviour& b) { Activate(b); });
}

void Scene::OnComponentAdded(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    // On an inactive object the behaviour stays asleep until OnActiveChanged reaches it; during a
    // build, until EndBuild.
    if (!b || building_ || !c.gameObject().activeInHierarchy()) return;
    Activate(*b);
}

void Scene::List(Behaviour& b) {
    // Every behaviour starts on every list; the first call of an empty hook takes it off that one.
    if (!(b.unusedHooks_ & Behaviour::kUpdateHook)) update_.push_back(&b);
    if (!(b.unusedHooks_ & Behaviour::kLateUpdateHook)) lateUpdate_.push_back(&b);
    if (!(b.unusedHooks_ & Behaviour::kFixedUpdateHook)) fixedUpdate_.push_back(&b);
    b.listed_ = 1;
}

void Scene::QueueStart(Behaviour& b) {
    // A behaviour switched off and on again before its Start must not sit in the queue twice.
    if (b.queuedStart_ || b.started_) return;
    b.queuedStart_ = true;
    startQueue_.push_back(&b);
}

// Works in two stages: Awake once in a lifetime, even for a disabled behaviour, and OnEnable at
// each change to on. The conditions for the second stage are read after Awake, which may have
// disabled or destroyed its own object; then neither Start nor OnEnable follows. Both flags are
// set before their handler, so a nested call does not run it again.
void Scene::Activate(Behaviour& b) {
    if (!b.awoken_) {
        b.awoken_ = true;
        List(b);
        Guarded(b, "Awake", [&] { b.Awake(); });
    }
    if (b.enabled_ && !b.on_ && b.gameObject().activeInHierarchy() && !b.gameObject().pendingDestroy_) {
        b.on_ = true;
        QueueStart(b);
        Guarded(b, "OnEnable", [&] { b.OnEnable(); });
    }
}

// Acts only on a behaviour that is on, so OnDisable pairs with OnEnable. The behaviour stays on
// the hook lists, where RunHook passes over it until it is on again.
void Scene::Deactivate(Behaviour& b) {
    if (!b.on_) return;
    b.on_ = false;
    Guarded(b, "OnDisable", [&] { b.OnDisable(); });
}

// During a build only the flag changes, and EndBuild acts on it. Disabling a behaviour leaves its
// routines running, whereas deactivating its object stops them.
void Scene::SetBehaviourEnabled(Behaviour& b, bool on) {
    b.enabled_ = on;
    if (building_) return;
    if (on) {
        if (b.gameObject().activeInHierarchy()) Activate(b);
    } else {
        Deactivate(b);
    }
}

// First updates the flags of the whole subtree, then runs handlers, so that they see the final
// state. The walk stops at a child whose flag stays the same, since nothing below it can change:
// when a parent comes on, a child switched off by itself stays off with all its descendants.
void Scene::OnActiveChanged(GameObject& root, bool parentActive) {
    std::vector<GameObject*> changed;
    auto walk = [&](auto&& self, GameObject& o, bool above) -> void {
        bool now = above && o.activeSelf_;
        if (now == o.activeInHierarchy_ && &o != &root) return;
        if (now != o.activeInHierarchy_) {
            o.activeInHierarchy_ = now;
            changed.push_back(&o);
        }
        for (Transform* c : o.transform().children()) self(self, c->gameObject(), now);
    };
    walk(walk, root, parentActive);
    if (building_) return;
    for (GameObject* o : changed) {
        // The flag is read again because a handler of an earlier object may have flipped it
        // meanwhile.
        if (o->activeInHierarchy_) {
            ForEachBehaviour(*o, [&](Behaviour& b) { Activate(b); });
        } else {
            ForEachBehaviour(*o, [&](Behaviour& b) {
                Deactivate(b);
                StopRoutines(b);
            });
        }
    }
}

// Marks the whole subtree but queues only its top. Destroying a child and then its parent queues
// both; the other way round, the child is already marked and the second call does nothing.
void Scene::Destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->pendingDestroy_ = true;
    ++destroyRequests_;
    destroyQueue_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component))
        return Log::Error("'{}': a Transform goes only with its object", component.gameObject().name);
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    ++destroyRequests_;
    destroyComponents_.push_back(&component);
}

// Runs the farewell handlers without freeing anything, and notes the behaviours in dying_ for
// PurgeLists. Routines are stopped after OnDisable, so one started there ends too. A behaviour
// that never had Awake gets no OnDestroy.
void Scene::Teardown(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        ForEachBehaviour(*o, [&](Behaviour& b) {
            Deactivate(b);
            StopRoutines(b);
            if (b.awoken_) Guarded(b, "OnDestroy", [&] { b.OnDestroy(); });
            dying_.insert(&b);
        });
    }
}

void Scene::PurgeLists() {
    if (dying_.empty()) return;
    auto gone = [&](Behaviour* b) { return dying_.count(b) > 0; };
    for (auto* list : {&update_, &lateUpdate_, &fixedUpdate_, &startQueue_}) std::erase_if(*list, gone);
    // Forgotten at once, because a later behaviour may be allocated at the same address and must
    // not be taken for a dead one.
    dying_.clear();
}

void Scene::DestroyNow(GameObject& object) {
    Teardown(object);
    PurgeLists();
    std::vector<GameObject*> subtree;
    // Collected anew after Teardown, as its handlers may have added or moved children.
    CollectSubtree(object, subtree);
    object.transform().Unlink();
    std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
    std::vector<std::unique_ptr<GameObject>> kept, gone;
    kept.reserve(objects_.size());
    for (auto& o : objects_) (doomed.count(o.get()) ? gone : kept).push_back(std::move(o));
    objects_ = std::move(kept);
    std::erase_if(pendingAwake_, [&](GameObject* o) { return doomed.count(o) > 0; });
    // Children first: the list is in creation order, parents before their children.
    while (!gone.empty()) gone.pop_back();
}

void Scene::EndOfFrame() {
    // A handler of a going object may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out first, so requests made by handlers land in the emptied member
        // and are handled in the next round of the loop.
        std::vector<Component*> comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps) {
            GameObject& o = c->gameObject();
            if (o.pendingDestroy_) continue;  // goes with its object below
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                Deactivate(*b);
                StopRoutines(*b);
                if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
                dying_.insert(b);
                // Must come before the erase below, which frees the behaviour the lists still
                // point to.
                PurgeLists();
            }
            auto& list = o.components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        std::vector<GameObject*> objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::unordered_set<GameObject*> queued(objs.begin(), objs.end());
        for (GameObject* o : objs) {
            // An object whose ancestor is queued too goes with the ancestor.
            bool underQueued = false;
            for (Transform* p = o->transform().parent(); p; p = p->parent())
                if (queued.count(&p->gameObject())) underQueued = true;
            if (!underQueued) DestroyNow(*o);
        }
    }
    calls_.Sweep();
    routines_.Sweep();
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
    return out;
}

// A plain name matches an active object at any depth, the oldest first. In "HUD/PunchBtn" the part
// before the slash must name an active root, and the rest is looked up beneath it; if that fails,
// the next root of the same name is tried.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& o : objects_)
            if (o->activeInHierarchy_ && o->name == nameOrPath) return o.get();
        return nullptr;
    }
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& o : objects_) {
        if (o->transform().parent() || o->name != first || !o->activeInHierarchy_) continue;
        if (Transform* t = o->transform().Find(nameOrPath.substr(slash + 1));
            t && t->gameObject().activeInHierarchy())
            return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

// ---- the frame ----

template <class Call>
void Scene::RunHook(std::vector<Behaviour*>& list, uint8_t hook, const char* name, Call call) {
    bool prune = false;
    // The length is fixed at the start, so behaviours listed during the pass wait for the next
    // one. Indexing survives the list growing, and pruning waits until after the loop so that no
    // entry shifts and is skipped.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Behaviour* b = list[i];
        if (!b->on_ || !b->started_) continue;
        Guarded(*b, name, [&] { call(*b); });
        prune |= (b->unusedHooks_ & hook) != 0;
    }
    if (prune) std::erase_if(list, [hook](Behaviour* b) { return (b->unusedHooks_ & hook) != 0; });
}

void Scene::RunFixedUpdate() {
    RunHook(fixedUpdate_, Behaviour::kFixedUpdateHook, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
}

void Scene::RunStart() {
    // Start may make objects whose own Start then runs in this same step, before anyone's Update.
    while (!startQueue_.empty()) {
        std::vector<Behaviour*> batch = std::move(startQueue_);
        startQueue_.clear();
        for (Behaviour* b : batch) {
            // Cleared even when the behaviour is skipped, so one that was switched off before its
            // Start can be queued again when it comes back on.
            b->queuedStart_ = false;
            if (!b->on_ || b->started_) continue;
            // Set before the call, so a Start that throws is not retried and the behaviour still
            // gets its updates.
            b->started_ = true;
            Guarded(*b, "Start", [&] { b->Start(); });
        }
    }
}

void Scene::RunUpdate() {
    RunHook(update_, Behaviour::kUpdateHook, "Update", [](Behaviour& b) { b.Update(); });
}

void Scene::RunLateUpdate() {
    RunHook(lateUpdate_, Behaviour::kLateUpdateHook, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
}

// ---- routines and delayed calls ----

RoutineId Scene::StartRoutine(Behaviour& owner, Routine routine) {
    // Where 0 is returned from this function, the routine is destroyed without having run a step,
    // since it is created suspended.
    if (!routine) return 0;
    if (tearingDown_ || owner.pendingDestroy_) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("'{}': a routine cannot start while the object is inactive", owner.gameObject().name);
        return 0;
    }
    return routines_.Start(owner, std::move(routine));
}

void Scene::AddInvoke(Behaviour& owner, std::string_view operation, float delay, float repeat) {
    if (!owner.HasOperation(operation)) {
        return Log::Error("'{}': no operation '{}' to call later", owner.gameObject().name, operation);
    }
    if (!math::IsFinite(delay))
        return Log::Error("'{}': delay for '{}' is not a number", owner.gameObject().name, operation);
    // A negative delay counts as 0, so -2 makes the call due at the current time.
    calls_.Add(owner, operation, Time::timeAsDouble() + std::max(0.f, delay), repeat, Time::frameCount());
}

void Scene::RunRoutinesAndInvokes() {
    // With a wait due at 2.0 and a summed time of 1.999995, now becomes 2.000005 and the wait ends
    // in this frame. Routines and delayed calls share this value, routines going first.
    const double now = Time::timeAsDouble() + kTimeEpsilon;
    routines_.RunDue(now, Time::frameCount());
    calls_.RunDue(now, Time::frameCount());
}

}  // namespace sq
