#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Key-value settings that outlive the process. A missing key reads as 0 or "", a number read as text as its
/// digits, and a text read as a number as that number when it is one, else as 0; a value of another kind
/// reads as 0 or "" too (each of these is logged once). A key the game does not set is written back as it was
/// read.
class Settings {
public:
    /// Loads "settings.json" from `directory`, and removes what killed writes left. A file that cannot be
    /// parsed is kept aside and the settings start empty; one that cannot be read is left alone and never
    /// written. A value that cannot be read (broken UTF-8, half a surrogate pair, a number out of range) is
    /// left out alone, and so is the earlier of a key given twice; the file as it was is then kept beside it,
    /// once, or never written if it cannot be. Each of these is logged.
    explicit Settings(const std::filesystem::path& directory);

    [[nodiscard]] int integer(const std::string& key) const;
    [[nodiscard]] float real(const std::string& key) const;
    [[nodiscard]] std::string text(const std::string& key) const;

    /// Whether the stored value is a boolean, null, array or object, which reads as 0 or "".
    [[nodiscard]] bool holdsOtherKind(const std::string& key) const;

    void setInteger(const std::string& key, int value);
    void setReal(const std::string& key, float value);
    void setText(const std::string& key, std::string value);
    /// Drops a stored value that its reader refuses, so that it reads as the default; the file as it was is
    /// kept beside it first, or never written over if it cannot be.
    void leaveOut(const std::string& key);

    /// Stores the values. The first failure is logged; the values stay in memory either way. Values that
    /// would make the file too large to read again are not stored.
    void flush();

    /// A stored boolean, null, array or object, by the name of its kind.
    struct OtherKind {
        std::string_view name;
    };
    using Value = std::variant<double, std::string, OtherKind>;

private:
    struct Stored {
        Value value;
        std::string member;  ///< As it is written: its bytes as read, until the game sets it.
        bool asRead = false;
    };

    void set(const std::string& key, Value value, std::string_view written);
    [[nodiscard]] double number(const std::string& key) const;
    void sayOtherKind(const std::string& key, const OtherKind& kind) const;
    void load();
    void reportWriteFailure(std::string_view why);
    void leaveUnreadableFileAlone(const std::error_code& error);
    void warnReadsAsDefault(const std::string& key, std::string_view why) const;
    void keepDamagedFileAside() const;
    void keepCopyBeside(std::string_view bytes);

    std::filesystem::path path_;
    std::map<std::string, Stored> values_;
    std::optional<std::string> asRead_;  ///< The file as it was, until a copy of it is kept.
    bool leftAlone_ = false;             ///< So it is never written over.
    bool failureReported_ = false;
    mutable std::set<std::string> readAsDefault_;
};

}  // namespace engine
