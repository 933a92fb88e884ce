/*
 * Reads the picture manifests into a flat list of rows. ManifestReader walks the children of each
 * file, and repeat() expands the attributes that list values into one pass per combination; at the
 * end of a pass, a <picture> becomes a Row through readRow() and a <for> has its own children read
 * with the variables set so far. Faults are gathered as problems beside the rows that could be
 * read. Other code then finds a row by its file name through Manifest::row().
 */
#include "tools/bake/picture/Manifest.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/LargePictures.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/svg/Attributes.h"
#include "tools/bake/svg/Drawing.h"

namespace bake {
namespace {

const Names kRowAttributes = {"id", "file", "size", "at", "view", "draw", "empty"};
/// So that the large picture too is one that the game can load.
constexpr int kLongestSide = static_cast<int>(engine::Image::kLongestSide / engine::kLargePictureScale);

engine::Size toSize(std::string_view text) {
    const auto sides = toNumbers(text, 2);
    for (const double side : sides) {
        // The last test refuses fractions and also NaN, which gets past the two range tests but
        // differs from its own floor.
        if (side < 1 || side > kLongestSide || side != std::floor(side))
            fail("\"{}\" is not a size in pixels, from 1 to {}", text, kLongestSide);
    }
    return engine::Size(sides[0], sides[1]);
}

Rect centredOn(engine::Vec2 centre, engine::Size size, float scale = 1) {
    return {centre.x - size.width * scale / 2, centre.y - size.height * scale / 2, size.width * scale,
            size.height * scale};
}

Rect viewOf(const Row& row, const std::optional<std::string>& crop) {
    // Without a crop, a pixel shows one unit of the drawing. The drawing's y runs down while "at"
    // has y up, hence the flip; with no "at", the view is centred on the drawing's origin.
    if (!crop)
        return centredOn(row.at ? engine::Vec2{row.at->x, kPage.height - row.at->y} : engine::Vec2{},
                         row.size);
    const Rect view = toRect(*crop);
    // The larger ratio keeps the whole crop in view and widens the other side to the picture's
    // proportions: a crop of 100 by 50 for a picture of 50 by 50 gives max(2, 1) = 2, so a view of
    // 100 by 100 about the same centre.
    return centredOn(view.centre(), row.size,
                     std::max(view.width / row.size.width, view.height / row.size.height));
}

Row readRow(const Element& element, const Scope& scope) {
    Attributes attributes(element, scope);
    Row row{.element = element,
            .variables = scope.all(),
            .file = attributes.takeRequired("file"),
            .size = toSize(attributes.takeRequired("size")),
            .draw = split(attributes.take("draw").value_or("")),
            .mayBeEmpty = attributes.takeFlag("empty", false)};
    if (!row.file.ends_with(".png") && !row.file.ends_with(".jpg"))
        fail("{} is neither .png nor .jpg", row.file);
    if (const auto at = attributes.take("at")) {
        const auto point = toNumbers(*at, 2);
        row.at = engine::Vec2(point[0], point[1]);
    }
    // This comes last because viewOf() needs the size and "at" already in the row.
    row.view = viewOf(row, attributes.take("view"));
    return row;
}

/// Any attribute of no other meaning lists the values of a variable. A row's must show in its file name.
bool listsValues(const Element& element, std::string_view attribute) {
    if (kRowAttributes.contains(attribute) || setsVariables(attribute)) return false;
    if (element.name() == "for") return true;
    const auto file = element.required("file");
    // Words are taken from the first brace on, and a name without one yields none. In
    // "leaf{n+1}.png" they are "n", "1" and ".png", so n may list values, while a misspelt
    // attribute fails instead of repeating the row under one name.
    const auto words = split(file.substr(std::min(file.find('{'), file.size())), "{}()+-*/%, ");
    if (std::ranges::count(words, attribute) == 0) fail("unknown attribute \"{}\"", attribute);
    return true;
}

class ManifestReader {
public:
    ManifestReader(Sources& sources, std::vector<Row>& rows) : sources_(sources), rows_(rows) {}

    std::vector<std::string> read() {
        for (const auto& name : sources_.list("*pictures.xml")) {
            faults_.attempt([&] { readChildren(sources_.file(name).root(), Scope()); });
        }
        return faults_.problems;
    }

private:
    /// Other children are drawings and palettes for the rows to refer to.
    void readChildren(const Element& parent, const Scope& scope) {
        for (const auto& child : parent.children()) {
            if (child.name() == "picture" || child.name() == "for") {
                // Children are attempted one by one, so that a fault in one does not stop its
                // siblings from being read.
                faults_.attempt(
                    [&] { locating(child, [&] { repeat(child, child.node.first_attribute(), scope); }); });
            } else if (child.name() != "defs" && !child.has("id")) {
                faults_.problems.push_back(
                    fmt::format("{}: unknown element <{}>", child.place(), child.name()));
            }
        }
    }

    // Handles the first listing attribute from `list` on, then calls itself for the rest. With
    // a="1-2" and b="1-3" a picture gives six rows, b changing fastest.
    void repeat(const Element& element, pugi::xml_attribute list, const Scope& outer) {
        while (list && !listsValues(element, list.name())) list = list.next_attribute();
        Scope scope(&outer);
        if (!list) {
            // Bound once the lists have their values, since these variables may be worked out from
            // them.
            bindVariables(element, scope, sources_);
            return element.name() == "for" ? readChildren(element, scope)
                                           : rows_.push_back(readRow(element, scope));
        }
        // In a nested call `outer` holds the values chosen so far, so a later list can depend on
        // an earlier one.
        for (const auto& value : listedValues(outer.substitute(list.value()))) {
            scope.set(list.name(), value);
            repeat(element, list.next_attribute(), scope);
        }
    }

    Sources& sources_;
    std::vector<Row>& rows_;
    Catalog faults_;
};

}  // namespace

Manifest::Manifest(Sources& sources) {
    problems = ManifestReader(sources, rows).read();
}

const Row& Manifest::row(std::string_view file) const {
    // With duplicate names the first row wins. The reference points into `rows`, so the vector
    // must not change while it is in use.
    const auto found = std::ranges::find(rows, file, &Row::file);
    if (found == rows.end()) fail("unknown picture \"{}\"", file);
    return *found;
}

}  // namespace bake
