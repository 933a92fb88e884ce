/*
 * Runs the makeup level, where some items are worn at a tap and blusher, eyeshadow and lipstick
 * are painted on. Choosing an item leads to applySelectedItem, which either changes the bride at
 * once or arms the tool in the bottom panel. An armed tool is picked up by a touch on it, paint
 * follows that finger, and releaseTool sends it home. Each tool has two sprites, one in the panel
 * and one in the hand, and the one not in use is flattened to zero height. Tags hold the state:
 * armed on the panel sprite, touched on the painted feature.
 */
#include "Classes/dressup/Mackup.h"

#include <algorithm>

#include "Classes/dressup/MakeupCategory.h"

using namespace engine;

namespace {

using enum MakeupCategory::Number;

// Item 8 is left out, so the shelves that share this plan do not offer it.
constexpr PagePlan kCosmetics{{{1, 2, 3, kNoItem}, {4, 5, 6, 7}, {9, 10}}};
constexpr Spacing kClose{{180}, {280}};

constexpr Shelf kShelves[] = {
    {Hair, kHairstyles, {{180}, {400}}},
    {EyeBall, {"Mackup_Thumb_eyeball{}.png", kCosmetics, "Eyeball_non.png"}, {{180, 35}, {280, 35}}},
    {EyeLash, {"Mackup_Thumb_eyelash{}.png", kCosmetics}, kClose},
    {EyeShadow, {"Mackup_Thumb_eyeshadow{}.png", kCosmetics}, {.first = {180}, .last = {280}, .noneY = 535}},
    {EyeBrow, {"Mackup_Thumb_eyebrow{}.png", kCosmetics}, {.first = {180}, .last = {280}, .noneY = 530}},
    {EyeLiner, {"Mackup_Thumb_eyeliner{}.png", kCosmetics}, kClose},
    {Blusher, {"Mackup_Thumb_blusher{}.png", kCosmetics}, kClose},
    {Lipstick, {"Mackup_Thumb_lipstic{}.png", kCosmetics, "Lipstic_non.png"}, {{190, 5}, {290, 5}}},
    {NoseRing, kNoseRings, {{180, 10}, {280, 10}}},
    {Tikka, kTikkas, kClose},
    {Earring, kEarrings, {.first = {230}, .last = {370}, .noneY = 530, .middle = {220}}},
    {Necklace, kNecklaces, {{220, 10}, {380, 10}}},
    {Bindi, kBindis, {{180}, {370}}},
};

constexpr float kSidePanelY = 608.39f;
constexpr float kPagePrevY = 880;
constexpr float kPageNextY = 340;
constexpr int kPagerOffset = 50;
constexpr int kSettingPanelZ = 10000;

constexpr const char* kHidePanelPicture = "Mackup_PanleDown.png";
constexpr const char* kShowPanelPicture = "Mackup_PanleUp.png";
constexpr Vec2 kToggle{33.72f, 260};
constexpr Vec2 kTallToggle{33.72f, 160};
constexpr int kToggleZ = 20;

constexpr Vec2 kHairTarget{370, 770};
constexpr float kEarStarInset = 20;
constexpr float kEarBurstInset = 30;
constexpr int kNecklaceBurstZ = 20;
constexpr int kJewelleryBurstZ = 100;

constexpr Vec2 kToolParking{-100, -100};
constexpr Vec2 kBrushGrip{0.5f, 0.2f};
constexpr int kToolZ = 50;
constexpr int kContactZ = -100;
constexpr float kToolReturnTime = 0.2f;
constexpr float kAttentionStretch = 1.1f;

/// The tag of the toggle.
enum PanelState { Shown, Hidden };
/// The tag of a tool in the panel.
enum ToolState { Disarmed, Armed };
/// The tag of what a tool paints: whether this stroke has reached it.
enum TargetState { Untouched, Touched };

}  // namespace

struct Mackup::Tool {
    int category;
    CategoryPanel::Part inPanel;
    Sprite* Mackup::*inHand;
    const char* picture;
    Vec2 grip;
    // The scale of toolContact while this tool is in the hand; it decides how near the tip must
    // come to count as touching.
    float contactScale;
    Vec2 tip;  ///< From the finger, as is `handOffset`.
    // Lifts the picture above the finger: with the finger at y 300 the lipstick is drawn at 340
    // and paints at 385.
    Vec2 handOffset = {};
};

// clang-format off
const Mackup::Tool Mackup::kTools[] = {
    {Blusher, &CategoryPanel::blushBrush, &Mackup::blushTool,
     "Panel_blushBrush.png", kBrushGrip, 0.6f, {0, 60}},
    {EyeShadow, &CategoryPanel::eyeShadowBrush, &Mackup::eyeShadowTool,
     "Panel_EyelShadowBrush.png", kBrushGrip, 0.6f, {0, 70}},
    {Lipstick, &CategoryPanel::lipstick, &Mackup::lipstickTool,
     "Mackup_panel_lipsttick1.png", kAnchorCentre, 0.5f, {0, 85}, {0, 40}},
};
// clang-format on

void Mackup::buildSet() {
    addSettingPanel(kSettingPanelZ);
    background = addSprite(this, "mackup_BG.png", windowCentre());
    addSidePanel(kSidePanelY);
    addPagers();
    bride = addChild(BrideCloseUp::create());
    addPageArrows(kPagePrevY, kPageNextY);
    addBottomPanel();
    addHandTools();
    squeezeOnTallScreen(background);
}

void Mackup::addPagers() {
    for (size_t page = 1; page <= kHairPlan.size(); ++page) logInfo("Come {}", page);
    for (const Shelf& shelf : kShelves) addPager(shelf, kPagerOffset - iphone5_Pos);
}

void Mackup::addBottomPanel() {
    panelToggle = addSprite(this, kHidePanelPicture, isIphone5 ? kTallToggle : kToggle, kToggleZ);
    panelToggle->setTag(Shown);
    panelLayer = addChild(CategoryPanel::create(), kPanelZ);
    panelLayer->pages.enterFrom(PanelPages::kRightWing);
}

// A tool that is elsewhere, in the hand or in the panel, is flattened to nothing.
void Mackup::addHandTools() {
    for (const Tool& tool : kTools) {
        Sprite* sprite = this->*tool.inHand = addSprite(this, tool.picture, kToolParking, kToolZ);
        sprite->setAnchor(tool.grip);
        sprite->setScaleY(0);
    }
    toolContact = addChild(createEraser(), kContactZ);
    toolContact->setPosition(kToolParking);
}

bool Mackup::onTouchBegan(Touch* touch, Event*) {
    // Kept for onTouchEnded, which opens an icon by where the touch began rather than where it
    // ended. There is one entry per touch id, as several fingers may be down.
    const Vec2 panelTouchPoint = panelTouchPoints[touch->id] = panelLayer->fromWindow(touch->location);
    if (!isHolding()) takeTool(*touch, panelTouchPoint);
    const auto turn = panelLayer->pages.turnAt(panelTouchPoint);
    if (turn && !panelLayer->isHidden()) turnPanelPage(*touch, *turn);
    return true;
}

void Mackup::onTouchMoved(Touch* touch, Event*) {
    if (toolInHand && holds(*touch)) paint(strokeOf(*touch));
}

void Mackup::onTouchEnded(Touch* touch, Event*) {
    // Taken out before the early returns below, or an old start would stay behind under this id.
    const auto start = panelTouchPoints.extract(touch->id);
    endPoint = touchPoint;
    logPoint(bride->worn(Lipstick)->position());
    // The toggle comes first and returns, so a tool carried onto it is not released here.
    if (isHitWhileIdle(panelToggle, currentPress())) return togglePanel();
    // Another finger's lift leaves the tool with the finger that holds it, and taps as it would alone.
    if (toolInHand && (holds(*touch) || !isHolding())) return releaseTool();
    if (arePageArrowsIdle() && tapPageArrow()) return;
    // A touch cancelled when touch went off has no start left, and opens no icon.
    if (start && tapIcon(start.mapped())) return;
    tapThumbnail(*touch);
}

void Mackup::onTouchCancelled(Touch* touch, Event*) {
    panelTouchPoints.erase(touch->id);
    if (holds(*touch)) releaseTool();
}

void Mackup::togglePanel() {
    playTap();
    panelLayer->toggle();
    panelToggle->runAction(pulse());
    panelToggle->setTag(panelLayer->isHidden() ? Hidden : Shown);
    panelToggle->setPicture(panelLayer->isHidden() ? kShowPanelPicture : kHidePanelPicture);
}

void Mackup::turnPanelPage(const Touch& touch, PanelPages::Turn turn) {
    // Touch stays off while one page leaves and the next comes in; openPanelPage schedules it back
    // on for the end of the slide.
    setTouchOff();
    // One may be left in the hand by a touch that ended on the toggle. One that another finger holds stays in
    // its hand, and goes home to its page when let go.
    if (holds(touch)) releaseTool();
    StopEffect();  // Before the page slides out, or the tools would be stopped in their tracks.
    closeSidePanel();
    panelLayer->pages.leave(turn);
    scheduleOnce(turn == PanelPages::Turn::Next ? &Mackup::Next_Tap : &Mackup::Prev_Tap,
                 PanelPages::kLeaveTime);
}

void Mackup::openPanelPage(float entranceX) {
    scheduleOnce(&Mackup::setTouchOn, PanelPages::kSlideTime);
    panelLayer->pages.enterFrom(entranceX);
}

bool Mackup::tapIcon(Vec2 panelTouchPoint) {
    const int tapped = panelLayer->categoryAt(panelTouchPoint, category);
    if (tapped == None) return false;
    StopEffect();
    playTap();
    panelLayer->pulseIcons(tapped);
    category = tapped;
    SetScroll();
    return true;
}

// Choosing an item.

std::vector<Vec2> Mackup::starTargets() const {
    if (selectedKind() == Earring) return earlobes(kEarStarInset);
    if (const Tool* tool = selectedTool()) {
        const Vec2 place = (panelLayer->*tool->inPanel)->position();
        return {tool->category == Lipstick ? nearBottom(place) : place};
    }
    // Eyeshadow gets here only when it is being taken off; with a colour, selectedTool() has found
    // its brush.
    return {selectedKind() == EyeShadow ? nearBottom(wornTarget()) : wornTarget()};
}

std::vector<Vec2> Mackup::earlobes(float inset) const {
    const Sprite* earrings = bride->worn(Earring);
    // An earring picture 240 wide with an inset of 20 gives a reach of 100, so the points lie 100
    // to either side of its position.
    const Vec2 reach{earrings->contentSize().width / 2 - inset, 0};
    return {earrings->position() - reach, earrings->position() + reach};
}

Vec2 Mackup::wornTarget() const {
    return selectedKind() == Hair ? kHairTarget : bride->worn(selectedKind())->position();
}

void Mackup::applySelectedItem() {
    if (const Tool* tool = selectedTool()) {
        // Nothing is written to the look state yet; that happens when the tool first reaches the
        // bride.
        armTool(*tool);
    } else {
        wearSelectedItem();
    }
    LevelComplet();
}

void Mackup::wearSelectedItem() {
    sparkleOnBride();
    // These two arrive here only with no item, since a colour would have found a tool. StopEffect
    // also disarms a brush left ready from an earlier colour.
    if (selectedKind() == EyeShadow || selectedKind() == Blusher) {
        bride->wipeOff(selectedKind());
        StopEffect();
    } else {
        bride->wear(selectedKind(), selectedItem());
    }
}

void Mackup::sparkleOnBride() {
    if (selectedKind() == Earring) {
        const std::vector<Vec2> ears = earlobes(kEarBurstInset);
        sparkle(this, ears.front(), kJewelleryBurstZ);
        burst(this, ears.back(), kJewelleryBurstZ);
    } else if (selectedKind() == Necklace) {
        sparkle(this, wornTarget(), kNecklaceBurstZ);
    } else {
        // Depends on the numbering of MakeupCategory: whatever reaches this line numbered from
        // NoseRing up gets the higher burst.
        sparkle(this, wornTarget(), selectedKind() >= NoseRing ? kJewelleryBurstZ : kEffectZ);
    }
}

// Painting.

// Taking eyeshadow or blusher off needs no brush, but bare lips are painted like any other colour.
const Mackup::Tool* Mackup::selectedTool() const {
    if (selectedItem() == kNoItem && selectedKind() != Lipstick) return nullptr;
    const Tool* tool = std::ranges::find(kTools, selectedKind(), &Tool::category);
    return tool == std::end(kTools) ? nullptr : tool;
}

void Mackup::armTool(const Tool& tool) {
    Sprite* inPanel = panelLayer->*tool.inPanel;
    sparkle(this, nearBottom(inPanel->position()));
    inPanel->setTag(Armed);
    // Another finger may choose a colour while the tool is in use. It counts for this stroke only
    // if the tool has not reached its target yet, as paint hands the colour on at first contact.
    if (&tool == toolInHand) colourInHand = selectedItem();
    // Bobbing would stretch the panel sprite back into view while the tool is in the hand, and a
    // second endless action must not join a running one.
    if (inPanel->isIdle() && &tool != toolInHand) {
        inPanel->runAction(repeatForever(scaleTo(kPulseStep, 1, kAttentionStretch), scaleTo(kPulseStep, 1)));
    }
    if (tool.category != Lipstick) return;
    const std::string picture = numbered("Mackup_panel_lipsttick{}.png", selectedItem());
    inPanel->setPicture(picture);
    lipstickTool->setPicture(picture);
}

// The place of the tool in hand stays empty until it comes back.
void Mackup::StopEffect() {
    for (const Tool& tool : kTools) {
        Sprite* inPanel = panelLayer->*tool.inPanel;
        // Disarmed even when in the hand, so once home it cannot be taken again until a colour is
        // chosen.
        inPanel->setTag(Disarmed);
        if (&tool == toolInHand) continue;
        inPanel->stopAllActions();
        // Undoes a stretch cut off midway, and brings back a tool whose delayed return from
        // releaseTool was just stopped.
        inPanel->setScaleY(1);
    }
}

// A tool left in the hand by a touch that ended on the toggle goes to the next finger, unless that takes
// another.
void Mackup::takeTool(const Touch& touch, Vec2 panelTouchPoint) {
    pickUpTool(panelTouchPoint);
    if (toolInHand) takeHold(touch);
}

void Mackup::pickUpTool(Vec2 panelTouchPoint) {
    for (const Tool& tool : kTools) {
        Sprite* inPanel = panelLayer->*tool.inPanel;
        if (inPanel->tag() != Armed || !inPanel->contains(panelTouchPoint)) continue;
        playTap();
        toolInHand = &tool;
        // Copied, because the selection can move on to another category during the stroke.
        colourInHand = selectedItem();
        toolContact->setScale(tool.contactScale);
        inPanel->stopAllActions();
        inPanel->setScaleY(0);
        Sprite* inHand = this->*tool.inHand;
        inHand->setPosition(touchPoint);
        inHand->setScaleY(1);
        return;
    }
}

void Mackup::paint(const Stroke& stroke) {
    bride->brushAlong(stroke, toolInHand->tip);
    (this->*toolInHand->inHand)->setPosition(touchPoint + toolInHand->handOffset);
    toolContact->setPosition(touchPoint + toolInHand->tip);

    Sprite* target = bride->worn(toolInHand->category);
    if (target->tag() == Touched || !toolContact->overlaps(*target)) return;
    target->setTag(Touched);
    bride->Photo_Inti(toolInHand->category, colourInHand);
}

void Mackup::releaseTool() {
    letGo();
    // Cleared at once, so a call with no tool in the hand ends here after letting go, and
    // StopEffect treats the tool as back in the panel.
    const Tool* tool = std::exchange(toolInHand, nullptr);
    if (!tool) return;
    Sprite* inPanel = panelLayer->*tool->inPanel;
    Sprite* inHand = this->*tool->inHand;
    // Lets the next stroke start with a new cover.
    bride->worn(tool->category)->setTag(Untouched);
    // Both sequences take 0.2 seconds, so the hand's sprite vanishes as the panel's returns. The
    // panel sprite's tag is left alone, so a tool that is still armed can be picked up again.
    inHand->runAction(sequence(moveTo(kToolReturnTime, inPanel->position()), scaleTo(0, 1, 0)));
    inPanel->runAction(sequence(delay(kToolReturnTime), scaleTo(0, 1)));
}
