#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace sq {

// A background scene load: progress climbs over the next frames, and the scene replaces the current one at
// the end of the frame in which it completes (or later, while allowSceneActivation is false).
struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

using SceneBuilder = std::function<void(Scene&)>;

// The scene list and the one loaded scene. Loads requested during a frame take effect at its end.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Scenes are numbered in the order they are added.
    void AddScene(std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(list_.size()); }
    int IndexOf(std::string_view name) const;
    const std::string& NameAt(int index) const { return list_.at(static_cast<size_t>(index)).name; }

    static SceneManager& instance();
    static Scene& GetActiveScene();
    static bool hasActiveScene();
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Engine side.
    void LoadNow(int buildIndex);  // replaces the scene at once (start-up, tests)
    void AdvanceLoads();           // end of frame: async progress, then a pending load
    bool loadPending() const { return pendingIndex_ >= 0; }
    // How many scenes have been loaded so far: tells one visit of a scene from the next.
    uint64_t loads() const { return loads_; }
    void Unload();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        int index;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    void Request(int index, std::string_view asked);
    std::shared_ptr<AsyncOperation> RequestAsync(int index, std::string_view asked);

    std::vector<Entry> list_;
    std::unique_ptr<Scene> active_;
    int pendingIndex_ = -1;
    uint64_t loads_ = 0;
    std::vector<Pending> async_;
};

// Shorthands on the active scene, for the game's code.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return SceneManager::GetActiveScene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return SceneManager::GetActiveScene().FindObjectsOfType<T>(includeInactive);
}
inline GameObject* FindWithTag(std::string_view tag) {
    return SceneManager::GetActiveScene().FindWithTag(tag);
}
inline GameObject& Instantiate(const GameObject& original, std::optional<Vec3> position = std::nullopt,
                               std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr) {
    return original.scene().Instantiate(original, position, rotation, parent);
}
inline void Destroy(GameObject& object) {
    object.scene().Destroy(object);
}
inline void Destroy(Component& component) {
    component.scene().Destroy(component);
}

}  // namespace sq
