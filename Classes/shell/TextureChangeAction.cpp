/*
 * Swaps the target's texture once, when the action starts, and then only lets 0.1 s pass; the
 * target must be a Sprite, or the reference cast throws std::bad_cast.
 */
#include "Classes/shell/TextureChangeAction.h"

#include "engine/Engine.h"

using namespace engine;

TextureChangeAction TextureChangeAction::create(const char* imageName) {
    TextureChangeAction action;
    action.init(imageName);
    return action;
}

bool TextureChangeAction::init(const char* name) {
    setDuration(0.1f);
    imageName = name;
    return true;
}

void TextureChangeAction::start(Node& target) {
    IntervalAction::start(target);
    dynamic_cast<Sprite&>(target).setTexture(director().textures().get(imageName));
}
