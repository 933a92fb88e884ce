/*
 * Turns touches into item activations. The first listener claims a touch that lands on a live
 * item; the second looks up both ends of that touch and activates the item when they agree.
 */
#include "engine/scene/Menu.h"

#include <algorithm>
#include <ranges>

namespace engine {

Menu::Menu(std::initializer_list<MenuItem*> items) : items_(items) {
    setPosition(contentSize().centre());
    for (int zOrder = 0; MenuItem * item : items_) addChild(item, zOrder++);
    setTouchListener({
        .began = [this](Touch* touch, Event*) { return itemAt(touch->location) != nullptr; },
        .ended =
            [this](Touch* touch, Event*) {
                MenuItem* item = itemAt(touch->location);
                // Both ends are looked up at this moment, so an item disabled or hidden during the
                // touch is not activated.
                if (item && item == itemAt(touch->startLocation)) item->activate();
            },
    });
}

MenuItem* Menu::itemAt(Vec2 windowPoint) const {
    // Items test points in their parent's space, which is the menu's own.
    const Vec2 point = fromWindow(windowPoint);
    const auto found = std::ranges::find_if(std::views::reverse(items_), [point](const MenuItem* item) {
        return item->isEnabled() && item->isShown() && item->contains(point);
    });
    return found == items_.rend() ? nullptr : *found;
}

}  // namespace engine
