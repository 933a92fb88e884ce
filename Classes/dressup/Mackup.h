#pragma once

#include <map>

#include "Classes/dressup/BrideCloseUp.h"
#include "Classes/dressup/CategoryPanel.h"
#include "Classes/dressup/SidePanelLevel.h"

/// Level 8: makeup and jewellery. Most items go on when they are chosen; a colour of blusher, eyeshadow or
/// lipstick arms its tool in the bottom panel, and the player paints it on.
class Mackup final : public LevelOf<Mackup, SidePanelLevel> {
private:
    struct Tool;
    static const Tool kTools[];

    void buildSet() override;
    void addPagers();
    void addBottomPanel();
    void addHandTools();

    bool onTouchBegan(engine::Touch* touch, engine::Event*) override;
    void onTouchMoved(engine::Touch* touch, engine::Event*) override;
    void onTouchEnded(engine::Touch* touch, engine::Event*) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event*) override;

    void togglePanel();
    void turnPanelPage(const engine::Touch& touch, PanelPages::Turn turn);
    void Next_Tap() { openPanelPage(PanelPages::kRightWing); }
    void Prev_Tap() { openPanelPage(PanelPages::kLeftWing); }
    void openPanelPage(float entranceX);
    bool tapIcon(engine::Vec2 panelTouchPoint);

    [[nodiscard]] std::vector<engine::Vec2> starTargets() const override;
    [[nodiscard]] std::vector<engine::Vec2> earlobes(float inset) const;
    [[nodiscard]] engine::Vec2 wornTarget() const;
    void applySelectedItem() override;
    void wearSelectedItem();
    void sparkleOnBride();
    void LevelComplet() { completeOnceAllApplied(); }

    /// The tool that paints the selected item; null when the item is not painted.
    [[nodiscard]] const Tool* selectedTool() const;
    void armTool(const Tool& tool);
    /// Disarms the three tools.
    void StopEffect();
    void takeTool(const engine::Touch& touch, engine::Vec2 panelTouchPoint);
    void pickUpTool(engine::Vec2 panelTouchPoint);
    void paint(const Stroke& stroke);
    void releaseTool();

    engine::Sprite* background = nullptr;
    BrideCloseUp* bride = nullptr;
    CategoryPanel* panelLayer = nullptr;
    engine::Sprite* panelToggle = nullptr;
    /// Where each touch that is down began, in the bottom panel's coordinates, by id: a touch counts for the
    /// icon where it began, whatever other fingers have done since. A touch that ends while touch is off goes
    /// unheard, and the next touch of its finger writes over what it left.
    std::map<int, engine::Vec2> panelTouchPoints;

    engine::Sprite* blushTool = nullptr;
    engine::Sprite* eyeShadowTool = nullptr;
    engine::Sprite* lipstickTool = nullptr;
    engine::Sprite* toolContact = nullptr;  ///< The part of the held tool that touches the face.
    const Tool* toolInHand = nullptr;
    /// The colour of its own category that it was last armed with: another finger may choose other items.
    int colourInHand = 0;
};
