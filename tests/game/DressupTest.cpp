/*
 * Plays the dressing levels with simulated drags and checks what is still there when a level is
 * opened again: where the latkan hangs, whether the hand shows, which dress is worn and what the
 * reception keeps apart. Positions are compared at the latkan's hook, since that is the point that
 * follows the finger.
 */
#include "Classes/common/LookState.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Dressing.h"

using engine::Vec2;

namespace {

constexpr const char* kLatkan = "dressup_latkan1.png";

class DressupTest : public BothScreensTest {
protected:
    DressupTest() { game.openLevel(10); }

    void wearLatkan() {
        openCategory(game, "dress_Panel_thumb_Latkan.png");
        chooseThumbnail(game, game.find("dressup_latkan_Thumb1.png"));
    }

    [[nodiscard]] Vec2 latkanHook() const {
        const engine::Rect box = game.find(kLatkan).box;
        // The middle of the top edge, so the piece hangs below the finger.
        return {box.centre().x, box.top()};
    }
};

TEST_P(DressupTest, TheLatkanFollowsTheFingerAndStaysWhereItWasLeft) {
    wearLatkan();
    EXPECT_TRUE(game.sees("hand.png"));

    const Vec2 shoulder{450, 740};
    game.drag(game.centreOf(kLatkan), shoulder, 5);
    game.wait(0.5);
    EXPECT_LT(latkanHook().distanceTo(shoulder), 0.5);
    // The hand has gone after the first drag, and it stays away even when the level is opened
    // again.
    wearLatkan();
    EXPECT_FALSE(game.sees("hand.png"));

    game.openLevel(10);
    EXPECT_LT(latkanHook().distanceTo(shoulder), 0.5);
    wearLatkan();
    EXPECT_FALSE(game.sees("hand.png"));
}

TEST_P(DressupTest, ACancelledDragDropsTheLatkan) {
    wearLatkan();
    const Vec2 waist{400, 600};
    game.down(0, game.centreOf(kLatkan));
    game.move(0, waist);
    game.cancel(0);
    // A cancel ends the drag like a lift: the place is stored, and the later drag elsewhere must
    // not move the latkan.
    EXPECT_NE(latkanpos, kLatkanHome);

    game.drag({200, 100}, {300, 100}, 3);
    game.wait(0.5);
    EXPECT_LT(latkanHook().distanceTo(waist), 0.5);
}

TEST_P(DressupTest, ALatkanDroppedAtTheEdgeRestsWhollyInViewAndIsStoredThere) {
    wearLatkan();
    const engine::Rect window = engine::Rect{0, 0, 768, 1024}.grown(0.01f);  // A squeezed layer rounds.
    // With the hook at the finger, nearly the whole piece would hang below the window at y = 1,
    // and half of it would stick out on the right at x = 767.
    for (const Vec2 edge : {Vec2{200, 1}, Vec2{767, 500}, Vec2{1, 300}, Vec2{1, 1}}) {
        SCOPED_TRACE(edge.x);
        game.drag(game.centreOf(kLatkan), edge, 5);
        game.wait(0.5);
        const engine::Rect box = game.all(kLatkan).back().box;
        EXPECT_GE(box.x, window.x);
        EXPECT_GE(box.y, window.y);
        EXPECT_LE(box.right(), window.right());
        EXPECT_LE(box.top(), window.top());
    }
    const engine::Rect dropped = game.find(kLatkan).box;
    game.openLevel(10);
    EXPECT_EQ(game.find(kLatkan).box, dropped);

    game.drag(game.centreOf(kLatkan), {400, 600}, 5);
    EXPECT_LT(latkanHook().distanceTo({400, 600}), 0.5) << "it can be taken back";
}

TEST_P(DressupTest, SheEntersInDressTenOfTheTypeChosenLast) {
    EXPECT_TRUE(game.sees("dressup_Type1_Dress10.png"));
    finishDressup(game);
    EXPECT_TRUE(game.sees("dressup_Type2_Dress1.png"));
    game.openLevel(10);
    // The type is remembered but the number is not: dress 1 was worn last, and dress 10 comes
    // back.
    EXPECT_TRUE(game.sees("dressup_Type2_Dress10.png"));
}

TEST_P(DressupTest, TheReceptionHasALookOfItsOwn) {
    const std::string tikka = "Reception_dressup_use_tikka1.png";
    game.openLevel(12);
    EXPECT_FALSE(game.sees(tikka));
    finishReceptionDressup(game);
    game.openLevel(12);
    EXPECT_TRUE(game.sees(tikka));
    EXPECT_TRUE(game.sees("dressup_hair1.png"));

    // The reception's choices must not reach the first look, so its own hair is back and no tikka
    // is set.
    game.openLevel(10);
    EXPECT_TRUE(game.sees("dressup_hair11.png"));
    EXPECT_EQ(Tikka_No, kNoItem);
}

ON_BOTH_SCREENS(DressupTest);

}  // namespace
