/*
 * Gives a layer the window's size once, when it is constructed.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().windowSize());
    setAnchor(kAnchorCentre);
    ignoreAnchorForPosition();
}

}  // namespace engine
