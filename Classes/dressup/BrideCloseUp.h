#pragma once

#include "Classes/common/Painting.h"
#include "engine/scene/Layer.h"

/// The bride at the makeup table, drawn from the look state. Its features go by `MakeupCategory`.
///
/// Blusher, eyeshadow and lipstick are painted on. The new colour is worn whole beneath `eraseTexture`, which
/// holds the face without it, and the brush erases that. Copies above the texture keep the other two in view.
class BrideCloseUp final : public engine::Layer {
public:
    using Part = engine::Sprite* BrideCloseUp::*;
    struct Feature;

    [[nodiscard]] static BrideCloseUp* create() { return engine::make<BrideCloseUp>(); }
    BrideCloseUp();

    [[nodiscard]] engine::Sprite* worn(int category) const;
    /// Stores the item in the look state and shows it.
    void wear(int category, int item);
    /// Takes off the eyeshadow or the blusher.
    void wipeOff(int category);

    /// Wears `colour`, and covers it with the face as it was for a brush to reveal.
    void Photo_Inti(int category, int colour);
    void brushAlong(const Stroke& stroke, engine::Vec2 offset);

private:
    static const Feature kFeatures[];

    [[nodiscard]] static const Feature& featureOf(int category);
    [[nodiscard]] engine::Sprite* copyOf(int category) const;
    void raiseCopy(int category, int zOrder);

    engine::Sprite* eyeBack = nullptr;
    engine::Sprite* eyeBall = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* eyeShadow = nullptr;
    engine::Sprite* eyeLiner = nullptr;
    engine::Sprite* eyeLash = nullptr;
    engine::Sprite* eyeBrow = nullptr;
    engine::Sprite* bindi = nullptr;
    engine::Sprite* blush = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* necklace = nullptr;
    engine::Sprite* noseRing = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* earring = nullptr;
    engine::Sprite* tikka = nullptr;

    engine::Sprite* bodyCopy = nullptr;
    engine::Sprite* lipsCopy = nullptr;
    engine::Sprite* eyeShadowCopy = nullptr;
    engine::Sprite* blushCopy = nullptr;
    engine::RenderTexture* eraseTexture = nullptr;
    engine::RefPtr<engine::Sprite> eraser = createEraser();
};
