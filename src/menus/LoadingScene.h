#pragma once
#include "menus/LoadingBar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Image;
class Text;

// The loading screen between the alternative menu's level list and "MainMenu": the bar fills with its
// percentage, and after a fixed wait "MainMenu" loads in the background.
class LoadingScene : public Behaviour {
public:
    Ref<Image> loadingBar;
    Ref<Text> percentage;
    // Designer values (assets/mainmenu.json).
    float waitSeconds = 3.f;
    float fillPerSecond = 0.5f;

    void Start() override;
    void Update() override;
    Routine wait();

private:
    LoadingBar bar_;
};

}  // namespace sq
