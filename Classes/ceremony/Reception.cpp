/*
 * Lets the player tap the couple to make them eat while two guests walk by and look round. A bite
 * counts when its timer runs out, unless a guest's check, run every frame during a look, finds
 * `eating` set first and takes a life. Each guest goes round on timers of its own: it comes, looks
 * back, resumes its walk, and then looks again or comes anew. Enough bites lead to the photo, and
 * the loss of the last life leads to the fail panel with its two ways out.
 */
#include "Classes/ceremony/Reception.h"

#include "Classes/shell/Level_Screen.h"

using namespace engine;

namespace {

constexpr float girlLegTime = 4;

// clang-format off
constexpr Walker::Gait kBoy{.skeleton = "boy", .skeletonScale = 0.7f, .turnaround = 800, .legTime = 5,
                            .hurriedTo = 728, .firstStopSpread = 2, .secondStopSpread = 2,
                            .resumedStrides = 1500};
constexpr Walker::Gait kGirl{.skeleton = "girl", .skeletonScale = 0.36f, .turnaround = 900, .legTime = girlLegTime,
                             .hurriedTo = 900, .firstStopSpread = 1, .secondStopSpread = 1.5f,
                             .resumedStrides = 1000};
// clang-format on

constexpr int kPanelZ = 100;

constexpr float kBiteTime = 1.6f;
constexpr float kShowerAboveWindow = 10;
constexpr float kProgressPerBite = 20;
constexpr float kProgressTime = 0.4f;
constexpr float kPhotoDelay = 1.6f;
constexpr float kPopTime = 0.2f;
constexpr float kLeaveDelay = 0.45f;

constexpr float kSecondGuestDelay = 3.5f;
constexpr float kSecondGuestSpread = 2.5f;
constexpr float kWatchDelay = 0.001f;
constexpr float kWatchTime = 1.5f;
constexpr float kCaptureTime = 2;

}  // namespace

// The order matters: the name plates in the hall are fitted around the setting panel,
// `ResetCamara` needs the photographer, `startGuests` needs both walkers, and `fitTallScreen`
// moves sprites that `addCouple`, `addFailPanel` and `addPhoto` create.
void Reception::buildSet() {
    playMusic("Reception.mp3");
    addSettingPanel(kPanelZ);
    addHall();
    addCouple();
    boyWalker.emplace(this, kBoy);
    girlWalker.emplace(this, kGirl);
    queueAtRandom(boyWalker->figure(), kIdleTrack);
    addScore();
    addPhotographer();
    ResetCamara();
    addFailPanel();
    addPhoto();
    startGuests();
    if (isIphone5) fitTallScreen();
}

bool Reception::onTouchBegan(Touch*, Event*) {
    if (couple->contains(touchPoint) && mayBite()) startBite();
    return true;
}

void Reception::onTouchEnded(Touch*, Event*) {
    if (!failOverlay->isVisible()) return;
    if (currentPress().isOn(levelButton)) {
        choose(FailChoice::Level, levelButton);
    } else if (currentPress().isOn(resetButton)) {
        choose(FailChoice::Reset, resetButton);
    }
}

// The background's one action is the pause between bites, which runs its course even after a catch.
bool Reception::mayBite() const {
    return eatIndex < kAllEaten && !failOverlay->isVisible() && background->isIdle();
}

void Reception::startBite() {
    background->runAction(delay(kBiteTime));
    playTap();
    crunchSoundId = audio().playEffect("effect_crunch.mp3");
    // Just above the top of the window, which a tall screen's squeeze moves away from the layer's top.
    flowerShower->setPosition(fromWindow({windowCentre().x, windowSize().height + kShowerAboveWindow}));
    eating = true;
    couple->clearTracks();
    couple->setAnimation(kGestureTrack, coupleAnimations[eatIndex], /*loop=*/false);
    scheduleOnce(&Reception::EateCount, kBiteTime);
}

// Ends a bite whether it was finished or caught. Clearing `eating` also keeps the other guest's
// check from punishing the same bite again.
void Reception::stopEating() {
    flowerShower->setPositionY(-windowSize().height);
    eating = false;
}

void Reception::EateCount() {
    if (!eating) return;
    audio().stopEffect(crunchSoundId);
    stopEating();
    ++eatIndex;
    // Each bite adds 20, so five add 100. The bar moves for 0.4 s and bites are at least 1.6 s
    // apart, so the percentage read here is that of a bar at rest.
    progressBar->runAction(progressTo(kProgressTime, progressBar->percentage() + kProgressPerBite));
    logInfo("EatIndex {}", eatIndex);
    if (eatIndex == kAllEaten) scheduleOnce(&Reception::LevelComplet, kPhotoDelay);
}

void Reception::loseLife() {
    playSound("sounds_heroboyashamed.mp3");
    // Takes the icons from the last to the first: the first loss turns 3 into 2 and shrinks
    // `lifeIcons[2]`. The index cannot fall below 0, because at 0 lives the fail overlay shows and
    // `mayBite` refuses further bites.
    lifeIcons[--lives]->runAction(scaleTo(kPopTime, 0));
    if (lives == 0) LevelFail();
}

void Reception::LevelComplet() {
    completeLevel();
    setTouchOff();
    TakePhoto();
}

void Reception::LevelFail() {
    // The overlay's visibility doubles as the mark of a lost game: `mayBite` and `onTouchEnded`
    // both read it.
    failOverlay->setVisible(true);
    for (Sprite* part : {failPanel, levelButton, resetButton}) part->runAction(scaleTo(kPopTime, 1));
}

void Reception::choose(FailChoice choice, Sprite* button) {
    // Touch goes off first, so that a second tap cannot change the choice during the 0.45 s before
    // the scene changes.
    setTouchOff();
    failChoice = choice;
    button->runAction(pulse());
    playTap();
    scheduleOnce(&Reception::MoveToNext, kLeaveDelay);
}

void Reception::MoveToNext() {
    if (failChoice == FailChoice::Level) goTo<Level_Screen>();
    if (failChoice == FailChoice::Reset) goTo<Reception>();
}

void Reception::startGuests() {
    Random& random = director().random();
    const bool boyFirst = random.below(2) == 0;
    const Cue first = boyFirst ? boy.come : girl.come;
    const Cue second = boyFirst ? girl.come : boy.come;
    (this->*first)();
    // The other guest follows after 3.5 s plus a random share of 2.5 s, so the two rounds do not
    // run in step.
    scheduleOnce(second, kSecondGuestDelay + kSecondGuestSpread * random.unit());
}

void Reception::come(const Guest& guest) {
    // The walk returns the time it needs, which becomes the delay before the guest looks back.
    scheduleOnce(guest.lookBack, guest.walker.value().walkIn());
}

void Reception::lookBack(const Guest& guest) {
    // A capture lasts 2 s, longer than a look, so the other guest may look while one is still
    // playing; that look then goes without a flash.
    if (!cameraBusy) flashCamera();
    guest.walker.value().lookBack();
    scheduleOnce(guest.resume, kWatchTime);
    scheduleOnce(guest.switchWatch, kWatchDelay);
}

// A toggle with three callers: the timer set in `lookBack` turns the watch on, while `catchBite`
// and `resume` turn it off. While on, the guest's check runs every frame.
void Reception::switchWatch(const Guest& guest) {
    guest.checkOn = !guest.checkOn;
    if (guest.checkOn) {
        scheduleEveryFrame(guest.check);
    } else {
        unschedule(guest.switchWatch);
        unschedule(guest.check);
    }
}

void Reception::Check() {
    if (!eating) return;
    logInfo("boy");
    catchBite(boy);
}

void Reception::GirlCheck() {
    if (!eating) return;
    audio().stopEffect(crunchSoundId);
    logInfo("Girl Done");
    catchBite(girl);
}

/// One look catches one bite at most, though the guest goes on staring.
void Reception::catchBite(const Guest& guest) {
    stopEating();
    // The caught bite is never counted and `eatIndex` stays put, so the next tap plays the same
    // bite again.
    unschedule(&Reception::EateCount);
    switchWatch(guest);
    loseLife();
}

void Reception::resume(const Guest& guest) {
    // After a catch the watch is already off, and toggling it unasked would turn it back on while
    // the guest walks away.
    if (guest.checkOn) switchWatch(guest);
    if (guest.walker.value().isOnWayOut()) {
        scheduleOnce(guest.lookBack, guest.walker.value().walkOn());
    } else {
        scheduleOnce(guest.come, guest.walker.value().walkOff());
    }
}

void Reception::flashCamera() {
    cameraBusy = true;
    photographer->clearTracks();
    photographer->setAnimation(kGestureTrack, photographerAnimations[kCapture], /*loop=*/false);
    scheduleOnce(&Reception::ResetCamara, kCaptureTime);
}

void Reception::ResetCamara() {
    cameraBusy = false;
    photographer->clearTracks();
    photographer->addAnimation(kIdleTrack, photographerAnimations[kSideIdle], /*loop=*/true);
}
