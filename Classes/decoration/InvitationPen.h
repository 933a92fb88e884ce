#pragma once

#include "Classes/common/Painting.h"

/// The coloured pens and the eraser, and the sheet over the card that holds their ink.
class InvitationPen {
public:
    static constexpr const char* kPictures = "invitation_pen_thumb{}.png";
    /// Pen 1 is the eraser; the others are colours.
    static constexpr int kEraser = 1;
    static constexpr int kPenCount = 11;

    /// Adds the sheet and the cursors beside `card`.
    void build(const engine::Node* card);

    void chooseEraser(engine::Vec2 finger);
    void chooseColour(int pen);
    /// What was chosen last, whatever has been chosen in other rows since.
    [[nodiscard]] bool isEraserChosen() const { return eraserChosen; }
    void erase(const Stroke& stroke);
    /// Leaves ink only where the nib touches `paper`.
    void draw(const Stroke& stroke, const engine::Rect& paper);
    void hideCursors();

private:
    engine::RenderTexture* drawing = nullptr;
    engine::Sprite* penCursor = nullptr;
    engine::Sprite* eraserCursor = nullptr;
    engine::Color penColour = engine::kBlack;
    bool eraserChosen = false;
};
