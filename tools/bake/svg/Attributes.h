#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/svg/Scope.h"

namespace bake {

/// An element's attributes with their variables filled in. The baker takes those that it acts on; the rest
/// are plain SVG.
class Attributes {
public:
    using Entry = std::pair<std::string_view, std::string>;

    /// Leaves out the id and whatever sets variables.
    Attributes(const Element& element, const Scope& scope);

    [[nodiscard]] std::optional<std::string> take(std::string_view name);
    [[nodiscard]] std::string takeRequired(std::string_view name);
    [[nodiscard]] double takeNumber(std::string_view name, double fallback);
    /// A whole number of repeats, which must be given.
    [[nodiscard]] int takeCount(std::string_view name);
    [[nodiscard]] std::vector<double> takeNumbers(std::string_view name, std::vector<double> fallback);
    /// "yes" or "no".
    [[nodiscard]] bool takeFlag(std::string_view name, bool fallback);

    void set(std::string_view name, std::string value) { entries_.emplace_back(name, std::move(value)); }

    [[nodiscard]] bool has(std::string_view name) const;
    [[nodiscard]] const std::vector<Entry>& rest() const { return entries_; }

private:
    std::string_view elementName_;
    std::vector<Entry> entries_;
};

/// Whether the attribute is `palette`, `set-NAME` or `default-NAME`.
[[nodiscard]] bool setsVariables(std::string_view attribute);
/// Applies the element's palettes, then its other such attributes in the order written.
void bindVariables(const Element& element, Scope& scope, Sources& sources);

/// From "x y w h"; fails unless it has an area.
[[nodiscard]] engine::Rect toRect(std::string_view text);

}  // namespace bake
