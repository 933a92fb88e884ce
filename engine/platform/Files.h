#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);
/// The same, with the reason in `error` when there is nothing.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path, std::error_code& error);

/// Writes beside `path`, syncs and renames, so that a kill leaves the old file or the new one. Through a link
/// the file it leads to is replaced, and the link stays. A pipe, a device or a folder is left as it is, with
/// an error.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes);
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
    [[nodiscard]] bool exists(const std::string& name) const { return !locate(name).empty(); }
    /// Throws `std::runtime_error` with the reason when the asset is missing or unreadable.
    [[nodiscard]] std::string read(const std::string& name) const;

private:
    std::filesystem::path packagedAssets_;
    std::filesystem::path writableDirectory_;
    std::vector<std::filesystem::path> searchPaths_;
};

}  // namespace engine
