#include "engine/scene/Menu.h"

#include <algorithm>
#include <ranges>

namespace engine {

Menu::Menu(std::initializer_list<MenuItem*> items) : items_(items) {
    setPosition(contentSize().centre());
    for (int zOrder = 0; MenuItem * item : items_) addChild(item, zOrder++);
    setTouchListener({
        .began =
            [this](Touch* touch, Event*) {
                MenuItem* item = itemUnder(*touch);
                if (item) pressed_[touch->id] = item;
                return item != nullptr;
            },
        .ended =
            [this](Touch* touch, Event*) {
                const auto press = pressed_.extract(touch->id);
                if (press && itemUnder(*touch) == press.mapped()) press.mapped()->activate();
            },
        .cancelled = [this](Touch* touch, Event*) { pressed_.erase(touch->id); },
    });
}

MenuItem* Menu::itemUnder(const Touch& touch) const {
    const Vec2 point = fromWindow(touch.location);
    const auto found = std::ranges::find_if(std::views::reverse(items_), [point](const MenuItem* item) {
        return item->isEnabled() && item->isShown() && item->contains(point);
    });
    return found == items_.rend() ? nullptr : *found;
}

}  // namespace engine
