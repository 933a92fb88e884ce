#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/svg/Scope.h"

namespace bake {

/// One picture of a manifest; a row with `n="1-10"` gives ten.
struct Row {
    Element element;
    Variables variables;
    std::string file;
    engine::Size size;
    /// The part of the drawing that the picture shows, in the picture's proportions.
    engine::Rect view;
    /// The scene point (y up) that it is centred on, if the row says.
    std::optional<engine::Vec2> at;
    /// References to draw, beneath the row's own children.
    std::vector<std::string> draw;
    bool mayBeEmpty = false;
};

/// The rows of every pictures.xml.
struct Manifest {
    explicit Manifest(Sources& sources);

    /// Fails when no row makes that file.
    [[nodiscard]] const Row& row(std::string_view file) const;

    std::vector<Row> rows;
    /// Why some rows, or whole files, could not be read.
    std::vector<std::string> problems;
};

}  // namespace bake
