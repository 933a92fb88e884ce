/*
 * Packs drawings onto one page and describes in JSON where each landed. add() renders a drawing
 * under a region name and returns the view it covers; pack() later arranges the stored regions on
 * shelves, paints them and writes their places. pack() leaves the atlas unchanged, so the same
 * regions can be packed at several levels of detail.
 */
#include "tools/bake/skeleton/Atlas.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/render/Image.h"
#include "tools/bake/core/Error.h"

namespace bake {
namespace {

/// Clear pixels round each picture, so that its edge stays soft when it turns and no neighbour bleeds in.
constexpr float kMargin = 2;
constexpr float kLongestSide = engine::Image::kLongestSide;
/// Shelves are never full, so a square page needs this much more than its pictures' area.
constexpr float kSlack = 1.3f;

}  // namespace

Rect Atlas::add(const std::string& region, const Drawing& drawing, float density) {
    // A repeated name returns the first view and ignores the new drawing and density.
    if (regions_.contains(region)) return regions_.at(region).view;
    if (drawing.paintedBounds().empty()) fail("it paints nothing");
    Rect view = drawing.paintedBounds().grown(kMargin / density);
    const float width = std::ceil(view.width * density);
    const float height = std::ceil(view.height * density);
    if (std::max(width, height) > kLongestSide) fail("it is too large for a page");
    // The size was rounded up to whole pixels, so the view is widened to match and keep the
    // density exact. At density 2, a painted width of 10.3 grows to 12.3, takes 25 pixels and ends
    // as a view of 12.5.
    view.width = width / density;
    view.height = height / density;
    // The region keeps a pointer to the drawing, which must outlive the atlas because paint() may
    // render it again.
    regions_.emplace(region, Region{view, &drawing,
                                    drawing.render(view, static_cast<int>(width), static_cast<int>(height))});
    return view;
}

void Atlas::paint(const Region& region, Image& page, engine::Vec2 place, float detail) {
    // At any other detail the drawing is rendered afresh, not scaled from the stored pixels.
    if (detail == 1) return page.draw(region.image, place.x, place.y);
    const auto pixels = [detail](int side) { return static_cast<int>(std::lround(side * detail)); };
    page.draw(region.drawing->render(region.view, pixels(region.image.width()), pixels(region.image.height()),
                                     detail),
              place.x * detail, place.y * detail);
}

Atlas::Packed Atlas::pack(const std::string& pageName, float detail) const {
    std::vector<std::pair<std::string, Rect>> places;
    float area = 0;
    float width = 1;
    for (const auto& [name, region] : regions_) {
        const Rect& place =
            places.emplace_back(name, Rect(0, 0, region.image.width(), region.image.height())).second;
        area += place.width * place.height;
        width = std::max(width, place.width);
    }
    // At least as wide as the widest picture, so each one fits on a shelf. An area of 10000 gives
    // the root of 13000, rounded up to 115.
    width = std::max(width, std::ceil(std::sqrt(area * kSlack)));

    // Tallest first, so the first picture on a shelf sets its height. The stable sort keeps equal
    // heights in their earlier order.
    std::ranges::stable_sort(places, std::greater{}, [](const auto& named) { return named.second.height; });
    engine::Vec2 next;
    float height = 1;
    for (auto& [name, place] : places) {
        // On a page 100 wide, pictures of 60 by 40 and 30 by 30 share a shelf; a third of 30 by 20
        // would end at 120, so it starts a new one at (0, 40).
        if (next.x + place.width > width) next = {0, height};
        place = {next.x, next.y, place.width, place.height};
        next.x = place.right();
        height = std::max(height, place.top());
    }
    if (const float side = std::max(width, height) * detail; side > kLongestSide)
        fail("the pictures overflow one page: {} pixels where the game loads {}; lower the density", side,
             kLongestSide);

    // An atlas without regions still gives a page, as width and height start at 1.
    Image page(static_cast<int>(std::lround(width * detail)), static_cast<int>(std::lround(height * detail)));
    // Sizes and places are written before `detail` is applied, so they read the same for pages of
    // different detail.
    nlohmann::json json{{"page", pageName}, {"size", {width, height}}, {"regions", nlohmann::json::object()}};
    for (const auto& [name, place] : places) {
        paint(regions_.at(name), page, {place.x, place.y}, detail);
        json["regions"][name] = {place.x, place.y, place.width, place.height};
    }
    return {json.dump(), std::move(page)};
}

}  // namespace bake
