#pragma once

// The keys of the stored settings.

inline constexpr const char* kCompletionsKey = "LevelComplet";
inline constexpr const char* kAdScaleRatioKey = "AdScaleRatio";

// The game only reads these three; its host writes them.
inline constexpr const char* kGroomNameKey = "GroomName";
inline constexpr const char* kBrideNameKey = "BrideName";
inline constexpr const char* kDateKey = "Date";
