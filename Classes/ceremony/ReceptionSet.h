#pragma once

#include <array>

#include "Classes/common/Characters.h"
#include "Classes/shell/LevelLayer.h"
#include "engine/scene/ProgressTimer.h"

/// The reception hall: the couple on its stage, the score above them, the fail panel and the closing photo.
class ReceptionSet : public LevelLayer {
protected:
    static constexpr int kLives = 3;
    static constexpr int kIdleTrack = 0;
    static constexpr int kGestureTrack = 1;
    static constexpr std::array coupleAnimations{"Idle",  "Idle_EB", "Eat_1", "Eat_2",
                                                 "Eat_3", "Eat_4",   "Eat_5"};

    void addHall();
    void addCouple();
    void addScore();
    void addPhotographer();
    void addFailPanel();
    void addPhoto();
    void fitTallScreen();

    /// Poses the family around the couple for an instant, and hangs the picture over the hall.
    void TakePhoto();

    std::string groomName;
    std::string brideName;

    engine::Sprite* background = nullptr;
    engine::Sprite* leftGift = nullptr;  ///< Stage left, which is the player's right.
    engine::Sprite* rightGift = nullptr;
    engine::Sprite* groomPlate = nullptr;
    engine::Sprite* bridePlate = nullptr;
    engine::Label* groomLabel = nullptr;
    engine::Label* brideLabel = nullptr;
    engine::ParticleSystem* flowerShower = nullptr;  ///< Parked below the window between bites.
    engine::SkeletonNode* couple = nullptr;
    engine::SkeletonNode* photographer = nullptr;

    engine::Sprite* progressBack = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    std::array<engine::Sprite*, kLives> lifeIcons{};

    engine::Sprite* failOverlay = nullptr;
    engine::Sprite* failPanel = nullptr;
    engine::Sprite* resetButton = nullptr;
    engine::Sprite* levelButton = nullptr;

    engine::Sprite* photoPapa = nullptr;
    engine::Sprite* photoMom = nullptr;
    engine::Sprite* photoMan = nullptr;
    engine::Sprite* photoBoy = nullptr;
    engine::Sprite* photoGirl = nullptr;
    engine::Sprite* photoFrame = nullptr;
    engine::RenderTexture* photoTexture = nullptr;

private:
    void addNamePlates();
    void photographPlate(engine::Sprite* plate);
    [[nodiscard]] std::array<engine::Sprite*, 5> relatives() const {
        return {photoPapa, photoMom, photoMan, photoBoy, photoGirl};
    }
};
