#pragma once

#include <array>

#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"

/// The gear in every level's top left corner, and the four buttons that fan out of it. It also answers the
/// back key.
class Setting_panel final : public engine::Layer {
public:
    [[nodiscard]] static Setting_panel* create() { return engine::makeInitialised<Setting_panel>(); }
    bool init() override;

    /// Shows that the level is finished: fans the buttons out and sets the Level button pulsing. Acts once.
    void OpenSettingPanel();
    void menuItemFunction(engine::Ref* sender);

    /// Puts all five buttons on one point, measured from the window centre.
    void moveButtonsTo(engine::Vec2 point);

    engine::MenuItem* settingItem = nullptr;
    engine::MenuItem* levelItem = nullptr;
    engine::MenuItem* soundItem = nullptr;
    engine::MenuItem* shareItem = nullptr;
    engine::MenuItem* musicItem = nullptr;

private:
    enum class State { Closed, Open };

    /// One of the four buttons that fan out.
    struct FanButton {
        engine::MenuItem* item;
        float delay;
        float hop;  ///< It takes four of these to reach its place.
    };

    [[nodiscard]] engine::MenuItem* createButton(const std::string& picture, int tag);
    [[nodiscard]] std::array<FanButton, 4> fanButtons() const;
    void applySoundSwitch();
    void applyMusicSwitch();
    void setState(State state);
    void fanOut();
    void fanIn();

    void pressSetting();
    void pressLevel();
    void pressSound();
    void pressMusic();
    void pressShare();
    void onImageSaved(engine::RenderTexture* texture, const std::string& path);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    engine::Menu* panelMenu = nullptr;
    State panelState = State::Closed;
    bool levelPulseStarted = false;
    bool isLandscape = false;
};
