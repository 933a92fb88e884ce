#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"

namespace engine {

enum class HorizontalAlignment { Left, Centre, Right };

struct TextStyle {
    std::string fontFile;
    float fontSize = 0;
    float wrapWidth = 0;  ///< 0 for no wrapping.
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    std::size_t unbrokenTail = 0;  ///< This many bytes at the end of the text stay on one line.
};

/// A text broken into lines and letters. A letter is a shaped cluster; spaces are letters too.
struct TypesetText {
    struct Letter {
        Rect box;               ///< In points from the text's top left, y down.
        Rect source;            ///< Where it is in `sheet`.
        bool coloured = false;  ///< In colours of its own, which no tint should change.
    };

    Size size;
    int lines = 0;
    std::vector<Letter> letters;  ///< In text order.
    Image sheet{1, 1};            ///< Each distinct letter once, in white unless it is coloured.
};

/// How large a text would be set, and on how many lines.
struct TextMeasure {
    Size size;
    int lines = 0;
};

/// Shapes and wraps text in the game's font files, borrowing from the system's fonts for scripts they lack.
class FontLibrary {
public:
    explicit FontLibrary(const Files& files);
    ~FontLibrary();

    /// Invalid UTF-8 shows as replacement marks. A bad font file is logged, and a system font stands in.
    [[nodiscard]] TypesetText typeset(const std::string& text, const TextStyle& style, float pixelsPerPoint);
    /// What `typeset` would give, without drawing a letter.
    [[nodiscard]] TextMeasure measure(const std::string& text, const TextStyle& style, float pixelsPerPoint);

private:
    struct Backend;

    std::unique_ptr<Backend> backend_;
};

}  // namespace engine
