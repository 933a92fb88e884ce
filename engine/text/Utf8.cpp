#include "engine/text/Utf8.h"

#include <fmt/core.h>
#include <pango/pango.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {
namespace {

struct CodePoints {
    gunichar first;
    gunichar last;
};

/// What ends a line early, or turns or hides the text after it.
constexpr CodePoints kLineBreakers[] = {
    {0x0000, 0x001F},  // the C0 controls: the newline, the tab and the NUL among them
    {0x007F, 0x009F},  // delete and the C1 controls, the next line among them
    {0x2028, 0x2029},  // the line and paragraph separators
    {0x202A, 0x202E},  // direction embeddings and overrides
    {0x2066, 0x2069},  // direction isolates
};

bool breaksOrHidesALine(gunichar character) {
    return std::ranges::any_of(kLineBreakers, [character](CodePoints range) {
        return range.first <= character && character <= range.last;
    });
}

/// A space, or a character that is never drawn, such as a zero-width joiner.
bool showsNothing(gunichar character) {
    return g_unichar_isspace(character) || g_unichar_type(character) == G_UNICODE_FORMAT;
}

/// Adds the byte offset of each letter's end in valid UTF-8 that holds no NUL, counted from `start`.
void addLetterEnds(std::string_view text, std::size_t start, std::vector<std::size_t>& ends) {
    std::vector<const char*> characterEnds;
    for (const char* character = text.data(); character < text.data() + text.size();)
        characterEnds.push_back(character = g_utf8_next_char(character));
    std::vector<PangoLogAttr> attributes(characterEnds.size() + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, nullptr, attributes.data(),
                        static_cast<int>(attributes.size()));
    for (std::size_t index = 0; index < characterEnds.size(); ++index) {
        if (attributes[index + 1].is_cursor_position)
            ends.push_back(start + static_cast<std::size_t>(characterEnds[index] - text.data()));
    }
}

/// The byte offset of each letter's end in valid UTF-8, in order.
std::vector<std::size_t> letterEnds(std::string_view text) {
    // Pango takes a NUL for the end of the text. It is a letter of its own, and no letter runs across it.
    std::vector<std::size_t> ends;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t nul = std::min(text.find('\0', start), text.size());
        addLetterEnds(text.substr(start, nul - start), start, ends);
        if (nul < text.size()) ends.push_back(nul + 1);
        start = nul + 1;
    }
    return ends;
}

std::string madeValid(std::string_view text) {
    return isValidUtf8(text) ? std::string(text) : withBrokenUtf8Replaced(text);
}

}  // namespace

std::size_t countLetters(std::string_view text) {
    return letterEnds(madeValid(text)).size();
}

std::string firstLetters(std::string_view text, std::size_t count, std::size_t mostBytes) {
    const std::vector<std::size_t> ends = letterEnds(text);
    const auto counted = ends.begin() + static_cast<std::ptrdiff_t>(std::min(count, ends.size()));
    const auto pastFit = std::upper_bound(ends.begin(), counted, mostBytes);
    return std::string(text.substr(0, pastFit == ends.begin() ? 0 : *std::prev(pastFit)));
}

std::string faultOnOneLine(std::string_view text) {
    bool showsSomething = text.empty();
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (breaksOrHidesALine(character))
            return fmt::format("holds U+{:04X}, which breaks or hides a line", character);
        showsSomething = showsSomething || !showsNothing(character);
    }
    return showsSomething ? "" : "shows nothing but spaces";
}

std::string withoutMiddle(std::string_view text, std::size_t count) {
    const std::string valid = madeValid(text);
    const std::vector<std::size_t> ends = letterEnds(valid);
    if (count >= ends.size()) return valid;
    const std::size_t head = (count + 1) / 2;
    const std::size_t tail = count - head;
    const std::string_view letters(valid);
    return fmt::format("{}…{}", letters.substr(0, head > 0 ? ends[head - 1] : 0),
                       letters.substr(ends[ends.size() - tail - 1]));
}

}  // namespace engine
