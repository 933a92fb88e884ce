#include "Classes/common/Lettering.h"

using namespace engine;

namespace {

/// About the least at which a name can still be read on a phone.
constexpr float kSmallestScale = 0.2f;
constexpr float kScaleStep = 0.02f;

}  // namespace

void shrinkUntil(const std::function<bool(float scale)>& fitsAt) {
    float fitting = kSmallestScale;
    float tooLarge = 1;
    bool fitsAtLastTry = false;
    while (tooLarge - fitting > kScaleStep) {
        const float middle = (fitting + tooLarge) / 2;
        fitsAtLastTry = fitsAt(middle);
        (fitsAtLastTry ? fitting : tooLarge) = middle;
    }
    if (!fitsAtLastTry) fitsAt(fitting);
}

void shrinkInto(Label* label, const Rect& area) {
    if (label->liesInside(area)) return;
    const Vec2 fullScale{label->scaleX(), label->scaleY()};
    shrinkUntil([&](float scale) {
        label->setScale(fullScale.x * scale, fullScale.y * scale);
        return label->liesInside(area);
    });
}
