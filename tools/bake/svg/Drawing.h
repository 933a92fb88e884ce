#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/math/Geometry.h"
#include "tools/bake/picture/Image.h"

namespace bake {

using engine::Rect;

/// The page that scenes are drawn on. Here, as in all SVG, y is down.
inline constexpr Rect kPage{0, 0, 768, 1024};

class Drawing;
using DrawingPtr = std::shared_ptr<const Drawing>;

/// Plain SVG text, with the drawings that it refers to.
struct Markup {
    std::string text;
    std::set<DrawingPtr> parts;
    /// How many elements rendering it visits, counting every use.
    double weight = 0;
    /// How deep its elements nest, counting those of the parts that it uses.
    int depth = 0;
    /// The elements still open at the end of the text.
    int open = 0;

    /// Notes the dependency and returns "#id".
    [[nodiscard]] std::string refer(const DrawingPtr& part);
    void use(const DrawingPtr& part, const std::string& transform = "");
    /// Notes an element opened in the text. Fails past the depth that librsvg can render.
    void enter();
    void leave() { --open; }

private:
    void reach(int nesting);
};

/// One element of plain SVG, with no variables or repeats left. Its id is the hash of its text, and that text
/// holds the ids of its parts: equal drawings merge, and the hash changes when anything they show does.
class Drawing {
public:
    struct Bitmap {
        Image image;
        Rect box;
    };

    /// `element` is a single element without an id.
    [[nodiscard]] static DrawingPtr of(Markup element);
    [[nodiscard]] static DrawingPtr group(Markup children);
    /// `content` scaled and centred so that what it paints fits the box. It is measured when first rendered.
    [[nodiscard]] static DrawingPtr fitted(const DrawingPtr& content, const Rect& box);
    /// What `content` shows within `view`, scaled to `size` and centred on (0, 0).
    [[nodiscard]] static DrawingPtr cropped(const DrawingPtr& content, const Rect& view, engine::Size size);
    /// What `content` shows within `box`, as a bitmap of one pixel to a unit at detail 1.
    [[nodiscard]] static DrawingPtr flattened(const DrawingPtr& content, const Rect& box);
    /// A bitmap that is painted when first rendered at a detail, with that many times its pixels.
    /// `key` is a hash of all that it depends on.
    [[nodiscard]] static DrawingPtr deferred(std::uint64_t key, std::function<Bitmap(float detail)> paint);

    Drawing(Markup element, std::optional<Rect> fitBox);

    [[nodiscard]] std::uint64_t hash() const { return hash_; }
    [[nodiscard]] std::string id() const;
    [[nodiscard]] double weight() const { return markup_.weight; }
    [[nodiscard]] int depth() const { return markup_.depth; }

    /// The part of the drawing within `view`, stretched over that many pixels. The bitmaps within it have
    /// `detail` times the pixels that they have in a picture of the plain size.
    [[nodiscard]] Image render(const Rect& view, int width, int height, float detail = 1) const;
    /// The box around what is visibly painted, to about 1/400 of its size; empty when nothing is.
    [[nodiscard]] Rect paintedBounds() const;
    /// A self-contained SVG file.
    [[nodiscard]] std::string document(const Rect& view, int width, int height, float detail = 1) const;

private:
    /// The bitmap of a deferred drawing, painted once for each detail.
    class Painting;

    void define(std::string& definitions, std::set<std::uint64_t>& defined, float detail) const;
    [[nodiscard]] std::string fitTransform() const;
    [[nodiscard]] Rect measure() const;
    [[nodiscard]] Rect paintedWithin(const Rect& view, std::uint8_t faintest) const;

    Markup markup_;
    std::optional<Rect> fitBox_;
    std::uint64_t hash_;
    /// Stands in for the markup's text in a deferred drawing.
    std::shared_ptr<Painting> painting_;
    mutable std::mutex boundsMutex_;
    mutable std::optional<Rect> bounds_;
};

/// From a drawing's space, y down, to a skeleton's, y up; or back.
[[nodiscard]] Rect flipped(const Rect& rect);

}  // namespace bake
