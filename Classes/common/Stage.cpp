/*
 * Adds placed sprites to a parent and fills numbers into picture names.
 */
#include "Classes/common/Stage.h"

#include <fmt/core.h>

using namespace engine;

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int zOrder) {
    Sprite* sprite = parent->addChild(Sprite::create(picture), zOrder);
    sprite->setPosition(position);
    return sprite;
}

std::string numbered(std::string_view pattern, int number) {
    // The pattern is checked only at run time; a malformed one throws.
    return fmt::format(fmt::runtime(pattern), number);
}
