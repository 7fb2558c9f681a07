/*
 * Keeps a numbered list of scene builders and at most one live scene. The static load calls go
 * through the registered instance and merely record what was asked for. AdvanceLoads, meant for
 * the end of a frame, turns a recorded request into a LoadNow, which destroys the old scene before
 * it creates and builds the next.
 */
#include "platform/core/SceneManager.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace sq {

namespace {
SceneManager* g_instance = nullptr;
// A background load reports progress for a few frames before it completes, as a real one would.
constexpr int kAsyncFrames = 3;
}  // namespace

SceneManager::SceneManager() {
    g_instance = this;
}

SceneManager::~SceneManager() {
    // Unloaded while the instance is still registered, so code run by the scene's teardown can
    // still reach the manager.
    Unload();
    if (g_instance == this) g_instance = nullptr;
}

SceneManager& SceneManager::instance() {
    if (!g_instance) throw std::logic_error("no SceneManager: the engine is not running");
    return *g_instance;
}

void SceneManager::AddScene(std::string name, SceneBuilder builder) {
    list_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name) return static_cast<int>(i);
    // An unknown name becomes -1, which Request and RequestAsync reject with an error line. With
    // duplicate names the scene added first is found.
    return -1;
}

Scene& SceneManager::GetActiveScene() {
    SceneManager& m = instance();
    if (!m.active_) throw std::logic_error("no scene is loaded");
    return *m.active_;
}

bool SceneManager::hasActiveScene() {
    return g_instance && g_instance->active_;
}

void SceneManager::Request(int index, std::string_view asked) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        return Log::Error("scene '{}' cannot be loaded: it is not in the scene list", asked);
    }
    // One slot only: a later request in the same frame replaces an earlier one, while a rejected
    // request leaves the earlier one standing.
    pendingIndex_ = index;
}

std::shared_ptr<AsyncOperation> SceneManager::RequestAsync(int index, std::string_view asked) {
    auto op = std::make_shared<AsyncOperation>();
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        Log::Error("scene '{}' cannot be loaded: it is not in the scene list", asked);
        // Callers get null for a scene that is not in the list, so the handle must be checked
        // before use.
        return nullptr;
    }
    async_.push_back({index, op, kAsyncFrames});
    return op;
}

void SceneManager::LoadScene(std::string_view name) {
    instance().Request(instance().IndexOf(name), name);
}
void SceneManager::LoadScene(int buildIndex) {
    instance().Request(buildIndex, std::to_string(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return instance().RequestAsync(instance().IndexOf(name), name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return instance().RequestAsync(buildIndex, std::to_string(buildIndex));
}

void SceneManager::Unload() {
    active_.reset();
    async_.clear();
}

void SceneManager::LoadNow(int buildIndex) {
    // Cleared before the build, so that a LoadScene called while the new scene is being built
    // survives until the next AdvanceLoads.
    pendingIndex_ = -1;
    // A bad index throws here, before the old scene is touched. The entry is held by reference, so
    // the list must not grow during the load.
    const Entry& e = list_.at(static_cast<size_t>(buildIndex));
    // The old scene goes first, with its routines and delayed calls; statics stay as they are.
    active_.reset();
    active_ = std::make_unique<Scene>(e.name, buildIndex);
    ++loads_;
    active_->BeginBuild();
    e.builder(*active_);
    Trace::Emit("scene_loaded", {{"name", e.name}, {"index", buildIndex}});
    Log::Info("scene '{}' loaded", e.name);
    active_->EndBuild();
}

void SceneManager::AdvanceLoads() {
    int activate = -1;
    for (auto& p : async_) {
        if (p.framesLeft > 0) --p.framesLeft;
        // With three frames the handle shows 0.3, 0.6 and then 0.9, where it waits until
        // activation is allowed.
        p.op->progress =
            p.framesLeft > 0 ? 0.9f * (1.f - static_cast<float>(p.framesLeft) / kAsyncFrames) : 0.9f;
        if (p.framesLeft == 0 && p.op->allowSceneActivation && activate < 0) activate = p.index;
    }
    if (activate >= 0) {
        // The first background load that may activate wins; the scene it replaces takes the others with it.
        for (auto& p : async_) {
            if (p.index == activate && p.framesLeft == 0 && p.op->allowSceneActivation) {
                p.op->progress = 1.f;
                p.op->isDone = true;
            }
        }
        // Emptied before LoadNow so that background loads started during the build are kept.
        // Dropped handles never become done. A plain LoadScene waiting in the same frame is
        // dropped too, as LoadNow resets it.
        async_.clear();
        LoadNow(activate);
        return;
    }
    if (pendingIndex_ >= 0) {
        async_.clear();
        LoadNow(pendingIndex_);
    }
}

}  // namespace sq
