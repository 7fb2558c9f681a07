/*
 * Builds a monster for display from the same look, plan and dress function as the playable one,
 * and gives it an animator but no weapons, body or controls.
 */
#include "scenes/fighters/MonsterFigure.h"

#include <array>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "scenes/fighters/FighterAssembly.h"
#include "scenes/fighters/MonsterBuilder.h"
#include "scenes/fighters/MonsterLooks.h"

namespace sq {

namespace {
// The figure never walks, so its gait speed does not matter; the idle is the controller's first state.
const std::shared_ptr<AnimatorController>& FigureController(int index) {
    // Each monster's graph is made on first use and then shared by later figures of the same
    // index.
    static std::array<std::shared_ptr<AnimatorController>, kMonsterCount> made;
    auto& c = made[static_cast<size_t>(index)];
    const MonsterLook& look = MonsterLooks::Get(index);
    if (!c) c = FighterRig::MonsterController(std::string(look.name) + "Figure", look.plan, 1.f);
    return c;
}
}  // namespace

GameObject& BuildMonsterFigure(Scene& scene, int index, Transform& parent) {
    if (index < 0 || index >= kMonsterCount) {
        Log::Error("'{}': there is no monster {}; monster 0 is shown instead", parent.gameObject().name,
                   index);
        // The reset has to come before FigureController, which indexes its array without a check,
        // whereas MonsterLooks::Get has its own fallback.
        index = 0;
    }
    const MonsterLook& look = MonsterLooks::Get(index);
    GameObject& root = scene.CreateGameObject(look.name, &parent);
    FighterAssembly::Body(root, look.plan, look.dress, std::string(look.name) + "Skin", look.colour);
    root.AddComponent<Animator>(FigureController(index));
    return root;
}

}  // namespace sq
