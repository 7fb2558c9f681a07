#pragma once
// The real "MenuScene" on the headless test world, opened on a chosen saved progress.
#include <functional>
#include <string>

#include "menus/MenuTuning.h"
#include "platform/core/GameObject.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "scenes/menus/MenuScene.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace sq::test {

class MenuWorld {
public:
    // `progress` writes the saved progress the menu finds when it opens.
    explicit MenuWorld(const std::function<void()>& progress = {})
        : world_(
              [progress](Scene& s) {
                  Resources::SetRoot(sq::test::AssetsDir());
                  Settings::Load(sq::test::AssetsDir(), "/nonexistent/settings.json");
                  if (progress) progress();
                  BuildMenuScene(s);
              },
              {}, {"Gameplay"}) {
        world_.Step();
    }

    TestWorld& world() { return world_; }
    // The object at `path`, shown or not (the scene's own Find sees only shown objects).
    GameObject& At(const std::string& path) {
        size_t slash = path.find('/');
        GameObject* root = world_.scene().Find(path.substr(0, slash));
        Transform* t = root && slash != std::string::npos ? root->transform().Find(path.substr(slash + 1))
                                                          : (root ? &root->transform() : nullptr);
        if (!t) throw std::runtime_error("no object at " + path);
        return t->gameObject();
    }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    Button& ButtonAt(const std::string& path) { return *At(path).GetComponent<Button>(); }
    void Click(const std::string& path) {
        ButtonAt(path).Click();
        world_.Step();
    }
    void Back() {
        world_.KeyDown(KeyCode::Escape);
        world_.Step();
        world_.KeyUp(KeyCode::Escape);
        world_.Step();
    }
    static const MenuTuning& tuning() { return MenuTuning::Values(); }

private:
    TestWorld world_;
};

inline const std::string kPanels = "MenuCanvas/";
inline const std::string kLoading = "Loading/LoadingPanel";

}  // namespace sq::test
