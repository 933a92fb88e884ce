#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/platform/Settings.h"

// The keys of the stored settings.

inline constexpr const char* kCompletionsKey = "LevelComplet";
inline constexpr const char* kAdScaleRatioKey = "AdScaleRatio";

// The game only reads these three; its host writes them.
inline constexpr const char* kGroomNameKey = "GroomName";
inline constexpr const char* kBrideNameKey = "BrideName";
inline constexpr const char* kDateKey = "Date";
/// The most letters, counted as a reader counts them, that each of the three may have.
inline constexpr std::size_t kMostLettersInName = 30;
/// And the most bytes, which only letters piled with marks, or long rows of joined emoji, reach. Marks
/// piled by the hundred take seconds to set.
inline constexpr std::size_t kMostBytesInName = 600;

/// The levels completed so far. Only a hand-made file holds a negative count, and it means none.
[[nodiscard]] inline int storedCompletions(const engine::Settings& settings) {
    return std::max(0, settings.integer(kCompletionsKey));
}
