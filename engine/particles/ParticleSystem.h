#pragma once

#include <optional>
#include <random>

#include "engine/particles/ParticleRecipe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter read from a plist. Particles stay where they were born when it moves, and once it has
/// finished it costs nothing. A missing or damaged file is logged and emits nothing.
class ParticleSystem final : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    [[nodiscard]] static ParticleSystem* create(const std::string& file) {
        return make<ParticleSystem>(file);
    }

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 birthplace;  ///< The emitter's position then, in its parent's space.
        Vec2 offset;      ///< From there, in the emitter's scale.
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
        int frame = 0;
    };

    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform) override;

    [[nodiscard]] bool isEmitting() const { return recipe_.duration < 0 || age_ < recipe_.duration; }
    void emit(float seconds);
    void addParticle(Vec2 birthplace);
    void finish();
    [[nodiscard]] float vary(ParticleRecipe::Range range);
    [[nodiscard]] Transform placementOf(const Particle& particle) const;
    [[nodiscard]] Color tintOf(const Particle& particle) const;

    std::string file_;
    ParticleRecipe recipe_;
    TexturePtr texture_;
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    std::optional<Vec2> lastPosition_;
    float age_ = 0;
    float particlesDue_ = 0;
};

}  // namespace engine
