#pragma once

#include <span>
#include <vector>

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

// Reveal painting: a window-sized texture holds the unpainted picture, and a brush erases it along the drag
// so that the painted picture beneath shows through. Hidden checkpoints tell how much has been covered.

inline constexpr const char* kBrushPicture = "brush.png";

/// The stretch that a finger covered in one move event.
struct Stroke {
    engine::Vec2 current;
    engine::Vec2 previous;

    /// One unit apart, from the current point back towards the previous; at least one.
    [[nodiscard]] std::vector<engine::Vec2> stampPoints() const;
};

/// A transparent texture over the whole window, in which a point of `layer` is the same point.
engine::RenderTexture* addPaintTexture(engine::Node* layer, int zOrder);

/// Draws a picture that the scene itself never shows into `texture`, and leaves it hidden.
void captureHidden(engine::RenderTexture* texture, engine::Sprite* copy);

/// The round brush, blended so that it makes holes.
[[nodiscard]] engine::Sprite* createEraser();

/// Stamps `brush` along the stroke, `offset` from the finger, and leaves it at the last stamp.
void stampAlong(engine::RenderTexture* texture, engine::Sprite* brush, const Stroke& stroke,
                engine::Vec2 offset = {});

/// Small sprites behind the background, whose tags record which tool has passed over them.
class Checkpoints {
public:
    void add(engine::Node* layer, std::span<const engine::Vec2> points, float scale, int zOrder,
             const std::string& picture = kBrushPicture);
    void setAllTags(int tag);

    /// Gives `tag` to the first checkpoint under `tool` that lacks it; false when there is none.
    bool markFirstUnder(const engine::Node* tool, int tag);
    /// The same, but only among those tagged `from`.
    bool advanceFirstUnder(const engine::Node* tool, int from, int tag);

private:
    template <typename Eligible>
    bool tagFirstUnder(const engine::Node* tool, int tag, Eligible eligible);

    std::vector<engine::Sprite*> sprites;
};
