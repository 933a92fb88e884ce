/*
 * Creates the sprites of the mandap. A piece gets the picture that its look-state number names at
 * the time of the call, and a later change of the number does not reach the sprite.
 */
#include "Classes/common/Mandap.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kFireFrames = 5;
constexpr float kFireFrameTime = 0.3f;

}  // namespace

Sprite* mandap::add(Node* parent, const Piece& piece, Vec2 position, float scale, int zOrder) {
    Sprite* sprite = addSprite(parent, piece.picture(), position, zOrder);
    sprite->setScale(scale);
    return sprite;
}

Sprite* mandap::addFire(Node* parent, Vec2 position, float scale, int zOrder) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kFireFrames; ++frame) frames.push_back(numbered("mandap_fire{}.png", frame));
    // The last frame, picture 5, is the still that the animation replaces.
    Sprite* fire = addSprite(parent, frames.back(), position, zOrder);
    fire->setScale(scale);
    fire->runAction(repeatForever(animate(kFireFrameTime, frames)));
    return fire;
}
