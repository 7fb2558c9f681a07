#pragma once
// The colours of the game's interface, shared by the level HUD, the menus and (through the widget kit's
// theme) the engine's own panels so that every screen reads as the same game. Grounds that text or buttons
// sit on are opaque: the 3D stage never shows through a card.
#include "platform/core/Math.h"
#include "platform/ui/Widgets.h"

namespace sq::palette {

inline constexpr Vec4 kDim{0.02f, 0.03f, 0.06f, 0.78f};  // behind a dialogue, over the game
inline constexpr Vec4 kBarBack{0.06f, 0.07f, 0.11f, 0.92f};
inline constexpr Vec4 kPlate{0.07f, 0.08f, 0.13f, 1};  // under a number: coins, counters
inline constexpr Vec4 kCard{0.11f, 0.13f, 0.21f, 1};
inline constexpr Vec4 kDialogue{0.13f, 0.15f, 0.25f, 1};
inline constexpr Vec4 kTile{0.17f, 0.2f, 0.32f, 1};
inline constexpr Vec4 kScreen{0.06f, 0.07f, 0.12f, 1};  // a full screen's own ground
inline constexpr Vec4 kSoftText{0.9f, 0.92f, 1, 1};
inline constexpr Vec4 kMutedText{0.66f, 0.7f, 0.82f, 1};
inline constexpr Vec4 kInkDark{0.1f, 0.08f, 0.04f, 1};  // on gold
inline constexpr Vec4 kGreen{0.25f, 0.72f, 0.33f, 1};
inline constexpr Vec4 kBlue{0.22f, 0.5f, 0.9f, 1};
inline constexpr Vec4 kRed{0.86f, 0.25f, 0.22f, 1};
inline constexpr Vec4 kOrange{0.96f, 0.58f, 0.16f, 1};
inline constexpr Vec4 kPurple{0.58f, 0.33f, 0.86f, 1};
inline constexpr Vec4 kGold{1.f, 0.82f, 0.25f, 1};
inline constexpr Vec4 kGrey{0.4f, 0.42f, 0.5f, 1};    // back buttons
inline constexpr Vec4 kSlate{0.3f, 0.32f, 0.45f, 1};  // buttons that lead away from the game

// Buttons by what they do: go on, go elsewhere (back, links), or end or throw something away.
inline constexpr ui::Style kPrimary = ui::Accent(kGreen);
inline constexpr ui::Style kSecondary = ui::Accent(kSlate);
inline constexpr ui::Style kDanger = ui::Accent(kRed);
// Solid grounds: a card on a screen, a dialogue over everything, a tile in a grid, a badge on a corner, a
// plate under a number.
inline constexpr ui::Style kCardStyle{kCard, 26, 0, 2};
inline constexpr ui::Style kDialogueStyle{kDialogue, 28, 0, 2, {1, 1, 1, 0.2f}};
inline constexpr ui::Style kTileStyle{kTile, 16, 5, 2};
inline constexpr ui::Style kBadgeStyle{kGold, 999, 0};
inline constexpr ui::Style kPlateStyle{kPlate, 999, 0, 2};

// The widget kit's defaults and the engine's own panels in these colours; handed over before the first scene.
inline ui::Theme GameTheme() {
    ui::Theme t;
    t.dim = kDim;
    t.ink = kSoftText;
    t.title = kGold;
    t.dialogue = kDialogueStyle;
    t.badge = kBadgeStyle;
    t.badgeInk = kInkDark;
    t.go = kPrimary;
    t.link = ui::Accent(kBlue);
    t.danger = kDanger;
    return t;
}

}  // namespace sq::palette
