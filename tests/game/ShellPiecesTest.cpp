/*
 * Checks two small pieces of the shell on their own: the pager that shows one page at a time, and
 * the action that swaps a sprite's picture. Both are put straight into the running scene and
 * watched as the clock moves on.
 */
#include "Classes/common/SceneLayer.h"
#include "Classes/shell/ScrollLayer.h"
#include "Classes/shell/TextureChangeAction.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

TEST_F(GameTest, APagerShowsOnePageAndComesBackFromParking) {
    const std::array<Node*, 3> pages{Sprite::create("Home.png"), Sprite::create("Share.png"),
                                     Sprite::create("Level.png")};
    ScrollLayer* pager = director().runningScene()->addChild(ScrollLayer::create(pages, -110, 330, 250));
    EXPECT_EQ(currentScreen, 1);
    // Pages are stacked upwards 1134 apart: the third starts at 250 + 2268 = 2518.
    EXPECT_EQ(pages[2]->position(), (Vec2{330, 250 + 2 * 1134}));

    pager->moveToBack(1, 0, 0.3f);
    game.wait(0.3);
    EXPECT_EQ(pager->position(), (Vec2{968, 0}));
    // Has to undo the parking at x 968 as well as bring the second page down to y 250.
    pager->setToPage(2);
    game.step();
    EXPECT_EQ(currentScreen, 2);
    EXPECT_EQ(game.centreOf("Share.png"), (Vec2{330, 250}));
    EXPECT_FALSE(game.sees("Home.png") || game.sees("Level.png"));
}

TEST_F(GameTest, ATextureChangeKeepsTheRectangleAndTakesATenthOfASecond) {
    Sprite* sprite = addSprite(director().runningScene(), "Home.png", {100, 100});
    sprite->runAction(repeatForever(TextureChangeAction::create("Play.png"), delay(0.25f),
                                    TextureChangeAction::create("Share.png"), delay(0.25f)));
    EXPECT_EQ(game.find("Play.png").box.width, 96);
    // A change and its delay last 0.1 + 0.25 = 0.35 s, so Play still shows at 0.33 s and Share
    // follows a frame later.
    game.wait(0.33);
    EXPECT_TRUE(game.sees("Play.png"));
    game.step();
    EXPECT_TRUE(game.sees("Share.png"));
    game.wait(0.35);
    EXPECT_TRUE(game.sees("Play.png"));
}

}  // namespace
