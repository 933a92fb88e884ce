#pragma once

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

// The feedback that the scenes share.

inline constexpr float kPulseStep = 0.2f;
inline constexpr float kBlinkTime = 0.2f;
inline constexpr float kStarFlightTime = 0.5f;
inline constexpr int kEffectZ = 1000;

/// Scales to `scale` and then to `rest`, 0.2 s each way.
[[nodiscard]] engine::Action pulse(float scale = 0.8f, float rest = 1);
/// A slight squash one way and then the other, over 0.6 s.
[[nodiscard]] engine::Action wobble();
/// For ever: shown for 0.2 s, then hidden for `pause`. For a picture of closed eyelids.
[[nodiscard]] engine::Action blink(float pause);
/// For ever: shows a drag, tilting on the way, and fades out. For the hint hand.
[[nodiscard]] engine::Action dragHint(engine::Vec2 from, engine::Vec2 to);

engine::ParticleSystem* addParticles(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                     int zOrder);

/// A trail of stars that flies from a tapped thumbnail to where its item goes.
void flyStars(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int zOrder);
/// A small silent burst.
void burst(engine::Node* parent, engine::Vec2 at, int zOrder = kEffectZ);
/// A small burst with a chime: an item has been put on.
void sparkle(engine::Node* parent, engine::Vec2 at, int zOrder = kEffectZ);
/// A large burst with a chime: a step has been completed.
void celebrate(engine::Node* parent, engine::Vec2 at);
