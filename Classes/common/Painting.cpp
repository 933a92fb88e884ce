/*
 * Stamps a brush into a texture along a drag and records, in the tags of checkpoint sprites, where
 * a tool has been. A Stroke turns one move event into points, and stampAlong() captures the brush
 * at each of them. Checkpoints tests a tool's box on its own, so painting alone does not change a
 * tag.
 */
#include "Classes/common/Painting.h"

#include <algorithm>

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Stage.h"

using namespace engine;

std::vector<Vec2> Stroke::stampPoints() const {
    const float length = current.distanceTo(previous);
    std::vector<Vec2> points{current};
    // A length of 3.5 gives four points, at 0, 1, 2 and 3 units from `current`. A length of 0
    // skips the loop, and with it the division.
    for (int i = 1; i <= static_cast<int>(length); ++i) {
        points.push_back(lerp(current, previous, static_cast<float>(i) / length));
    }
    return points;
}

RenderTexture* addPaintTexture(Node* layer, int zOrder) {
    RenderTexture* texture = layer->addChild(RenderTexture::create(windowSize()), zOrder);
    texture->setPosition(windowCentre());
    return texture;
}

void captureHidden(RenderTexture* texture, Sprite* copy) {
    copy->setVisible(true);
    texture->capture(*copy);
    copy->setVisible(false);
}

Sprite* createEraser() {
    Sprite* eraser = Sprite::create(kBrushPicture);
    eraser->setBlend(kBlendErase);
    return eraser;
}

void stampAlong(RenderTexture* texture, Sprite* brush, const Stroke& stroke, Vec2 offset) {
    for (const Vec2 point : stroke.stampPoints()) {
        brush->setPosition(point + offset);
        texture->capture(*brush);
    }
}

void Checkpoints::add(Node* layer, std::span<const Vec2> points, float scale, int zOrder,
                      const std::string& picture) {
    for (const Vec2 point : points) {
        sprites.push_back(addSprite(layer, picture, point, zOrder));
        sprites.back()->setScale(scale);
    }
}

void Checkpoints::setAllTags(int tag) {
    for (Sprite* checkpoint : sprites) checkpoint->setTag(tag);
}

template <typename Eligible>
bool Checkpoints::tagFirstUnder(const Node* tool, int tag, Eligible eligible) {
    // The first match in the order of adding is taken, and one call changes one tag even when the
    // tool covers several checkpoints.
    const auto found =
        std::ranges::find_if(sprites, [&, box = tool->boundingBox()](const Sprite* checkpoint) {
            return eligible(checkpoint->tag()) && checkpoint->boundingBox().intersects(box);
        });
    if (found == sprites.end()) return false;
    (*found)->setTag(tag);
    return true;
}

bool Checkpoints::markFirstUnder(const Node* tool, int tag) {
    // Passing over those that already have the tag lets repeated calls work through checkpoints
    // that lie under the tool together.
    return tagFirstUnder(tool, tag, [tag](int present) { return present != tag; });
}

bool Checkpoints::advanceFirstUnder(const Node* tool, int from, int tag) {
    return tagFirstUnder(tool, tag, [from](int present) { return present == from; });
}
