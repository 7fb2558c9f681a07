/*
 * Builds the opening screen and wires its consent dialogue to a startLoading component. The data
 * check comes first, since the texts are taken from the loaded tuning data. The component is made
 * before the buttons because they need it as the target of their clicks, and it receives the
 * dialogue once that is complete.
 */
#include "scenes/menus/BootScene.h"

#include "menus/MenuTuning.h"
#include "menus/startLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "scenes/content/GameSounds.h"
#include "scenes/level/ParticlePresets.h"
#include "scenes/menus/MenuKit.h"
#include "store/StoreData.h"

namespace sq {

using namespace ui;
using namespace menu;

bool FrontEndDataReady() {
    // The store is where every game goes on from the menu, so the menus need its data too, and the particles
    // its purchase sparks are made of.
    if (MenuTuning::Get() && StoreData::Read() && ParticlePresets::Load()) return true;
    Log::Error("the menus cannot open without their data; the game ends");
    Application::Quit(1);
    return false;
}

void BuildBoot(Scene& s) {
    if (!FrontEndDataReady()) return;
    const MenuTuning::Texts& text = MenuTuning::Values().texts;
    Backdrop(s, {1.6f, 0, 2}, 200);

    GameObject& root = s.CreateGameObject("startLoading");
    startLoading& boot = root.AddComponent<startLoading>();
    // One sound source serves both buttons below.
    Ref<AudioSource> click = SoundObject(s, &root.transform(), "ButtonClick", "ButtonClick", false);

    GameObject& canvas = Canvas(s, "BootCanvas", 10);
    Transform& c = canvas.transform();
    Label(s, c, "Title", text.title, kCentre, {0, 262}, {1000, 120}, 92, TextAnchor::MiddleCenter, kOrange);
    Label(s, c, "Tagline", text.tagline, kCentre, {0, 188}, {900, 44}, 30, TextAnchor::MiddleCenter, kInk);

    GameObject& consent = Dialogue(s, c, "PrivecyP", text.consentTitle, {820, 420}, kGold, {0, -80});
    Transform& card = DialogueCard(consent);
    CardText(s, card, text.consentText, -100, 740, 170);
    // The button reaches its handler by the operation name given as text, so renaming "Accept" in
    // startLoading means changing it here too.
    WithClick(
        TextButton(s, card, "AcceptBtn", "ACCEPT", kBottom, {170, 28}, {310, 84}, kPrimary, boot, "Accept"),
        click);
    WithClick(TextButton(s, card, "PolicyBtn", "PRIVACY POLICY", kBottom, {-170, 28}, {310, 84}, kSecondary,
                         boot, "OnClicPP", 26),
              click);
    boot.PrivecyP = consent;
}

}  // namespace sq
