/*
 * Keeps one table row per tool, pairing its sprite with its thumbnail and the way it is handled. A
 * tool goes from offeredAt() to pickUp(), then through follow() while the finger moves, and ends
 * in either putBack(), which flies it home, or layDown(), which leaves it on the face. toolInHand
 * says which row is active and is None between uses. What touches the face is a separate contact
 * node, moved along with the tool at an offset. build() needs the panel's thumbnails to exist
 * already.
 */
#include "Classes/spa/SpaTools.h"

#include <algorithm>

#include "Classes/common/Effects.h"
#include "Classes/common/Painting.h"
#include "Classes/common/Stage.h"
#include "engine/scene/Director.h"

using namespace engine;
using enum SpaTool;

namespace {

constexpr Vec2 kUpright{0.5f, 0.3f};
constexpr Vec2 kByTheHandle{0.8f, 0.3f};

// Places outside the window.
constexpr Vec2 kToolStore{385.57f, -520};
constexpr Vec2 kContactStart{-100, -100};
constexpr Vec2 kContactParked{-200, -200};
// The spray is put away by moving it out of the window, while the steam is switched by its
// visibility.
constexpr Vec2 kSprayStart{100, -1330};
constexpr Vec2 kSprayParked{102100, -1542};

constexpr Vec2 kShowerNozzle{-20, 20};
constexpr Vec2 kSteamAtPickup{0, 50};
constexpr Vec2 kSteamerNozzle{0, 80};
constexpr Vec2 kSteamerLanding{0, -10};
constexpr Vec2 kSteamStart{450, 216};
constexpr float kSteamScale = 0.4f;

constexpr int kContactZ = -10;
constexpr int kUnusedSprayZ = 9;
constexpr int kUnusedSteamZ = 5;
constexpr int kSprayZ = 49;
constexpr int kSteamZ = 20;

constexpr float kPopScale = 1.2f;
constexpr float kReturnStep = 0.1f;

}  // namespace

// clang-format off
std::vector<SpaTools::Row> SpaTools::table() {
    // With waitsForThumb, a tool cannot be taken again while its thumbnail is still animating.
    constexpr Handling kSoap{.zOrder = 25, .entrance = Entrance::AtOnce, .thumbExit = ThumbExit::EmptyDish,
                             .waitsForThumb = true, .contactScale = 1};
    constexpr Handling kShower{.zOrder = 50, .entrance = Entrance::AtOnce, .thumbExit = ThumbExit::AtOnce,
                               .contactScale = 1, .contactOffset = {0, 90}, .toolOffset = {0, 100}};
    constexpr Handling kTowel{.zOrder = 50, .entrance = Entrance::Pop, .thumbExit = ThumbExit::Shrink,
                              .waitsForThumb = true, .contactScale = 1};
    constexpr Handling kBrush{.anchor = kUpright, .zOrder = 20, .entrance = Entrance::Pop,
                              .waitsForThumb = true, .contactScale = 0.7f};
    // The contact sits away from the finger, towards the tool's tip: with the finger at (400, 500)
    // it is at (240, 530).
    constexpr Handling kTweezers{.anchor = kByTheHandle, .zOrder = 20, .entrance = Entrance::Grow,
                                 .contactScale = 0.3f, .contactOffset = {-160, 30}};
    constexpr Handling kPopper{.anchor = kByTheHandle, .zOrder = 20, .entrance = Entrance::Grow,
                               .contactScale = 0.3f, .contactOffset = {-170, 10}};
    constexpr Handling kSteamer{.anchor = kUpright, .zOrder = 19, .entrance = Entrance::Grow,
                                .contactScale = 1, .contactOffset = {0, 20}};
    // Without a contactScale, slices and pads use the contact at whatever size it last had.
    constexpr Handling kSlice{.zOrder = 51, .entrance = Entrance::Grow};
    constexpr Handling kPad{.anchor = kUpright, .zOrder = 20, .entrance = Entrance::Pop};

    // Of two thumbnails under the finger, the earlier one is picked.
    return {
        {Soap,       soapTool,         "SoapUse.png",          kSoap,     panel.soapThumb},
        {Shower,     showerTool,       "ShowerUse.png",        kShower,   panel.showerThumb},
        {Towel,      towelTool,        "Spa_Towel_Use.png",    kTowel,    panel.towelThumb},
        {Cucumber1,  cucumberTool[0],  "Spa_use_cucumber.png", kSlice,    panel.cucumberThumb[0]},
        {Cucumber2,  cucumberTool[1],  "Spa_use_cucumber.png", kSlice,    panel.cucumberThumb[1]},
        {MaskBrush1, maskBrushTool[0], "Spa_UseBrush1.png",    kBrush,    panel.brushThumb[0], panel.maskThumb[0]},
        {MaskBrush2, maskBrushTool[1], "Spa_UseBrush2.png",    kBrush,    panel.brushThumb[1], panel.maskThumb[1]},
        {MaskBrush3, maskBrushTool[2], "Spa_UseBrush3.png",    kBrush,    panel.brushThumb[2], panel.maskThumb[2]},
        {Tweezers,   tweezerTool,      "Spa_Twizzer_use2.png", kTweezers, panel.tweezerThumb},
        {PimpleTool, pimpleTool,       "Pimple_Use.png",       kPopper,   panel.pimpleThumb},
        {Steamer,    steamerTool,      "Spa_SteamerUse.png",   kSteamer,  panel.steamerThumb},
        {LeftPad,    leftPadTool,      "Spa_Left_eyeUse.png",  kPad,      panel.leftPadThumb},
        {RightPad,   rightPadTool,     "Spa_Right_eyeUse.png", kPad,      panel.rightPadThumb},
    };
}
// clang-format on

void SpaTools::build(Node* parent) {
    toolContact = parent->addChild(createEraser(), kContactZ);
    toolContact->setPosition(kContactStart);
    // The rows copy the thumbnail pointers, so the panel must be built first. Their sprite fields
    // refer to this object's own members, so the loop below fills soapTool and the rest.
    rows = table();
    for (const Row& row : rows) {
        row.sprite = addSprite(parent, row.picture, kToolStore);
        row.sprite->setAnchor(row.handling.anchor);
        row.sprite->setScale(0);
    }
    showerParticle = addParticles(parent, "shower2.plist", kSprayStart, kUnusedSprayZ);
    steamParticle = addParticles(parent, "steam.plist", kSteamStart, kUnusedSteamZ);
    steamParticle->setScale(kSteamScale);
    steamParticle->setVisible(false);
}

const SpaTools::Row& SpaTools::rowOf(SpaTool tool) const {
    // The tool must have a row, which None has not; ask only while a tool is in hand or being
    // picked up.
    return *std::ranges::find(rows, tool, &Row::tool);
}

SpaTool SpaTools::offeredAt(Vec2 panelPoint) const {
    for (const Row& row : rows) {
        // The bowl is set just for the brushes, whose mask bowl can be touched instead.
        const bool hit = row.thumb->contains(panelPoint) || (row.bowl && row.bowl->contains(panelPoint));
        const bool busy = row.thumb->tag() == kInUse || (row.handling.waitsForThumb && !row.thumb->isIdle());
        if (hit && !busy) return row.tool;
    }
    return None;
}

void SpaTools::pickUp(SpaTool tool, Vec2 point) {
    // Set first, because turnOn() reads it.
    toolInHand = tool;
    const Row& row = rowOf(tool);
    if (row.handling.contactScale) toolContact->setScale(*row.handling.contactScale);
    if (tool == MaskBrush1 || tool == MaskBrush3) audio().stopAllEffects();
    playTap();
    raise(row, point);
    emptyThumb(row);
    turnOn(point);
}

void SpaTools::raise(const Row& row, Vec2 point) {
    row.sprite->stopAllActions();  // It may still be flying back, to shrink away when it lands.
    row.sprite->setPosition(point);
    row.sprite->setZOrder(row.handling.zOrder);
    switch (row.handling.entrance) {
        case Entrance::AtOnce: return row.sprite->setScale(1);
        case Entrance::Pop: return row.sprite->runAction(pulse(kPopScale));
        case Entrance::Grow: return row.sprite->runAction(pulse(1));
    }
}

void SpaTools::emptyThumb(const Row& row) {
    panel.pages.bringToRest(row.thumb);
    switch (row.handling.thumbExit) {
        // The dish stays on the shelf and only changes its picture; the names here and in
        // putBack() tie this exit to the soap.
        case ThumbExit::EmptyDish: return row.thumb->setPicture("Soap_Thumb2.png");
        case ThumbExit::AtOnce: return row.thumb->setScale(0);
        // The trailing delay keeps the thumbnail busy for isIdle(): 0.1 s of shrinking and 0.2 s
        // more.
        case ThumbExit::Shrink: return row.thumb->runAction(sequence(scaleTo(0.1f, 0), delay(0.2f)));
        case ThumbExit::Vanish: return row.thumb->runAction(sequence(scaleTo(0, 0), delay(0.2f)));
    }
}

void SpaTools::turnOn(Vec2 point) {
    if (toolInHand == Shower) {
        showerParticle->setPosition(point + kShowerNozzle);
        showerParticle->setZOrder(kSprayZ);
        // The shower sounds from the moment it is picked up; the steamer's sound is left to
        // SpaSkinCare, which plays it over the face.
        contactSound.start("p1_p2_p4_shower.mp3");
    } else if (toolInHand == Steamer) {
        steamParticle->setPosition(point + kSteamAtPickup);
        steamParticle->setVisible(true);
        steamParticle->setZOrder(kSteamZ);
    }
}

void SpaTools::follow(Vec2 point) {
    const Row& row = rowOf(toolInHand);
    row.sprite->setPosition(point + row.handling.toolOffset);
    toolContact->setPosition(point + row.handling.contactOffset);
    // The spray hangs on the shower head, not the finger: a finger at (300, 400) puts the tool at
    // (300, 500), the contact at (300, 490) and the spray at (280, 520).
    if (toolInHand == Shower) showerParticle->setPosition(showerTool->position() + kShowerNozzle);
    if (toolInHand == Steamer) steamParticle->setPosition(point + kSteamerNozzle);
}

void SpaTools::turnOff() {
    contactSound.stop();
    toolContact->setPosition(kContactParked);
    if (toolInHand == Shower) showerParticle->setPosition(kSprayParked);
    if (toolInHand == Steamer) steamParticle->setVisible(false);
}

void SpaTools::putBack() {
    // Must come before the exchange below, since turnOff() looks at toolInHand to know what to put
    // away.
    turnOff();
    const Row& row = rowOf(std::exchange(toolInHand, None));
    const Vec2 home = row.thumb->position() + (row.tool == Steamer ? kSteamerLanding : Vec2{});
    row.sprite->stopAllActions();
    // The tool flies for 0.1 s and shrinks for 0.1 s, and the thumbnail grows during the
    // shrinking, so both end at 0.2 s.
    row.sprite->runAction(sequence(moveTo(kReturnStep, home), scaleTo(kReturnStep, 0)));
    row.thumb->stopAllActions();
    row.thumb->runAction(sequence(delay(kReturnStep), scaleTo(kReturnStep, 1)));
    if (row.handling.thumbExit == ThumbExit::EmptyDish) {
        // Runs beside the scaling and brings back the dish's first picture from 0.15 s on.
        row.thumb->runAction(sequence(delay(0.15f), animate(0.1f, {"Soap_Thumb1.png"})));
    }
}

void SpaTools::layDown(Vec2 point, int zOrder) {
    // The thumbnail is left empty and no action is started here: the caller decides when it comes
    // back. held() needs toolInHand, so that is cleared last.
    held()->setPosition(point);
    held()->setZOrder(zOrder);
    toolInHand = None;
}
