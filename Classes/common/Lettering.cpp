#include "Classes/common/Lettering.h"

#include <algorithm>
#include <ranges>
#include <tuple>

using namespace engine;

namespace {

/// About the least at which a long sentence can still be read on a phone.
constexpr float kSmallestScale = 0.2f;
constexpr float kScaleStep = 0.02f;

/// In points of the label's parent. The capitals of the name font then stand 10 points tall.
constexpr float kSmallestLegibleSize = 14;
/// A word broken over more lines than this is harder to read than a small one.
constexpr int kMostLines = 4;
constexpr float kWrapStep = 1;

/// Between `smallest` and `largest`, the largest scale at which `fitsAt` holds, or `smallest`. The last call
/// is with that scale.
float largestFitting(const std::function<bool(float scale)>& fitsAt, float smallest, float largest) {
    float fitting = smallest;
    float tooLarge = largest;
    bool fitsAtLastTry = false;
    while (tooLarge - fitting > kScaleStep) {
        const float middle = (fitting + tooLarge) / 2;
        fitsAtLastTry = fitsAt(middle);
        (fitsAtLastTry ? fitting : tooLarge) = middle;
    }
    if (!fitsAtLastTry) fitsAt(fitting);
    return fitting;
}

float widestWord(const Label& label) {
    float widest = 0;
    for (const auto word : std::views::split(label.text(), ' '))
        widest = std::max(widest, label.measure(std::string(word.begin(), word.end()), 0).size.width);
    return widest;
}

/// Sets the label to the narrowest wrap at which its text takes no more than `lines` lines, though not
/// narrower than `narrowest`, and gives that wrap.
float breakOnto(Label* label, int lines, float narrowest = 0) {
    float fitting = label->measure(label->text(), 0).size.width + kWrapStep;
    float tooNarrow = std::max(fitting / static_cast<float>(lines), narrowest);
    while (fitting - tooNarrow > kWrapStep) {
        const float middle = (fitting + tooNarrow) / 2;
        (label->measure(label->text(), middle).lines <= lines ? fitting : tooNarrow) = middle;
    }
    label->setWrapWidth(fitting);
    return fitting;
}

}  // namespace

void shrinkUntil(const std::function<bool(float scale)>& fitsAt) {
    largestFitting(fitsAt, kSmallestScale, 1);
}

void fitInto(Label* label, const Rect& area) {
    if (label->liesInside(area)) return;
    const float ownScale = label->scaleX();
    const auto fitsAt = [&](float scale) {
        label->setScale(ownScale * scale);
        return label->liesInside(area);
    };
    const float legible = kSmallestLegibleSize / (label->format().fontSize * ownScale);
    // Small type is set larger only as far as it takes to be read.
    const float largest = std::max(1.0f, legible);
    const auto scaleInto = [&] {
        return fitsAt(largest) ? largest : largestFitting(fitsAt, kSmallestScale, largest);
    };
    // Of the breaks onto `fewest` to `most` lines, those that let the letters stand tallest.
    const auto setBest = [&](int fewest, int most, float narrowest) {
        float bestWrap = 0;
        float bestScale = 0;
        for (int lines = fewest; lines <= most; ++lines) {
            const float wrap = breakOnto(label, lines, narrowest);
            const float scale = scaleInto();
            if (scale > bestScale) std::tie(bestWrap, bestScale) = std::pair{wrap, scale};
        }
        label->setWrapWidth(bestWrap);
        fitsAt(bestScale);
        return bestScale;
    };

    const auto words = static_cast<int>(std::ranges::count(label->text(), ' ')) + 1;
    if (words > 1) {
        if (setBest(2, std::min(words, kMostLines), widestWord(*label)) >= legible) return;
    } else if (scaleInto() >= legible) {
        return;
    }
    // A word too long to be read whole.
    setBest(1, kMostLines, 0);
}
