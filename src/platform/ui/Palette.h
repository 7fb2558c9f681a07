#pragma once
// The colours of the game's interface, shared by the level HUD and the engine's own panels so that every
// screen reads as the same game.
#include "platform/core/Math.h"

namespace sq::palette {

inline constexpr Vec4 kDim{0.02f, 0.03f, 0.06f, 0.72f};  // behind a card, over the game
inline constexpr Vec4 kBarBack{0.05f, 0.05f, 0.08f, 0.75f};
inline constexpr Vec4 kCard{0.1f, 0.12f, 0.2f, 0.95f};
inline constexpr Vec4 kSoftText{0.9f, 0.92f, 1, 1};
inline constexpr Vec4 kGreen{0.25f, 0.72f, 0.33f, 1};
inline constexpr Vec4 kBlue{0.22f, 0.5f, 0.9f, 1};
inline constexpr Vec4 kRed{0.86f, 0.25f, 0.22f, 1};
inline constexpr Vec4 kOrange{0.96f, 0.58f, 0.16f, 1};
inline constexpr Vec4 kPurple{0.58f, 0.33f, 0.86f, 1};
inline constexpr Vec4 kGold{1.f, 0.82f, 0.25f, 1};
inline constexpr Vec4 kGrey{0.4f, 0.42f, 0.5f, 1};   // back buttons
inline constexpr Vec4 kSlate{0.3f, 0.32f, 0.45f, 1};  // buttons that lead away from the game

}  // namespace sq::palette
