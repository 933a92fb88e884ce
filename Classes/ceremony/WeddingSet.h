#pragma once

#include <array>

#include "Classes/common/BrideFigure.h"
#include "Classes/common/Characters.h"
#include "Classes/shell/LevelLayer.h"

/// Everything that stands on the wedding's stage: the player's mandap and bride, the groom and the guests.
class WeddingSet : public LevelLayer {
protected:
    enum CoupleAnimation { kIdle, kIdleBlinking, kMangalsutra, kSindoor, kGarland };
    static constexpr std::array coupleAnimations{"Idle", "Idle_EB", "Mangalsutra", "Sindur", "Wear_vermala"};
    static constexpr int kTrack = 1;
    /// The slot of the groom's garland, and its one attachment.
    static constexpr const char* kGroomsGarland = "Layer 1 copy 5";

    void buildSet() override;
    void letCoupleIdle();

    engine::Sprite* wall = nullptr;
    engine::Sprite* carpet = nullptr;
    engine::Sprite* pillarBack = nullptr;
    engine::Sprite* curtain = nullptr;
    engine::Sprite* curtainBack = nullptr;
    engine::Sprite* kund = nullptr;
    engine::Sprite* fire = nullptr;
    engine::Sprite* pillar = nullptr;
    engine::Sprite* decoration = nullptr;

    // A guest who throws petals is there twice: the figure behind the couple, and the petals alone in front.
    engine::SkeletonNode* momBack = nullptr;
    engine::SkeletonNode* momFront = nullptr;
    engine::SkeletonNode* guestManBack = nullptr;
    engine::SkeletonNode* guestManFront = nullptr;
    engine::SkeletonNode* clapHandGuest = nullptr;
    engine::SkeletonNode* clapGuest = nullptr;

    BrideFigure* brideLayer = nullptr;
    engine::SkeletonNode* couple = nullptr;  ///< The groom; his gestures reach the bride beside him.

    // What the bride is given. Each waits behind the wall until its rite.
    engine::Sprite* sindurProp = nullptr;
    engine::Sprite* wornMala = nullptr;
    engine::Sprite* mangalsutraProp = nullptr;

    engine::Sprite* targetMala = nullptr;  ///< Never seen: it marks where the groom's garland goes.
    engine::Sprite* dragMala = nullptr;
    engine::Sprite* hiddenShoe = nullptr;
    engine::Sprite* bigShoe = nullptr;
    engine::Sprite* malaButton = nullptr;
    engine::Sprite* sindurButton = nullptr;
    engine::Sprite* mangalsutraButton = nullptr;
    engine::Sprite* hintHand = nullptr;

private:
    void addBackOfSet();
    void addBride();
    void addGroom();
    void addFrontOfSet();
    void hideShoe();
    void addControls();
    void fitTallScreen();
};
