#include <algorithm>
#include <functional>

#include "Classes/common/LookState.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Decoration.h"
#include "tests/support/walkthroughs/Dressing.h"
#include "tests/support/walkthroughs/Mehndi.h"

using engine::Vec2;
using playtest::NodeInfo;

namespace {

/// A scene where the player carries something: how to reach the moment it can be taken, where a finger takes
/// it, and what then follows the finger. Points are window points.
struct Carrying {
    const char* name;
    int level;
    std::function<void(Player&)> prepare;
    const char* takenFrom;  ///< The picture under the finger that takes it.
    const char* carried;    ///< The picture that follows the finger.
    Vec2 to;                ///< Where the finger carries it, and then on to `to + kStep`.
    Vec2 aside;             ///< Where another finger touches nothing.
    /// Whether it has been put down, once a cancel has come and gone, given where it was taken from.
    std::function<bool(Player&, Vec2 home)> isPutDown;
    bool joinsLaterFingers = false;  ///< A sticker is pinched by a finger that comes down while it is held.
};

void PrintTo(const Carrying& scene, std::ostream* out) {
    *out << scene.name;
}

constexpr Vec2 kStep{40, -30};

bool isAt(Vec2 place, Vec2 home) {
    return place.distanceTo(home) < 0.5f;
}

/// The front-most one that has a size: a tool that waits flattened in its panel has none.
Vec2 placeOf(const Player& game, const char* picture) {
    const std::vector<NodeInfo> nodes = game.all(picture);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->visible && !node->box.empty()) return node->box.centre();
    }
    throw std::runtime_error(std::string(picture) + " is nowhere to be seen");
}

bool showsNone(const Player& game, const char* picture) {
    const std::vector<NodeInfo> nodes = game.all(picture);
    return std::ranges::none_of(nodes,
                                [](const NodeInfo& node) { return node.visible && !node.box.empty(); });
}

void chooseBlusher(Player& game) {
    game.wait(0.5);
    openCategory(game, "Panel_blushBox.png");
    chooseThumbnail(game, thumbnailsInView(game).front());
    game.wait(3);
}

void wearLatkan(Player& game) {
    openCategory(game, "dress_Panel_thumb_Latkan.png");
    chooseThumbnail(game, game.find("dressup_latkan_Thumb1.png"));
    game.wait(1);
}

void beginGarlandRite(Player& game) {
    game.tap("Shoe-hide.png");
    game.tap("Mala_btn.png", 2.5);
}

void addSticker(Player& game) {
    game.wait(1.5);
    openInvitationCategory(game, 2);
    chooseThumb(game, "invitation_sticker_thumb1.png");
}

/// A finger that joins a sticker still held pinches it, which leaves its centre where it was: only its size
/// tells. Choosing it again lays it out upright at its own size.
bool isUnchangedInSize(Player& game) {
    const engine::Size size = game.find("invitation_Sticker1.png").box.size();
    chooseThumb(game, "invitation_sticker_thumb1.png");
    const engine::Size upright = game.find("invitation_Sticker1.png").box.size();
    return std::abs(size.width - upright.width) < 0.5f && std::abs(size.height - upright.height) < 0.5f;
}

// clang-format off
const Carrying kCarried[] = {
    {"Haldi", 5, [](Player& game) { game.wait(0.5); }, "Leaf.png", "Leaf.png", {300, 700}, {650, 800},
     [](Player& game, Vec2 home) { return isAt(placeOf(game, "Leaf.png"), home); }},
    {"Mehndi", 6, chooseMehndi, "cone_thumb.png", "cone.png", {300, 620}, {700, 900},
     [](Player& game, Vec2) { return !game.sees("cone.png"); }},
    {"Spa", 4, [](Player& game) { game.wait(0.5); }, "Shower_Thumb.png", "ShowerUse.png", {300, 500}, {700, 900},
     [](Player& game, Vec2) { return showsNone(game, "ShowerUse.png") && engine::audio().loopingEffects().empty(); }},
    {"Makeup", 8, chooseBlusher, "Panel_blushBrush.png", "Panel_blushBrush.png", {300, 700}, {100, 900},
     [](Player& game, Vec2 home) { return isAt(placeOf(game, "Panel_blushBrush.png"), home); }},
    {"Dressup", 10, wearLatkan, "dressup_latkan1.png", "dressup_latkan1.png", {400, 600}, {500, 950},
     [](Player& game, Vec2) {
         const Vec2 dropped = placeOf(game, "dressup_latkan1.png");
         game.openLevel(10);
         return isAt(placeOf(game, "dressup_latkan1.png"), dropped);
     }},
    {"Wedding", 11, beginGarlandRite, "Mala.png", "Mala.png", {300, 300}, {600, 150},
     [](Player& game, Vec2 home) { return isAt(placeOf(game, "Mala.png"), home); }},
    {"Invitation", 3, addSticker, "invitation_Sticker1.png", "invitation_Sticker1.png", {300, 600}, {650, 950},
     [](Player& game, Vec2) { return isUnchangedInSize(game); }, true},
};
// clang-format on

class Holding : public testing::WithParamInterface<std::tuple<Carrying, Screen>>, public GameTest {
protected:
    Holding() : GameTest(std::get<Screen>(GetParam())), scene(std::get<Carrying>(GetParam())) {}

    void SetUp() override { begin(); }

    void begin() {
        game.openLevel(scene.level);
        scene.prepare(game);
        home = placeOf(game, scene.takenFrom);
    }

    /// Takes it with finger 0 and carries it to `scene.to`; returns where it is then.
    Vec2 take() {
        game.down(0, placeOf(game, scene.takenFrom));
        game.wait(0.5);  // Some swell as they are taken.
        carryTo(scene.to);
        return placeOf(game, scene.carried);
    }

    /// The shower trails its finger by a move until the finger rests.
    void carryTo(Vec2 point) {
        game.move(0, point);
        game.move(0, point);
    }

    /// Whether it still goes with finger 0, which is at `scene.to` while it is at `place`.
    bool followsFirstFinger(Vec2 place) {
        carryTo(scene.to + kStep);
        const bool follows = isAt(placeOf(game, scene.carried), place + kStep);
        carryTo(scene.to);
        return follows;
    }

    /// Finger 1 does all that a finger can where it touches nothing, and finger 0 must still hold it.
    void workSecondFinger(Vec2 place, bool alreadyDown) {
        if (!alreadyDown) game.down(1, scene.aside);
        game.move(1, scene.aside + kStep);
        EXPECT_TRUE(isAt(placeOf(game, scene.carried), place)) << "the second finger drags it";
        game.up(1);
        EXPECT_TRUE(isAt(placeOf(game, scene.carried), place)) << "the second finger drops it";
        EXPECT_TRUE(followsFirstFinger(place)) << "the second finger takes it over";
    }

    void cancelFirstFinger() {
        game.cancel(0);
        game.wait(0.5);
        const std::vector<Vec2> before = placesOfCarried();
        game.down(2, scene.aside);
        game.move(2, scene.aside + kStep);
        EXPECT_TRUE(std::ranges::equal(placesOfCarried(), before, isAt))
            << "a later finger takes it from afar";
        game.up(2);
        EXPECT_TRUE(scene.isPutDown(game, home)) << "the cancel left it in hand";
    }

    /// Each one's centre: some pulse as they wait.
    [[nodiscard]] std::vector<Vec2> placesOfCarried() const {
        std::vector<Vec2> places;
        for (const NodeInfo& node : game.all(scene.carried)) places.push_back(node.box.centre());
        return places;
    }

    const Carrying& scene;
    Vec2 home;
};

TEST_P(Holding, OnlyTheFingerThatTookItMovesItOrPutsItDown) {
    if (!scene.joinsLaterFingers) {
        const Vec2 place = take();
        workSecondFinger(place, /*alreadyDown=*/false);
        cancelFirstFinger();
        begin();
    }
    game.down(1, scene.aside);
    const Vec2 place = take();
    workSecondFinger(place, /*alreadyDown=*/true);
    cancelFirstFinger();
}

INSTANTIATE_TEST_SUITE_P(InEveryScene, Holding,
                         testing::Combine(testing::ValuesIn(kCarried),
                                          testing::Values(Screen::Tablet, Screen::Tall)),
                         [](const testing::TestParamInfo<Holding::ParamType>& info) {
                             const bool tall = std::get<Screen>(info.param) == Screen::Tall;
                             return std::string(std::get<Carrying>(info.param).name) +
                                    (tall ? "Tall" : "Tablet");
                         });

}  // namespace
