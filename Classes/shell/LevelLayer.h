#pragma once

#include "Classes/common/SceneLayer.h"
#include "Classes/shell/Setting_panel.h"

/// What a level has beyond any other scene: the settings panel, and a completion that counts once a visit.
class LevelLayer : public SceneLayer {
protected:
    void addSettingPanel(int zOrder) { settingPanel = addChild(Setting_panel::create(), zOrder); }

    /// The first call adds one to the stored count and opens the panel; later calls do nothing.
    void completeLevel();

    Setting_panel* settingPanel = nullptr;

private:
    bool completed = false;
};

template <typename Self, typename Base = LevelLayer>
using LevelOf = SceneOf<Self, Base>;
