#pragma once
// The look of the front-end screens, in the level HUD's language: dimmed backdrops, rounded cards, DejaVu
// labels with outlines, and the HUD's colours. Every button also plays the menu's click.
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Palette.h"
#include "scenes/UiKit.h"

namespace sq {

class AudioSource;
class Button;
class Image;

namespace menu {

// The HUD's colours, under the names the menu screens use.
using namespace palette;
inline constexpr Vec4 kPlate = kBarBack;
inline constexpr Vec4 kInk = kSoftText;

// A rounded button calling `operation` on `target`, then the click sound.
Button& MenuButton(Scene& s, Transform& parent, const std::string& name, const std::string& label,
                   ui::Anchor anchor, Vec2 position, Vec2 size, Vec4 colour, Behaviour& target,
                   const std::string& operation, const Ref<AudioSource>& click, int fontSize = 26);
// Adds the click sound to a button after its operations.
void WithClick(Button& button, const Ref<AudioSource>& click);

// A dimmed full-screen panel holding a centred card with a title; hidden. Its content goes under CardOf.
GameObject& CardPanel(Scene& s, Transform& parent, const std::string& name, const std::string& title,
                      Vec2 cardSize, Vec4 titleColour = kGold);
Transform& CardOf(GameObject& panel);
// A line of text on a card, under its title.
Text& CardText(Scene& s, Transform& card, const std::string& text, float y, float width, int fontSize = 24);
// A coin plate: a gold "$" and the balance label, which is returned.
Text& CoinPlate(Scene& s, Transform& parent, const std::string& name, ui::Anchor anchor, Vec2 position);

// The full-screen loading cover, over everything: the title and a line; hidden.
GameObject& LoadingCover(Scene& s, const std::string& title, const std::string& line);

// A camera over the sky, the sun and one monster on a round plaza: the menu's living backdrop.
void Backdrop(Scene& s, Vec3 monsterAt, float monsterYaw);

// A rounded rectangle made for this size, so its corners stay round however wide the element is.
std::shared_ptr<Sprite> Rounded(Vec2 size, float radius = 22);
std::shared_ptr<Sprite> Padlock();
std::shared_ptr<Sprite> SpeakerOn();
std::shared_ptr<Sprite> SpeakerOff();

}  // namespace menu

}  // namespace sq
