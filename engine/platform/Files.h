#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// The most that a file of one kind may hold. Each is far beyond any real one: a larger file is damaged or
/// sparse, and read whole it would take more memory than a machine has.
struct FileLimit {
    std::uintmax_t bytes;
    /// As in "larger than the 64 MiB a picture may be".
    std::string_view kind;

    /// Why a larger file is refused, or, with "would be", one that would grow so large.
    [[nodiscard]] std::string reason(std::string_view be = "is") const;
};

constexpr std::uintmax_t kMebibyte = 1 << 20;
constexpr FileLimit kSettingsLimit{kMebibyte, "settings file"};
constexpr FileLimit kPictureLimit{64 * kMebibyte, "picture"};
constexpr FileLimit kFontLimit{32 * kMebibyte, "font"};
constexpr FileLimit kSkeletonLimit{16 * kMebibyte, "skeleton or atlas"};
constexpr FileLimit kParticlesLimit{kMebibyte, "particle file"};
/// Decoded whole, so its length is bounded too.
constexpr FileLimit kEffectLimit{8 * kMebibyte, "sound effect"};
/// Streamed, but read through once each time round to see that it is whole.
constexpr FileLimit kMusicLimit{32 * kMebibyte, "music track"};

/// The whole file, or nothing when it cannot be read. Only for files that the project makes itself.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);
/// The same, and nothing for a file larger than `limit`.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path, const FileLimit& limit);
/// The same, with the reason in `error` when there is nothing: `std::errc::file_too_large` past the limit.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path, const FileLimit& limit,
                                                  std::error_code& error);

/// Writes beside `path`, syncs and renames, so that a kill leaves the old file or the new one. Through a link
/// the file it leads to is replaced, and the link stays. A pipe, a device or a folder is left as it is, with
/// an error. The file keeps its permissions; a new one takes those of the file `like` leads to, if there is
/// one, else those the umask leaves.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          const std::filesystem::path& like = {});
/// Removes what a killed `replaceFile` of `path` left beside it. A write still going on in another game is
/// left to finish.
void removeLeftoverWrites(const std::filesystem::path& path);

/// Finds assets by name: in the search paths first, then among the packaged assets.
class Files {
public:
    Files(std::filesystem::path packagedAssets, std::filesystem::path writableDirectory);

    void setSearchPaths(std::vector<std::filesystem::path> paths) { searchPaths_ = std::move(paths); }
    [[nodiscard]] const std::filesystem::path& writableDirectory() const { return writableDirectory_; }
    [[nodiscard]] const std::filesystem::path& packagedAssets() const { return packagedAssets_; }

    /// Empty when there is no such file.
    [[nodiscard]] std::filesystem::path locate(const std::string& name) const;
    /// The same, passing over a file larger than `limit` for the next one, most often the packaged asset.
    /// Each file passed over is named once in an error.
    [[nodiscard]] std::filesystem::path locate(const std::string& name, const FileLimit& limit) const;
    [[nodiscard]] bool exists(const std::string& name) const { return !locate(name).empty(); }
    /// Throws `std::runtime_error` with the reason when the asset is missing or unreadable.
    [[nodiscard]] std::string read(const std::string& name, const FileLimit& limit) const;

private:
    std::filesystem::path packagedAssets_;
    std::filesystem::path writableDirectory_;
    std::vector<std::filesystem::path> searchPaths_;
    mutable std::set<std::filesystem::path> refused_;
};

}  // namespace engine
