#pragma once

#include "engine/skeleton/Pose.h"
#include "tools/bake/skeleton/Script.h"

namespace bake {

/// Moves layered on one another: keys add up, then limbs reach.
class Motion {
public:
    explicit Motion(const engine::SkeletonData& rig) : rig_(rig) {}

    Motion& add(const std::vector<Statement>& moves);

    [[nodiscard]] engine::Pose poseAt(float seconds) const;

    /// The motion as keys for the engine: only what departs from `setup`, and as few keys as show it.
    [[nodiscard]] std::vector<engine::KeyedChannel> timelines(float seconds, const engine::Pose& setup) const;

private:
    using Move = std::function<void(engine::Pose&, float seconds)>;

    void addKey(Statement& statement);
    void addChannel(int bone, engine::Channel channel, const Keys& keys, const Context& context);
    void addReach(Statement& statement);
    void addShow(Statement& statement);
    void addFade(Statement& statement);

    const engine::SkeletonData& rig_;
    std::vector<Move> moves_;
    std::vector<Move> reaches_;
};

}  // namespace bake
