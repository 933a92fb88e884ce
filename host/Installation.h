#pragma once

#include <filesystem>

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

/// Cuts a stored name or date that is longer than the game takes, and says so.
inline void shortenStoredCouple(engine::Settings& settings) {
    for (const char* key : {kGroomNameKey, kBrideNameKey, kDateKey}) {
        const std::string text = settings.text(key);
        if (engine::countLetters(text) <= kMostLettersInName) continue;
        settings.setText(key, engine::firstLetters(text, kMostLettersInName));
        engine::logWarning("the stored {} is longer than {} letters; only the first {} are used", key,
                           kMostLettersInName, kMostLettersInName);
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
