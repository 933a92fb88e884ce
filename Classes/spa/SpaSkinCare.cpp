/*
 * Applies the skin tools each time the finger moves, judging by where the tool contact is. Hairs
 * and pimples are tagged once removed and counted until all are gone. Pads and cucumber slices
 * settle on the eyes by themselves, which empties the hand through SpaTools::layDown(). The
 * steamer wets the face and makes the slices slide off, and reset() returns pads and slices when a
 * page opens.
 */
#include "Classes/spa/SpaSkinCare.h"

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Stage.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr const char* kSquelch = "cucumber.mp3";

constexpr int kRemovedTag = 1;
enum ThumbTag { kUnused = 0, kSteamedOff = 2 };

constexpr Rect kLeftEye{274.8f, 574.46f, 30, 30};
constexpr Rect kRightEye{492.33f, 577.49f, 30, 30};
constexpr Rect kRightEyeForSteam{491.9f, 567.98f, 30, 30};
constexpr Vec2 kSliceOnLeftEye{274.8f, 574.46f};
constexpr Vec2 kSliceOnRightEye[] = {{492.33f, 577.49f}, {491.9f, 577.49f}};
constexpr Vec2 kLeftPadRest{285.72f, 520};
constexpr Vec2 kRightPadRest{483.36f, 520};
// Below the window, on a tall screen as well once moved near the bottom.
constexpr float kFallenY = -200;
constexpr float kFallenPadY = -100;
constexpr float kPadRestTime = 3;

constexpr int kRestingPadZ = 2;
constexpr int kFallingHairZ = 10;
constexpr int kRestingSliceZ = 15;
constexpr int kReturnedSliceThumbZ = 10;
constexpr int kPadThumbZ = 15;

// The drops' opacity under the steam.
constexpr int kNearlySteamed = 240;
// Wetting goes on up to 244, but a step that reaches 240 or more jumps straight to kOpaque, so the
// steps need not land on it exactly.
constexpr int kWettestSteamed = 244;

void vanish(Node* tool) {
    tool->stopAllActions();
    tool->setScale(0);
}

void restock(Node* thumb) {
    thumb->stopAllActions();
    thumb->setScale(1);
    thumb->setTag(kUnused);
}

}  // namespace

bool SpaSkinCare::touches(const Rect& box) const {
    return tools.toolContact->boundingBox().intersects(box);
}

// The blemish's own position must lie inside the contact, which is stricter than the box overlap
// in touches(). The tag lets each one count once, even while a plucked hair is still falling.
bool SpaSkinCare::catches(Node* blemish) const {
    if (blemish->tag() == kRemovedTag || !tools.toolContact->contains(blemish->position())) return false;
    blemish->setTag(kRemovedTag);
    return true;
}

void SpaSkinCare::pluckHairs() {
    for (Sprite* hair : set.browHairs) {
        if (!catches(hair)) continue;
        playSound("plucker.mp3");
        tools.tweezerTool->runAction(animate(0.2f, {"Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png"}));
        hair->setZOrder(kFallingHairZ);
        hair->runAction(moveTo(1, nearBottom({hair->position().x, kFallenY})));
        // reset() keeps both the counter and the tags, so this is reached once, at the tenth hair,
        // even if the page is left halfway.
        if (++hairsPlucked == std::ssize(set.browHairs)) set.celebrateFace();
    }
}

void SpaSkinCare::popPimples() {
    for (Sprite* pimple : set.pimples) {
        if (!catches(pimple)) continue;
        playSound("p4_pimle.mp3");
        pimple->setVisible(false);
        if (++pimplesPopped == std::ssize(set.pimples)) set.celebrateFace();
    }
}

void SpaSkinCare::offerLeftPad() {
    offerPad(set.eyeDirtLeft, panel.leftPadThumb, kLeftPadRest);
}

void SpaSkinCare::offerRightPad() {
    offerPad(set.eyeDirtRight, panel.rightPadThumb, kRightPadRest);
}

void SpaSkinCare::offerPad(Sprite* dirt, Sprite* thumb, Vec2 rest) {
    if (!touches(dirt->boundingBox())) return;
    if (dirt->isVisible()) {
        dirt->runAction(sequence(fadeTo(0.2f, 0), hide()));
        set.celebrateAt(dirt->position());
    }
    // held() must be used before layDown(), which empties the hand. The pad rests for 3 s and
    // falls for 0.5 s; its thumbnail grows back from 3.6 s, just after the pad has gone.
    tools.held()->runAction(sequence(delay(kPadRestTime), moveTo(0.5f, nearBottom({rest.x, kFallenPadY}))));
    tools.layDown(rest, kRestingPadZ);
    thumb->runAction(sequence(delay(kPadRestTime + 0.6f), scaleTo(0.1f, 1)));
    playSound(kSquelch);
}

void SpaSkinCare::offerCucumber(int index) {
    // The eye under the other slice is barred, so the two never share one.
    const Eye taken = eyeUnder(1 - index);
    if (taken != Eye::Left && touches(kLeftEye)) {
        settleCucumber(index, Eye::Left, kSliceOnLeftEye);
    } else if (taken != Eye::Right && touches(kRightEye)) {
        settleCucumber(index, Eye::Right, kSliceOnRightEye[index]);
    }
}

void SpaSkinCare::settleCucumber(int index, Eye eye, Vec2 rest) {
    playSound(kSquelch);
    eyeUnder(index) = eye;
    // Keeps this slice from being offered again until the steam or reset() changes the tag.
    panel.cucumberThumb[index]->setTag(SpaTools::kInUse);
    tools.layDown(rest, kRestingSliceZ);
    set.celebrateAt(rest);
}

void SpaSkinCare::slideOffCucumber(int index) {
    // Clearing the eye first makes later calls do nothing while the slice is still falling.
    const Eye eye = std::exchange(eyeUnder(index), Eye::None);
    if (eye == Eye::None) return;
    Sprite* slice = tools.cucumberTool[index];
    Sprite* thumb = panel.cucumberThumb[index];
    const float x = (eye == Eye::Left ? slice : thumb)->position().x;
    // The slice falls for 0.7 s and shrinks at 1 s, the moment its thumbnail starts to grow.
    slice->runAction(sequence(moveTo(0.7f, nearBottom({x, kFallenY})), delay(0.3f), scaleTo(0, 0)));
    thumb->setTag(kSteamedOff);
    thumb->setZOrder(kReturnedSliceThumbZ);
    thumb->runAction(sequence(delay(1), scaleTo(0.2f, 1)));
    playSound(kSquelch);
}

void SpaSkinCare::moistenFace() {
    WaterDrops& drops = set.waterDrops;
    const bool moistening = set.isOnFace(tools.toolContact) && drops.wetness() <= kWettestSteamed;
    // Called on each move, even with false, so that the sound follows the steam on and off the
    // face.
    tools.contactSound.playWhile(moistening, "p3_steam face.mp3");
    if (!moistening) return;
    drops.wetByOneStep();
    if (drops.wetness() >= kNearlySteamed) drops.setWetness(kOpaque);
}

void SpaSkinCare::steam() {
    moistenFace();
    if (touches(kLeftEye) || touches(kRightEyeForSteam)) {
        slideOffCucumber(0);
        slideOffCucumber(1);
    }
    if (isAnEyeCovered() || set.waterDrops.wetness() != kOpaque) return;
    set.celebrateFace();
    set.waterDrops.gauge()->setOpacity(kMarked);  // So that it sparkles only once.
}

// One that another finger holds stays in its hand, and its thumbnail empty, until it is let go.
void SpaSkinCare::reset() {
    const Sprite* held = tools.inHand() == SpaTool::None ? nullptr : tools.held();
    const auto takeBack = [held](Sprite* tool, Sprite* thumb) {
        if (tool == held) return;
        vanish(tool);
        restock(thumb);
    };
    for (std::size_t slice = 0; slice < tools.cucumberTool.size(); ++slice)
        takeBack(tools.cucumberTool[slice], panel.cucumberThumb[slice]);
    takeBack(tools.leftPadTool, panel.leftPadThumb);
    takeBack(tools.rightPadTool, panel.rightPadThumb);
    for (Sprite* thumb : {panel.leftPadThumb, panel.rightPadThumb}) thumb->setZOrder(kPadThumbZ);
    // Spa::Reset() starts the blinking after this, and only if no eye counts as covered.
    cucumber1Eye = cucumber2Eye = Eye::None;
}
