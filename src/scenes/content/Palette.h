#pragma once
// The colours of the game's interface, shared by the level HUD, the menus and the engine's own panels so that
// every screen reads as the same game. Grounds that text or buttons sit on are opaque: the 3D stage never
// shows through a card.
#include "platform/core/Math.h"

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

}  // namespace sq::palette
