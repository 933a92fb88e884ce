#include "tools/bake/core/Files.h"

#include "engine/platform/Files.h"
#include "tools/bake/core/Error.h"

namespace bake {

std::string readFile(const std::filesystem::path& path) {
    if (auto bytes = engine::readFile(path)) return std::move(*bytes);
    fail("cannot read {}", path.string());
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (const auto error = engine::replaceFile(path, bytes))
        fail("cannot write {}: {}", path.string(), error.message());
}

bool staysInside(const std::filesystem::path& name) {
    const auto normal = name.lexically_normal();
    return !name.has_root_path() && normal.has_filename() && normal.filename() != "." &&
           *normal.begin() != "..";
}

}  // namespace bake
