#pragma once

#include "tests/support/GameTest.h"

// The moves of the three levels with a side panel. A category goes by the picture of its icon or tab.

inline constexpr const char* kSideNext = "Mackup_SideNext.png";
inline constexpr const char* kSidePrev = "Mackup_Side_Prev.png";

[[nodiscard]] std::vector<std::string> makeupIcons();
[[nodiscard]] std::vector<std::string> weddingTabs();
[[nodiscard]] std::vector<std::string> receptionTabs();

/// The tab column's arrow and the side panel's share their pictures.
[[nodiscard]] playtest::NodeInfo tabArrow(const Player& player, const char* picture);
[[nodiscard]] playtest::NodeInfo pageArrow(const Player& player, const char* picture);
[[nodiscard]] std::vector<playtest::NodeInfo> thumbnailsInView(const Player& player);

/// Brings the category's icon or tab into view, and taps it.
void openCategory(Player& player, const std::string& picture);
/// Taps a thumbnail and waits until its item is applied.
void chooseThumbnail(Player& player, const playtest::NodeInfo& thumbnail);
