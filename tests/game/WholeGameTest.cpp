/*
 * Plays the thirteen levels in one run, from the splash to the progress on disk. Each round enters
 * a level from the level select, finishes it and returns by the level button. Choices carry over:
 * the wedding must show what earlier levels chose, and the reception the gown picked in the level
 * before it.
 */
#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "Classes/shell/Introduction.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Dressing.h"

using namespace engine;

namespace {

// Indexed by level - 1, so level 11 is "Wedding". An index past the end throws, as at() is used.
constexpr std::array kScenes{
    "Talking",     "RingCeremony",      "Invitation_view", "Spa",         "Haldi",
    "Hand_mahndi", "Sangeet",           "Mackup",          "Mandup_view", "Dressup",
    "Wedding",     "Reception_Dressup", "Reception",
};

class WholeGame : public BothScreensTest {
protected:
    void enterFromTheLevelSelect(int level) {
        // The level select comes back at the level just played, so one step forward is enough.
        if (level > 1) game.tap("L_next.png", 1);
        game.tap(numbered("Thumb_{}.png", level), 1);
        EXPECT_TRUE(game.sees(Introduction::pictureOf(level)));
        // The back key must leave the introduction open, or its button could not be tapped next.
        game.back();
        game.tap("intro_Next.png", 0.5);
    }

    void expectTheChosenWedding() {
        EXPECT_NE(Hair_No, kNoItem);
        EXPECT_NE(Necklase_No, kNoItem);
        EXPECT_NE(WallNo, 1);
        for (const std::string& picture :
             {numbered("dressup_hair{}.png", Hair_No), numbered("dressup_necklace{}.png", Necklase_No),
              numbered("dressup_eyeBall{}.png", EyeBall_No),
              fmt::format("dressup_Type{}_Dress{}.png", Dress_Type, Dress_No),
              numbered("mandup_wall{}.png", WallNo), numbered("mandup_kund{}.png", KundNo)}) {
            EXPECT_TRUE(game.sees(picture)) << picture;
        }
    }

    void chooseAnotherGown() {
        // Called once the level is finished, so this later choice is the one that must reach the
        // reception.
        openCategory(game, "dress_Panel_thumb_Dress2.png");
        game.tap("Reception_dressup_dress_thumb3.png");
    }

    static void expectTheChosenGown() {
        EXPECT_EQ(Rec_Dress_No, 3);
        director().runningScene()->forEachInDrawOrder([](Node& node) {
            if (node.contentName() != "Reception.json") return;
            auto& couple = dynamic_cast<SkeletonNode&>(node);
            for (int gown = 2; gown <= 10; ++gown) {
                // With gown 3 chosen, slot 3 must show and the other eight must not.
                EXPECT_EQ(couple.showsSlot(numbered("Dress/Dress_{}", gown)), gown == Rec_Dress_No);
            }
        });
    }
};
// On a dense screen every picture comes from the large set, and none may be missing.
INSTANTIATE_TEST_SUITE_P(On, WholeGame, testing::Values(Screen::Tablet, Screen::Tall, Screen::Dense),
                         testing::PrintToStringParamName());

TEST_P(WholeGame, FromTheSplashThroughAllThirteenLevelsByTouchesAlone) {
    game.wait(2);
    game.tap("Play.png", 2);
    for (int level = 1; level <= kLevelCount; ++level) {
        enterFromTheLevelSelect(level);
        ASSERT_EQ(game.sceneName(), kScenes.at(level - 1));
        if (game.sceneName() == "Wedding") expectTheChosenWedding();
        if (game.sceneName() == "Reception") expectTheChosenGown();
        finishLevel(game, level);
        if (game.sceneName() == "Reception_Dressup") chooseAnotherGown();
        game.wait(1.5);
        ASSERT_EQ(game.completions(), level);
        game.tap("Level.png", 1);
    }
    // A new Settings object reads the folder again, so this checks what was written and not what
    // the game holds in memory.
    EXPECT_EQ(Settings(director().files().writableDirectory()).integer("LevelComplet"), 13);
}

}  // namespace
