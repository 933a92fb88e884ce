#include "Classes/shell/Introduction.h"

#include "Classes/ceremony/Reception.h"
#include "Classes/ceremony/RingCeremony.h"
#include "Classes/ceremony/Sangeet.h"
#include "Classes/ceremony/Talking.h"
#include "Classes/ceremony/Wedding.h"
#include "Classes/decoration/Invitation_view.h"
#include "Classes/decoration/Mandup_view.h"
#include "Classes/dressup/Dressup.h"
#include "Classes/dressup/Mackup.h"
#include "Classes/dressup/Reception_Dressup.h"
#include "Classes/mehndi/Haldi.h"
#include "Classes/mehndi/Hand_mahndi.h"
#include "Classes/spa/Spa.h"

using namespace engine;

namespace {

constexpr Vec2 kNextPosition{384, 143.61f};
constexpr float kOpenDelay = 0.5f;

}  // namespace

void Introduction::buildSet() {
    introImage = addSprite(this, pictureOf(Current_level), windowCentre());
    nextButton = addSprite(this, "intro_Next.png", kNextPosition);
    // The tall picture is as high as the squeezed layer, and has the Next button's place as far from its
    // middle.
    if (isIphone5) setScaleY(kTallLayerSqueeze);
}

std::string Introduction::pictureOf(int level) {
    return numbered(isIphone5 ? "intro_tall_{}.jpg" : "intro_{}.jpg", level);
}

bool Introduction::onTouchBegan(Touch*, Event*) {
    if (!nextButton->contains(touchPoint)) return true;
    setTouchOff();
    nextButton->runAction(wobble());
    playTap();
    scheduleOnce(&Introduction::Go_to_play, kOpenDelay);
    return true;
}

void Introduction::openCurrentLevel() {
    switch (Current_level) {
        case 1: return goTo<Talking>();
        case 2: return goTo<RingCeremony>();
        case 3: return goTo<Invitation_view>();
        case 4: return goTo<Spa>();
        case 5: return goTo<Haldi>();
        case 6: return goTo<Hand_mahndi>();
        case 7: return goTo<Sangeet>();
        case 8: return goTo<Mackup>();
        case 9: return goTo<Mandup_view>();
        case 10: return goTo<Dressup>();
        case 11: return goTo<Wedding>();
        case 12: return goTo<Reception_Dressup>();
        case 13: return goTo<Reception>();
        default: return;
    }
}
