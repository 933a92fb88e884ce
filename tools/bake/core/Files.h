#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"

namespace bake {

/// Far beyond any source: a larger one is damaged or sparse, and read whole it would take all the memory.
inline constexpr engine::FileLimit kSourceLimit{16 * engine::kMebibyte, "source"};

/// Fails with the path and the reason, as for a file larger than `limit`.
[[nodiscard]] std::string readFile(const std::filesystem::path& path,
                                   const engine::FileLimit& limit = kSourceLimit);
/// Makes missing folders, and puts a file in place of a link. A reader sees the old contents or the new,
/// never a part.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Whether a file of that name, taken from the output folder, lies within it: not absolute, and no ".." that
/// climbs out of it.
[[nodiscard]] bool staysInside(const std::filesystem::path& name);
/// The one spelling of a name that `staysInside`: "./a.png" and "room//../a.png" are "a.png".
[[nodiscard]] std::string plainName(const std::filesystem::path& name);

/// The folders between `folder` and the file `name`, outermost first: for "room/2x/a.png", "room" and
/// "room/2x" within `folder`.
[[nodiscard]] std::vector<std::filesystem::path> foldersOnTheWay(const std::filesystem::path& folder,
                                                                 const std::filesystem::path& name);
/// Whether each folder on the way from `folder` to the file `name` is there, and a real folder, not a link.
[[nodiscard]] bool liesWithin(const std::filesystem::path& folder, const std::filesystem::path& name);
/// Makes the folders on the way from `folder` to the file `name`, each a real folder: a link on the way is
/// replaced by one, so that writing `name` changes nothing outside `folder`.
void makeFoldersWithin(const std::filesystem::path& folder, const std::filesystem::path& name);
/// Removes the file `name` in `folder`, unless something on the way is a link or it is not a file.
void removeWithin(const std::filesystem::path& folder, const std::filesystem::path& name);
/// Removes what writers killed before they were done left anywhere in `folder`.
void removeLeftoverWrites(const std::filesystem::path& folder);

}  // namespace bake
