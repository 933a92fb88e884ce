#include "Classes/common/Lettering.h"

using namespace engine;

namespace {

/// A fifth of the size is still legible on a phone, and nothing within the limits of a name needs less.
constexpr float kSmallestScale = 0.2f;
constexpr float kScaleStep = 0.01f;

}  // namespace

void shrinkUntil(const std::function<bool(float scale)>& fitsAt) {
    float fitting = kSmallestScale;
    float tooLarge = 1;
    while (tooLarge - fitting > kScaleStep) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    fitsAt(fitting);
}

void shrinkInto(Label* label, const Rect& area) {
    if (label->liesInside(area)) return;
    const Vec2 fullScale{label->scaleX(), label->scaleY()};
    shrinkUntil([&](float scale) {
        label->setScale(fullScale.x * scale, fullScale.y * scale);
        return label->liesInside(area);
    });
}
