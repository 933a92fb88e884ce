#include "Classes/shell/Setting_panel.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Level_Screen.h"
#include "Classes/shell/mHelper.h"

using namespace engine;

namespace {

enum ButtonTag { kSettingTag = 1001, kLevelTag, kSoundTag, kShareTag, kMusicTag };

constexpr Vec2 kPortraitCorner{-320, 465};
constexpr Vec2 kLandscapeCorner{-480, 310};
constexpr float kSmallScale = 0.8f;
constexpr float kTallBounceScale = 1.2f;
constexpr float kGearBounceScale = 0.6f;
constexpr float kLevelPulseScale = 0.7f;
constexpr float kHopTime = 0.2f;
constexpr float kHopHeight = 25;

float restingScale() {
    return isIphone5 ? 1 : kSmallScale;
}

/// The answer to a press. Buttons are drawn larger on a tall screen, where they all swell alike.
void bounce(Node* button, float scale = 1) {
    playTap();
    button->runAction(pulse(isIphone5 ? kTallBounceScale : scale, restingScale()));
}

/// An arc up and an arc down, twice.
Action hops(float step) {
    return repeat(
        2, sequence(jumpBy(kHopTime, {step, 0}, kHopHeight, 1), jumpBy(kHopTime, {step, 0}, -kHopHeight, 1)));
}

}  // namespace

bool Setting_panel::init() {
    if (!Layer::init()) return false;
    isLandscape = windowSize().width > windowSize().height;
    settingItem = createButton("Setting.png", kSettingTag);
    levelItem = createButton("Level.png", kLevelTag);
    soundItem = createButton("Sound.png", kSoundTag);
    musicItem = createButton("Music-on.png", kMusicTag);
    shareItem = createButton("Share.png", kShareTag);
    musicItem->setVisible(false);
    moveButtonsTo(isLandscape ? kLandscapeCorner : nearTop(kPortraitCorner));
    panelMenu = addChild(Menu::create({levelItem, soundItem, musicItem, shareItem, settingItem}));

    applySoundSwitch();
    applyMusicSwitch();
    setState(State::Closed);
    setKeyListener({std::bind_front(&Setting_panel::onKeyReleased, this)});
    return true;
}

MenuItem* Setting_panel::createButton(const std::string& picture, int tag) {
    MenuItem* button = MenuItem::create(picture, std::bind_front(&Setting_panel::menuItemFunction, this));
    button->setTag(tag);
    button->setScale(restingScale());
    return button;
}

void Setting_panel::moveButtonsTo(Vec2 point) {
    for (MenuItem* button : {settingItem, levelItem, soundItem, shareItem, musicItem})
        button->setPosition(point);
}

std::array<Setting_panel::FanButton, 4> Setting_panel::fanButtons() const {
    return {{
        {shareItem, 0.05f, isIphone5 ? 96.0f : 87.0f},
        {musicItem, 0.1f, isIphone5 ? 72.0f : 66.0f},
        {soundItem, 0.15f, isIphone5 ? 48.0f : 44.0f},
        {levelItem, 0.2f, isIphone5 ? 24.0f : 22.0f},
    }};
}

void Setting_panel::applySoundSwitch() {
    soundItem->setPicture(isSoundOnOff ? "Mute.png" : "Sound.png");
    audio().setEffectsVolume(isSoundOnOff ? 0 : kEffectsVolume);
}

void Setting_panel::applyMusicSwitch() {
    musicItem->setPicture(isMusicOnOff ? "Music-off.png" : "Music-on.png");
    audio().setMusicVolume(isMusicOnOff ? 0 : kMusicVolume);
}

void Setting_panel::setState(State state) {
    panelState = state;
    for (const FanButton& button : fanButtons()) button.item->setEnabled(state == State::Open);
}

void Setting_panel::fanOut() {
    for (const auto& [item, wait, hop] : fanButtons()) {
        // A level may be completed while the buttons still fan in; that would hide them again, half way out.
        item->stopAllActions();
        item->setPosition(settingItem->position());
        item->setScale(restingScale());
        item->runAction(sequence(delay(wait), show(), hops(hop)));
    }
    setState(State::Open);
}

void Setting_panel::fanIn() {
    setState(State::Closed);
    levelItem->stopAllActions();
    levelItem->setScale(restingScale());
    for (const auto& [item, wait, hop] : fanButtons())
        item->runAction(sequence(delay(wait), hops(-hop), hide()));
}

void Setting_panel::OpenSettingPanel() {
    if (std::exchange(levelPulseStarted, true)) return;
    if (panelState == State::Closed) fanOut();
    levelItem->runAction(repeatForever(pulse(kLevelPulseScale, restingScale())));
}

void Setting_panel::menuItemFunction(Ref* sender) {
    if (!soundItem->isIdle()) return;  // The Sound button moves for nearly all of a fan-out or fan-in.
    switch (static_cast<Node*>(sender)->tag()) {
        case kSettingTag: return pressSetting();
        case kLevelTag: return pressLevel();
        case kSoundTag: return pressSound();
        case kShareTag: return pressShare();
        case kMusicTag: return pressMusic();
        default: return;
    }
}

void Setting_panel::pressSetting() {
    if (!shareItem->isIdle()) return;
    bounce(settingItem, kGearBounceScale);
    if (panelState == State::Closed) {
        fanOut();
    } else {
        fanIn();
    }
}

void Setting_panel::pressLevel() {
    audio().stopAllEffects();
    levelItem->stopAllActions();
    levelItem->setScale(kSmallScale);
    bounce(levelItem);
    goTo<Level_Screen>();
}

void Setting_panel::pressSound() {
    bounce(soundItem);
    isSoundOnOff = !isSoundOnOff;
    applySoundSwitch();
}

void Setting_panel::pressMusic() {
    bounce(musicItem);
    isMusicOnOff = !isMusicOnOff;
    applyMusicSwitch();
}

// A share is under way while its button bounces: a second finger on it, or a second tap, asks for no second
// one.
void Setting_panel::pressShare() {
    if (!shareItem->isIdle()) return;
    bounce(shareItem);
    RenderTexture* screenshot = RenderTexture::create(windowSize(), director().pictureShape());
    panelMenu->setVisible(false);
    screenshot->capture(*parent());
    panelMenu->setVisible(true);
    logInfo("Path is => {}", director().files().writableDirectory().string());
    screenshot->saveToFile(kSharedPicture, std::bind_front(&Setting_panel::onImageSaved, this),
                           ShowShareFailedDialog);
}

void Setting_panel::onImageSaved(RenderTexture*, const std::string&) {
    mHelper::shareImage();
}

void Setting_panel::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::Back) return;
    audio().stopAllEffects();
    playTap();
    goTo<Level_Screen>();
}
