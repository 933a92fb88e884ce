#include "engine/platform/Settings.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

template <typename T>
T clampedTo(double value) {
    return static_cast<T>(
        std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

json toJson(const std::string& text) {
    return text;
}

json toJson(double number) {
    const int whole = clampedTo<int>(number);
    return whole == number ? json(whole) : json(number);
}

/// `text` with each byte that is not part of valid UTF-8 replaced.
std::string withBrokenUtf8Replaced(std::string_view text, std::string_view replacement) {
    std::string replaced;
    for (;;) {
        const char* validEnd = nullptr;
        g_utf8_validate_len(text.data(), text.size(), &validEnd);
        replaced.append(text.data(), validEnd);
        text.remove_prefix(static_cast<std::size_t>(validEnd - text.data()));
        if (text.empty()) return replaced;
        replaced.append(replacement);
        text.remove_prefix(1);
    }
}

using Value = std::variant<double, std::string>;

/// Why `value` is left out, if it is.
std::string whyLeftOut(const std::string& key, const json& value, std::string_view badText) {
    const auto broken = [badText](const std::string& text) {
        return text.find(badText) != std::string::npos;
    };
    if (broken(key) || (value.is_string() && broken(value.get_ref<const std::string&>())))
        return "is not valid UTF-8";
    if (value.is_number() || value.is_string()) return "";
    const std::string_view type = value.type_name();
    const bool vowel = type.front() == 'a' || type.front() == 'o';
    return fmt::format("holds {} {}, not a number or a text", vowel ? "an" : "a", type);
}

Value valueOf(const json& value) {
    return value.is_number() ? Value(value.get<double>()) : Value(value.get<std::string>());
}

/// What stands for each byte of broken UTF-8 while the file is parsed: the replacement character, or a
/// noncharacter where the file already holds that, so that only broken texts contain it.
std::string badTextMarkIn(std::string_view bytes) {
    std::string mark = "\uFFFD";
    // U+FDD0 to U+FDEF.
    for (unsigned char last = 0x90; bytes.find(mark) != std::string_view::npos && last <= 0xAF; ++last)
        mark = {'\xEF', '\xB7', static_cast<char>(last)};
    return mark;
}

}  // namespace

Settings::Settings(const fs::path& directory) : path_(directory / "settings.json") {
    removeLeftoverWrites(path_);
    std::error_code ignored;
    if (fs::exists(path_, ignored)) load();
}

double Settings::number(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return 0;
    if (const double* number = std::get_if<double>(&found->second)) return *number;
    const std::optional<double> written = parseNumber<double>(std::get<std::string>(found->second));
    if (!written && textsReadAsZero_.insert(key).second) leaveOut(key, "is not a number");
    return written.value_or(0);
}

int Settings::integer(const std::string& key) const {
    return clampedTo<int>(number(key));
}

float Settings::real(const std::string& key) const {
    return clampedTo<float>(number(key));
}

std::string Settings::text(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return "";
    if (const double* number = std::get_if<double>(&found->second)) return toJson(*number).dump();
    return std::get<std::string>(found->second);
}

void Settings::flush() {
    if (unreadable_) return;
    json document = json::object();
    for (const auto& [key, value] : values_) {
        document[key] = std::visit([](const auto& held) { return toJson(held); }, value);
    }
    const auto error =
        replaceFile(path_, document.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
    if (error && !std::exchange(failureReported_, true)) {
        logWarning("cannot write {}: {}; progress will not be saved", path_.string(), error.message());
    }
}

void Settings::load() {
    std::error_code error;
    const std::optional<std::string> bytes = readFile(path_, kSettingsLimit, error);
    if (!bytes) return leaveUnreadableFileAlone(error);
    const std::string badText = badTextMarkIn(*bytes);
    const json document = json::parse(withBrokenUtf8Replaced(*bytes, badText), nullptr, false);
    if (!document.is_object()) return keepDamagedFileAside();
    for (const auto& [key, value] : document.items()) {
        if (const std::string why = whyLeftOut(key, value, badText); !why.empty()) {
            leaveOut(key, why);
        } else {
            values_[key] = valueOf(value);
        }
    }
}

// It may hold progress that a repaired disk or a fixed permission gives back.
void Settings::leaveUnreadableFileAlone(const std::error_code& error) {
    unreadable_ = true;
    logWarning("cannot read {}: {}; playing with the defaults, and nothing will be saved", path_.string(),
               error.message());
}

void Settings::leaveOut(const std::string& key, std::string_view why) const {
    logWarning("{}: {} {}; it reads as the default", path_.string(), key, why);
}

void Settings::keepDamagedFileAside() const {
    std::error_code error;
    fs::path aside = path_.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged-{}", path_.string(), copy);
    fs::rename(path_, aside, error);
    logWarning("{} is damaged{}; starting with the defaults", path_.string(),
               error ? "" : " and was kept as " + aside.filename().string());
}

}  // namespace engine
