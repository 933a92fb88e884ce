#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Owned.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// As many as the system itself follows.
constexpr int kMostLinks = 40;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The permissions are set before the bytes are written. A file system without them keeps its own.
std::error_code writeAndSync(const fs::path& path, std::string_view bytes,
                             std::optional<fs::perms> permissions) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return lastError();
    if (permissions) std::ignore = fchmod(fileno(file), static_cast<mode_t>(*permissions & fs::perms::mask));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const std::error_code error = written ? std::error_code() : lastError();
    return std::fclose(file) == 0 || error ? error : lastError();
}

// Named after the process, so that two games sharing a folder never write into one file.
fs::path temporaryOf(const fs::path& path, pid_t writer) {
    return path.string() + "." + std::to_string(writer) + ".tmp";
}

/// The process that writes `temporary` of `path`, if it is one.
std::optional<pid_t> writerOf(const fs::path& temporary, const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    const std::string name = temporary.filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) return std::nullopt;
    return parseNumber<pid_t>(std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4));
}

bool isRunning(pid_t process) {
    return process != getpid() && (kill(process, 0) == 0 || errno != ESRCH);
}

/// Of the thing itself, not of what it may lead to. Nothing there is no error.
fs::file_status typeOf(const fs::path& path, std::error_code& error) {
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) error.clear();
    return status;
}

/// Where `path` leads through its links: a file, something else, or nothing yet.
fs::path followLinks(fs::path path, std::error_code& error) {
    for (int links = 0; fs::is_symlink(typeOf(path, error)); ++links) {
        if (links == kMostLinks) error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (!error) path = path.parent_path() / fs::read_symlink(path, error);
        if (error) return {};
    }
    return path;
}

/// A pipe or a device is never replaced by a file. A folder is refused by the rename.
std::error_code refusalOf(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = typeOf(path, error);
    const bool replaceable = !fs::exists(status) || fs::is_regular_file(status) || fs::is_directory(status);
    return error || replaceable ? error : std::make_error_code(std::errc::not_supported);
}

/// Those of the file that `path` leads to, if there is one.
std::optional<fs::perms> permissionsOf(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::is_regular_file(status) ? std::optional(status.permissions()) : std::nullopt;
}

/// Opened without waiting, should a pipe have taken the file's place.
Owned<std::FILE, std::fclose> openToRead(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    Owned<std::FILE, std::fclose> file(fdopen(descriptor, "rb"));
    if (!file) close(descriptor);
    return file;
}

/// Notes the last error, for what returns nothing when it fails.
std::nullopt_t failWith(std::error_code& error) {
    error = lastError();
    return std::nullopt;
}

/// Nothing, with the error, unless `file` is a regular file.
std::optional<std::uintmax_t> sizeOfRegular(std::FILE* file, std::error_code& error) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0) return failWith(error);
    if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(std::errc::not_supported);
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::string> readWhole(std::FILE* file, std::uintmax_t size, std::error_code& error) {
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file) == size) return bytes;
    error = std::ferror(file) != 0 ? lastError() : std::make_error_code(std::errc::io_error);
    return std::nullopt;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// A file whose size cannot be told is left to its reader to report.
bool fitsIn(const fs::path& path, const FileLimit& limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error || size <= limit.bytes;
}

constexpr FileLimit kAnySize{std::numeric_limits<std::uintmax_t>::max(), "file"};

}  // namespace

std::string FileLimit::reason(std::string_view be) const {
    return fmt::format("it {} larger than the {} MiB a {} may be", be, bytes / kMebibyte, kind);
}

std::optional<std::string> readFile(const fs::path& path) {
    return readFile(path, kAnySize);
}

std::optional<std::string> readFile(const fs::path& path, const FileLimit& limit) {
    std::error_code ignored;
    return readFile(path, limit, ignored);
}

// What the path names is looked at first, so that a pipe or a device is never opened and waited on. The size
// is the opened file's, which may have been renamed into place since.
std::optional<std::string> readFile(const fs::path& path, const FileLimit& limit, std::error_code& error) {
    std::ignore = fs::file_size(path, error);
    if (error) return std::nullopt;
    errno = 0;
    const Owned<std::FILE, std::fclose> file = openToRead(path);
    if (!file) return failWith(error);
    const std::optional<std::uintmax_t> size = sizeOfRegular(file.get(), error);
    if (!size) return std::nullopt;
    if (*size > limit.bytes) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    return readWhole(file.get(), *size, error);
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes, const fs::path& like) {
    std::error_code error;
    const fs::path target = followLinks(path, error);
    if (!error) error = refusalOf(target);
    if (error) return error;
    const fs::path temporary = temporaryOf(target, getpid());
    const std::optional<fs::perms> kept = permissionsOf(target);
    error = writeAndSync(temporary, bytes, kept || like.empty() ? kept : permissionsOf(like));
    if (!error) fs::rename(temporary, target, error);
    if (std::error_code ignored; error) fs::remove(temporary, ignored);
    return error;
}

void removeLeftoverWrites(const fs::path& path) {
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::optional<pid_t> writer = writerOf(entry->path(), path);
        if (std::error_code ignored; writer > 0 && !isRunning(*writer)) fs::remove(entry->path(), ignored);
    }
}

Files::Files(fs::path packagedAssets, fs::path writableDirectory)
    : packagedAssets_(std::move(packagedAssets)), writableDirectory_(std::move(writableDirectory)) {
    // A folder that cannot be made is reported by the first write into it.
    std::error_code ignored;
    fs::create_directories(writableDirectory_, ignored);
}

fs::path Files::locate(const std::string& name) const {
    return locate(name, kAnySize);
}

fs::path Files::locate(const std::string& name, const FileLimit& limit) const {
    std::vector<fs::path> candidates;
    for (const fs::path& directory : searchPaths_) candidates.push_back(directory / name);
    candidates.push_back(packagedAssets_ / name);
    for (const fs::path& path : candidates) {
        if (!isFile(path)) continue;
        if (fitsIn(path, limit)) return path;
        if (refused_.insert(path).second) logError("cannot use {}: {}", path.string(), limit.reason());
    }
    return {};
}

std::string Files::read(const std::string& name, const FileLimit& limit) const {
    const fs::path path = locate(name, limit);
    if (path.empty()) throw std::runtime_error("no such file");
    std::error_code error;
    std::optional<std::string> bytes = readFile(path, limit, error);
    if (error == std::errc::file_too_large) throw std::runtime_error(limit.reason());
    if (!bytes) throw std::runtime_error("the file cannot be read");
    return std::move(*bytes);
}

}  // namespace engine
