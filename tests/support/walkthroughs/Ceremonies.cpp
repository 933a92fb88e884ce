/*
 * Plays the wedding and the reception by touches timed to what the characters' skeletons show. The
 * wedding is one fixed run of taps with a wait after each, while the reception repeats bites until
 * its closing frame is in view. The checks for a stare serve both the step that avoids one and the
 * step that seeks it.
 */
#include "tests/support/walkthroughs/Ceremonies.h"

#include "tests/support/Nodes.h"
#include "tests/support/Walkthroughs.h"

using namespace engine;

namespace {

constexpr double kRiteTime = 2.6;
constexpr double kBiteTime = 1.6;
constexpr double kCaughtBiteTime = 1.7;
constexpr int kLongestStare = 300;  // Frames; two looks may follow each other.
constexpr int kMostBites = 300;
constexpr int kLongestWait = 60 * 60;  // Frames: a minute.

}  // namespace

const SkeletonNode& characterOf(const std::string& file) {
    return nodeShowing<SkeletonNode>(file);
}

void garlandTheGroom(Player& player) {
    const std::vector<playtest::NodeInfo> garlands = player.all("Mala.png");
    player.drag(garlands.back().box.centre(), garlands.front().box.centre(), 5);
}

void finishWedding(Player& player) {
    if (player.sees("Shoe-hide.png")) {
        // The settings buttons fan out over one of the hiding spots.
        player.wait(1.2);
        if (player.seesSettingsOpen()) player.tap("Setting.png", 1.2);
        player.tap("Shoe-hide.png");
    }
    player.tap("Mala_btn.png", kRiteTime);
    // The drag is left out when the character already shows this slot, so a wedding that is partly
    // played can be finished too.
    if (!characterOf("Shadi.json").showsSlot("Layer 1 copy 5")) garlandTheGroom(player);
    player.wait(kRiteTime);
    player.tap("Sindur_btn.png", kRiteTime);
    player.tap("mangalsutra_btn.png", kRiteTime);
}

bool isStaring(const char* walker) {
    return characterOf(walker).currentAnimation(1) == "Back_Idle";
}

bool isAnyoneStaring() {
    return isStaring(kBoyWalker) || isStaring(kGirlWalker);
}

void tryABite(Player& player) {
    // After 300 frames the tap comes all the same, so a stare that never ends cannot hang the
    // test.
    for (int frame = 0; frame < kLongestStare && isAnyoneStaring(); ++frame) player.step();
    player.tap("Reception.json", kBiteTime);
}

void waitUntil(Player& player, const std::function<bool()>& happened) {
    for (int frame = 0; frame < kLongestWait && !happened(); ++frame) player.step();
    // The condition is asked once more here, so it must give the same answer when called again
    // within a frame.
    ASSERT_TRUE(happened());
}

void getCaught(Player& player) {
    // Waiting for a moment without stares first makes the tap fall at the start of a look, not
    // near the end of one already running.
    waitUntil(player, [] { return !isAnyoneStaring(); });
    waitUntil(player, isAnyoneStaring);
    player.tap("Reception.json", kCaughtBiteTime);
}

void finishReception(Player& player) {
    for (int bite = 0; bite < kMostBites && !player.sees("rec_frame.png"); ++bite) {
        if (player.sees("Reset.png")) player.tap("Reset.png", 0.6);
        tryABite(player);
    }
}
