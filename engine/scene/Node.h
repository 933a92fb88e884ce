#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Timeline.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {

class Renderer;

/// An element of the scene graph. A node owns its children, which are placed from its bottom left.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    ~Node() override;

    // The tree. Children draw by z, then in the order added; a negative z draws before the parent.

    /// Adds `child` at the z-order it has, and returns it.
    template <std::derived_from<Node> T>
    T* addChild(T* child) {
        return addChild(child, child->zOrder());
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, int zOrder) {
        adopt(*child, zOrder);
        return child;
    }
    /// Also ends the actions and timers of the node and of all beneath it.
    void removeFromParent();
    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const std::vector<RefPtr<Node>>& children() const { return children_; }
    /// Visits this node and all beneath it, hidden ones too.
    void forEachInDrawOrder(const std::function<void(Node&)>& visit);

    [[nodiscard]] int zOrder() const { return zOrder_; }
    /// A node whose z-order changes goes in front of its new equals.
    void setZOrder(int zOrder);
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Placement, in the parent's space.

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    /// A relative move, which a running `moveTo` carries along rather than undoes.
    void shift(Vec2 distance);
    [[nodiscard]] Vec2 totalShift() const { return totalShift_; }

    [[nodiscard]] float scaleX() const { return scale_.x; }
    [[nodiscard]] float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The point that the node turns and scales about, as fractions of its content size.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    [[nodiscard]] Size contentSize() const { return contentSize_; }

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWindow() const;
    [[nodiscard]] Vec2 fromWindow(Vec2 windowPoint) const { return toWindow().inverse().apply(windowPoint); }

    /// In the parent's space; follows scale and rotation, and ignores children and visibility.
    [[nodiscard]] Rect boundingBox() const { return toParent().apply(localBounds()); }
    [[nodiscard]] Rect windowBox() const { return toWindow().apply(localBounds()); }
    /// Whether a point of the parent's space lies in the bounding box.
    [[nodiscard]] bool contains(Vec2 point) const { return boundingBox().contains(point); }
    [[nodiscard]] bool overlaps(const Node& sibling) const {
        return boundingBox().intersects(sibling.boundingBox());
    }

    // Appearance. Opacity and colour do not pass to children; being hidden does.

    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, with all its ancestors.
    [[nodiscard]] bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    [[nodiscard]] std::uint8_t opacity() const { return color_.a; }
    /// Kept within 0 to 255.
    void setOpacity(int opacity);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    /// What the node shows (a picture's file, a text, a skeleton's file), or nothing for a plain node.
    [[nodiscard]] virtual std::string contentName() const { return {}; }

    /// Draws the node and its children, unless it is hidden.
    void render(Renderer& renderer, const Transform& parentTransform);

    // Time passes for a node only while its scene runs.

    void runAction(Action action) { timeline_.run(std::move(action)); }
    void stopAllActions() { timeline_.stopActions(); }
    [[nodiscard]] int runningActions() const { return timeline_.actionCount(); }
    [[nodiscard]] bool isIdle() const { return runningActions() == 0; }

    /// Calls a member function of this node after `delay`. Scheduling a pending one sets its time anew.
    template <std::derived_from<Node> T>
    void scheduleOnce(void (T::*method)(), float delay) {
        timeline_.schedule(static_cast<Timeline::Method>(method), delay, false);
    }
    template <std::derived_from<Node> T>
    void scheduleEveryFrame(void (T::*method)()) {
        timeline_.schedule(static_cast<Timeline::Method>(method), 0, true);
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*method)()) {
        timeline_.unschedule(static_cast<Timeline::Method>(method));
    }

    // Input. A node has at most one listener of each kind.

    TouchListener* setTouchListener(TouchListener listener);
    void setKeyListener(KeyListener listener);
    [[nodiscard]] const TouchListener* touchListener() const { return touchListener_.get(); }
    [[nodiscard]] const KeyListener* keyListener() const { return keyListener_.get(); }

protected:
    void setContentSize(Size size) { contentSize_ = size; }
    /// Makes the position that of the bottom left, wherever the anchor is.
    void ignoreAnchorForPosition() { positionIgnoresAnchor_ = true; }
    /// Colour and opacity as the renderer takes them.
    [[nodiscard]] Color tint() const { return color_.premultiplied(); }
    /// Whether `update` is called every frame.
    void setAnimated(bool animated) { animated_ = animated; }

    [[nodiscard]] virtual Rect localBounds() const { return Rect::of(contentSize_); }
    virtual void update(float /*seconds*/) {}
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) {}

private:
    friend class Timeline;

    void adopt(Node& child, int zOrder);
    void detach(const Node& child);
    template <typename VisitChild, typename VisitSelf>
    void inDrawOrder(VisitChild visitChild, VisitSelf visitSelf);

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;  ///< Kept in draw order.
    int zOrder_ = 0;
    int tag_ = kNoTag;

    Vec2 position_;
    Vec2 totalShift_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    float rotation_ = 0;
    Size contentSize_;
    Color color_;
    bool positionIgnoresAnchor_ = false;
    bool visible_ = true;
    bool animated_ = false;

    Timeline timeline_{*this};
    std::unique_ptr<TouchListener> touchListener_;
    std::unique_ptr<KeyListener> keyListener_;
};

inline constexpr Vec2 kAnchorCentre{0.5f, 0.5f};

}  // namespace engine
