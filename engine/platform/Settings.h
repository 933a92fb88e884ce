#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Key-value settings that outlive the process. A missing key reads as 0 or "", a number read as text as its
/// digits, and a text read as a number as that number when it is one, else as 0 (which is logged once).
class Settings {
public:
    /// Loads "settings.json" from `directory`, and removes what killed writes left. A file that cannot be
    /// parsed is kept aside and the settings start empty; one that cannot be read is left alone and never
    /// written. A value that is neither a number nor a valid text is left out alone. Each of these is logged.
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

    [[nodiscard]] double number(const std::string& key) const;
    void load();
    void leaveUnreadableFileAlone(const std::error_code& error);
    void leaveOut(const std::string& key, std::string_view why) const;
    void keepDamagedFileAside() const;

    std::filesystem::path path_;
    std::map<std::string, Value> values_;
    bool unreadable_ = false;  ///< So it is never written over.
    bool failureReported_ = false;
    mutable std::set<std::string> textsReadAsZero_;
};

}  // namespace engine
