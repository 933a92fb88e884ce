#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>

#include "Classes/common/StoredKeys.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/text/Utf8.h"

// What every host of the game does alike.
namespace host {

/// The baked assets lie beside the folder of the running program, wherever it was started from.
[[nodiscard]] inline std::filesystem::path packagedAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

/// Cuts a stored name or date that is longer than the game takes, at a letter, and leaves out one that cannot
/// stand on one line or is no text, so that it reads as the default. Each is logged.
inline void mendStoredCouple(engine::Settings& settings) {
    for (const char* key : {kGroomNameKey, kBrideNameKey, kDateKey}) {
        const std::string stored = settings.text(key);
        // Reading it has named it.
        if (settings.holdsOtherKind(key)) {
            settings.leaveOut(key);
            continue;
        }
        const std::string kept = engine::firstLetters(stored, kMostLettersInName, kMostBytesInName);
        std::string fault = engine::faultOnOneLine(kept);
        if (kept.empty() && !stored.empty())
            fault = fmt::format("has a first letter of more than {} bytes", kMostBytesInName);
        if (!fault.empty()) {
            engine::logWarning("the stored {} {}; it reads as the default", key, fault);
            settings.leaveOut(key);
        } else if (kept.size() < stored.size()) {
            settings.setText(key, kept);
            engine::logWarning("the stored {} is longer than {} letters or {} bytes; its first {} are used",
                               key, kMostLettersInName, kMostBytesInName, engine::countLetters(kept));
        }
    }
}

/// Stores a couple and a date where none is stored, so that no level shows a blank.
inline void storeDefaultCouple(engine::Settings& settings) {
    const auto fill = [&settings](const char* key, const char* text) {
        if (settings.text(key).empty()) settings.setText(key, text);
    };
    fill(kGroomNameKey, "Arjun");
    fill(kBrideNameKey, "Meera");
    fill(kDateKey, "14 Feb");
}

}  // namespace host
