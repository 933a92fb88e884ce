#pragma once

#include <functional>

#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/GameTest.h"

// What a player sees and does at the wedding and the reception.

inline constexpr const char* kBoyWalker = "boy.json";
inline constexpr const char* kGirlWalker = "girl.json";

[[nodiscard]] const engine::SkeletonNode& characterOf(const std::string& file);

/// Carries the wedding's loose garland to the groom's neck.
void garlandTheGroom(Player& player);

[[nodiscard]] bool isStaring(const char* walker);
[[nodiscard]] bool isAnyoneStaring();
/// Taps the couple as soon as nobody stares, and waits until the bite is over, eaten or caught.
void tryABite(Player& player);
/// Steps until it has happened, for at most a minute.
void waitUntil(Player& player, const std::function<bool()>& happened);
/// Taps the couple as soon as someone stares, and waits until the bite is over.
void getCaught(Player& player);
