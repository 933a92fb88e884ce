/*
 * Animates the single letters of a label by giving each its own action, delayed according to its
 * place in the text. The swell first shrinks the letters to nothing and then hands its action to
 * the sequential runner, which also lets the last letter carry whatever must follow the whole run.
 * Letters are found by asking for one index after another until none comes back, so the text must
 * be set before anything here is called.
 */
#include "Classes/ceremony/AnimatedLabel.h"

#include <cmath>

#include "Classes/common/Effects.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kSwollenScale = 1.5f;

}  // namespace

AnimatedLabel* AnimatedLabel::createWithTTF(const std::string& text, const std::string& font, float fontSize,
                                            Size dimensions, HorizontalAlignment hAlign,
                                            VerticalAlignment vAlign) {
    if (!director().files().exists(font)) return nullptr;
    return make<AnimatedLabel>(text, Format{font, fontSize, dimensions, hAlign, vAlign});
}

void AnimatedLabel::animateInSwell(float duration) {
    const Action swell = pulse(kSwollenScale);
    // Comes before the actions start, so that a letter still waiting for its turn stays unseen.
    setAllCharsScale(0);
    runActionOnAllSpritesSequentially(swell, duration);
    // A lone letter makes no sequence, but it must still appear.
    if (numLetters() == 1) letter(0)->runAction(swell);
}

void AnimatedLabel::runActionOnAllSpritesSequentially(const Action& action, float duration,
                                                      bool removeWhenDone,
                                                      const std::optional<Action>& callback) {
    const int last = numLetters() - 1;
    if (last < 1) {
        logInfo("AnimatedLabel: running an action on the letters in turn needs at least two letters");
        return;
    }
    // Divides `duration` by the gaps between letters, not by the letters: five letters over 2 s
    // give `last` = 4 and starts at 0, 0.5, 1, 1.5 and 2 s. The check above keeps `last` from
    // being zero here.
    const auto turnOf = [&](int index) {
        return sequence(delay(duration / static_cast<float>(last) * static_cast<float>(index)), action);
    };
    for (int i = 0; i < last; ++i) letter(i)->runAction(turnOf(i));

    std::vector<Action> ending{turnOf(last)};
    if (callback) ending.push_back(*callback);
    // Added after the callback, so that the callback runs while the label is still in its parent.
    if (removeWhenDone) ending.push_back(call([this] { removeFromParent(); }));
    letter(last)->runAction(sequence(std::move(ending)));
}

int AnimatedLabel::numLetters() const {
    int count = 0;
    while (letter(count)) ++count;
    return count;
}

void AnimatedLabel::setAllCharsScale(float scale) {
    for (int i = 0; Node* each = letter(i); ++i) each->setScale(scale);
}

void AnimatedLabel::setCharScale(int index, float scale) {
    if (Node* chosen = letterToChange(index, "scale")) chosen->setScale(scale);
}

void AnimatedLabel::setCharOpacity(int index, float opacity) {
    // Values outside 0 to 255 wrap round: 254.9 gives 254, 256 gives 0 and -1 gives 255.
    const auto lowBits = static_cast<std::uint8_t>(std::llround(std::trunc(opacity)));
    if (Node* chosen = letterToChange(index, "opacity")) chosen->setOpacity(lowBits);
}

Node* AnimatedLabel::letterToChange(int index, std::string_view property) const {
    Node* chosen = letter(index);
    if (!chosen) logInfo("AnimatedLabel: character sprite {} not set: index out of bounds", property);
    return chosen;
}
