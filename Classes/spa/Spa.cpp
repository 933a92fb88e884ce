#include "Classes/spa/Spa.h"

#include <algorithm>

using namespace engine;
using enum SpaTool;

namespace {

using Round = Spa::Round;
using Turn = PanelPages::Turn;

constexpr int kSettingPanelZ = 100;
constexpr Vec2 kTallSettingCorner{-320, 600};
constexpr float kRightEntrance = 1100;

constexpr Round kRoundOfPage[] = {Round::Wash,  Round::Mask1, Round::Mask2,
                                  Round::Mask3, Round::None,  Round::Steam};

struct Step {
    Round round;
    SpaTool tool;

    bool operator==(const Step&) const = default;
};

// A line to a page. Each round of washing begins with the tool that loosens its dirt.
// clang-format off
constexpr Step kSteps[Spa::kStepCount] = {
    {Round::Wash, Soap},        {Round::Wash, Shower},     {Round::Wash, Towel},
    {Round::Mask1, MaskBrush1}, {Round::Mask1, Shower},    {Round::Mask1, Towel},
    {Round::Mask2, MaskBrush2}, {Round::Mask2, Shower},    {Round::Mask2, Towel},
    {Round::Mask3, MaskBrush3}, {Round::Mask3, Shower},    {Round::Mask3, Towel},
    {Round::None, LeftPad},     {Round::None, RightPad},   {Round::None, Tweezers}, {Round::None, PimpleTool},
    {Round::Steam, Cucumber1},  {Round::Steam, Cucumber2}, {Round::Steam, Steamer}, {Round::Steam, Towel},
};
// clang-format on

}  // namespace

void Spa::buildSet() {
    addSettingPanel(kSettingPanelZ);
    if (isIphone5) settingPanel->moveButtonsTo(kTallSettingCorner);
    playMusic("Spa-makeup-dressup.mp3");
    set.build(this);
    panel.build(this);
    tools.build(this);
    washing.build(this);
    squeezeOnTallScreen(set.background);
    Next_Tap();
}

bool Spa::onTouchBegan(Touch* touch, Event*) {
    panelTouchPoint = panel.fromWindow(touch->location);
    if (const auto turn = panel.pages.turnAt(panelTouchPoint)) {
        turnPage(*turn);
    } else if (const SpaTool tool = tools.offeredAt(panelTouchPoint); tool != None && !isHolding()) {
        takeHold(*touch);
        pickUp(tool);
    }
    return true;
}

void Spa::onTouchMoved(Touch* touch, Event*) {
    if (!holds(*touch)) return;
    useTool(strokeOf(*touch));
    if (tools.inHand() == None) letGo();  // A cucumber or an eye pad has settled on the face.
}

void Spa::useTool(const Stroke& stroke) {
    switch (tools.inHand()) {
        case None: return;
        case Soap:
            if (washing.lather(stroke)) level_complite();
            return;
        case MaskBrush1:
        case MaskBrush2:
        case MaskBrush3: return washing.brushOnMask(stroke);
        case Shower: return washing.rinse(stroke, loosenedDirt());
        case Towel: return washing.dry(touchPoint);
        default: return treatSkin();
    }
}

void Spa::treatSkin() {
    tools.follow(touchPoint);
    switch (tools.inHand()) {
        case Tweezers: return skinCare.pluckHairs();
        case PimpleTool: return skinCare.popPimples();
        case LeftPad: return skinCare.offerLeftPad();
        case RightPad: return skinCare.offerRightPad();
        case Cucumber1: return skinCare.offerCucumber(0);
        case Cucumber2: return skinCare.offerCucumber(1);
        case Steamer: return skinCare.steam();
        default: return;
    }
}

void Spa::onTouchEnded(Touch* touch, Event* event) {
    logInfo("Vec2(POSX*{:.2f},POSY*{:.2f})", touchPoint.x, touchPoint.y);
    onTouchCancelled(touch, event);
}

void Spa::onTouchCancelled(Touch* touch, Event*) {
    if (holds(*touch)) releaseTool();
}

void Spa::onBackKey() {
    audio().stopAllEffects();
    playTap();
}

// A tool held by another finger stays in its hand, and goes home to its thumbnail's new place when let go.
void Spa::turnPage(Turn turn) {
    // Nothing may be touched until the new page is in, not even if the first page has only just been opened.
    unschedule(&Spa::setTouchOn);
    setTouchOff();
    panel.pages.leave(turn);
    scheduleOnce(turn == Turn::Next ? &Spa::Next_Tap : &Spa::Prev_Tap, PanelPages::kLeaveTime);
}

void Spa::Next_Tap() {
    logInfo("next {}", panel.pages.page());
    openPage(PanelPages::kLeftWing);
    if (panel.pages.page() == 1) logInfo("next1");
}

void Spa::Prev_Tap() {
    openPage(kRightEntrance);
}

void Spa::openPage(float entranceX) {
    scheduleOnce(&Spa::setTouchOn, PanelPages::kSlideTime);
    Reset();
    roundNo = kRoundOfPage[panel.pages.page() - 1];
    panel.pages.enterFrom(entranceX);
}

void Spa::Reset() {
    washing.reset();
    skinCare.reset();
    panel.soapThumb->setTag(0);
    // A tool that another finger holds keeps its contact, and the eyes stay as it left them.
    if (tools.inHand() != None) return;
    tools.toolContact->setScale(1);
    EyeBlink();
}

void Spa::pickUp(SpaTool tool) {
    recordStep(tool);
    if (tool != LeftPad && tool != RightPad) StopeEyeBlink();
    tools.pickUp(tool, touchPoint);
}

void Spa::releaseTool() {
    letGo();
    if (tools.inHand() == None) return;
    tools.putBack();
    washing.endStroke();
    EyeBlink();
}

void Spa::EyeBlink() {
    if (!skinCare.isAnEyeCovered()) set.startBlinking();
}

void Spa::StopeEyeBlink() {
    set.closeEyes();
}

void Spa::recordStep(SpaTool tool) {
    const Step* step = std::ranges::find(kSteps, Step{roundNo, tool});
    if (step == std::end(kSteps)) return;
    stepFlags.set(step - kSteps);
    level_complite();
}

// Water alone lifts no dirt: the round's soap or mask must have been picked up first.
Sprite* Spa::loosenedDirt() const {
    if (roundNo < Round::Wash || roundNo > Round::Mask3) return nullptr;
    const Step* firstStep = std::ranges::find(kSteps, roundNo, &Step::round);
    return stepFlags[firstStep - kSteps] ? set.roundDirt[static_cast<int>(roundNo) - 1] : nullptr;
}

void Spa::level_complite() {
    logInfo("teeemp {}", stepFlags.count());
    if (stepFlags.all()) completeLevel();
}
