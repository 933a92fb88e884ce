/*
 * Paints strokes stamp by stamp into a texture that lies over the card, while a cursor picture
 * goes with the finger. The other calls use the nodes that build adds, so it must run first.
 * Choosing a pen or the eraser sets up the tool, and the caller then sends its strokes to draw or
 * erase. Hiding the cursors leaves the ink as it is.
 */
#include "Classes/decoration/InvitationPen.h"

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Stage.h"

using namespace engine;

namespace {

constexpr Color kColours[InvitationPen::kPenCount - 1] = {
    {180, 30, 159}, {203, 54, 45},  {83, 206, 42},  {231, 222, 70}, {147, 54, 219},
    {220, 57, 123}, {233, 161, 41}, {179, 233, 73}, {64, 174, 228}, {56, 220, 195},
};
constexpr int kOpeningCursorPen = 10;

constexpr int kDrawingZ = 5000;
constexpr int kEraserCursorZ = 10000;
constexpr int kPenCursorZ = 150000;

void showAt(Node* cursor, Vec2 point) {
    cursor->setVisible(true);
    cursor->setPosition(point);
}

}  // namespace

void InvitationPen::build(const Node* card) {
    Node* layer = card->parent();
    eraserCursor = addSprite(layer, numbered(kPictures, kEraser), card->position(), kEraserCursorZ);
    penCursor = addSprite(layer, numbered(kPictures, kOpeningCursorPen), windowCentre(), kPenCursorZ);
    hideCursors();
    drawing = addPaintTexture(layer, kDrawingZ);
}

void InvitationPen::chooseEraser(Vec2 finger) {
    eraserChosen = true;
    showAt(eraserCursor, finger);
}

void InvitationPen::chooseColour(int pen) {
    eraserChosen = false;
    penCursor->setVisible(false);
    penCursor->setPicture(numbered(kPictures, pen));
    // Pen 2, the first colour, takes entry 0 and pen 11 takes entry 9; the eraser has no entry.
    penColour = kColours[pen - kEraser - 1];
}

void InvitationPen::erase(const Stroke& stroke) {
    showAt(eraserCursor, stroke.current);
    // A finger that stays put moves the cursor there but leaves no stamp.
    if (stroke.current == stroke.previous) return;
    Sprite* stamp = Sprite::create(numbered(kPictures, kEraser));
    stamp->setBlend(kBlendErase);
    stampAlong(drawing, stamp, stroke);
}

void InvitationPen::draw(const Stroke& stroke, const Rect& paper) {
    showAt(penCursor, stroke.current);
    if (stroke.current == stroke.previous) return;
    Sprite* stamp = Sprite::create("Brush_1.png");
    stamp->setColor(penColour);
    for (const Vec2 point : stroke.stampPoints()) {
        stamp->setPosition(point);
        // Tested for each stamp, so a stroke that leaves the paper and comes back keeps its parts
        // inside.
        if (stamp->boundingBox().intersects(paper)) drawing->capture(*stamp);
    }
}

void InvitationPen::hideCursors() {
    penCursor->setVisible(false);
    eraserCursor->setVisible(false);
}
