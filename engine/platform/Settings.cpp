/*
 * Keeps settings in memory and carries them to and from a JSON file. load() splits the file with
 * ObjectScanner, and read() turns a member into a number, a text or the name of another kind,
 * while its bytes are kept for writing back. The setters change values_ alone; flush() joins the
 * stored members into a document and replaces the file. When members are left out, the file is
 * first copied beside itself, and if that fails leftAlone_ makes flush() do nothing.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/ObjectScanner.h"
#include "engine/platform/ValidUtf8.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// Casting a double that the target type cannot hold is undefined, so it is clamped first: 3e9 as
// an int gives 2147483647.
template <typename T>
T clampedTo(double value) {
    return static_cast<T>(
        std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// Whole numbers within the range of int are written without a fraction: 3.0 becomes 3. 2.5 differs
// from its whole part 2, and 3e9 from the clamped 2147483647, so both stay doubles.
json toJson(double number) {
    const int whole = clampedTo<int>(number);
    return whole == number ? json(whole) : json(number);
}

// With the library's default handler a text that holds broken UTF-8 would throw here; this one
// writes U+FFFD instead.
std::string dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// `path` with `kind` added to its name, numbered from 2 where that name is taken, unless it holds `kept`.
fs::path nameBeside(const fs::path& path, std::string_view kind,
                    std::optional<std::string_view> kept = std::nullopt) {
    std::error_code error;
    fs::path name = fmt::format("{}.{}", path.string(), kind);
    // Ends at a name that is free or at a file that already holds the kept bytes:
    // settings.json.damaged, then settings.json.damaged-2, and so on.
    for (int copy = 2; fs::exists(name, error) && !(kept && readFile(name, kSettingsLimit) == *kept); ++copy)
        name = fmt::format("{}.{}-{}", path.string(), kind, copy);
    return name;
}

std::string readsAsDefault(const std::string& key, std::string_view why) {
    return fmt::format("{} {}; it reads as the default", key, why);
}

std::string_view withoutQuotes(std::string_view text) {
    return text.substr(1, text.size() - 2);
}

/// A raw NUL stands in no JSON text, yet it is left out with its member alone, as a broken byte is.
bool isReadable(std::string_view bytes) {
    return isValidUtf8(bytes) && bytes.find('\0') == std::string_view::npos;
}

/// A member as the game reads it.
struct Reading {
    std::string key;  ///< As it is shown, when it cannot be read.
    std::optional<Settings::Value> value;
    std::string_view unreadable;  ///< Why there is no value.
};

/// Throws `json::parse_error` where the member breaks the grammar.
Reading read(const Member& member) {
    // These checks come before the parser, which would throw parse_error for such bytes and so
    // condemn the whole file instead of one member.
    if (!isReadable(member.key) || !isReadable(member.value))
        return {withBrokenUtf8Replaced(withoutQuotes(member.key)), {}, "is not valid UTF-8"};
    if (member.halfSurrogatePair)
        return {std::string(withoutQuotes(member.key)), {}, "holds half a surrogate pair"};
    // Parsing resolves the escapes, so two spellings of one key meet in the same entry.
    std::string key = json::parse(member.key).get<std::string>();
    json value;
    try {
        // A number such as 1e999 is good grammar but too large for a double, and costs just this
        // member. A parse_error passes on to load().
        value = json::parse(member.value);
    } catch (const json::out_of_range&) {
        return {std::move(key), {}, "is out of range"};
    }
    if (value.is_number()) return {std::move(key), value.get<double>(), {}};
    if (value.is_string()) return {std::move(key), value.get<std::string>(), {}};
    // type_name() points to a literal of the library, so the view outlives `value`.
    return {std::move(key), Settings::OtherKind{value.type_name()}, {}};
}

}  // namespace

Settings::Settings(const fs::path& directory) : path_(directory / "settings.json") {
    removeLeftoverWrites(path_);
    std::error_code ignored;
    if (fs::exists(path_, ignored)) load();
}

void Settings::setInteger(const std::string& key, int value) {
    set(key, static_cast<double>(value), dumped(toJson(value)));
}

void Settings::setReal(const std::string& key, float value) {
    set(key, static_cast<double>(value), dumped(toJson(value)));
}

void Settings::setText(const std::string& key, std::string value) {
    // Written out before the move below takes the text away.
    const std::string written = dumped(value);
    set(key, std::move(value), written);
}

void Settings::leaveOut(const std::string& key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // The copy is made before the value is dropped. asRead_ is emptied as it is handed over, so a
    // second call makes no second copy. A value that the game has set since loading has asRead
    // false and asks for none.
    if (found->second.asRead && asRead_) keepCopyBeside(*std::exchange(asRead_, std::nullopt));
    values_.erase(found);
}

bool Settings::holdsOtherKind(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<OtherKind>(found->second.value);
}

void Settings::set(const std::string& key, Value value, std::string_view written) {
    // The entry is replaced whole, which also puts asRead back to false. The key is escaped anew:
    // a key a with the number 3 is stored as "a": 3.
    values_[key] = {std::move(value), fmt::format("{}: {}", dumped(key), written)};
}

double Settings::number(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return 0;
    const Value& value = found->second.value;
    if (const double* number = std::get_if<double>(&value)) return *number;
    if (const OtherKind* kind = std::get_if<OtherKind>(&value)) {
        sayOtherKind(key, *kind);
        return 0;
    }
    // The whole text has to be a number: "1.5" gives 1.5, while "12px" gives 0 and a warning.
    // readAsDefault_ lets a key through once, and sayOtherKind() shares it.
    const std::optional<double> written = parseNumber<double>(std::get<std::string>(value));
    if (!written && readAsDefault_.insert(key).second) warnReadsAsDefault(key, "is not a number");
    return written.value_or(0);
}

int Settings::integer(const std::string& key) const {
    // The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
    return clampedTo<int>(number(key));
}

float Settings::real(const std::string& key) const {
    return clampedTo<float>(number(key));
}

std::string Settings::text(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return "";
    const Value& value = found->second.value;
    if (const double* number = std::get_if<double>(&value)) return toJson(*number).dump();
    if (const OtherKind* kind = std::get_if<OtherKind>(&value)) {
        sayOtherKind(key, *kind);
        return "";
    }
    return std::get<std::string>(value);
}

void Settings::sayOtherKind(const std::string& key, const OtherKind& kind) const {
    if (!readAsDefault_.insert(key).second) return;
    const bool vowel = kind.name.front() == 'a' || kind.name.front() == 'o';
    warnReadsAsDefault(key,
                       fmt::format("holds {} {}, not a number or a text", vowel ? "an" : "a", kind.name));
}

void Settings::flush() {
    if (leftAlone_) return;
    std::string document = "{";
    for (const auto& [key, stored] : values_) {
        document += document.size() == 1 ? "\n  " : ",\n  ";
        document += stored.member;
    }
    document += values_.empty() ? "}\n" : "\n}\n";
    // Read again, it would be refused, and every later launch would play with the defaults.
    if (document.size() > kSettingsLimit.bytes) return reportWriteFailure(kSettingsLimit.reason("would be"));
    if (const auto error = replaceFile(path_, document)) reportWriteFailure(error.message());
}

void Settings::reportWriteFailure(std::string_view why) {
    if (std::exchange(failureReported_, true)) return;
    logWarning("cannot write {}: {}; progress will not be saved", path_.string(), why);
}

void Settings::load() {
    std::error_code error;
    const std::optional<std::string> bytes = readFile(path_, kSettingsLimit, error);
    if (!bytes) return leaveUnreadableFileAlone(error);
    // The members are views into `bytes`, which has to stay alive through the loop.
    const std::optional<std::vector<Member>> members = ObjectScanner(*bytes).members();
    if (!members) return keepDamagedFileAside();
    // Filled apart from values_, so that a grammar error in the last member leaves the settings
    // empty rather than half loaded.
    std::map<std::string, Stored> values;
    std::vector<std::string> leftOut;  // Why, for each value that is not written back as it stands.
    try {
        for (const Member& member : *members) {
            Reading reading = read(member);
            if (!reading.value) {
                leftOut.push_back(readsAsDefault(reading.key, reading.unreadable));
                continue;
            }
            if (values.contains(reading.key))
                leftOut.push_back(fmt::format("{} is given twice; the later value is used", reading.key));
            // The member keeps its own bytes: 1.50 is read as 1.5 and still written back as 1.50.
            values[reading.key] = {std::move(*reading.value), fmt::format("{}: {}", member.key, member.value),
                                   true};
        }
    } catch (const json::parse_error&) {
        return keepDamagedFileAside();
    }
    values_ = std::move(values);
    for (const std::string& why : leftOut) logWarning("{}: {}", path_.string(), why);
    if (leftOut.empty()) {
        // Nothing is lost so far; the bytes wait in case leaveOut() drops a value.
        asRead_ = bytes;
    } else {
        keepCopyBeside(*bytes);
    }
}

// It may hold progress that a repaired disk or a fixed permission gives back.
void Settings::leaveUnreadableFileAlone(const std::error_code& error) {
    leftAlone_ = true;
    const std::string why = error == std::errc::file_too_large ? kSettingsLimit.reason() : error.message();
    logWarning("cannot read {}: {}; playing with the defaults, and nothing will be saved", path_.string(),
               why);
}

void Settings::warnReadsAsDefault(const std::string& key, std::string_view why) const {
    logWarning("{}: {}", path_.string(), readsAsDefault(key, why));
}

void Settings::keepDamagedFileAside() const {
    const fs::path aside = nameBeside(path_, "damaged");
    std::error_code error;
    // The move frees the path, so the next flush() starts a new file there. If it fails, the
    // message does not mention a kept file.
    fs::rename(path_, aside, error);
    logWarning("{} is damaged{}; starting with the defaults", path_.string(),
               error ? "" : " and was kept as " + aside.filename().string());
}

// What is left out may be a name that a hand can mend, so the file is written over only once it is kept. A
// file that cannot be replaced meets the same fault at every launch, and is kept once.
void Settings::keepCopyBeside(std::string_view bytes) {
    // Given the bytes, nameBeside() may return a copy made at an earlier launch, and then nothing
    // is written.
    const fs::path copy = nameBeside(path_, "unreadable", bytes);
    std::error_code error;
    // No easier for others to read than the file itself.
    if (!fs::exists(copy, error)) error = replaceFile(copy, bytes, path_);
    if (error) {
        // The file still holds what was left out and has no copy, so flush() must not replace it.
        leftAlone_ = true;
        logWarning("cannot keep {} as {}: {}; nothing will be saved", path_.string(),
                   copy.filename().string(), error.message());
        return;
    }
    logWarning("{} as it was is kept as {}", path_.string(), copy.filename().string());
}

}  // namespace engine
