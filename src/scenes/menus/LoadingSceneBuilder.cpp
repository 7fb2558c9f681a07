/*
 * Lays out the loading screen and hands its moving parts to a LoadingScene component together with
 * the timings from the menu data. If that data cannot be loaded, nothing is built.
 */
#include "scenes/menus/LoadingSceneBuilder.h"

#include <algorithm>

#include "menus/LoadingScene.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/menus/MainMenuKit.h"

namespace sq {

using namespace ui;
using namespace menu_kit;

void BuildLoadingScene(Scene& s) {
    const MainMenuData* loaded = MainMenuData::LoadOrQuit();
    if (!loaded) return;
    const MainMenuData& data = *loaded;
    GameObject& root = Canvas(s, "Loading", 30);
    // Static, so the glow is painted on the first build and reused afterwards. Its opacity falls
    // to 0 at a scaled distance of 0.625 from the centre.
    static auto glow = Sprite::Paint("LoadingGlow", 64, 64, [](Vec2 p) {
        float d = glm::length((p - Vec2(0.5f, 0.45f)) * Vec2(1.f, 1.6f));
        return Vec4(0.32f, 0.17f, 0.08f, std::clamp(1.f - d * 1.6f, 0.f, 1.f));
    });
    Image& back =
        Panel(s, root.transform(), "LoadingPanel", kStretch, {0, 0}, {0, 0}, {0.05f, 0.06f, 0.1f, 1});
    Panel(s, back.transform(), "Glow", kStretch, {0, 0}, {0, 0}, {1, 1, 1, 1}, glow).raycastTarget = false;
    Transform& t = back.transform();
    // LoadingContent sets this pointer, so the call has to come before the dereference below.
    Text* percentage = nullptr;
    Image& fill = LoadingContent(s, t, data, percentage);
    Label(s, t, "Tip", data.loadingTip, kCentre, {0, -200}, {900, 50}, 22, TextAnchor::MiddleCenter, kPale);

    LoadingScene& loading = s.CreateGameObject("LoadingScene").AddComponent<LoadingScene>();
    loading.loadingBar = fill;
    loading.percentage = *percentage;
    loading.waitSeconds = data.loadingSceneSeconds;
    loading.fillPerSecond = data.loadingFillPerSecond;
}

}  // namespace sq
