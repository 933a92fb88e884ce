#pragma once

#include <bitset>

#include "Classes/shell/LevelLayer.h"
#include "Classes/spa/SpaSkinCare.h"
#include "Classes/spa/SpaWashing.h"

/// Level 4, the facial. Tools are dragged from a paged panel onto the bride's face, and the level is complete
/// once each tool of each page has been picked up.
class Spa final : public LevelOf<Spa> {
public:
    /// Which treatment the shower and the towel are finishing.
    enum class Round { None, Wash, Mask1, Mask2, Mask3, Steam };
    static constexpr std::size_t kStepCount = 20;

private:
    void buildSet() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event*) override;
    void onBackKey() override;

    void turnPage(PanelPages::Turn turn);
    void Next_Tap();
    void Prev_Tap();
    void openPage(float entranceX);
    void Reset();

    void pickUp(SpaTool tool);
    void useTool(const Stroke& stroke);
    void releaseTool();
    void treatSkin();
    void EyeBlink();
    void StopeEyeBlink();

    void recordStep(SpaTool tool);
    [[nodiscard]] engine::Sprite* loosenedDirt() const;
    void level_complite();

    SpaSet set;
    SpaPanel panel;
    SpaTools tools{panel};
    SpaWashing washing{set, tools};
    SpaSkinCare skinCare{set, tools, panel};

    engine::Vec2 panelTouchPoint;
    Round roundNo = Round::None;
    std::bitset<kStepCount> stepFlags;
};
