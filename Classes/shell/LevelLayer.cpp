#include "Classes/shell/LevelLayer.h"

#include <limits>

#include "Classes/common/StoredKeys.h"

using namespace engine;

void LevelLayer::completeLevel() {
    if (std::exchange(completed, true)) return;
    Settings& settings = director().settings();
    const int completions = storedCompletions(settings);
    if (completions < std::numeric_limits<int>::max()) settings.setInteger(kCompletionsKey, completions + 1);
    settings.flush();
    settingPanel->OpenSettingPanel();
}
