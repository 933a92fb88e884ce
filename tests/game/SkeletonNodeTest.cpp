/*
 * Puts skeletons into the running scene and checks their drawing, slots, animations and clock,
 * partly by the colour at one point of the frame. The last test does the same with a skeleton
 * whose files do not exist.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "Classes/shell/mHelper.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

namespace {

using engine::SkeletonNode;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

// Loads `name`.json and `name`.atlas. The scene holds the node, so the pointer is good only while
// the node stays in it.
SkeletonNode* stage(Player& game, const std::string& name, float skeletonScale) {
    game.step();
    return engine::director().runningScene()->addChild(
        SkeletonNode::create(name + ".json", name + ".atlas", skeletonScale));
}

using SkeletonNodeTest = GameTest;

TEST_F(SkeletonNodeTest, IsDrawnAtBothItsScalesUnlessItsSlotIsHidden) {
    const Vec2 onSkirt{400, 150};
    auto* girl = stage(game, "Sangeet_Girl", 0.5);
    const engine::Color bare = game.colorAt(onSkirt);
    girl->setPosition({400, 100});
    girl->setScale(1.2);
    // The loading scale and the node's scale multiply: 100 + 510 * 0.5 * 1.2 = 406.
    EXPECT_NEAR(girl->boundingBox().top(), 100 + 510 * 0.5 * 1.2, 8);

    EXPECT_GT(difference(game.colorAt(onSkirt), bare), 20);
    // Skirt and veil both have to go before the bare background shows at this point; showing the
    // skirt alone covers it again.
    mHelper::hideSlot(girl, "skirt");
    mHelper::hideSlot(girl, "veil");
    EXPECT_EQ(game.colorAt(onSkirt), bare);
    mHelper::showSlot(girl, "skirt");
    EXPECT_GT(difference(game.colorAt(onSkirt), bare), 20);
}

TEST_F(SkeletonNodeTest, ListsItsAnimationsAndPlaysThemOnTheScenesClock) {
    auto* granny = stage(game, "Sangeet_Granny", 1);
    game.takeLog();
    mHelper::printAllAnimation(granny);
    EXPECT_THAT(game.takeLog(), ElementsAre("Random -> 2.80 ", "Random2 -> 2.80 "));

    granny->addAnimation(0, "Random", false);
    granny->addAnimation(0, "Random2", false);
    // At four times the speed, 2.80 s pass in 0.7 s: 0.6 s is still in Random, and 0.8 s is in the
    // queued Random2.
    granny->setTimeScale(0, 4);
    game.wait(0.6);
    EXPECT_EQ(granny->currentAnimation(0), "Random");
    game.wait(0.2);
    EXPECT_EQ(granny->currentAnimation(0), "Random2");
}

TEST(MissingSkeletonTest, IsOneErrorAndHarmless) {
    Player game({.echoErrors = false});
    auto* nobody = stage(game, "Nobody", 1);
    // These calls, the frame and the drawing must all pass without adding a second error.
    nobody->setAnimation(0, "Idle", true);
    mHelper::hideSlot(nobody, "Body");
    game.step();
    std::ignore = game.screenshot();
    EXPECT_TRUE(nobody->boundingBox().empty());
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("Nobody.json")));
}

}  // namespace
