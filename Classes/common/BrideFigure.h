#pragma once

#include <span>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The bride at full length: a window-sized layer of pictures, drawn from the look state.
class BrideFigure final : public engine::Layer {
public:
    enum class Occasion {
        Dressing,   ///< The wedding look, in the dressing room.
        Wedding,    ///< The wedding look, under the mandap.
        Reception,  ///< The reception look: a fixed face, and no latkan.
    };
    using Part = engine::Sprite* BrideFigure::*;
    struct Piece;

    /// In the wedding look with no latkan worn, this also puts `latkanpos` back at the hip.
    [[nodiscard]] static BrideFigure* create(Occasion occasion) {
        return engine::make<BrideFigure>(occasion);
    }
    explicit BrideFigure(Occasion occasion);

    /// Brings every picture up to date with the look state.
    void wearLook();

    engine::Sprite* dressSprite = nullptr;
    engine::Sprite* eyeBackSprite = nullptr;
    engine::Sprite* eyeBallSprite = nullptr;
    engine::Sprite* faceSprite = nullptr;
    engine::Sprite* eyeLinerSprite = nullptr;
    engine::Sprite* eyeShadowSprite = nullptr;
    engine::Sprite* eyeLashSprite = nullptr;
    engine::Sprite* eyeBrowSprite = nullptr;
    engine::Sprite* bindiSprite = nullptr;
    engine::Sprite* blushSprite = nullptr;
    engine::Sprite* lipsSprite = nullptr;
    engine::Sprite* necklaceSprite = nullptr;
    engine::Sprite* noseRingSprite = nullptr;
    engine::Sprite* hairSprite = nullptr;
    engine::Sprite* earringSprite = nullptr;
    engine::Sprite* tikkaSprite = nullptr;
    engine::Sprite* latkanSprite = nullptr;

private:
    void hangLatkan();
    void adjustForWedding();

    std::span<const Piece> pieces;
};
