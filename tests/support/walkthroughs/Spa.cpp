/*
 * Plays the spa page by page: a tool is picked up from its thumb, swept over the face until it
 * sparkles, and let go. The results of the sweeps are not used in the full walkthrough, so a step
 * that gives no sparkle costs its four sweeps and play goes on.
 */
#include "tests/support/walkthroughs/Spa.h"

#include <algorithm>

#include "Classes/common/Stage.h"
#include "tests/support/Walkthroughs.h"

using engine::Vec2;

namespace {

constexpr int kLastPage = 6;
constexpr int kMostSweeps = 4;
constexpr float kSweepSpacing = 20;
constexpr Vec2 kAboveTheFinger{0, 100};

void rinseAndDry(Player& player) {
    useSpaTool(player, "Shower_Thumb.png", kAboveTheFinger);
    useSpaTool(player, "Spa_Towel_Thumb.png");
    turnSpaPages(player, 1);
}

}  // namespace

void turnSpaPages(Player& player, int count) {
    for (int i = 0; i < std::abs(count); ++i) player.tap(count > 0 ? "Next.png" : "Prev.png", 0.6);
}

bool sweepSpaFace(Player& player, Vec2 tip) {
    std::ignore = player.heard();
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        // The finger's area is shifted against the tip so that the tip covers the face: with a tip
        // of {0, 100} the finger starts at y 210 for a face that starts at 310.
        player.scribble(0, {kSpaFace.x - tip.x, kSpaFace.y - tip.y, kSpaFace.width, kSpaFace.height},
                        kSweepSpacing);
        if (std::ranges::count(player.heard(), "object_tap_sparkle.mp3") > 0) return true;
    }
    return false;
}

bool useSpaTool(Player& player, const std::string& thumb, Vec2 tip) {
    player.down(0, player.centreOf(thumb));
    const bool sparkled = sweepSpaFace(player, tip);
    player.up(0);
    player.wait(0.3);
    return sparkled;
}

void finishSpa(Player& player) {
    player.wait(1);
    // Five turns back reach the first page from any of the six.
    turnSpaPages(player, 1 - kLastPage);

    useSpaTool(player, "Soap_Thumb1.png");
    rinseAndDry(player);
    // The soap's page and the three mask pages each end with a turn, so the tweezers are sought on
    // page 5 and the cucumber on page 6.
    for (int mask = 1; mask <= 3; ++mask) {
        useSpaTool(player, numbered("Spa_Panel_Mask{}.png", mask), kAboveTheFinger);
        rinseAndDry(player);
    }

    useSpaTool(player, "Spa_Twizzer_Thumb.png", {-160, 30});
    useSpaTool(player, "Pimpl_Thumb.png", {-170, 10});
    useSpaTool(player, "Spa_panel_Left_eye.png");
    useSpaTool(player, "Spa_panel_Right_eye.png");
    turnSpaPages(player, 1);

    for (const char* thumb : {"Spa_Panel_cucumber.png", "Spa_Panel_cucumber.png", "Spa_SteamerThumb.png",
                              "Spa_Towel_Thumb.png"}) {
        useSpaTool(player, thumb);
    }
}
