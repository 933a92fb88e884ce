#pragma once

#include <array>

#include "Classes/common/Characters.h"
#include "Classes/shell/LevelLayer.h"

/// Level 2: a game of pairs with sixteen cards, two of each of eight rings. Touch is off while cards move.
class RingCeremony final : public LevelOf<RingCeremony> {
private:
    static constexpr int kCardCount = 16;

    void buildSet() override;
    void dealCards();
    void addCouple();

    void onTouchEnded(engine::Touch*, engine::Event*) override;
    void turnOver(int index);
    void checkCards();
    void removePair();
    void turnPairBack();
    void holdTouchFor(float seconds);

    engine::Sprite* ringBackground = nullptr;
    engine::Sprite* ring = nullptr;
    engine::SkeletonNode* groomSkeleton = nullptr;
    engine::SkeletonNode* brideSkeleton = nullptr;

    std::array<engine::Sprite*, kCardCount> cards{};
    std::array<engine::Sprite*, kCardCount> covers{};  ///< Hidden once their card is matched.
    std::array<engine::Vec2, kCardCount> slotPositions{};

    // The two open cards: which they are, and which rings they show.
    bool firstPick = true;
    int firstIndex = 0;
    int secondIndex = 0;
    int firstValue = 0;
    int secondValue = 0;
};
