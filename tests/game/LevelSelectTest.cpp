/*
 * Drives the level chooser through its arrows, cards and Home button, then checks which card is in
 * view and what the shared look variables hold. The level and the look live outside the scene, so
 * openOn writes the level before entering it, and tests plant recognisable values there first to
 * see which step clears them.
 */
#include "Classes/shell/Introduction.h"
#include "Classes/shell/Level_Screen.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

class LevelSelect : public BothScreensTest {
protected:
    void openOn(int level) {
        Current_level = level;
        goTo<Level_Screen>();
        game.wait(0.6);
    }

    [[nodiscard]] std::vector<int> cardsInView() const {
        std::vector<int> levels;
        for (int level = 1; level <= kLevelCount; ++level) {
            if (game.sees(numbered("Thumb_{}.png", level))) levels.push_back(level);
        }
        return levels;
    }
};
ON_BOTH_SCREENS(LevelSelect);

TEST_P(LevelSelect, TheArrowsStepThroughAllLevelsAndDimAtTheEnds) {
    openOn(1);
    game.tap("L_Prev.png", 0.8);
    EXPECT_EQ(game.find("L_Prev.png").opacity, 150);
    for (int level = 1; level <= kLevelCount; ++level) {
        EXPECT_THAT(cardsInView(), ElementsAre(level));
        game.tap("L_next.png", 0.8);
    }
    // The loop's last tap falls on the last card, so the level stays at 13 and the arrow dims.
    EXPECT_EQ(Current_level, 13);
    EXPECT_EQ(game.find("L_next.png").opacity, 150);
    // Only 0.3 seconds pass before the next tap, so it comes mid-turn and is dropped: 13 goes to
    // 12 and stays there.
    game.tap("L_Prev.png", 0.3);
    game.tap("L_next.png", 0.8);
    EXPECT_THAT(cardsInView(), ElementsAre(12)) << "the second tap came while the first arrow was busy";
    EXPECT_EQ(game.find("L_next.png").opacity, 255);
}

TEST_P(LevelSelect, AnArrowTappedWhileACardSlidesInLeavesOneCard) {
    goTo<Level_Screen>();
    game.wait(0.1);
    game.tap("L_next.png", 0.7);
    game.tap("L_next.png", 1);
    EXPECT_THAT(cardsInView(), ElementsAre(3));
}

TEST_P(LevelSelect, OnlyTheSpaCardResetsTheLookAndAChoiceIsFinal) {
    // Level 5 must keep hair 3, while level 4 clears it to kNoItem.
    for (const auto& [level, hair] : {std::pair{5, 3}, std::pair{4, kNoItem}}) {
        Hair_No = 3;
        openOn(level);
        game.tap(numbered("Thumb_{}.png", level));
        // These taps follow the choice and must neither change the card nor leave for the main
        // screen.
        game.tap("L_next.png");
        game.tap("Home.png", 0.5);
        EXPECT_TRUE(game.sees(Introduction::pictureOf(level)));
        EXPECT_EQ(Hair_No, hair);
    }
}

TEST_P(LevelSelect, HomeStartsAfreshOnLevelSixAndBackChangesNothing) {
    Bindi_No = KundNo = Rec_Tikka_No = Lag_Select_Mehandi_Red = 4;
    openOn(9);
    // Entering the chooser is enough to clear this one; the other three keep their 4 until Home is
    // tapped.
    EXPECT_EQ(Lag_Select_Mehandi_Red, 0);
    game.back();
    EXPECT_EQ(game.sceneName(), "Main_Screen");
    EXPECT_THAT(game.heard(), ElementsAre("click.mp3", "title.mp3"));
    EXPECT_THAT((std::array{Current_level, Bindi_No, KundNo, Rec_Tikka_No}), ElementsAre(9, 4, 4, 4));

    openOn(9);
    game.tap("Home.png", 0.6);
    EXPECT_EQ(game.sceneName(), "Main_Screen");
    EXPECT_THAT((std::array{Current_level, Bindi_No, KundNo, Rec_Tikka_No}), ElementsAre(6, 13, 1, 0));
    EXPECT_EQ(latkanpos, (engine::Vec2{310.68f, 557.82f}));
}

}  // namespace
