#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

[[nodiscard]] std::string readFile(const std::filesystem::path& path);
/// Makes missing folders. A reader sees the old contents or the new, never a part.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
