#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// The card in one of its ten designs, lettered with the couple's stored names and their date.
class InvitationCard {
public:
    static constexpr int kDesignCount = 10;

    /// What a design leaves plain for the wording, in the card picture's space.
    [[nodiscard]] static engine::Rect plainArea(int design);

    /// Adds it in the first design.
    void build(engine::Node* parent);
    void showDesign(int design);

    engine::Sprite* card = nullptr;

private:
    /// `dateX` takes the place of the design's own.
    void addTexts(int design, std::optional<float> dateX = std::nullopt);
    /// Takes down the texts, if any, and puts up new ones.
    void replaceTexts(const std::string& sentence, const engine::Label::Format& namesFormat, float dateSize,
                      engine::Color ink);
    void placeDate(float x, float gap);

    engine::Label* namesLabel = nullptr;
    engine::Label* dateLabel = nullptr;
    std::string groomName;
    std::string brideName;
    std::string weddingDate;
};
