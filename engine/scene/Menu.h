#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture button of a menu.
class MenuItem final : public Sprite {
public:
    using Callback = std::function<void(Ref* sender)>;

    MenuItem(const std::string& file, Callback callback) : Sprite(file), callback_(std::move(callback)) {}

    [[nodiscard]] static MenuItem* create(const std::string& file, Callback callback) {
        return make<MenuItem>(file, std::move(callback));
    }

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void activate() { callback_(this); }

private:
    Callback callback_;
    bool enabled_ = true;
};

/// Activates an item when a touch that went down on it ends on it, having perhaps wandered off and back. A
/// touch lifted anywhere else activates nothing, and one that begins on no item passes through. A menu starts
/// at the window centre, so its items are placed from there.
class Menu final : public Layer {
public:
    /// Later items lie in front.
    explicit Menu(std::initializer_list<MenuItem*> items);

    [[nodiscard]] static Menu* create(std::initializer_list<MenuItem*> items) { return make<Menu>(items); }

private:
    /// The front-most live one there.
    [[nodiscard]] MenuItem* itemAt(Vec2 windowPoint) const;

    std::vector<MenuItem*> items_;
};

}  // namespace engine
