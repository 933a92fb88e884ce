/*
 * Creates animated characters and fills their tracks with a random run of two animations.
 */
#include "Classes/common/Characters.h"

#include "engine/scene/Director.h"

using namespace engine;

SkeletonNode* addCharacter(Node* parent, const std::string& name, Vec2 position, int zOrder,
                           float skeletonScale) {
    SkeletonNode* character =
        parent->addChild(SkeletonNode::create(name + ".json", name + ".atlas", skeletonScale), zOrder);
    character->setPosition(position);
    return character;
}

void queueAtRandom(SkeletonNode* character, int track, AnimationPair animations, int count) {
    // A fresh bit is drawn for each entry, so one animation can come several times running; a
    // count of 0 queues nothing.
    for (int i = 0; i < count; ++i) {
        const bool odd = (director().random().next() & 1U) != 0;
        character->addAnimation(track, odd ? animations.odd : animations.even, /*loop=*/false);
    }
}
