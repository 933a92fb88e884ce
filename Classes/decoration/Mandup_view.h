/*
 * Declares the mandap level: buildSet is the entry for putting the scene together, and
 * onTouchEnded is the only touch event overridden here. The category row and the thumbnail row
 * have a turn method of their own, while turnRow, being static, can work only on the sprites and
 * slots passed to it. The sprite pointers start null and must be assigned before use.
 */
#pragma once

#include "Classes/decoration/DecorationLevel.h"

/// Level 9: the player chooses the six parts of the mandap, which the look state keeps for the wedding.
class Mandup_view final : public LevelOf<Mandup_view, DecorationLevel> {
private:
    void buildSet() override;
    void buildMandap();
    void fitTallScreen();
    void buildPanel();

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void pressCategoryButtons();
    void pressArrow(Arrows& arrows, Turn turn);
    void turnCategories(Turn turn);
    void turnThumbs(Turn turn);
    static void turnRow(std::span<engine::Sprite* const> row, std::span<const engine::Vec2> slots, Turn turn,
                        float leftWing);

    void OpenThumb();
    void CloseThumb();
    void SetMandup();
    void sparkleOnChosenPart();
    void showChoices();
    void LevelComplete();

    engine::Sprite* wall = nullptr;
    engine::Sprite* carpet = nullptr;
    engine::Sprite* curtain = nullptr;
    engine::Sprite* curtainBack = nullptr;
    engine::Sprite* kund = nullptr;
    engine::Sprite* pillar = nullptr;
    engine::Sprite* pillarBack = nullptr;
    engine::Sprite* fire = nullptr;
    engine::Sprite* decoration = nullptr;

    Arrows categoryArrows;
    bool levelDone = false;
};
