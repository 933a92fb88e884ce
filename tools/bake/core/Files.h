#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

[[nodiscard]] std::string readFile(const std::filesystem::path& path);
/// Makes missing folders. A reader sees the old contents or the new, never a part.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Whether a file of that name, taken from the output folder, lies within it: not absolute, and no ".." that
/// climbs out of it.
[[nodiscard]] bool staysInside(const std::filesystem::path& name);

}  // namespace bake
