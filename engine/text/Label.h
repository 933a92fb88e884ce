#pragma once

#include "engine/scene/Node.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class VerticalAlignment { Top, Centre, Bottom };

/// Text in a font file, anchored at its centre. Each letter is a node of its own that can run actions.
class Label : public Node {
public:
    struct Format {
        std::string fontFile;
        float fontSize = 0;
        Size dimensions;  ///< The text wraps at the width. A side of 0 is as long as the text needs.
        HorizontalAlignment horizontal = HorizontalAlignment::Left;
        VerticalAlignment vertical = VerticalAlignment::Top;
        std::size_t unbrokenTail = 0;  ///< This many bytes at the end of the text stay on one line.
    };

    Label(const std::string& text, Format format);

    [[nodiscard]] static Label* create(const std::string& text, Format format) {
        return make<Label>(text, std::move(format));
    }

    /// Makes all letters anew.
    void setText(const std::string& text);
    /// Breaks the text into lines anew, and makes the label as wide; 0 leaves the text on one line.
    void setWrapWidth(float width);
    /// Colours the letters; a letter with colours of its own, such as an emoji, keeps them.
    void setTextColor(Color color);

    /// In text order, spaces included; null beyond the last.
    [[nodiscard]] Node* letter(int index) const;
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const Format& format() const { return format_; }
    [[nodiscard]] int lineCount() const { return lineCount_; }
    /// How `text` would be set in the label's font at a wrap of `width`, without making its letters.
    [[nodiscard]] TextMeasure measure(const std::string& text, float width) const;
    /// Whether any letter touches one of a sibling's. The labels' own boxes may overlap well before that.
    [[nodiscard]] bool overprints(const Label& sibling) const;
    /// Whether every letter's ink lies inside `area` of the parent's space, as the label now stands.
    [[nodiscard]] bool liesInside(const Rect& area) const;

    [[nodiscard]] std::string contentName() const override { return text_; }

private:
    [[nodiscard]] float topOfText(float textHeight) const;
    /// The box of each letter's ink, in the parent's space.
    [[nodiscard]] std::vector<Rect> inkBoxes() const;

    Format format_;
    std::string text_;
    Color textColor_ = kWhite;
    std::vector<Node*> letters_;
    std::vector<Node*> tintedLetters_;  ///< Those that take the text's colour.
    float letterMargin_ = 0;
    int lineCount_ = 0;
};

}  // namespace engine
