#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The strip of mehndi designs that slides in from the right, three to a page. It takes points as if it were
/// already in place, and answers none while it is locked away.
class DesignPanel final : public engine::Layer {
public:
    static constexpr int kDesignCount = 10;

    explicit DesignPanel(std::string_view thumbPictures);

    void slideIn();
    void lockAway();

    void pressArrowAt(engine::Vec2 point);
    /// Pulses the thumbnail at `point` and returns its design, from 1; 0 when there is none.
    [[nodiscard]] int pressDesignAt(engine::Vec2 point);

private:
    [[nodiscard]] bool isArrowHit(const engine::Node* arrow, engine::Vec2 point) const;
    void turnTo(int page, engine::Node* arrow);
    void dimArrowsAtEnds();

    engine::Sprite* sidePanel = nullptr;
    std::array<engine::Sprite*, kDesignCount + 1> designThumbs{};  ///< From 1.
    engine::Sprite* prevArrow = nullptr;
    engine::Sprite* nextArrow = nullptr;
    int designPage = 1;
    bool designPanelLocked = true;
};
