#include "engine/text/Utf8.h"

#include <fmt/core.h>
#include <pango/pango.h>

#include <vector>

#include "engine/platform/Owned.h"

namespace engine {
namespace {

/// The byte offset of each letter's end in valid UTF-8, in order.
std::vector<std::size_t> letterEnds(std::string_view text) {
    std::vector<const char*> characterEnds;
    for (const char* character = text.data(); character < text.data() + text.size();)
        characterEnds.push_back(character = g_utf8_next_char(character));
    std::vector<PangoLogAttr> attributes(characterEnds.size() + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, nullptr, attributes.data(),
                        static_cast<int>(attributes.size()));
    std::vector<std::size_t> ends;
    for (std::size_t index = 0; index < characterEnds.size(); ++index) {
        if (attributes[index + 1].is_cursor_position) ends.push_back(characterEnds[index] - text.data());
    }
    return ends;
}

std::string madeValid(std::string_view text) {
    const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    return valid.get();
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::size_t countLetters(std::string_view text) {
    if (isValidUtf8(text)) return letterEnds(text).size();
    return letterEnds(madeValid(text)).size();
}

std::string firstLetters(std::string_view text, std::size_t count) {
    const std::vector<std::size_t> ends = letterEnds(text);
    if (count >= ends.size()) return std::string(text);
    return std::string(text.substr(0, count > 0 ? ends[count - 1] : 0));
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
