#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonNode.h"

// Small words for the animated characters.

/// Two animations that take turns at random: usually one with a blink and one without.
struct AnimationPair {
    std::string_view even;
    std::string_view odd;
};

inline constexpr AnimationPair kIdleAnimations{"Idle", "Idle_EB"};
inline constexpr int kIdleQueueLength = 500;

/// A new character from the skeleton `name`.json and its atlas, added to `parent`.
engine::SkeletonNode* addCharacter(engine::Node* parent, const std::string& name, engine::Vec2 position,
                                   int zOrder, float skeletonScale = 1);

/// Queues `count` animations on `track`, each to play once and each picked from the pair by a random bit.
void queueAtRandom(engine::SkeletonNode* character, int track, AnimationPair animations = kIdleAnimations,
                   int count = kIdleQueueLength);
