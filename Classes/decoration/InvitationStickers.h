#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Sprite.h"

/// The card's picture sticker and text sticker, and the fingers that work on one of them: one finger drags
/// it, two pinch and turn it.
class InvitationStickers {
public:
    /// The item number of the thumbnail that takes a sticker off.
    static constexpr int kNone = 90;

    void build(engine::Node* parent);

    /// Each lays its sticker upright in the middle and on top, or hides it for `kNone`.
    void choosePicture(int item);
    void chooseText(int item);

    /// Raises and holds the upper sticker at `point`; false when none shows there.
    bool grab(engine::Vec2 point);
    /// Counts a touch that has come down on a sticker.
    void collect(const engine::Touch& touch, engine::Vec2 point);
    /// Counts a touch wherever it is.
    void join(const engine::Touch& touch) { touchList.push_back(touch); }
    /// Works the held sticker with a finger that has moved to `point`.
    void follow(const engine::Touch& touch, engine::Vec2 point);
    void release();

    [[nodiscard]] bool holdsPicture() const { return held == pictureSticker; }
    [[nodiscard]] int touchCount() const { return static_cast<int>(touchList.size()); }
    [[nodiscard]] bool isWorkedBy(const engine::Touch& touch) const {
        return std::ranges::find(touchList, touch.id, &engine::Touch::id) != touchList.end();
    }

private:
    void choose(engine::Sprite* sticker, std::string_view pictures, int item);
    void raise(engine::Sprite* sticker);
    void tryBasicToolsGesturesMoved(engine::Sprite* sticker, const engine::Touch& firstTouch,
                                    const engine::Touch& secondTouch);

    engine::Sprite* pictureSticker = nullptr;
    engine::Sprite* textSticker = nullptr;
    engine::Sprite* held = nullptr;
    int zCounter = 500;  ///< The z-order and tag of the sticker that was raised last.

    std::vector<engine::Touch> touchList;  ///< In the order in which they began.
    bool rotationStarted = false;
    float lastGestureAngle = 0;
};
