#pragma once

namespace engine {
class SkeletonNode;
}

/// Small services that several scenes use.
class mHelper {
public:
    mHelper() = delete;

    /// Asks the host to share the picture that was just saved.
    static void shareImage();
    static void hideSlot(engine::SkeletonNode* character, const char* slotName);
    static void showSlot(engine::SkeletonNode* character, const char* slotName);
    /// Logs each animation's name and duration.
    static void printAllAnimation(const engine::SkeletonNode* character);
    /// Does nothing: several fingers always work.
    static void SetMultiTouch(bool /*enabled*/) {}
};
