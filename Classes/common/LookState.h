#pragma once

#include <span>
#include <string_view>

#include "engine/math/Geometry.h"

// The look state: what the levels hand on to each other. It lasts as long as the process and is never stored.

inline constexpr int kLevelCount = 13;

/// In most picture families this number is the natural look, or an empty picture.
inline constexpr int kNoItem = 11;
inline constexpr int kNoBindi = 13;
/// Where a latkan hangs until the player moves it: the bride's hip.
inline constexpr engine::Vec2 kLatkanHome{310.68f, 557.82f};

// The shell.
inline int Current_level = 1;
inline int currentScreen = 0;      ///< The page, from 1, of the pager that was paged last.
inline bool isSoundOnOff = false;  ///< True when the effects are muted.
inline bool isMusicOnOff = false;  ///< True when the music is muted.
inline bool isIphone5 = false;     ///< True on a tall screen.
inline int iphone5_Pos = 0;        ///< How far things near the top or bottom edge move outwards there.

// The bride. An eyeshadow or blusher of 0 is none.
inline int Hair_No = kNoItem;
inline int EyeBall_No = kNoItem;
inline int EyeLash_No = kNoItem;
inline int EyeBrow_No = kNoItem;
inline int EyeLiner_No = kNoItem;
inline int EyeShadow_No = 0;
inline int Blush_No = 0;
inline int Lipstik_No = kNoItem;
inline int NoseRing_No = kNoItem;
inline int Tikka_No = kNoItem;
inline int Earing_No = kNoItem;
inline int Necklase_No = kNoItem;
inline int Bindi_No = kNoBindi;
inline int Dress_No = 1;
inline int Dress_Type = 1;
inline int Latanan_No = kNoItem;
inline engine::Vec2 latkanpos;

// The mandap.
inline int WallNo = 1;
inline int PillerNo = 1;
inline int CarpetNo = 1;
inline int CurtainNo = 1;
inline int DecortionNo = 1;
inline int KundNo = 1;

// The bride at the reception. Jewellery of 0 has not been chosen.
inline int Rec_Dress_No = 1;
inline int Rec_Hair_No = kNoItem;
inline int Rec_Bindi_No = 0;
inline int Rec_Tikka_No = 0;
inline int Rec_Earing_No = 0;
inline int Rec_NoseRing_No = 0;
inline int Rec_Necklase_No = 0;

// The mehndi designs, kept while the player switches between hand and leg; 0 is none.
inline int Hand_Select_Mehandi_green = 0;
inline int Hand_Select_Mehandi_Red = 0;
inline int Lag_Select_Mehandi_green = 0;
inline int Lag_Select_Mehandi_Red = 0;

/// Which numbers start afresh together.
enum class LookGroup { Shell, Preparations, Mehndi };

struct LookNumber {
    std::string_view name;
    int& value;
    LookGroup group;
    int start = value;
};

/// Every whole number above.
[[nodiscard]] std::span<const LookNumber> lookNumbers();

void restoreStartValues(LookGroup group);
