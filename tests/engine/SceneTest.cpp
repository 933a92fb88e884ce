/*
 * Drives a scene with scripted fingers, keys and frames, and checks geometry, drawing order, the
 * routing of touches and keys, menus and time. The input tests build layers whose callbacks append
 * a line to one shared list, so that a single comparison shows who heard what, in which order, and
 * who heard nothing. The menu tests look at presses, and the last two tests are about the frame
 * loop and replacing a scene.
 */
#include "engine/scene/Menu.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SceneGraph : public EngineTest {
protected:
    /// A layer that notes what its listeners get, and claims touches left of `limit`.
    Layer* listening(const std::string& name, int zOrder, float limit = 1000) {
        Layer* layer = scene->addChild(Layer::create(), zOrder);
        const auto noting = [=, this](const std::string& what) {
            return [=, this](Touch* touch, Event*) {
                events.push_back(fmt::format("{} {} {} {}>{}", name, what, touch->id,
                                             touch->previousLocation.x, touch->location.x));
                return touch->location.x < limit;
            };
        };
        listener = layer->setTouchListener({noting("down"), noting("move"), noting("up"), noting("cancel")});
        layer->setKeyListener({[=, this](KeyCode, Event*) { events.push_back(name + " key"); }});
        return layer;
    }

    // Belongs to the layer made last, since each call of listening() overwrites it.
    TouchListener* listener = nullptr;
    std::vector<std::string> events;
};

TEST_F(SceneGraph, ALayerScalesAboutItsCentreAndChildrenStartAtTheBottomLeft) {
    Layer* layer = scene->addChild(Layer::create());
    layer->setPosition({10, 0});
    layer->setScaleY(0.75f);
    Sprite* parent = layer->addChild(square(kRed, 100, {100, 112}));
    const Sprite* child = parent->addChild(square(kRed, 20, {0, 0}));
    // The parent's corner is at (50, 62), so the child's box in the layer starts at (40, 52).
    // Shifting by 10 gives x = 50, and scaling about the middle of the 1024 high window gives y =
    // 512 + (52 - 512) * 0.75 = 167, with a height of 20 * 0.75 = 15.
    EXPECT_EQ(child->windowBox(), (Rect{50, 167, 20, 15}));
    EXPECT_LT(layer->fromWindow({110, 212}).distanceTo({100, 112}), 0.001);
    EXPECT_EQ(parent->boundingBox(), (Rect{50, 62, 100, 100}));
}

TEST_F(SceneGraph, ABoxFollowsRotationIncludesItsEdgesAndNeedsAnArea) {
    Sprite* sprite = square(kRed, 100, {0, 0});
    sprite->setVisible(false);
    EXPECT_TRUE(sprite->contains({50, -50}));
    EXPECT_FALSE(sprite->contains({60, 0}));
    sprite->setRotation(45);
    // Half the diagonal is about 70.7, so the turned corner now reaches past x = 70.
    EXPECT_TRUE(sprite->contains({70, 0}));
    sprite->setScale(0);
    EXPECT_FALSE(sprite->contains({0, 0}));
    EXPECT_FALSE(sprite->overlaps(*square(kRed, 100, {0, 0})));
}

TEST_F(SceneGraph, ChildrenDrawByZThenInOrderWithNegativeOnesBehind) {
    std::vector<Node*> nodes;
    for (const int zOrder : {1, 0, -1, 0, 1}) {
        nodes.push_back(scene->addChild(make<Node>(), zOrder));
        nodes.back()->setTag(static_cast<int>(nodes.size()));
    }
    // Node 2 joins the others at 1 as the latest of them, so it draws after 5 although it was
    // added earlier. The scene itself has no tag and draws between the negative children and the
    // rest.
    nodes[1]->setZOrder(1);
    std::vector<int> tags;
    scene->forEachInDrawOrder([&tags](const Node& node) { tags.push_back(node.tag()); });
    EXPECT_THAT(tags, ElementsAre(3, Node::kNoTag, 4, 1, 5, 2));
}

TEST_F(SceneGraph, TheFrontListenerGoesFirstAndKeepsTheTouchesItClaims) {
    listening("front", 1, 100);
    listening("back", 0);
    game.down(1, {50, 0});
    game.down(2, {200, 0});
    // This is past the limit of 100, so the callback returns false, but the answer to the down has
    // settled the owner and the front layer keeps touch 1.
    game.move(1, {300, 0});
    game.cancel(2);
    game.up(1);
    game.back();
    EXPECT_THAT(events, ElementsAre("front down 1 50>50", "front down 2 200>200", "back down 2 200>200",
                                    "front move 1 50>300", "back cancel 2 200>200", "front up 1 300>300",
                                    "front key", "back key"));
}

TEST_F(SceneGraph, ADisabledListenerGetsNothingAndForgetsWhatEnds) {
    listening("it", 0);
    game.down(1, {1, 0});
    game.down(2, {2, 0});
    listener->enabled = false;
    game.move(2, {3, 0});
    // Touch 1 ends unheard and its claim ends with it; the next down is missed too, so the up
    // after enabling goes nowhere. Touch 2 is still held, and its next move starts from 3, where
    // it went meanwhile.
    game.up(1);
    game.down(1, {4, 0});
    listener->enabled = true;
    game.up(1);
    game.move(2, {5, 0});
    EXPECT_THAT(events, ElementsAre("it down 1 1>1", "it down 2 2>2", "it move 2 3>5"));
}

TEST_F(SceneGraph, AMenuActsOnlyWhenATouchBeginsAndEndsOnALiveItem) {
    int presses = 0;
    MenuItem* item = MenuItem::create("Setting.png", [&presses](Ref*) { ++presses; });
    listening("scene", 0)->addChild(Menu::create({item}));
    game.tap(Vec2{384, 512});
    game.drag({384, 512}, {0, 0}, 1);
    EXPECT_THAT(events, ElementsAre());
    // Begins on the bare layer, which hears the down, the move and the up. The tap on the disabled
    // item adds two more events, hence five.
    game.drag({0, 0}, {384, 512}, 1);
    item->setEnabled(false);
    game.tap(Vec2{384, 512});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(events.size(), 5);
}

// Each finger acts only on the item it went down on, wherever it wandered in between.
TEST_F(SceneGraph, AMenuItemActsOnlyForATouchThatBeganAndEndsOnIt) {
    std::vector<std::string> pressed;
    const auto item = [&pressed](const std::string& name, float x) {
        MenuItem* made = MenuItem::create("Setting.png", [&pressed, name](Ref*) { pressed.push_back(name); });
        made->setPosition({x, 0});
        return made;
    };
    scene->addChild(Menu::create({item("left", -200), item("right", 200)}));
    const Vec2 left{184, 512};
    const Vec2 right{584, 512};

    game.drag(left, right, 2);
    EXPECT_THAT(pressed, ElementsAre()) << "slid from one item onto the other";
    game.down(1, left);
    game.move(1, right);
    game.move(1, left);
    game.up(1);
    EXPECT_THAT(pressed, ElementsAre("left")) << "slid back";
    game.down(1, left);
    game.down(2, right);
    game.up(2);
    game.up(1);
    // Now the fingers swap items before lifting, which must press neither: the list gains nothing
    // from here on.
    game.down(1, right);
    game.down(2, left);
    game.move(1, left);
    game.move(2, right);
    game.up(1);
    game.up(2);
    EXPECT_THAT(pressed, ElementsAre("left", "right", "left")) << "two fingers, each lifted on its own item";
}

TEST_F(SceneGraph, AReplacedSceneTakesItsTimeAndItsTexturesWithIt) {
    const std::weak_ptr<const Texture> texture = director().textures().get("Play.png");
    scene->addChild(Sprite::create("Play.png"));
    scene->runAction(call([] { director().replaceScene(Scene::create()); }));
    scene->runAction(call([] { ADD_FAILURE() << "the old scene went on"; }));
    game.step();
    EXPECT_TRUE(texture.expired());
}

TEST_F(SceneGraph, ASlowFrameOrAPauseMakesNoJump) {
    scene->runAction(moveTo(10, {100, 0}));
    director().stopFrameLoop();
    game.wait(1);
    director().startFrameLoop();
    director().update(5);
    // At 10 points a second, x = 1 stands for a tenth of a second: the second spent stopped and
    // nearly all of the 5 second frame are left out.
    EXPECT_NEAR(scene->position().x, 1, 0.01);
}

}  // namespace
