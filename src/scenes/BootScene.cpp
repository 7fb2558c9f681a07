/*
 * Builds the opening scene in code: a backdrop, a canvas with the title, and a consent card whose
 * two buttons call methods of one startLoading component by name. The data check comes first
 * because the texts are read from MenuTuning; when it fails, nothing is built and the run is told
 * to end.
 */
#include "scenes/BootScene.h"

#include "menus/MenuTuning.h"
#include "menus/startLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuKit.h"
#include "scenes/content/GameSounds.h"
#include "store/StoreData.h"

namespace sq {

using namespace ui;
using namespace menu;

bool FrontEndDataReady() {
    // The store is where every game goes on from the menu, so the menus need its data too.
    if (MenuTuning::Get() && StoreData::Read()) return true;
    // Quit is followed by a plain return, so a caller must stop on false itself, as BuildBoot does
    // before it reads the tuning.
    Log::Error("the menus cannot open without their data; the game ends");
    Application::Quit(1);
    return false;
}

void BuildBoot(Scene& s) {
    if (!FrontEndDataReady()) return;
    const MenuTuning::Texts& text = MenuTuning::Values().texts;
    Backdrop(s, {1.6f, 0, 2}, 200);

    GameObject& root = s.CreateGameObject("startLoading");
    // Made before the card, since both buttons take it as the target of their clicks.
    startLoading& boot = root.AddComponent<startLoading>();
    Ref<AudioSource> click = SoundObject(s, &root.transform(), "ButtonClick", "ButtonClick", false);

    GameObject& canvas = Canvas(s, "BootCanvas", 10);
    Transform& c = canvas.transform();
    Label(s, c, "Title", text.title, kCentre, {0, 250}, {1000, 130}, 96, TextAnchor::MiddleCenter, kOrange);
    Label(s, c, "Tagline", text.tagline, kCentre, {0, 175}, {900, 50}, 30, TextAnchor::MiddleCenter, kInk);

    GameObject& consent = CardPanel(s, c, "PrivecyP", text.consentTitle, {760, 380});
    Transform& card = CardOf(consent);
    // Keeps the card off the tagline: 380 high and centred on -70, it reaches up to 120, while the
    // tagline ends at 175 - 25 = 150.
    RectTransform::Of(card.gameObject()).SetAnchoredPosition({0, -70});
    CardText(s, card, text.consentText, -115, 660);
    MenuButton(s, card, "AcceptBtn", "ACCEPT", kCentre, {150, -110}, {260, 70}, kGreen, boot, "Accept",
               click);
    MenuButton(s, card, "PolicyBtn", "PRIVACY POLICY", kCentre, {-150, -110}, {260, 70}, kSlate, boot,
               "OnClicPP", click, 22);
    boot.PrivecyP = consent;
}

}  // namespace sq
