#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Classes/common/LookState.h"
#include "engine/scene/Node.h"

// What a category offers in the side panel, and how its thumbnails are laid out on pages.

/// A thumbnail's tag is its kind of item, in hundreds, plus its item number.
inline constexpr int kTagsPerKind = 100;
/// Hair is the first kind in every scene.
inline constexpr int kHairKind = 1;

/// The item numbers of each page, from the bottom up. A 0 is an empty place.
using PagePlan = std::array<std::array<int, 4>, 4>;

inline constexpr PagePlan kInThrees{{{1, 2, kNoItem}, {3, 4, 5}, {6, 7, 8}, {9, 10}}};
inline constexpr PagePlan kInFours{{{1, 2, 3, kNoItem}, {4, 5, 6, 7}, {8, 9, 10}}};
inline constexpr PagePlan kHairPlan{{{1, 2, kNoItem}, {3, 4, 5}, {6, 7, 8}, {10}}};
inline constexpr PagePlan kBindiPlan{{{1, 2, 3, kNoBindi}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12}}};
inline constexpr PagePlan kDressPlan{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}};

struct Range {
    std::string_view thumbnails;
    PagePlan plan;
    const char* nonePicture = "common_non.png";
    int none = kNoItem;
};

// The ranges that more than one scene offers.
inline constexpr Range kHairstyles{"Mackup_Thumb_hair{}.png", kHairPlan, "Hair_non.png"};
inline constexpr Range kBindis{
    .thumbnails = "Mackup_Thumb_bindi{}.png", .plan = kBindiPlan, .none = kNoBindi};
inline constexpr Range kTikkas{"Mackup_Thumb_Tikka{}.png", kInFours};
inline constexpr Range kEarrings{"Mackup_Thumb_earring{}.png", kInThrees, "Earring_non.png"};
inline constexpr Range kNoseRings{"Mackup_Thumb_nosering{}.png", kInFours};
inline constexpr Range kNecklaces{"Mackup_Thumb_necklase{}.png", kInThrees, "Necklase_non.png"};

/// Where a page's lowest thumbnail stands, and the gap between it and the next.
struct Column {
    float y;
    float gap = 0;
    float shiftX = 0;
};

struct Spacing {
    Column first;
    Column last;
    std::optional<float> noneY;  ///< Takes the none thumbnail out of its column, to this height.
    Column middle = first;
};

struct Shelf {
    int kind;
    Range range;
    Spacing spacing;

    /// New layers of tagged thumbnails, in page order.
    [[nodiscard]] std::vector<engine::Node*> createPages() const;
};
