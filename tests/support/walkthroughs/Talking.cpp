#include "tests/support/Walkthroughs.h"

namespace {

constexpr int kLines = 54;
/// Long enough for the screens to slide and for the longest line to be typed.
constexpr double kLongestTurn = 4;

}  // namespace

void finishTalking(Player& player) {
    for (int line = 0; line < kLines; ++line) {
        player.wait(kLongestTurn);
        if (!player.sees("Talking_Send.png")) return;
        player.tap("Talking_Send.png");
    }
}
