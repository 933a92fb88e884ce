/*
 * Plays a chat in turns, driven by timers and one Send button per screen. BL_Talk types the
 * groom's line, BoyIdleAnimation then opens Send, and a tap slides the bride's screen in, where
 * GL_Talk and GirlIdleAnimation do the same for her. Her Send slides back and moves lineIndex on,
 * until isLastTurn() leaves Send shut. Taps count only while sendEnabled is set and neither screen
 * is busy, and the screens' opacity tells which of them is in use.
 */
#include "Classes/ceremony/Talking.h"

#include "Classes/common/StoredKeys.h"
#include "Classes/shell/TextureChangeAction.h"

using namespace engine;

namespace {

constexpr const char* kWallpaper = "Talking_Boy-BG.png";
// A tall screen shows more wall above the window and more of the seat below, and the phone's bar at the top.
constexpr const char* kTallWallpaper = "Talking_Boy-BG_Tall.png";
constexpr const char* kSendLit = "Talking_Send.png";
constexpr const char* kSendDim = "Talking_Send_Disable.png";

constexpr Vec2 kPopupPosition{384, 842.96f};
constexpr Vec2 kSendPosition{616.12f, 773.07f};
constexpr Vec2 kLabelTop{425.93f, 948.3f};
constexpr float kLabelScale = 0.8f;
constexpr Vec2 kGroomPosition{247.23f, -20};
constexpr Vec2 kBridePosition{509.79f, -550};
constexpr Vec2 kBridePositionTall{509.79f, -720};
// Both offsets are one design width, the distance a screen travels in a slide, so the leaving and
// the entering screen move side by side without a gap.
constexpr Vec2 kOffLeft{-kDesignShortSide, 0};
constexpr Vec2 kOffRight{kDesignShortSide, 0};

constexpr int kSendZ = 2;
constexpr int kCharacterZ = 5;
constexpr int kPanelZ = 100;

constexpr float kOpeningPause = 1;
constexpr float kPauseAfterLine = 0.5f;
constexpr float kSlideTime = 0.5f;
constexpr float kPauseAfterSlide = 0.5f;

constexpr float kSendPulseScale = 0.95f;
constexpr float kSendPulseStep = 0.15f;

constexpr int kTrack = 0;
constexpr int kLipSyncRounds = 4;
constexpr AnimationPair kGroomIdle{"Idle_With_mobile", "Idle_EB_With_mobile"};
// The two skeletons spell these names differently, \"mobile\" for the groom and \"Mobile\" for the
// bride, so the pairs can't be shared.
constexpr AnimationPair kBrideIdle{"Idle_With_Mobile", "Idle_EB_With_Mobile"};

AnimatedLabel* addLabel(Layer* screen) {
    const Label::Format format{.fontFile = "RockoFLF-Bold.ttf", .fontSize = 36, .dimensions = {740, 0}};
    AnimatedLabel* label = AnimatedLabel::createWithTTF(
        "", format.fontFile, format.fontSize, format.dimensions, format.horizontal, format.vertical);
    // Asked directly, the engine reports the missing font and lets another stand in.
    if (!label) label = make<AnimatedLabel>("", format);
    label->setTextColor(kBlack);
    label->setScale(kLabelScale);
    // Anchored at the top, so the text keeps its first line in place and grows downwards.
    label->setAnchor(kAnchorTopCentre);
    label->setPosition(kLabelTop);
    return screen->addChild(label);
}

const char* wallpaper() {
    return isIphone5 ? kTallWallpaper : kWallpaper;
}

Action sendPulse() {
    return sequence(scaleTo(kSendPulseStep, kSendPulseScale), scaleTo(kSendPulseStep, 1));
}

// Send pulses without end once lit, until press() stops it. Lighting comes before tapping: for a
// line of 3 s the button lights at 3 s, and sendEnabled follows at 3.5 s, after kPauseAfterLine.
void lightUpAfter(Sprite* send, float lineTime) {
    send->runAction(
        sequence(delay(lineTime), TextureChangeAction::create(kSendLit), repeatForever(sendPulse())));
}

void press(Sprite* send) {
    playTap();
    // Ends the endless pulse, which may have left the button anywhere between 0.95 and full size,
    // hence the reset of the scale. The single pulse that follows takes 0.3 s and is over before
    // the button dims at 0.5 s.
    send->stopAllActions();
    send->setScale(1);
    send->runAction(sendPulse());
    send->runAction(sequence(delay(kSlideTime), TextureChangeAction::create(kSendDim)));
}

/// The screen that leaves stays busy a little longer, which keeps taps out.
void slide(Layer* leaving, Vec2 exit, Layer* entering) {
    // sendEnabled is still true during the slide, and the next line clears it only at 0.5 s. This
    // screen is busy until 1 s, so the test in onTouchEnded covers that gap with time to spare.
    leaving->runAction(sequence(moveTo(kSlideTime, exit), delay(kPauseAfterSlide)));
    // The opacities change at once, not when the slide ends, so isActive() already names the
    // entering screen while both are moving.
    leaving->setOpacity(kMarked);
    entering->runAction(moveTo(kSlideTime, {0, 0}));
    entering->setOpacity(kActive);
}

void moveLips(SkeletonNode* character, std::string_view lipSync) {
    character->clearTracks();
    for (int i = 0; i < kLipSyncRounds; ++i) character->addAnimation(kTrack, lipSync, /*loop=*/false);
}

void idle(SkeletonNode* character, AnimationPair animations) {
    character->clearTracks();
    queueAtRandom(character, kTrack, animations);
}

}  // namespace

// The script is a const member, so the stored names are read once, when the level is constructed.
Talking::Talking()
    : script(director().settings().text(kGroomNameKey), director().settings().text(kBrideNameKey)) {}

void Talking::buildSet() {
    playMusic("Phone cllas.mp3");
    addSettingPanel(kPanelZ);
    buildGroomScreen();
    buildBrideScreen();
    scheduleOnce(&Talking::BL_Talk, kOpeningPause);
    squeezeOnTallScreen(groomBackground);
    squeezeOnTallScreen(brideBackground);
}

void Talking::buildGroomScreen() {
    groomScreen = addChild(Layer::create());
    groomBackground = addSprite(groomScreen, wallpaper(), windowCentre());
    groomPopup = addSprite(groomScreen, "Talking_Boy-Popup.png", kPopupPosition);
    groomSend = addSprite(groomScreen, kSendDim, kSendPosition, kSendZ);
    groomSkeleton = addCharacter(groomScreen, "Talking Boy", nearBottom(kGroomPosition), kCharacterZ);
    groomLabel = addLabel(groomScreen);
}

void Talking::buildBrideScreen() {
    brideScreen = addChild(Layer::create());
    // The groom speaks first, so this screen starts out marked as not in use, and out of view.
    brideScreen->setOpacity(kMarked);
    brideScreen->setPosition(kOffRight);
    brideBackground = addSprite(brideScreen, wallpaper(), windowCentre());
    bridePopup = addSprite(brideScreen, "Talking_Girl-Popup.png", kPopupPosition);
    brideSend = addSprite(brideScreen, kSendDim, kSendPosition, kSendZ);
    brideSkeleton = addCharacter(brideScreen, "Talking Girl", isIphone5 ? kBridePositionTall : kBridePosition,
                                 kCharacterZ);
    brideLabel = addLabel(brideScreen);
}

void Talking::BL_Talk() {
    // lineIndex runs over the bride's lines, so the script needs at least as many lines and times
    // for the groom as for her.
    const float lineTime = script.groomLineTimes[lineIndex];
    startTyping(groomLabel, script.groomLines[lineIndex], lineTime);
    lightUpAfter(groomSend, lineTime);
    moveLips(groomSkeleton, "Idle_Lipsing_With_mobile");
    scheduleOnce(&Talking::BoyIdleAnimation, lineTime + kPauseAfterLine);
}

void Talking::BoyIdleAnimation() {
    stopTyping();
    // Set only after the pause, so a tap while the line is still being typed does nothing.
    sendEnabled = true;
    idle(groomSkeleton, kGroomIdle);
}

void Talking::GL_Talk() {
    const float lineTime = script.brideLineTimes[lineIndex];
    startTyping(brideLabel, script.brideLines[lineIndex], lineTime);
    // On the last turn Send is never lit, and GirlIdleAnimation leaves sendEnabled false, so
    // lineIndex can't run past the script.
    if (isLastTurn()) {
        completeLevel();
    } else {
        lightUpAfter(brideSend, lineTime);
    }
    moveLips(brideSkeleton, "Lipsing_With_mobile");
    scheduleOnce(&Talking::GirlIdleAnimation, lineTime + kPauseAfterLine);
}

void Talking::GirlIdleAnimation() {
    stopTyping();
    sendEnabled = !isLastTurn();
    idle(brideSkeleton, kBrideIdle);
}

void Talking::startTyping(AnimatedLabel* label, const std::string& line, float lineTime) {
    sendEnabled = false;
    label->setText(line);
    label->animateInSwell(lineTime);
    // The sound loops until it is stopped by this id. The destructor calls stopTyping() too, so
    // that leaving the level in the middle of a line doesn't leave it playing.
    typingSoundId = audio().playEffect("KeyboardType.mp3", /*loop=*/true);
}

void Talking::stopTyping() const {
    audio().stopEffect(typingSoundId);
}

bool Talking::isLastTurn() const {
    // With five lines for the bride, this is true at lineIndex 4.
    return lineIndex + 1 == std::ssize(script.brideLines);
}

void Talking::onTouchEnded(Touch*, Event*) {
    logPoint(touchPoint);
    if (!groomScreen->isIdle() || !brideScreen->isIdle()) return;
    if (isActive(groomScreen)) {
        logInfo("{}", groomSend->runningActions());
        if (isSendHit(groomSend)) sendGroomLine();
    } else if (isSendHit(brideSend)) {
        sendBrideLine();
    }
}

bool Talking::isSendHit(const Sprite* send) const {
    return sendEnabled && currentPress().isOn(send);
}

void Talking::sendGroomLine() {
    press(groomSend);
    brideLabel->setText("");
    slide(groomScreen, kOffLeft, brideScreen);
    // Timed to the end of the slide, so typing starts when the bride's screen has arrived.
    scheduleOnce(&Talking::GL_Talk, kSlideTime);
}

void Talking::sendBrideLine() {
    press(brideSend);
    groomLabel->setText("");
    slide(brideScreen, kOffRight, groomScreen);
    scheduleOnce(&Talking::BL_Talk, kSlideTime);
    // The call above only sets a timer, so BL_Talk runs half a second later and reads the new
    // index.
    ++lineIndex;
}
