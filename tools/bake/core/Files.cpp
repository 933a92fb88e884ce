#include "tools/bake/core/Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tools/bake/core/Error.h"

namespace bake {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) fail("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const auto draft = fmt::format("{}.{}.part", path.string(), getpid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) {
        std::filesystem::remove(draft);
        fail("cannot write {}", path.string());
    }
    std::filesystem::rename(draft, path);
}

}  // namespace bake
