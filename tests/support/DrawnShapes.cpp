/*
 * Measures how far pictures are drawn from their own proportions. drawnShapes() walks the running
 * scene and multiplies two stretches: that of a node's rectangle against its texture, and that of
 * its transform into pixels. outOfShape() then sums up those beyond the tolerance, one line for
 * each name.
 */
#include "tests/support/DrawnShapes.h"

#include <cmath>
#include <map>
#include <optional>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

/// How much wider the node's rectangle is than its picture, which may have come to it in another picture's
/// place; nothing for what shows no picture.
std::optional<double> rectangleStretch(const Node& node) {
    // These have no single texture to compare with, so only their transform can put them out of
    // shape.
    if (dynamic_cast<const Label*>(&node) || dynamic_cast<const SkeletonNode*>(&node)) return 1.0;
    if (!dynamic_cast<const Sprite*>(&node) || node.contentName().empty()) return std::nullopt;
    const Size picture = director().textures().get(node.contentName())->size();
    const Size drawn = node.contentSize();
    // A square picture in a 200 x 100 rectangle gives 2.
    return (drawn.width / drawn.height) / (picture.width / picture.height);
}

}  // namespace

std::vector<DrawnShape> drawnShapes() {
    const Viewport picture = director().picture();
    const Size window = director().windowSize();
    // Pixels for each window unit. The two differ when the window's shape is not the picture's,
    // and that distorts drawings too.
    const double across = picture.width / window.width;
    const double up = picture.height / window.height;
    std::vector<DrawnShape> shapes;
    director().runningScene()->forEachInDrawOrder([&](Node& node) {
        const std::optional<double> own = rectangleStretch(node);
        if (!own || !node.isShown() || node.opacity() == 0 ||
            node.contentSize().width * node.contentSize().height == 0)
            return;
        if (!node.windowBox().intersects(Rect::of(window))) return;
        const Transform toWindow = node.toWindow();
        const Vec2 side{static_cast<float>(toWindow.a * across), static_cast<float>(toWindow.b * up)};
        const Vec2 rise{static_cast<float>(toWindow.c * across), static_cast<float>(toWindow.d * up)};
        // A side without length would make the divisions below meaningless.
        if (side.length() == 0 || rise.length() == 0) return;
        // The stretches multiply, so one can undo the other: a rectangle twice too wide, scaled to
        // half across, is back at 1.
        shapes.push_back({node.contentName(), side.length() / rise.length() * *own,
                          std::abs(side.x * rise.x + side.y * rise.y) / (side.length() * rise.length())});
    });
    return shapes;
}

std::vector<std::string> outOfShape(const std::vector<DrawnShape>& shapes) {
    std::map<std::string, std::pair<int, double>> found;
    for (const DrawnShape& drawn : shapes) {
        // A picture that is only skewed is counted as well, so its line may read 1.00.
        if (std::abs(drawn.shape - 1) <= kShapeTolerance && drawn.skew <= kShapeTolerance) continue;
        auto& [count, furthest] = found.try_emplace(drawn.name, 0, 1.0).first->second;
        ++count;
        if (std::abs(drawn.shape - 1) >= std::abs(furthest - 1)) furthest = drawn.shape;
    }
    std::vector<std::string> lines;
    for (const auto& [name, seen] : found)
        lines.push_back(fmt::format("{} x{} at {:.2f}", name, seen.first, seen.second));
    return lines;
}
