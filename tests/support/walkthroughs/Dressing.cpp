/*
 * Plays the makeup level and the two dressing levels, which share one loop: open a category, then
 * take the first thumbnail found at the right edge. The scene's name decides how a category is
 * reached, by turning pages of icons for makeup and by the tab column's arrows otherwise. The
 * lists of pictures give the order in which the categories are visited.
 */
#include "tests/support/walkthroughs/Dressing.h"

#include <algorithm>

#include "tests/support/Walkthroughs.h"

using playtest::NodeInfo;

namespace {

constexpr double kSettleTime = 0.6;
constexpr int kMakeupPageTurns = 4;
constexpr int kLowestThumbnailTag = 101;
constexpr engine::Rect kRightEdge{650, 0, 118, 1024};

std::vector<std::string> named(const std::string& prefix, std::vector<std::string> names) {
    // With the prefix "Panel_", the name "Hair" becomes "Panel_Hair.png".
    for (std::string& name : names) name = fmt::format("{}{}.png", prefix, name);
    return names;
}

std::vector<NodeInfo> leftToRight(std::vector<NodeInfo> nodes) {
    std::ranges::sort(nodes, {}, [](const NodeInfo& node) { return node.box.x; });
    return nodes;
}

void tapAndSettle(Player& player, const NodeInfo& node) {
    player.tap(node.box.centre());
    player.wait(kSettleTime);
}

void turnMakeupPagesTo(Player& player, const std::string& icon) {
    if (player.sees("Mackup_PanleUp.png")) player.tap("Mackup_PanleUp.png", kSettleTime);
    for (const char* arrow : {"Next.png", "Prev.png"}) {
        // Up to four turns forwards and then up to four back reach icons on either side of the
        // page that was open. Once the icon is in view, neither loop taps again.
        for (int i = 0; i < kMakeupPageTurns && !player.sees(icon); ++i) player.tap(arrow, kSettleTime);
    }
}

void swapTabsTo(Player& player, const std::string& tab) {
    for (const char* arrow : {kSideNext, kSidePrev}) {
        // Each arrow gets one tap at most. If the tab is still out of view after the first, the
        // second goes the other way.
        if (!player.sees(tab)) tapAndSettle(player, tabArrow(player, arrow));
    }
}

void chooseOneOfEach(Player& player, const std::vector<std::string>& categories) {
    player.wait(1);
    // The point is given in the layer and converted, because a tall screen may squeeze the layer.
    player.tap(player.inWindow({384, 512}));  // Lets go of a tool that was left in the hand.
    player.wait(kSettleTime);
    for (const std::string& category : categories) {
        openCategory(player, category);
        // `at` throws when a category shows no thumbnail, so the test stops here instead of going
        // on without a choice.
        chooseThumbnail(player, thumbnailsInView(player).at(0));
    }
}

}  // namespace

// The lipstick's own picture changes with its colour, so it goes by the shadow behind it.
std::vector<std::string> makeupIcons() {
    return named("Panel_", {"Hair", "Eyeball", "BOx", "EyelShadowBox", "Eyebrow", "Eyeliner", "blushBox",
                            "Defult_lipsttickShadow1", "Nosering", "Tikka", "Earring", "Necklace", "Bindi"});
}

std::vector<std::string> weddingTabs() {
    return named("dress_Panel_thumb_",
                 {"Hair", "Bindi", "Tikka", "Earring", "Nosering", "Necklace", "Dress1", "Dress2", "Latkan"});
}

std::vector<std::string> receptionTabs() {
    return named("dress_Panel_thumb_",
                 {"Dress2", "Bindi", "Tikka", "Earring", "Nosering", "Necklace", "Hair"});
}

NodeInfo tabArrow(const Player& player, const char* picture) {
    // Two arrows share this picture, and the tab column's is the one further left. `front` needs
    // at least one such node, so call this only in a scene that has the side panel.
    return leftToRight(player.all(picture)).front();
}

NodeInfo pageArrow(const Player& player, const char* picture) {
    return leftToRight(player.all(picture)).back();
}

std::vector<NodeInfo> thumbnailsInView(const Player& player) {
    std::vector<NodeInfo> found = player.nodes();
    // A thumbnail is known by its tag and its place: the tag is 101 or more and the centre lies in
    // the strip from x 650 to 768. A node tagged 100 is dropped even there.
    std::erase_if(found, [](const NodeInfo& node) {
        return node.tag < kLowestThumbnailTag || !kRightEdge.contains(node.box.centre());
    });
    return found;
}

void openCategory(Player& player, const std::string& picture) {
    if (player.sceneName() == "Mackup") {
        turnMakeupPagesTo(player, picture);
    } else {
        swapTabsTo(player, picture);
    }
    player.tap(picture, kSettleTime);
}

void chooseThumbnail(Player& player, const NodeInfo& thumbnail) {
    tapAndSettle(player, thumbnail);
}

void finishMackup(Player& player) {
    chooseOneOfEach(player, makeupIcons());
}

void finishDressup(Player& player) {
    chooseOneOfEach(player, weddingTabs());
}

void finishReceptionDressup(Player& player) {
    chooseOneOfEach(player, receptionTabs());
}
