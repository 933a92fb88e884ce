/*
 * Adds a job for each font row that copies the font file into the output unchanged.
 */
#include "tools/bake/font/Fonts.h"

#include "tools/bake/core/Files.h"

namespace bake {
namespace {

Bytes readFont(const Element& row) {
    const auto path = row.required("from");
    if (!std::filesystem::exists(path)) fail("{} is missing; install {}", path, row.required("package"));
    return bake::readFile(path, engine::kFontLimit);
}

}  // namespace

void collectFonts(Sources& sources, Catalog& catalog) {
    for (const auto& row : sources.rows("fonts.xml", "font")) {
        // The font is read when the job is planned, so a missing one fails that job alone.
        catalog.jobs.push_back(
            {{std::string(row.required("file"))}, row.place(), [row] { return Recipe::of(readFont(row)); }});
    }
}

}  // namespace bake
