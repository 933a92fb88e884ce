/*
 * Builds immutable SVG fragments that refer to each other by hash, and renders them through
 * librsvg. A render walks the parts, writes each distinct one once into a single document and
 * paints that. Fitted drawings and deferred bitmaps are resolved only during this walk: fitting
 * measures the content by rendering it, and bitmaps are painted once per detail and cached. Both
 * caches are behind mutexes, so a drawing can be shared between threads.
 */
#include "tools/bake/svg/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/core/Work.h"

namespace bake {
namespace {

/// Where painted bounds are looked for: the page, and well over a page on every side.
constexpr Rect kSurvey{-1536, -1536, 4096, 4096};
// Pixels along the longer side of a measuring render, which sets its precision: the survey of 4096
// units has pixels of 10.24 units.
constexpr float kMeasurePixels = 400;
constexpr std::uint8_t kVisibleAlpha = 8;
/// Far deeper than any drawing nests; librsvg overflows its stack at about 2,000.
constexpr int kDeepestElement = 512;

// The inner <svg> makes percentages mean the page, whatever the view.
constexpr auto kDocument =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" preserveAspectRatio="none" )"
    R"(color-interpolation-filters="sRGB"><defs>{}</defs>)"
    R"(<svg width="{}" height="{}" overflow="visible"><use href="#{}"/></svg></svg>)";

std::string textOf(const Rect& rect) {
    return fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
}

void check(GError* error) {
    if (!error) return;
    // Copied because the message is freed with the error, and `fail` does not return to free it
    // afterwards.
    const std::string reason = error->message;
    g_error_free(error);
    if (reason.find("exceeded") == std::string::npos) fail("librsvg: {}", reason);
    fail("too many repeats for one picture; use a <pattern> or simpler motifs (librsvg: {})", reason);
}

void paint(const std::string& document, Image& image) {
    GError* error = nullptr;
    // The stream reads the document's bytes in place without copying them, so `document` must live
    // until the handle has loaded.
    const engine::Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr));
    // The flag lifts the XML parser's size limits, which long embedded bitmaps can exceed.
    const engine::Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    check(error);
    const RsvgRectangle viewport(0, 0, image.width(), image.height());
    rsvg_handle_render_document(handle.get(), image.canvas().get(), &viewport, &error);
    check(error);
}

float longestSide(const Rect& rect) {
    return std::max(rect.width, rect.height);
}

std::string imageElement(const Drawing::Bitmap& bitmap) {
    const auto png = bitmap.image.encodedAs(".png");
    const engine::Owned<char, g_free> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return fmt::format(
        R"(<image x="{}" y="{}" width="{}" height="{}" preserveAspectRatio="none" href="data:image/png;base64,{}"/>)",
        bitmap.box.x, bitmap.box.y, bitmap.box.width, bitmap.box.height, encoded.get());
}

}  // namespace

class Drawing::Painting {
public:
    explicit Painting(std::function<Bitmap(float)> paint) : paint_(std::move(paint)) {}

    // The lock covers only the map, so different details can be painted at the same time. The
    // deferred future runs in the first `get`, on the caller's thread; others who want the same
    // detail wait for it. References into a map survive later insertions, so `text` stays valid
    // after the unlock, and the returned string lives as long as this object.
    [[nodiscard]] const std::string& textAt(float detail) {
        std::unique_lock lock(mutex_);
        auto& text = texts_[detail];
        if (!text.valid()) {
            const auto paint = [this, detail] { return imageElement(paint_(detail)); };
            text = std::async(std::launch::deferred, paint).share();
        }
        lock.unlock();
        return text.get();
    }

private:
    std::function<Bitmap(float)> paint_;
    std::mutex mutex_;
    std::map<float, std::shared_future<std::string>> texts_;
};

// The set holds a part once however often it is used, but its weight is added for every use. The
// extra 1 is the element that does the referring: with 2 elements open and a part 3 deep, the
// nesting reaches 6.
std::string Markup::refer(const DrawingPtr& part) {
    parts.insert(part);
    weight += part->weight();
    reach(open + 1 + part->depth());
    return "#" + part->id();
}

void Markup::enter() {
    spend(Work::Elements, 1);
    reach(++open);
}

// Keeps the deepest nesting so far; closing an element lowers `open` but not `depth`.
void Markup::reach(int nesting) {
    depth = std::max(depth, nesting);
    if (depth > kDeepestElement)
        fail("elements nest more than {} deep, counting those that they refer to", kDeepestElement);
}

void Markup::use(const DrawingPtr& part, const std::string& transform) {
    text += fmt::format(R"(<use href="{}")", refer(part));
    text += transform.empty() ? "/>" : fmt::format(R"( transform="{}"/>)", transform);
}

DrawingPtr Drawing::of(Markup element) {
    return std::make_shared<Drawing>(std::move(element), std::nullopt);
}

DrawingPtr Drawing::group(Markup children) {
    children.text = "<g>" + children.text + "</g>";
    children.depth += 1;
    return of(std::move(children));
}

// Nothing is measured here. The box goes into the hash, so the same content fitted to two boxes
// makes two drawings, and `fitTransform` relies on the content being the only part.
DrawingPtr Drawing::fitted(const DrawingPtr& content, const Rect& box) {
    Markup markup;
    markup.use(content);
    return std::make_shared<Drawing>(std::move(markup), box);
}

DrawingPtr Drawing::cropped(const DrawingPtr& content, const Rect& view, engine::Size size) {
    const auto frame = of({fmt::format(R"(<clipPath><rect x="{}" y="{}" width="{}" height="{}"/></clipPath>)",
                                       -size.width / 2, -size.height / 2, size.width, size.height)});
    Markup markup;
    // The clip sits outside the scaled content, so its rectangle is in units of `size`. The
    // transform applies from right to left: the view's centre moves to the origin, then everything
    // is scaled. A view of 100 by 50 shown at 50 by 25 is scaled by 0.5. One scale, from the
    // widths, serves both directions.
    markup.text = fmt::format(R"svg(<g clip-path="url({})">)svg", markup.refer(frame));
    markup.use(content, fmt::format("scale({}) translate({} {})", size.width / view.width, -view.centre().x,
                                    -view.centre().y));
    markup.text += "</g>";
    return of(std::move(markup));
}

DrawingPtr Drawing::flattened(const DrawingPtr& content, const Rect& box) {
    // The content's hash covers all that it shows, so with the box it makes a full key. The detail
    // is passed on to the content, so bitmaps inside it sharpen as well.
    return deferred(hashOf(textOf(box), content->hash()), [content, box](float detail) {
        const auto pixels = [detail](float side) { return static_cast<int>(std::lround(side * detail)); };
        return Bitmap{content->render(box, pixels(box.width), pixels(box.height), detail), box};
    });
}

DrawingPtr Drawing::deferred(std::uint64_t key, std::function<Bitmap(float detail)> paint) {
    // The key stands as the text only to be hashed: it gives the drawing an id before anything is
    // painted, and `define` writes the bitmap's element in its place.
    auto drawing = std::make_shared<Drawing>(Markup{std::to_string(key)}, std::nullopt);
    drawing->painting_ = std::make_shared<Painting>(std::move(paint));
    return drawing;
}

Drawing::Drawing(Markup element, std::optional<Rect> fitBox)
    : markup_(std::move(element)),
      fitBox_(fitBox),
      hash_(hashOf(fitBox ? textOf(*fitBox) : "", hashOf(markup_.text))) {}

std::string Drawing::id() const {
    return fmt::format("d{:x}", hash_);
}

std::string Drawing::document(const Rect& view, int width, int height, float detail) const {
    std::string definitions;
    std::set<std::uint64_t> defined;
    define(definitions, defined, detail);
    return fmt::format(kDocument, width, height, textOf(view), definitions, kPage.width, kPage.height, id());
}

void Drawing::define(std::string& definitions, std::set<std::uint64_t>& defined, float detail) const {
    // A part reached by several paths is written on the first visit only, which also spares
    // walking its own parts again.
    if (!defined.insert(hash_).second) return;
    for (const auto& part : markup_.parts) part->define(definitions, defined, detail);
    const std::string_view text = painting_ ? painting_->textAt(detail) : std::string_view(markup_.text);
    // Splits the text just after the element's name to slip in the id and any transform: "<g>"
    // becomes "<g", the id, then ">".
    const auto nameEnd = text.find_first_of(" />");
    definitions += fmt::format("{} id=\"{}\"{}{}\n", text.substr(0, nameEnd), id(), fitTransform(),
                               text.substr(nameEnd));
}

std::string Drawing::fitTransform() const {
    if (!fitBox_) return "";
    const Rect bounds = (*markup_.parts.begin())->paintedBounds();
    // Content that paints nothing has no size to scale by, so it is left as it is.
    if (bounds.empty()) return "";
    return fmt::format(R"svg( transform="translate({} {}) scale({}) translate({} {})")svg",
                       fitBox_->centre().x, fitBox_->centre().y,
                       std::min(fitBox_->width / bounds.width, fitBox_->height / bounds.height),
                       -bounds.centre().x, -bounds.centre().y);
}

Image Drawing::render(const Rect& view, int width, int height, float detail) const {
    Image image(width, height);
    paint(document(view, width, height, detail), image);
    return image;
}

Rect Drawing::paintedBounds() const {
    // Held while measuring, so that threads asking together cause one measurement. Measuring locks
    // the parts' mutexes in turn, never this one, as a drawing cannot contain itself.
    const std::scoped_lock lock(boundsMutex_);
    if (!bounds_) bounds_ = measure();
    return *bounds_;
}

/// Geometry knows nothing of clips, masks and blurs, so the drawing is rendered: from afar, then closer.
Rect Drawing::measure() const {
    Rect view = kSurvey;
    // The first look accepts the faintest alpha, since something small may barely tint a pixel of
    // this size. Later looks ask for `kVisibleAlpha`.
    Rect bounds = paintedWithin(view, 1);
    while (!bounds.empty()) {
        // The margin is two pixels of the render just made, 20.48 units after the survey, because
        // the bounds are no more exact than its pixels.
        view = bounds.grown(2 * longestSide(view) / kMeasurePixels);
        const Rect closer = paintedWithin(view, kVisibleAlpha);
        // Paint too faint for the stricter look keeps the bounds found before.
        if (closer.empty()) break;
        bounds = closer;
        // Once the drawing fills over half the view, another look would gain little. A tiny one
        // first seen as a few coarse pixels takes more rounds.
        if (longestSide(bounds) > longestSide(view) / 2) break;
    }
    return bounds;
}

Rect Drawing::paintedWithin(const Rect& view, std::uint8_t faintest) const {
    const float pixel = longestSide(view) / kMeasurePixels;
    // Rounded up so that the whole view is covered, and the rendered area is widened to match,
    // which keeps the pixels square. A view of 1000 by 333 has pixels of 2.5 units and needs 134
    // rows, which cover 335 units.
    const float columns = std::ceil(view.width / pixel);
    const float rows = std::ceil(view.height / pixel);
    const Rect painted = render({view.x, view.y, columns * pixel, rows * pixel}, static_cast<int>(columns),
                                static_cast<int>(rows))
                             .paintedBounds(faintest);
    return {view.x + painted.x * pixel, view.y + painted.y * pixel, painted.width * pixel,
            painted.height * pixel};
}

Rect flipped(const Rect& rect) {
    // A box with y 10 and height 30 has its top at 40 and so starts at -40; flipping it again
    // brings back 10.
    return {rect.x, -rect.top(), rect.width, rect.height};
}

}  // namespace bake
