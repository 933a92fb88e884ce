/*
 * Cuts the text of one JSON object into raw key and value slices without decoding them. rest_ is
 * the text still to be scanned, and a successful step moves its front forward. members() drives
 * the loop: string() takes a key, and value() gives back the bytes that were passed over after the
 * colon. The slices point into the caller's bytes, which must outlive them, and one call to
 * members() uses the scanner up.
 */
#include "engine/platform/ObjectScanner.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Numbers.h"

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\n\r";
constexpr std::string_view kEndOfWord = ",}] \t\n\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// "\u" and four hexadecimal digits.
constexpr std::string_view kEscapePrefix = "\\u";
constexpr std::size_t kEscapeDigits = 4;
constexpr std::size_t kEscapeLength = kEscapePrefix.size() + kEscapeDigits;

enum class Half { kNone, kHigh, kLow };

/// Which half of a surrogate pair the escape at the front of `text` stands for, if any.
Half halfAtFront(std::string_view text) {
    if (!text.starts_with(kEscapePrefix) || text.size() < kEscapeLength) return Half::kNone;
    // Digits that are not hexadecimal come out as 0, which is no half. D83D is a high half and
    // DE00 a low one.
    const unsigned code =
        parseNumber<unsigned>(text.substr(kEscapePrefix.size(), kEscapeDigits), 16).value_or(0);
    if (code >= 0xD800 && code <= 0xDBFF) return Half::kHigh;
    return code >= 0xDC00 && code <= 0xDFFF ? Half::kLow : Half::kNone;
}

}  // namespace

ObjectScanner::ObjectScanner(std::string_view bytes) : rest_(bytes) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

std::optional<std::vector<Member>> ObjectScanner::members() {
    if (!take('{')) return std::nullopt;
    std::vector<Member> members;
    if (!take('}')) {
        do {
            // string() sets the flag for the key, the value and texts nested in it, so it is
            // cleared once per member.
            halfSurrogatePair_ = false;
            skipSpace();
            const std::optional<std::string_view> key = string();
            if (!key || !take(':')) return std::nullopt;
            skipSpace();
            const std::optional<std::string_view> value = this->value();
            if (!value) return std::nullopt;
            members.push_back({*key, *value, halfSurrogatePair_});
        } while (take(','));
        if (!take('}')) return std::nullopt;
    }
    skipSpace();
    return rest_.empty() ? std::optional(std::move(members)) : std::nullopt;
}

void ObjectScanner::skipSpace() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpace), rest_.size()));
}

bool ObjectScanner::take(char wanted) {
    skipSpace();
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
}

std::optional<std::string_view> ObjectScanner::value() {
    const std::string_view start = rest_;
    if (!skipValue()) return std::nullopt;
    return start.substr(0, start.size() - rest_.size());
}

bool ObjectScanner::skipValue() {
    if (rest_.starts_with('"')) return string().has_value();
    if (rest_.starts_with('{') || rest_.starts_with('[')) return nested();
    return word();
}

/// A text with its quotes.
std::optional<std::string_view> ObjectScanner::string() {
    if (!rest_.starts_with('"')) return std::nullopt;
    bool afterHigh = false;
    for (std::size_t at = 1; at < rest_.size();) {
        // A high half stands only right before a low one.
        const Half half = halfAtFront(rest_.substr(at));
        // A high half with no low one next sets the flag, and so does a low one with no high one
        // before. This runs before the test for the closing quote, so that a high half at the very
        // end counts too.
        if (afterHigh != (half == Half::kLow)) halfSurrogatePair_ = true;
        afterHigh = half == Half::kHigh;
        if (rest_[at] == '"') {
            const std::string_view text = rest_.substr(0, at + 1);
            rest_.remove_prefix(at + 1);
            return text;
        }
        // A backslash is stepped over with the character after it, so that an escaped quote does
        // not close the text.
        at += half != Half::kNone ? kEscapeLength : rest_[at] == '\\' ? 2 : 1;
    }
    return std::nullopt;
}

/// An array or an object, up to the bracket that closes it; the parser checks that the brackets match.
bool ObjectScanner::nested() {
    // skipValue() comes here at an opening bracket, so the depth is 1 after the first pass. Texts
    // are skipped whole, and brackets inside them do not count.
    int depth = 0;
    do {
        if (rest_.empty()) return false;
        if (rest_.starts_with('"')) {
            if (!string()) return false;
            continue;
        }
        if (rest_.front() == '{' || rest_.front() == '[') ++depth;
        if (rest_.front() == '}' || rest_.front() == ']') --depth;
        rest_.remove_prefix(1);
    } while (depth > 0);
    return true;
}

/// A number, true, false or null, up to what ends it.
bool ObjectScanner::word() {
    const std::size_t end = std::min(rest_.find_first_of(kEndOfWord), rest_.size());
    rest_.remove_prefix(end);
    // An empty word means that the value is missing, as in {"a":}.
    return end > 0;
}

}  // namespace engine
