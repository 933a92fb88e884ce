#pragma once

#include <array>

#include "Classes/common/Characters.h"
#include "Classes/shell/LevelLayer.h"

struct DancerRole;

/// Level 7: four dancers wait in a row. A first tap calls one to the stage, and each further tap starts its
/// next dance. The level is complete when all four have danced.
class Sangeet final : public LevelOf<Sangeet> {
private:
    struct Dancer {
        [[nodiscard]] bool isOnStage() const { return skeleton->opacity() == kMarked; }
        void takeTheStage() const;
        void startNextDance();

        const DancerRole* role = nullptr;
        engine::SkeletonNode* skeleton = nullptr;
        std::size_t danceIndex = 0;
        bool danced = false;
    };

    void buildSet() override;
    void addStageLight();
    void addGranny();
    [[nodiscard]] Dancer addDancer(const DancerRole& role);

    void onTouchEnded(engine::Touch*, engine::Event*) override;
    void tapDancer(Dancer& dancer);
    void level_complite();

    /// Where they overlap, a tap goes to the first of these, whoever is in front.
    [[nodiscard]] std::array<Dancer*, 4> dancers() { return {&boy, &girl, &men, &mom}; }

    engine::Sprite* background = nullptr;
    engine::Sprite* stageLight = nullptr;
    engine::SkeletonNode* granny = nullptr;
    Dancer boy;
    Dancer girl;
    Dancer men;
    Dancer mom;
};
