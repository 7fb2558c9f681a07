/*
 * Builds a band at the bottom of the screen that shows why progress is not being saved. The
 * object's name in the scene is the only record that it was built, so a later call finds it and
 * stops.
 */
#include "platform/app/SavingNotice.h"

#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sq {

void SavingNotice::Ensure(Scene& scene) {
    const std::string& reason = Prefs::notSavingReason();
    if (reason.empty() || scene.Find(kName)) return;

    GameObject& root = scene.CreateGameObject(kName);
    RectTransform::Of(root);
    // Above every screen of the game, the loading cover included.
    root.AddComponent<Canvas>().sortOrder = 1000;

    GameObject& band = scene.CreateGameObject("Band", &root.transform());
    RectTransform& r = RectTransform::Of(band);
    // Anchor and pivot share the bottom centre, so the band stays centred, 8 units up, at whatever
    // screen width.
    r.SetAnchors({0.5f, 0}, {0.5f, 0});
    r.SetPivot({0.5f, 0});
    r.SetSizeDelta({760, 34});
    r.SetAnchoredPosition({0, 8});
    Image& backing = band.AddComponent<Image>();
    backing.color = {0.1f, 0.1f, 0.12f, 0.75f};
    backing.raycastTarget = false;  // the buttons under it still take their presses

    GameObject& label = scene.CreateGameObject("Text", &band.transform());
    RectTransform& l = RectTransform::Of(label);
    l.SetAnchors({0, 0}, {1, 1});
    // The anchors stretch with the band, so this size is relative: 760 - 16 = 744 wide, full
    // height.
    l.SetSizeDelta({-16, 0});
    Text& text = label.AddComponent<Text>();
    text.SetText(reason);
    text.fontSize = 18;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {1, 0.85f, 0.4f, 1};
    if (Trace::enabled()) Trace::Emit("notice", {{"path", label.path()}, {"text", reason}});
}

}  // namespace sq
