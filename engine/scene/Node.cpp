/*
 * Keeps the scene tree and walks it. Each child list stays sorted by z as nodes are adopted, so
 * drawing and visiting need no sort; both go through one walk that puts the parent between its
 * negative and its other children. Transforms are worked out from the placement fields on every
 * call, with nothing cached.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {

Node::~Node() {
    // A child that is also held elsewhere outlives its parent, and must not keep a pointer to it.
    for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node& child, int zOrder) {
    assert(!child.parent_ && "a node has one parent");
    child.parent_ = this;
    child.zOrder_ = zOrder;
    // The upper bound lies past all equals: a child of z 0 added to -1, 0, 0, 2 goes just before
    // the 2.
    children_.emplace(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), &child);
}

void Node::detach(const Node& child) {
    const auto found = std::ranges::find(children_, &child, &RefPtr<Node>::get);
    (*found)->parent_ = nullptr;
    children_.erase(found);
}

void Node::removeFromParent() {
    forEachInDrawOrder([](Node& node) {
        node.timeline_.stopActions();
        node.timeline_.unscheduleAll();
    });
    // This comes last, because the parent may hold the only reference, and the node is then
    // deleted here.
    if (parent_) parent_->detach(*this);
}

void Node::setZOrder(int zOrder) {
    // The new z is stored even without a parent. An unchanged z returns early, so the node keeps
    // its place among its equals.
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
    // Detaching drops the parent's reference, which may be the only one.
    const RefPtr<Node> keepAlive = this;
    // Taken before detaching, which clears the pointer.
    Node& parent = *parent_;
    parent.detach(*this);
    parent.adopt(*this, zOrder);
}

template <typename VisitChild, typename VisitSelf>
void Node::inDrawOrder(VisitChild visitChild, VisitSelf visitSelf) {
    // One iterator serves both loops, so a visitor must not add or remove children of this node
    // during the walk.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) visitChild(**child);
    visitSelf();
    for (; child != children_.end(); ++child) visitChild(**child);
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& visit) {
    inDrawOrder([&](Node& child) { child.forEachInDrawOrder(visit); }, [&] { visit(*this); });
}

void Node::render(Renderer& renderer, const Transform& parentTransform) {
    // A zero scale flattens the node and all beneath it to nothing, so the whole branch is
    // skipped.
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform transform = parentTransform * toParent();
    inDrawOrder([&](Node& child) { child.render(renderer, transform); }, [&] { draw(renderer, transform); });
}

void Node::shift(Vec2 distance) {
    position_ += distance;
    totalShift_ += distance;
}

Transform Node::toParent() const {
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // A node of 100 by 40 anchored at its centre has its pivot at (50, 20). Placed at (10, 10)
    // with the anchor ignored, the pivot goes to (60, 30) and the unturned, unscaled bottom left
    // to (10, 10).
    const Vec2 position = positionIgnoresAnchor_ ? position_ + pivot : position_;
    return Transform::of(position, rotation_, scale_) * Transform::translation(-pivot);
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp<int>(opacity, 0, kOpaque));
}

TouchListener* Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_unique<TouchListener>(std::move(listener));
    return touchListener_.get();
}

void Node::setKeyListener(KeyListener listener) {
    keyListener_ = std::make_unique<KeyListener>(std::move(listener));
}

}  // namespace engine
