/*
 * Forwards sharing to the host's dialog and slot changes to the skeleton: hiding sets a slot's
 * alpha to 0 and showing sets it to 1, whatever value it had before.
 */
#include "Classes/shell/mHelper.h"

#include "Classes/shell/HostBridge.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonNode.h"

void mHelper::shareImage() {
    ShowShareDailog();
}

void mHelper::hideSlot(engine::SkeletonNode* character, const char* slotName) {
    character->setSlotAlpha(slotName, 0);
}

void mHelper::showSlot(engine::SkeletonNode* character, const char* slotName) {
    character->setSlotAlpha(slotName, 1);
}

void mHelper::printAllAnimation(const engine::SkeletonNode* character) {
    for (const auto& animation : character->animations())
        engine::logInfo("{} -> {:.2f} ", animation.name, animation.duration);
}
