/*
 * Works on the hands and feet of the mehndi level and on the bride of the haldi level by
 * scribbling with a tool until a chime is heard. The scene's name tells which limb is shown, and
 * that selects the book, the area and the button to switch with. Whether a step is done is judged
 * by sound alone.
 */
#include "tests/support/walkthroughs/Mehndi.h"

#include <algorithm>

#include "Classes/common/Stage.h"
#include "tests/support/Walkthroughs.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kMostSweeps = 3;
constexpr float kSweepSpacing = 20;
constexpr Rect kHands{80, 300, 600, 700};
constexpr Rect kFeet{260, 240, 340, 660};
constexpr Rect kBride{250, 250, 320, 700};
constexpr Vec2 kMiddleDesign{709, 603};

bool showsHands(const Player& player) {
    return player.sceneName() == "Hand_mahndi";
}

/// Scribbles with the tool over `area` of the layer until a chime is heard.
bool workWith(Player& player, const std::string& tool, const Rect& area) {
    const Vec2 corner = player.inWindow({area.x, area.y});
    // Both corners are converted and then subtracted, so the size is squeezed along with the
    // layer; converting the size as if it were a point could go wrong.
    const Vec2 size = player.inWindow({area.right(), area.top()}) - corner;
    player.down(0, player.centreOf(tool));
    // Empties the list of effects after the tool is picked up, so that only a chime from the
    // sweeps counts.
    std::ignore = player.heard();
    bool chimed = false;
    for (int sweep = 0; sweep < kMostSweeps && !chimed; ++sweep) {
        player.scribble(0, {corner.x, corner.y, size.x, size.y}, kSweepSpacing);
        chimed = std::ranges::count(player.heard(), "object_tap_sparkle.mp3") > 0;
    }
    player.up(0);
    player.wait(0.4);
    return chimed;
}

}  // namespace

void chooseMehndi(Player& player) {
    player.tap(showsHands(player) ? "Mehndi_book.png" : "Mehndi_book1.png", 0.3);
    player.tap(player.inWindow(kMiddleDesign));
    player.wait(0.6);
}

bool useMehndiTool(Player& player, const std::string& thumb) {
    return workWith(player, thumb, showsHands(player) ? kHands : kFeet);
}

void finishLimb(Player& player) {
    // The design is chosen and drawn only while the cone has the opacity `kActive`; otherwise the
    // limb goes straight on to the other tools. `find` throws if the cone is not in view.
    if (player.find("cone_thumb.png").opacity == kActive) {
        chooseMehndi(player);
        useMehndiTool(player, "cone_thumb.png");
    }
    // A tool whose step is over stays on the shelf, so each may simply be tried.
    for (const char* thumb : {"Fan_thumb.png", "Shower_Thumb.png", "Spa_Towel_Thumb.png"})
        useMehndiTool(player, thumb);
}

void switchLimb(Player& player) {
    player.tap(showsHands(player) ? "Main_thumb_Leg.png" : "Main_thumb_Hand.png", 0.6);
}

void finishMehndi(Player& player) {
    player.wait(1);
    // When the level is already at the feet, the hands are not visited again.
    if (showsHands(player)) {
        finishLimb(player);
        switchLimb(player);
    }
    finishLimb(player);
}

void finishHaldi(Player& player) {
    workWith(player, "Leaf.png", kBride);
}
