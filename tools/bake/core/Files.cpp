#include "tools/bake/core/Files.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "tools/bake/core/Error.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

/// How the engine ends the name of a file that it is still writing.
constexpr std::string_view kUnfinishedEnding = ".tmp";

bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

/// The file that an unfinished "NAME.PID.tmp" was to become, or nothing.
std::optional<fs::path> finishedFileOf(const fs::directory_entry& entry) {
    const auto name = entry.path().filename().string();
    if (!name.ends_with(kUnfinishedEnding) || !entry.is_regular_file()) return std::nullopt;
    const auto dot = name.rfind('.', name.size() - kUnfinishedEnding.size() - 1);
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    return entry.path().parent_path() / name.substr(0, dot);
}

}  // namespace

std::string readFile(const fs::path& path, const engine::FileLimit& limit) {
    std::error_code error;
    if (auto bytes = engine::readFile(path, limit, error)) return std::move(*bytes);
    if (error == std::errc::file_too_large) fail("cannot read {}: {}", path.string(), limit.reason());
    fail("cannot read {}: {}", path.string(), error.message());
}

// A link found where a file goes is removed first: the engine would write through it, perhaps outside.
void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    if (fs::is_symlink(path)) fs::remove(path);
    if (const auto error = engine::replaceFile(path, bytes))
        fail("cannot write {}: {}", path.string(), error.message());
}

bool staysInside(const fs::path& name) {
    const auto normal = name.lexically_normal();
    return !name.has_root_path() && normal.has_filename() && normal.filename() != "." &&
           *normal.begin() != "..";
}

std::string plainName(const fs::path& name) {
    return name.lexically_normal().string();
}

std::vector<fs::path> foldersOnTheWay(const fs::path& folder, const fs::path& name) {
    std::vector<fs::path> folders;
    fs::path path = folder;
    for (const auto& part : fs::path(plainName(name)).parent_path()) folders.push_back(path /= part);
    return folders;
}

bool liesWithin(const fs::path& folder, const fs::path& name) {
    return std::ranges::all_of(foldersOnTheWay(folder, name), isFolder);
}

void makeFoldersWithin(const fs::path& folder, const fs::path& name) {
    fs::create_directories(folder);
    for (const auto& path : foldersOnTheWay(folder, name)) {
        if (fs::is_symlink(path)) fs::remove(path);
        std::error_code error;
        fs::create_directory(path, error);
        if (!isFolder(path)) fail("cannot make the folder {}: something else is there", path.string());
    }
}

void removeWithin(const fs::path& folder, const fs::path& name) {
    if (!liesWithin(folder, name)) return;
    const auto path = folder / plainName(name);
    if (std::error_code error; !isFolder(path) && !fs::remove(path, error) && error)
        fail("cannot remove {}: {}", path.string(), error.message());
}

// Each leftover is left to the engine, which knows whose it is and whether that writer is still at work.
void removeLeftoverWrites(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (auto file = finishedFileOf(*entry)) files.insert(std::move(*file));
    }
    for (const auto& file : files) engine::removeLeftoverWrites(file);
}

}  // namespace bake
