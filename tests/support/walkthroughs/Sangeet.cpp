/*
 * Taps each of the four dancers twice, half a second apart.
 */
#include "tests/support/Walkthroughs.h"

void finishSangeet(Player& player) {
    for (const char* dancer : {"SangeetBoy.json", "Sangeet_Girl.json", "Sangeet_Men.json", "Mom.json"}) {
        player.tap(dancer, 0.5);
        player.tap(dancer, 0.5);
    }
}
