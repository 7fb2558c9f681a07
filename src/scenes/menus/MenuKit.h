#pragma once
// What the front-end screens add to the widget kit: the click every menu button plays, the coin plate, the
// loading cover, the icons and the living 3D backdrop behind the menu.
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "scenes/content/Palette.h"
#include "platform/ui/Widgets.h"

namespace sq {

class AudioSource;
class Button;
class Image;

namespace menu {

using namespace palette;
inline constexpr Vec4 kInk = kSoftText;

// Adds the click sound to a button after its operations.
Button& WithClick(Button& button, const Ref<AudioSource>& click);

// A few lines of text on a dialogue, under its title, `height` units tall.
Text& CardText(Scene& s, Transform& card, const std::string& text, float y, float width, float height = 110);
// A coin plate: a gold "$" and the balance label, which is returned.
Text& CoinPlate(Scene& s, Transform& parent, const std::string& name, ui::Anchor anchor, Vec2 position);

// The full-screen loading cover, over everything: the title and a line; hidden.
GameObject& LoadingCover(Scene& s, const std::string& title, const std::string& line);

// A camera over the sky, the sun and one monster on a round plaza: the menu's living backdrop.
void Backdrop(Scene& s, Vec3 monsterAt, float monsterYaw);

std::shared_ptr<Sprite> Padlock();
std::shared_ptr<Sprite> SpeakerOn();
std::shared_ptr<Sprite> SpeakerOff();

}  // namespace menu

}  // namespace sq
