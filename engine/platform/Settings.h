#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Key-value settings that outlive the process. A missing key, or one of another type, reads as 0 or "".
class Settings {
public:
    /// Loads "settings.json" from `directory`. A damaged file is kept aside and the settings start empty.
    explicit Settings(const std::filesystem::path& directory);

    [[nodiscard]] int integer(const std::string& key) const;
    [[nodiscard]] float real(const std::string& key) const;
    [[nodiscard]] std::string text(const std::string& key) const;

    void setInteger(const std::string& key, int value) { values_[key] = static_cast<double>(value); }
    void setReal(const std::string& key, float value) { values_[key] = static_cast<double>(value); }
    void setText(const std::string& key, std::string value) { values_[key] = std::move(value); }

    /// Stores the values. The first failure is logged; the values stay in memory either way.
    void flush();

private:
    using Value = std::variant<double, std::string>;

    template <typename T>
    [[nodiscard]] T valueOf(const std::string& key) const;
    [[nodiscard]] bool load();
    void keepDamagedFileAside() const;

    std::filesystem::path path_;
    std::map<std::string, Value> values_;
    bool failureReported_ = false;
};

}  // namespace engine
