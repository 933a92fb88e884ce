/*
 * Runs the picking of items from the side panel, from the tap on a thumbnail to the finished
 * level. A subclass adds the panel, the arrows and one pager per category, and sets endPoint
 * before it asks about a tap. A chosen thumbnail's tag is kept in selectedTag while its stars fly
 * with touch off; SetObject then records the kind and lets the subclass apply the item. Page turns
 * also finish later, through a scheduled call that counts from currentScreen.
 */
#include "Classes/dressup/SidePanelLevel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kPanelX = 718.94f;
constexpr float kArrowX = 722.4f;
constexpr Vec2 kPagePosition{330, 250};
constexpr float kUnopenedPagerX = 1024;
constexpr int kStarZ = 200;

/// Those that a touch went down on and ends on, in window points, in the order of their tags. Thumbnails may
/// overlap, so there can be two.
std::vector<Node*> thumbnailsPressed(const Node& page, const Press& press) {
    std::vector<Node*> hits;
    for (const RefPtr<Node>& thumbnail : page.children()) {
        if (press.isWithin(thumbnail->windowBox())) hits.push_back(thumbnail.get());
    }
    std::ranges::sort(hits, {}, &Node::tag);
    return hits;
}

}  // namespace

void SidePanelLevel::addSidePanel(float y) {
    sidePanel = addSprite(this, "Mackup_SidePanel.png", {kPanelX, y}, kPanelZ);
}

void SidePanelLevel::addPageArrows(float prevY, float nextY) {
    pagePrevArrow = addSprite(this, "Mackup_Side_Prev.png", {kArrowX, prevY}, kPanelZ);
    pageNextArrow = addSprite(this, "Mackup_SideNext.png", {kArrowX, nextY}, kPanelZ);
    setActive(pagePrevArrow, false);
}

void SidePanelLevel::addPager(const Shelf& shelf, int offset) {
    const int added = static_cast<int>(pagers.size()) + 1;
    pageLayers[added] = shelf.createPages();
    ScrollLayer* pager = ScrollLayer::create(pageLayers[added], offset, kPagePosition.x, kPagePosition.y);
    pagers[added] = addChild(pager, kPanelZ);
    pager->setPositionX(kUnopenedPagerX);
    // Only the category that is open from the start shows a page now; the others wait to the side
    // until SetScroll opens them.
    if (added == category) pager->setToPage(1);
}

void SidePanelLevel::SetScroll() {
    resetSidePanel(/*open=*/true);
    showPage(1);
}

void SidePanelLevel::closeSidePanel() {
    category = kNoCategory;
    resetSidePanel(/*open=*/false);
}

// A page turn still under way belongs to the category being left, so every part of it is called off.
void SidePanelLevel::resetSidePanel(bool open) {
    unschedule(&SidePanelLevel::SetNext);
    unschedule(&SidePanelLevel::SetBack);
    sidePanel->setVisible(open);
    for (Sprite* arrow : {pagePrevArrow, pageNextArrow}) {
        arrow->stopAllActions();
        arrow->setScale(open ? 1 : 0);
    }
    // The pager about to open is parked with the rest; SetScroll calls showPage afterwards to
    // bring it back.
    for (const auto& [_, pager] : pagers) {
        pager->stopAllActions();
        pager->setPositionX(ScrollLayer::parkingX());
    }
}

void SidePanelLevel::holdTouchFor(float seconds) {
    setTouchOff();
    scheduleOnce(&SidePanelLevel::setTouchOn, seconds);
}

bool SidePanelLevel::tapPageArrow() {
    // Categories count from 1, so with none open the lookup in `pagers` would throw.
    if (category == kNoCategory) return false;
    if (isHitWhileActive(pageNextArrow, endPress())) {
        turnPage(pageNextArrow, pagePrevArrow, &SidePanelLevel::SetNext);
    } else if (isHitWhileActive(pagePrevArrow, endPress())) {
        turnPage(pagePrevArrow, pageNextArrow, &SidePanelLevel::SetBack);
    } else {
        return false;
    }
    return true;
}

void SidePanelLevel::turnPage(Sprite* arrow, Sprite* otherArrow, void (SidePanelLevel::*arrive)()) {
    playTap();
    arrow->runAction(pulse());
    setActive(otherArrow, true);
    // currentScreen must still be the page being left when `arrive` runs, as SetNext and SetBack
    // add or subtract 1 from it.
    pagers.at(category)->moveToBack(currentScreen, 0, kPageTurnTime);
    scheduleOnce(arrive, kPageTurnTime);
}

void SidePanelLevel::showPage(int page) {
    pagers.at(category)->setToPage(page);
    // At either end the arrow that would lead out of range is inactive and takes no hits, which
    // keeps currentScreen within the pages. Of 3 pages, page 1 has no previous and page 3 no next.
    setActive(pagePrevArrow, page > 1);
    setActive(pageNextArrow, page < std::ssize(pageLayers.at(category)));
}

void SidePanelLevel::tapThumbnail(const Touch& touch) {
    if (category == kNoCategory) return;
    const Node& page = *pageLayers.at(category).at(currentScreen - 1);
    // If two overlapping thumbnails are hit, the one with the higher tag is selected last and is
    // the one applied.
    for (Node* thumbnail : thumbnailsPressed(page, {touch.startLocation, touch.location})) select(*thumbnail);
}

void SidePanelLevel::select(Node& thumbnail) {
    setTouchOff();
    // Must be set before starTargets is called, which may depend on the selected kind. A tag of
    // 703 means kind 7, item 3.
    selectedTag = thumbnail.tag();
    if (selectedKind() != kHairKind) logInfo("Hair No {}", selectedItem());
    thumbnail.runAction(pulse());
    playTap();
    for (const Vec2 target : starTargets()) flyStars(this, endPoint, target, kStarZ);
    scheduleOnce(&SidePanelLevel::SetObject, kStarFlightTime);
}

void SidePanelLevel::SetObject() {
    setTouchOn();
    // Recorded before the item is applied, because applySelectedItem ends with the test for
    // completion. A none item counts as well.
    applied.insert(selectedKind());
    applySelectedItem();
}

void SidePanelLevel::completeOnceAllApplied() {
    // `applied` is a set, so choosing a kind again adds nothing. levelDone is set only once the
    // sizes match, and later choices then return here.
    if (applied.size() < pagers.size() || std::exchange(levelDone, true)) return;
    completeLevel();
    logInfo("Opne Seeting Panel");
}
