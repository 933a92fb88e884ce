/*
 * Fills scopes with variables from palettes and attributes, and hands out an element's remaining
 * attributes with those variables substituted. For an element's own variables to reach its other
 * attributes, they must be bound before its `Attributes` is built. Each take removes an entry, so
 * what is left at the end is what nobody acted on.
 */
#include "tools/bake/svg/Attributes.h"

#include <algorithm>

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

constexpr std::string_view kSet = "set-";
constexpr std::string_view kDefault = "default-";
constexpr std::string_view kUrl = "url(";
constexpr int kDeepestPalette = 16;

/// A value that names a drawing keeps the meaning it has where it is written, wherever it is used.
std::string portable(const std::string& value, const SourceFile* file, Sources& sources) {
    if (value.find('#') == std::string::npos) return value;
    // A bare reference is made absolute, and anything that `absolute` has no answer for stays as
    // written. One wrapped in "url(...)" is unwrapped and treated the same way: "url(#a)" goes
    // round again as "#a".
    if (!value.starts_with(kUrl) || !value.ends_with(')'))
        return sources.absolute(value, file).value_or(value);
    return fmt::format("url({})",
                       portable(value.substr(kUrl.size(), value.size() - kUrl.size() - 1), file, sources));
}

void bind(std::string_view name, std::string_view text, const Element& element, Scope& scope,
          Sources& sources) {
    // Variables are filled in first, as they may supply the reference itself. It is then resolved
    // against the file that holds the attribute, since the value may be used from another one.
    scope.set(name, portable(scope.substitute(text), element.file, sources));
}

void bindPalettes(const Element& element, Scope& scope, Sources& sources, int depth = 0) {
    // Palettes can include palettes, so this depth is what ends a cycle.
    if (depth > kDeepestPalette) fail("a palette includes itself");
    for (const auto& name : split(scope.substitute(element.node.attribute("palette").value()))) {
        // A bare name means a palette in the same file: "night" is looked up as "#night".
        const auto palette =
            sources.resolve(name.find('#') == std::string::npos ? "#" + name : name, element.file);
        if (palette.name() != "palette")
            fail("\"{}\" is not a palette but the <{}> at {}", name, palette.name(), palette.place());
        locating(palette, [&] {
            // Included palettes are bound before the palette's own entries, so those entries come
            // last and can build on included variables.
            bindPalettes(palette, scope, sources, depth + 1);
            for (const auto entry : palette.node.attributes()) {
                const std::string_view key = entry.name();
                if (key != "id" && key != "palette") bind(key, entry.value(), palette, scope, sources);
            }
        });
    }
}

}  // namespace

Attributes::Attributes(const Element& element, const Scope& scope) : elementName_(element.name()) {
    for (const auto attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id" || name.starts_with("xmlns") || setsVariables(name)) continue;
        // The entry's name is a view into the parsed XML, which must outlive this object. Both
        // spellings of the link attribute are stored as "href", so callers look for one name.
        entries_.emplace_back(name == "xlink:href" ? "href" : name, scope.substitute(attribute.value()));
    }
}

bool Attributes::has(std::string_view name) const {
    return std::ranges::find(entries_, name, &Entry::first) != entries_.end();
}

// A second take of the same name finds nothing, unless the name was entered twice: only the first
// match is removed. The others keep their order.
std::optional<std::string> Attributes::take(std::string_view name) {
    const auto found = std::ranges::find(entries_, name, &Entry::first);
    if (found == entries_.end()) return std::nullopt;
    auto value = std::move(found->second);
    entries_.erase(found);
    return value;
}

std::string Attributes::takeRequired(std::string_view name) {
    if (auto value = take(name)) return *value;
    fail("<{}> needs \"{}\"", elementName_, name);
}

double Attributes::takeNumber(std::string_view name, double fallback) {
    const auto value = take(name);
    return value ? toNumber(*value) : fallback;
}

int Attributes::takeCount(std::string_view name) {
    const double count = std::round(toNumber(takeRequired(name)));
    // Compared while still a double, so a huge number fails here instead of overflowing the cast.
    // Rounding comes first: 2.6 counts as 3, and -0.4 as 0.
    if (count < 0 || count > kMostRepeats) fail("\"{}\" must be from 0 to {}", name, kMostRepeats);
    return static_cast<int>(count);
}

std::vector<double> Attributes::takeNumbers(std::string_view name, std::vector<double> fallback) {
    // An attribute that is absent and one that holds no numbers both give the fallback.
    auto numbers = toNumbers(take(name).value_or(""));
    return std::move(numbers.empty() ? fallback : numbers);
}

bool Attributes::takeFlag(std::string_view name, bool fallback) {
    const auto value = take(name);
    return value ? toFlag(*value) : fallback;
}

bool setsVariables(std::string_view attribute) {
    return attribute == "palette" || attribute.starts_with(kSet) || attribute.starts_with(kDefault);
}

void bindVariables(const Element& element, Scope& scope, Sources& sources) {
    bindPalettes(element, scope, sources);
    for (const auto attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(kSet)) {
            bind(name.substr(kSet.size()), attribute.value(), element, scope, sources);
        } else if (name.starts_with(kDefault) && !scope.find(name.substr(kDefault.size()))) {
            bind(name.substr(kDefault.size()), attribute.value(), element, scope, sources);
        }
    }
}

engine::Rect toRect(std::string_view text) {
    const auto numbers = toNumbers(text, 4);
    const engine::Rect rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (rect.empty()) fail("the box \"{}\" has no area", text);
    return rect;
}

}  // namespace bake
