/*
 * Turns a shelf's plan of item numbers into layers of thumbnail sprites, stacked upwards, whose
 * tags later tell which kind and item was tapped.
 */
#include "Classes/dressup/Shelf.h"

#include <algorithm>

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Stage.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

constexpr int kPageZ = 11;

Node* createPage(const Shelf& shelf, std::span<const int> items, const Column& column) {
    Layer* page = Layer::create();
    page->setZOrder(kPageZ);
    Vec2 place{windowCentre().x + column.shiftX, column.y};
    for (const int item : items) {
        if (item == 0) break;
        const bool isNone = item == shelf.range.none;
        Sprite* thumbnail =
            addSprite(page, isNone ? shelf.range.nonePicture : numbered(shelf.range.thumbnails, item), place);
        thumbnail->setTag(shelf.kind * kTagsPerKind + item);
        // A none thumbnail with its own height leaves `place` alone, so it opens no gap in the
        // column.
        if (isNone && shelf.spacing.noneY) {
            thumbnail->setPositionY(*shelf.spacing.noneY);
        } else {
            place.y += thumbnail->contentSize().height + column.gap;
        }
    }
    return page;
}

}  // namespace

std::vector<Node*> Shelf::createPages() const {
    // Unused rows of the plan are all zeros and must come last. kInFours gives 3 pages: the first,
    // one middle and the last, each with its own column.
    const auto count =
        std::ranges::count_if(range.plan, [](const auto& items) { return items.front() != 0; });
    std::vector<Node*> pages{createPage(*this, range.plan.front(), spacing.first)};
    for (int i = 1; i < count; ++i) {
        pages.push_back(createPage(*this, range.plan[i], i + 1 < count ? spacing.middle : spacing.last));
    }
    return pages;
}
