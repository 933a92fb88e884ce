/*
 * Builds the shared feedback: actions that the caller runs on a node of its own, and particle
 * effects that are added to a parent at once. The effects all go through addParticles(), and those
 * with a chime play it first.
 */
#include "Classes/common/Effects.h"

#include "Classes/common/Sounds.h"

using namespace engine;

namespace {

constexpr const char* kChime = "object_tap_sparkle.mp3";

}  // namespace

// Both scales are absolute, so a node that normally stands at 0.5 needs that as `rest`.
Action pulse(float scale, float rest) {
    return sequence(scaleTo(kPulseStep, scale), scaleTo(kPulseStep, rest));
}

Action wobble() {
    return sequence(scaleTo(kPulseStep, 1, 0.95f), scaleTo(kPulseStep, 0.95f, 1), scaleTo(kPulseStep, 1));
}

Action blink(float pause) {
    return repeatForever(show(), delay(kBlinkTime), hide(), delay(pause));
}

Action dragHint(Vec2 from, Vec2 to) {
    constexpr float kTilt = 25;
    // One round takes 1.6 s. The tilt is undone after the fade and the pause, while the hand is
    // invisible; without that each round would add another 25 degrees.
    return repeatForever(moveTo(0, from), fadeTo(0.1f, 255), spawn(moveTo(0.8f, to), rotateBy(0.8f, kTilt)),
                         fadeTo(0.2f, 0), delay(0.5f), rotateBy(0, -kTilt));
}

ParticleSystem* addParticles(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    ParticleSystem* particles = parent->addChild(ParticleSystem::create(file), zOrder);
    particles->setPosition(position);
    return particles;
}

void flyStars(Node* parent, Vec2 from, Vec2 to, int zOrder) {
    addParticles(parent, "star_tails.plist", from, zOrder)->runAction(moveTo(kStarFlightTime, to));
}

void burst(Node* parent, Vec2 at, int zOrder) {
    addParticles(parent, "bl.plist", at, zOrder);
}

void sparkle(Node* parent, Vec2 at, int zOrder) {
    playSound(kChime);
    burst(parent, at, zOrder);
}

void celebrate(Node* parent, Vec2 at) {
    playSound(kChime);
    addParticles(parent, "complete_star_running_particle.plist", at, kEffectZ);
}
