#pragma once

#include <map>
#include <mutex>

#include "tools/bake/core/Sources.h"
#include "tools/bake/picture/Manifest.h"
#include "tools/bake/svg/Drawing.h"
#include "tools/bake/svg/Scope.h"

namespace bake {

/// Turns source elements into drawings, from any thread. An element is expanded once for each set of values
/// of the variables that it really reads, however many pictures use it.
class Studio {
public:
    explicit Studio(const std::filesystem::path& root) : sources_(root), manifest_(sources_) {}

    [[nodiscard]] Sources& sources() { return sources_; }
    [[nodiscard]] const Manifest& manifest() const { return manifest_; }

    /// The element itself, as a `use` would show it. `depth` counts the references that led here.
    [[nodiscard]] DrawingPtr draw(const Element& element, const Scope& scope, int depth = 0);
    /// A row's drawing, uncropped.
    [[nodiscard]] DrawingPtr draw(const Row& row, int depth = 0);

private:
    /// One element's drawings: by the names it read, then by their values.
    using Variants = std::map<Names, std::map<std::string, DrawingPtr>>;

    [[nodiscard]] DrawingPtr recall(const Element& element, const Scope& scope);

    Sources sources_;
    Manifest manifest_;
    std::mutex mutex_;
    std::map<pugi::xml_node, Variants> drawings_;
};

}  // namespace bake
