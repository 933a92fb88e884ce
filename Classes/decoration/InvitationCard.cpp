/*
 * Writes the couple's names and the wedding date over a card picture, in a layout chosen by design
 * number and sentence length. build() reads the stored texts and creates the card, so it has to
 * run before showDesign(). Each change of design replaces both labels, places the names and then
 * the date beneath them, and repeats this at smaller sizes if either leaves the card's plain area.
 * The labels are siblings of the card, so layout positions are in its parent's space.
 */
#include "Classes/decoration/InvitationCard.h"

#include <fmt/core.h>

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Lettering.h"
#include "Classes/common/Stage.h"
#include "Classes/common/StoredKeys.h"

using namespace engine;

namespace {

constexpr const char* kCardPictures = "invitation_Car{}.png";
constexpr float kCardY = 620;

constexpr const char* kFont = "CHERRYSWASH-BOLD.TTF";
constexpr Color kPaleInk{245, 244, 245};
constexpr Color kRedInk{151, 16, 19};
constexpr float kDateWidth = 300;
constexpr float kOpeningDateX = 480;
/// From this many bytes on, the sentence with the names is set smaller.
constexpr std::size_t kLongSentence = 60;

struct TextLayout {
    float namesSize;
    float namesWidth;
    Vec2 namesPosition;
    float dateSize;
    float dateX;
    float gap;  ///< From the foot of the names down to the middle of the date.
};

struct Design {
    TextLayout shortNames;
    TextLayout longNames;
    Color ink = kPaleInk;
};

// Design 1 is the first row. A row without an ink of its own keeps kPaleInk.
constexpr Design kDesigns[InvitationCard::kDesignCount] = {
    {{45, 500, {401.97f, 736.63f}, 40, 460, 60}, {35, 500, {391.49f, 714.17f}, 35, 460, 60}},
    {{40, 500, {388.99f, 456.62f}, 40, 388.99f, 40}, {35, 500, {388.99f, 436.62f}, 35, 388.99f, 40}, kRedInk},
    {{40, 400, {511.29f, 616.83f}, 35, 511.29f, 40}, {30, 400, {511.29f, 616.83f}, 30, 511.29f, 50}},
    {{30, 250, {460.37f, 562.92f}, 28, 511.29f, 40}, {25, 200, {479.34f, 517.99f}, 25, 479.34f, 50}},
    {{45, 500, {340, 810}, 40, 340, 60}, {35, 500, {340, 850}, 35, 340, 60}},
    {{40, 400, {520, 650}, 35, 520, 60}, {35, 350, {520, 650}, 35, 520, 60}},
    {{40, 620, {380, 430}, 35, 300, 30}, {35, 620, {380, 425}, 35, 300, 40}},
    {{30, 500, {400, 485}, 30, 300, 30}, {27, 500, {400, 485}, 27, 300, 20}},
    {{40, 620, {380, 470}, 35, 380, 60}, {35, 620, {380, 475}, 35, 380, 40}},
    {{40, 350, {490, 650}, 35, 470, 60}, {35, 350, {500, 650}, 35, 470, 40}},
};

/// What each design leaves plain for the wording, in the card picture's space.
constexpr Rect kPlainAreas[InvitationCard::kDesignCount] = {
    {104, 265, 515, 325}, {99, 35, 505, 250}, {274, 180, 405, 280}, {289, 90, 340, 310}, {54, 335, 500, 330},
    {284, 195, 400, 300}, {34, 25, 620, 235}, {114, 125, 500, 165}, {34, 40, 620, 255},  {279, 170, 360, 345},
};

Label::Format centred(float fontSize, float width) {
    return {kFont, fontSize, {width, 0}, HorizontalAlignment::Centre};
}

/// A date that fits on a line of its own is not split over two.
Label* createDateLine(const std::string& date, float fontSize) {
    Label::Format format = centred(fontSize, kDateWidth);
    // A throwaway label without a width limit measures the date alone. If it fits, the whole date
    // becomes the unbroken tail; a wider one may still wrap.
    if (Label::create(date, {kFont, fontSize})->contentSize().width <= kDateWidth)
        format.unbrokenTail = date.size();
    return Label::create(fmt::format("Save the date {}", date), format);
}

}  // namespace

Rect InvitationCard::plainArea(int design) {
    return kPlainAreas[design - 1];
}

void InvitationCard::build(Node* parent) {
    const Settings& settings = director().settings();
    groomName = settings.text(kGroomNameKey);
    brideName = settings.text(kBrideNameKey);
    weddingDate = settings.text(kDateKey);

    card = addSprite(parent, numbered(kCardPictures, 1), {windowCentre().x, kCardY});
    // The opening card has its date at x 480, while showDesign(1) uses the table's 460.
    addTexts(1, kOpeningDateX);
}

void InvitationCard::showDesign(int design) {
    addTexts(design);
    card->setPicture(numbered(kCardPictures, design));
}

void InvitationCard::addTexts(int design, std::optional<float> dateX) {
    // The names are arguments and not part of the pattern, so braces in them are printed as they
    // are.
    const std::string sentence =
        fmt::format("We {} and {} Cordially invite you to our wedding.", groomName, brideName);
    const auto& [shortNames, longNames, ink] = kDesigns[design - 1];
    // The fixed words take 45 bytes, so names of 14 bytes together give 59 and the short layout,
    // and 15 give 60 and the long one. Letters outside ASCII count as several bytes.
    const TextLayout& layout = sentence.size() < kLongSentence ? shortNames : longNames;
    // The plain area is given in the picture's space and has to be brought into the space of the
    // labels.
    const Rect room = card->toParent().apply(plainArea(design));
    // Long names or a long date set the whole wording smaller, so that it keeps its proportions.
    const auto fitsAt = [&](float scale) {
        // Each trial really replaces the labels, so the last scale tried is the one that stays.
        // Sizes and gap shrink while the wrapping width does not: at 0.8, sizes 45 and 40 become
        // 36 and 32, and a gap of 60 becomes 48.
        replaceTexts(sentence, centred(layout.namesSize * scale, layout.namesWidth), layout.dateSize * scale,
                     ink);
        namesLabel->setPosition(layout.namesPosition);
        placeDate(dateX.value_or(layout.dateX), layout.gap * scale);
        return namesLabel->liesInside(room) && dateLabel->liesInside(room);
    };
    if (!fitsAt(1)) shrinkUntil(fitsAt);
}

void InvitationCard::replaceTexts(const std::string& sentence, const Label::Format& namesFormat,
                                  float dateSize, Color ink) {
    for (Label* label : {namesLabel, dateLabel}) {
        // Both are null the first time.
        if (label) label->removeFromParent();
    }
    namesLabel = card->parent()->addChild(Label::create(sentence, namesFormat));
    dateLabel = card->parent()->addChild(createDateLine(weddingDate, dateSize));
    for (Label* label : {namesLabel, dateLabel}) label->setTextColor(ink);
}

void InvitationCard::placeDate(float x, float gap) {
    // The names must already be in position, since the date hangs from their lower edge: a foot at
    // 700 and a gap of 60 put its middle at 640.
    const float foot = namesLabel->boundingBox().y;
    dateLabel->setPosition({x, foot - gap});
    // A date of several lines may need more room than the gap leaves.
    if (dateLabel->overprints(*namesLabel))
        dateLabel->setPositionY(foot - dateLabel->contentSize().height / 2);
}
