#pragma once

#include <filesystem>

#include "Classes/common/StoredKeys.h"
#include "engine/platform/Settings.h"

// What every host of the game does alike.
namespace host {

/// The baked assets lie beside the folder of the running program, wherever it was started from.
[[nodiscard]] inline std::filesystem::path packagedAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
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
