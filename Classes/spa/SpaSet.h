#pragma once

#include <array>
#include <vector>

#include "Classes/common/WaterDrops.h"
#include "engine/scene/RenderTexture.h"

/// The spa room and the bride's face, with all that the tools put on it or take off it.
class SpaSet {
public:
    void build(engine::Node* parent);

    void startBlinking();
    void closeEyes();
    /// Draws the skin as it is now, without the eyes and the hair.
    void drawFaceInto(engine::RenderTexture* texture) const;
    /// The sparkle of a finished treatment.
    void celebrateFace() const;
    void celebrateAt(engine::Vec2 point) const;
    /// Whether `tool` is over the face, which every cover fills alike.
    [[nodiscard]] bool isOnFace(const engine::Node* tool) const { return tool->overlaps(*soapCover); }

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 4> roundDirt{};
    engine::Sprite* eyeDirtLeft = nullptr;
    engine::Sprite* eyeDirtRight = nullptr;
    std::vector<engine::Sprite*> pimples;
    std::vector<engine::Sprite*> browHairs;
    std::array<engine::Sprite*, 3> maskCover{};
    engine::Sprite* soapCover = nullptr;
    WaterDrops waterDrops;

private:
    void addFace();
    void addBlemishes();
    [[nodiscard]] engine::Sprite* addCover(const std::string& picture);

    engine::Node* layer = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* eyeBack = nullptr;
    engine::Sprite* eyeBall = nullptr;
    engine::Sprite* eyeLash = nullptr;
    engine::Sprite* eyeClose = nullptr;
    engine::Sprite* eyeBrow = nullptr;
    engine::Sprite* lip = nullptr;
    engine::Sprite* hair = nullptr;
};
