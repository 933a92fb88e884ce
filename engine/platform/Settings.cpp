#include "engine/platform/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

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

}  // namespace

Settings::Settings(const fs::path& directory) : path_(directory / "settings.json") {
    std::error_code ignored;
    if (fs::exists(path_, ignored) && !load()) keepDamagedFileAside();
}

template <typename T>
T Settings::valueOf(const std::string& key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

int Settings::integer(const std::string& key) const {
    return clampedTo<int>(valueOf<double>(key));
}

float Settings::real(const std::string& key) const {
    return clampedTo<float>(valueOf<double>(key));
}

std::string Settings::text(const std::string& key) const {
    return valueOf<std::string>(key);
}

void Settings::flush() {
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

bool Settings::load() {
    const json document = json::parse(readFile(path_).value_or(""), nullptr, false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number()) values_[key] = value.get<double>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
    return true;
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
