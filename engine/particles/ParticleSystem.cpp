/*
 * Runs and draws the particles of one recipe. Each `update` first emits what is due, then ages and
 * moves all particles, erases the expired ones and, once emission is over and none are left, calls
 * `finish`. `draw` works out each particle's placement and tint afresh from its age, so only
 * motion is kept from frame to frame. Emitting before erasing matters: a particle born with no
 * life to live is gone before it can be drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// An emitter that moved further in a frame was put there, and leaves no trail on the way.
constexpr float kLongestTrailStep = 120;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kStraightUp = 90;
constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

ParticleRecipe loadRecipe(const std::string& file) {
    try {
        return ParticleRecipe::parse(director().files().read(file, kParticlesLimit));
    } catch (const std::runtime_error& error) {
        logError("cannot load the particles {}: {}", file, error.what());
        // The default recipe has no duration and no burst, so the first update finishes the
        // emitter.
        return {};
    }
}

/// Rises from 0 to 1 over the first `length` of `progress`.
float ramp(float progress, float length) {
    // A length of 0 gives 1 at once, without dividing by it.
    return progress < length ? progress / length : 1;
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : file_(file),
      recipe_(loadRecipe(file)),
      random_(director().random().next()),
      particlesDue_(static_cast<float>(recipe_.burst)) {
    if (!recipe_.texture.empty()) texture_ = director().textures().get(recipe_.texture);
    setAnimated(true);
}

void ParticleSystem::update(float seconds) {
    emit(seconds);
    // Exponential, so that the drag over a second does not depend on how many frames it is cut
    // into.
    const float damping = std::exp(-recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + recipe_.gravity * seconds) * damping;
        particle.offset += particle.velocity * seconds;
    }
    // What survives has an age below its life, which keeps the division by `life` in `placementOf`
    // and `tintOf` between 0 and 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    age_ += seconds;
    if (!isEmitting() && particles_.empty()) finish();
}

void ParticleSystem::emit(float seconds) {
    if (isEmitting()) particlesDue_ += std::max(0.0f, recipe_.emissionRate) * seconds;
    const int count = std::min(static_cast<int>(particlesDue_), recipe_.maxParticles - particleCount());
    // Keeps only the fraction: 3.4 due emits 3 and carries 0.4 over. Whole particles beyond
    // `maxParticles` are dropped, not owed.
    particlesDue_ -= std::floor(particlesDue_);

    Vec2 from = std::exchange(lastPosition_, position()).value_or(position());
    if (from.distanceTo(position()) > kLongestTrailStep) from = position();
    for (int i = 1; i <= count; ++i) {
        // Spreads the births along the frame's path: 4 particles on a move from 0 to 8 are born at
        // 2, 4, 6 and 8.
        addParticle(lerp(from, position(), static_cast<float>(i) / static_cast<float>(count)));
    }
}

void ParticleSystem::addParticle(Vec2 birthplace) {
    const float angle = radians(vary(recipe_.angle));
    // The braces evaluate in order, so moving a `vary` call changes what a given seed produces.
    particles_.push_back({
        .birthplace = birthplace,
        .offset = {vary({recipe_.offset.x, recipe_.spread.x}), vary({recipe_.offset.y, recipe_.spread.y})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(recipe_.speed),
        .life = vary(recipe_.life),
        .startSize = std::max(0.0f, vary(recipe_.startSize)),
        .endSize = std::max(0.0f, vary(recipe_.endSize)),
        .rotation = vary(recipe_.rotation),
        .spin = vary(recipe_.spin),
        .swayPhase = vary({0, kTau}),
        .frame = static_cast<int>(random_() % recipe_.frames),
    });
}

void ParticleSystem::finish() {
    particles_.shrink_to_fit();
    setAnimated(false);
    setVisible(false);
}

float ParticleSystem::vary(ParticleRecipe::Range range) {
    return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform) {
    // Also keeps the unset texture of a failed recipe from being read below.
    if (particles_.empty()) return;
    // Takes the emitter's own transform back out, as birthplaces are in its parent's space.
    const Transform parentTransform = transform * toParent().inverse();
    const Size frame{texture_->size().width / static_cast<float>(recipe_.frames), texture_->size().height};
    for (const Particle& particle : particles_) {
        const Rect source{frame.width * static_cast<float>(particle.frame), 0, frame.width, frame.height};
        renderer.draw(texture_, {source, kUnitSquare, tintOf(particle)},
                      parentTransform * placementOf(particle));
    }
}

Transform ParticleSystem::placementOf(const Particle& particle) const {
    const float size = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life);
    const float sway = recipe_.sway * std::sin(particle.swayPhase + particle.age * recipe_.swayRate * kTau);
    // Motion straight up gives 0 and motion along +x gives 90, so a picture drawn pointing up
    // faces the way it flies.
    const float turn = recipe_.alignToMotion ? kStraightUp - degrees(particle.velocity.angle())
                                             : particle.rotation + particle.spin * particle.age;
    // The emitter's present rotation and scale act around the birthplace, so they turn and scale
    // living particles too, while its position does not move them.
    return Transform::of(particle.birthplace, rotation(), {scaleX(), scaleY()}) *
           Transform::of(particle.offset + Vec2{sway, 0}, turn, {size, size});
}

Color ParticleSystem::tintOf(const Particle& particle) const {
    const float t = particle.age / particle.life;
    const auto channel = [&](std::uint8_t Color::*which, float factor = 1) {
        return static_cast<std::uint8_t>(std::lerp(recipe_.startColor.*which, recipe_.endColor.*which, t) *
                                         factor);
    };
    const float fade = ramp(t, recipe_.fadeIn) * ramp(1 - t, recipe_.fadeOut);
    const Color tint =
        Color{channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a, fade)}
            .premultiplied();
    // Premultiplied first, so the fade is already in the colour; alpha 0 then makes premultiplied
    // blending add it to what lies behind.
    return recipe_.additive ? tint.withAlpha(0) : tint;
}

}  // namespace engine
