#include "host/desktop/Window.h"

#include <gmock/gmock.h>

#include <tuple>

using testing::FieldsAre;

namespace {

// Whole multiples of 3 by 4, below a title bar; a display with less room than the smallest window still
// gets that one.
TEST(Window, TheFirstSizeFitsTheDisplayOrIsTheSmallest) {
    const std::pair<SDL_Point, SDL_Point> cases[] = {
        {{1920, 1080}, {768, 1024}}, {{1280, 1000}, {720, 960}}, {{768, 1024}, {768, 1024}},
        {{3000, 3000}, {768, 1024}}, {{100, 200}, {99, 132}},    {{768, 44}, {66, 88}},
        {{768, 43}, {66, 88}},       {{768, 0}, {66, 88}},       {{2, 1024}, {66, 88}},
        {{0, 0}, {66, 88}},          {{-5, -5}, {66, 88}},
    };
    for (const auto& [room, size] : cases)
        EXPECT_THAT(host::windowSizeIn(room), FieldsAre(size.x, size.y)) << room.x << "x" << room.y;
}

}  // namespace
