#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/DelayedCalls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"

namespace sq {

// Heavy per-scene state of an engine layer (the physics world, the navmesh, ...). Created on first use, gone
// with the scene, after the scene's objects.
class SceneService {
public:
    virtual ~SceneService() = default;
};

// One loaded scene: owns its objects, their routines and delayed calls, and the per-hook lists that the frame
// walks.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Copies `original` with all its children and components. Refs inside the copy that pointed into the
    // original's hierarchy point into the copy; Refs to anything else are kept. The copy is a root unless a
    // parent is given; position and rotation are world values. Awake of the copy runs at once when it is
    // active.
    GameObject& Instantiate(const GameObject& original, std::optional<Vec3> position = std::nullopt,
                            std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Counts the Destroy calls that marked something: services that keep lists of components look for the
    // marked ones only when it has moved.
    uint64_t destroyRequests() const { return destroyRequests_; }

    // Finders; objects waiting to be destroyed are still found until the frame ends.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // An active object by name, or by path from a root ("HUD/PunchBtn").
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<GameObject*> roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // While a scene is being built, Awake and OnEnable wait until the builder has filled in every field.
    void BeginBuild() { building_ = true; }
    void EndBuild();
    bool building() const { return building_; }

    // The frame's steps, called by the engine in order.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunRoutinesAndInvokes();
    void RunLateUpdate();
    void EndOfFrame();

    size_t routineCount() const { return routines_.size(); }

private:
    friend class GameObject;
    friend class Behaviour;

    void OnComponentAdded(Component& c);
    void OnActiveChanged(GameObject& root, bool nowActive);
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b);
    void SetBehaviourEnabled(Behaviour& b, bool on);
    void List(Behaviour& b);
    void QueueStart(Behaviour& b);
    void DestroyNow(GameObject& object);
    void Teardown(GameObject& object);
    void PurgeLists();
    // One hook over its list; a behaviour whose class leaves the hook empty drops off the list.
    template <class Call>
    void RunHook(std::vector<Behaviour*>& list, uint8_t hook, const char* name, Call call);
    void RefreshActive(GameObject& object, bool parentActive);

    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(Behaviour& owner) { routines_.StopAll(owner); }
    void StopRoutine(Behaviour& owner, RoutineId id) { routines_.Stop(owner, id); }
    void AddInvoke(Behaviour& owner, std::string_view operation, float delay, float repeat);
    void CancelInvokes(Behaviour& owner, std::string_view operation, bool all) {
        calls_.Cancel(owner, operation, all);
    }
    bool HasInvoke(const Behaviour& owner, std::string_view operation) const {
        return calls_.Has(owner, operation);
    }

    std::string name_;
    int buildIndex_;
    bool building_ = false;
    bool tearingDown_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingAwake_;  // made while building
    std::vector<Behaviour*> update_, lateUpdate_, fixedUpdate_, startQueue_;
    std::vector<GameObject*> destroyQueue_;
    uint64_t destroyRequests_ = 0;
    std::vector<Component*> destroyComponents_;
    std::unordered_set<const Behaviour*> dying_;
    RoutineScheduler routines_;
    DelayedCalls calls_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto& o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (T* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T& Scene::Service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
}

template <class T>
T* Scene::FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

// Runs one operation of the game, ending just it when it throws: a MissingReference quietly (a designer left
// a slot empty), anything else with an error line naming the operation.
template <class F>
void Guarded(const Object& who, std::string_view what, F&& f);

namespace detail {
void ReportThrown(const Object& who, std::string_view what, const std::exception& e, bool missingRef);
}

template <class F>
void Guarded(const Object& who, std::string_view what, F&& f) {
    try {
        f();
    } catch (const MissingReference& e) {
        detail::ReportThrown(who, what, e, true);
    } catch (const std::exception& e) {
        detail::ReportThrown(who, what, e, false);
    }
}

}  // namespace sq
