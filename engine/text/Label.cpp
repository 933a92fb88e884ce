/*
 * Sets a text as one child sprite per letter, all drawing from one shared texture. Construction
 * and a new wrap width both go through setText, which drops the old sprites, has the director's
 * font library typeset the text and places the letters it gets back. The tests for overlap and
 * containment read the sprites as they stand, so a letter that an action has moved counts where it
 * is now.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/LetterSheet.h"

namespace engine {
namespace {

/// Letters are rasterised this much finer than the view, to stay sharp between pixels and as they swell.
constexpr float kOversampling = 2;
constexpr float kMostPixelsPerPoint = 4;

// A pixel density of 1.5 gives 3 pixels per point; a density of 3 would give 6 and is held at 4.
float letterDensity() {
    return std::clamp(director().pixelDensity() * kOversampling, 1.0f, kMostPixelsPerPoint);
}

class LetterSprite final : public Node {
public:
    LetterSprite(TexturePtr sheet, const TypesetText::Letter& letter, float top)
        : sheet_(std::move(sheet)), source_(letter.source) {
        setContentSize(letter.box.size());
        setAnchor(kAnchorCentre);
        // The letter's box counts y down from the top of the text while the label counts it up,
        // hence the subtraction: with the top at 40, a centre 10 below it lands at 30.
        setPosition({letter.box.centre().x, top - letter.box.centre().y});
    }

private:
    void draw(Renderer& renderer, const Transform& transform) override {
        renderer.draw(sheet_, {source_, localBounds(), tint()}, transform);
    }

    TexturePtr sheet_;
    Rect source_;
};

}  // namespace

Label::Label(const std::string& text, Format format) : format_(std::move(format)) {
    setAnchor(kAnchorCentre);
    setText(text);
}

void Label::setText(const std::string& text) {
    for (Node* letter : std::exchange(letters_, {})) letter->removeFromParent();
    tintedLetters_.clear();
    // Called from setWrapWidth, `text` is text_ itself, which this assignment leaves as it was.
    text_ = text;

    const Size box = format_.dimensions;
    const float density = letterDensity();
    const TypesetText typeset = director().fonts().typeset(
        text, {format_.fontFile, format_.fontSize, box.width, format_.horizontal, format_.unbrokenTail},
        density);
    // This comes before topOfText, which reads the content height.
    setContentSize(
        {box.width > 0 ? box.width : typeset.size.width, box.height > 0 ? box.height : typeset.size.height});

    lineCount_ = typeset.lines;
    // The margin in points: at 4 pixels per point, 2 pixels make 0.5.
    letterMargin_ = LetterSheet::kMargin / density;
    const TexturePtr sheet = std::make_shared<Texture>("", typeset.sheet);
    const float top = topOfText(typeset.size.height);
    for (const auto& letter : typeset.letters) {
        letters_.push_back(addChild(make<LetterSprite>(sheet, letter, top)));
        if (!letter.coloured) tintedLetters_.push_back(letters_.back());
    }
    // The sprites are new, so the colour set earlier has to be given to them again.
    setTextColor(textColor_);
}

void Label::setWrapWidth(float width) {
    format_.dimensions.width = width;
    setText(text_);
}

// Takes the same density and format as setText, with only the width replaced, so that the measure
// matches what setText would lay out.
TextMeasure Label::measure(const std::string& text, float width) const {
    return director().fonts().measure(
        text, {format_.fontFile, format_.fontSize, width, format_.horizontal, format_.unbrokenTail},
        letterDensity());
}

void Label::setTextColor(Color color) {
    textColor_ = color;
    for (Node* letter : tintedLetters_) letter->setColor(color);
}

Node* Label::letter(int index) const {
    return index >= 0 && index < std::ssize(letters_) ? letters_[index] : nullptr;
}

// Both lists of boxes are in the space of each label's parent, so the answer has meaning only for
// labels under the same parent.
bool Label::overprints(const Label& sibling) const {
    return std::ranges::any_of(inkBoxes(), [theirs = sibling.inkBoxes()](const Rect& ink) {
        return std::ranges::any_of(theirs, std::bind_front(&Rect::intersects, ink));
    });
}

bool Label::liesInside(const Rect& area) const {
    const Transform toParent = this->toParent();
    return std::ranges::all_of(letters_, [&](const Node* letter) {
        const Rect ink = letter->boundingBox().grown(-letterMargin_);
        // Testing the four corners keeps the answer exact for a turned label. A letter without ink
        // passes wherever it is.
        return ink.empty() ||
               std::ranges::all_of(toParent.cornersOf(ink), std::bind_front(&Rect::contains, area));
    });
}

std::vector<Rect> Label::inkBoxes() const {
    std::vector<Rect> boxes;
    for (const Node* letter : letters_) {
        const Rect ink = letter->boundingBox().grown(-letterMargin_);
        if (!ink.empty()) boxes.push_back(toParent().apply(ink));
    }
    return boxes;
}

// In a label 100 high, a text 40 high has its top at 100, 70 or 40. With no fixed height the label
// is as high as its text, and the three agree.
float Label::topOfText(float textHeight) const {
    switch (format_.vertical) {
        case VerticalAlignment::Top: return contentSize().height;
        case VerticalAlignment::Centre: return (contentSize().height + textHeight) / 2;
        case VerticalAlignment::Bottom: return textHeight;
    }
    return textHeight;
}

}  // namespace engine
