#pragma once

#include <optional>

#include "engine/text/Label.h"

/// A label whose letters can be animated one by one. The actions belong to the letters, so set the text
/// first and animate it next.
class AnimatedLabel final : public engine::Label {
public:
    using Label::Label;

    /// Null when there is no such font file.
    [[nodiscard]] static AnimatedLabel* createWithTTF(const std::string& text, const std::string& font,
                                                      float fontSize, engine::Size dimensions,
                                                      engine::HorizontalAlignment hAlign,
                                                      engine::VerticalAlignment vAlign);

    /// The letters pop up in turn, the last after `duration`, and each settles 0.4 s after it starts.
    void animateInSwell(float duration);

    /// Starts a copy of `action` on each letter: the first at once, the last after `duration`. The callback
    /// and the removal of the label follow the last letter's copy. Needs at least two letters.
    void runActionOnAllSpritesSequentially(const engine::Action& action, float duration,
                                           bool removeWhenDone = false,
                                           const std::optional<engine::Action>& callback = std::nullopt);

    [[nodiscard]] int numLetters() const;
    void setAllCharsScale(float scale);
    void setCharScale(int index, float scale);
    /// Drops the fraction and keeps the low eight bits.
    void setCharOpacity(int index, float opacity);

private:
    /// Null, with a log line about `property`, when there is no such letter.
    [[nodiscard]] Node* letterToChange(int index, std::string_view property) const;
};
