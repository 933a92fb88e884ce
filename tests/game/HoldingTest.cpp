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
    /// Whether it still does its work, beyond following the finger.
    std::function<bool(Player&)> isAtWork = [](Player&) { return true; };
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

void choosePen(Player& game) {
    game.wait(1.5);
    openInvitationCategory(game, 4);
    chooseThumb(game, "invitation_pen_thumb4.png");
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
     [](Player& game, Vec2) { return showsNone(game, "ShowerUse.png") && engine::audio().loopingEffects().empty(); },
     false, [](Player&) { return !engine::audio().loopingEffects().empty(); }},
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

/// Carries `scene`'s thing with finger 0.
class CarryingTest : public GameTest {
protected:
    CarryingTest(const Carrying& scene, Screen screen) : GameTest(screen), scene(scene) {}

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

    /// Whether `carried` still goes with finger 0, which is at `scene.to` while it is at `place`.
    bool followsFirstFinger(Vec2 place, const char* carried) {
        carryTo(scene.to + kStep);
        const bool follows = isAt(placeOf(game, carried), place + kStep);
        carryTo(scene.to);
        return follows;
    }
    bool followsFirstFinger(Vec2 place) { return followsFirstFinger(place, scene.carried); }

    const Carrying& scene;
    Vec2 home;
};

/// Each of `cases` on each screen shape.
template <typename Case, std::size_t kCount>
auto onBothScreens(const Case (&cases)[kCount]) {
    return testing::Combine(testing::ValuesIn(cases), testing::Values(Screen::Tablet, Screen::Tall));
}

/// A case's name with its screen shape, as "SpaTall".
template <typename Case>
std::string nameOnScreen(const testing::TestParamInfo<std::tuple<Case, Screen>>& info) {
    const bool tall = std::get<Screen>(info.param) == Screen::Tall;
    return std::string(std::get<Case>(info.param).name) + (tall ? "Tall" : "Tablet");
}

class Holding : public testing::WithParamInterface<std::tuple<Carrying, Screen>>, public CarryingTest {
protected:
    Holding() : CarryingTest(std::get<Carrying>(GetParam()), std::get<Screen>(GetParam())) {}

    void SetUp() override { begin(); }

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

INSTANTIATE_TEST_SUITE_P(InEveryScene, Holding, onBothScreens(kCarried), nameOnScreen<Carrying>);

const Carrying& carrying(std::string_view name) {
    return *std::ranges::find(kCarried, name, &Carrying::name);
}

constexpr const char* kPenCursor = "invitation_pen_thumb4.png";

bool showsPenCursor(const Player& game) {
    return std::ranges::any_of(game.all(kPenCursor),
                               [](const NodeInfo& node) { return node.tag == -1 && node.visible; });
}

/// The pen is put away when a fresh stroke on the card draws nothing.
bool isPenPutAway(Player& game) {
    game.down(2, {300, 600});
    game.move(2, {340, 570});
    const bool drawing = showsPenCursor(game);
    game.up(2);
    return !showsPenCursor(game) && !drawing;
}

// Any touch on the card draws with the chosen pen, for as long as the finger stays down.
// clang-format off
const Carrying kPen{"Pen", 3, choosePen, "invitation_Car1.png", kPenCursor, {300, 600}, {650, 950},
                    [](Player& game, Vec2) { return !showsPenCursor(game); }};
// clang-format on

void openEyeCarePage(Player& game) {
    game.wait(0.5);
    for (int turn = 0; turn < 4; ++turn) game.tap("Next.png", 0.6);
}

// Carried clear of the eyes, where it would settle.
// clang-format off
const Carrying kEyePad{"EyePad", 4, openEyeCarePage, "Spa_panel_Left_eye.png", "Spa_Left_eyeUse.png", {600, 300},
                       {700, 900}, [](Player& game, Vec2) { return showsNone(game, "Spa_Left_eyeUse.png"); }};
// clang-format on

/// A latkan the finger had changed for another is stored where it was dropped.
bool isStoredWhereDropped(Player& game, const char* picture) {
    const Vec2 dropped = placeOf(game, picture);
    game.openLevel(10);
    return isAt(placeOf(game, picture), dropped);
}

Vec2 at(Player& game, const char* picture) {
    return game.centreOf(picture);
}

/// Another finger's tap while the first holds something.
struct OtherTap {
    const char* name;
    const Carrying* held;
    std::function<Vec2(Player&)> tapped;
    std::function<bool(Player&)> acted;  ///< Whether the tap did what it does alone.
    const char* nowCarried = nullptr;    ///< What then follows the first finger, when the tap changed it.
    /// Whether it has been put down once the first finger has lifted, when the tap took away its place.
    std::function<bool(Player&, Vec2 home)> isPutDown = nullptr;
};

void PrintTo(const OtherTap& tap, std::ostream* out) {
    *out << tap.name;
}

// clang-format off
const OtherTap kOtherTaps[] = {
    {"SpaNext", &carrying("Spa"), [](Player& game) { return at(game, "Next.png"); },
     [](Player& game) { return game.sees("Spa_Panel_Mask1.png"); }},
    {"SpaEyePadNext", &kEyePad, [](Player& game) { return at(game, "Next.png"); },
     [](Player& game) { return game.sees("Spa_SteamerThumb.png"); }},
    {"MakeupNext", &carrying("Makeup"), [](Player& game) { return at(game, "Next.png"); },
     [](Player& game) { return game.sees("Panel_Tikka.png"); }, nullptr,
     [](Player& game, Vec2) { return !game.sees("Panel_blushBrush.png"); }},
    {"MakeupIcon", &carrying("Makeup"), [](Player& game) { return at(game, "Panel_Nosering.png"); },
     [](Player& game) { return game.sees("Mackup_Thumb_nosering1.png"); }},
    {"MakeupThumbnail", &carrying("Makeup"), [](Player& game) { return thumbnailsInView(game).at(1).box.centre(); },
     [](Player& game) { return std::ranges::count(game.heard(), std::string("tap.mp3")) == 1; }},
    {"MakeupSideArrow", &carrying("Makeup"), [](Player& game) { return pageArrow(game, kSideNext).box.centre(); },
     [](Player& game) { return game.sees("Mackup_Thumb_blusher4.png"); }},
    {"DressupThumbnail", &carrying("Dressup"), [](Player& game) { return at(game, "dressup_latkan_Thumb2.png"); },
     [](Player&) { return Latanan_No == 2; }, "dressup_latkan2.png",
     [](Player& game, Vec2) { return isStoredWhereDropped(game, "dressup_latkan2.png"); }},
    {"DressupPageArrow", &carrying("Dressup"), [](Player& game) { return pageArrow(game, kSideNext).box.centre(); },
     [](Player& game) { return game.sees("dressup_latkan_Thumb4.png"); }},
    {"DressupTabArrow", &carrying("Dressup"), [](Player& game) { return tabArrow(game, kSidePrev).box.centre(); },
     [](Player& game) { return game.sees("dress_Panel_thumb_Hair.png"); }},
    {"MehndiDesign", &carrying("Mehndi"), [](Player& game) { return at(game, "thumb_hand_3.png"); },
     [](Player& game) { return !game.all("Green_hand_3.png").empty(); }},
    {"PenNext", &kPen, [](Player& game) { return at(game, "Next.png"); },
     [](Player& game) { return game.sees("invitation_pen_thumb7.png"); }, nullptr,
     [](Player& game, Vec2) { return isPenPutAway(game); }},
    {"PenClose", &kPen, [](Player& game) { return at(game, "mandup_Panel_close.png"); },
     [](Player& game) { return game.sees("invitation_Button1.png"); }, nullptr,
     [](Player& game, Vec2) { return isPenPutAway(game); }},
};
// clang-format on

class AnotherFingerTaps : public testing::WithParamInterface<std::tuple<OtherTap, Screen>>,
                          public CarryingTest {
protected:
    AnotherFingerTaps()
        : CarryingTest(*std::get<OtherTap>(GetParam()).held, std::get<Screen>(GetParam())),
          tap(std::get<OtherTap>(GetParam())) {}

    const OtherTap& tap;
};

TEST_P(AnotherFingerTaps, TheTapActsAndTheFirstFingerKeepsWhatItHolds) {
    begin();
    const Vec2 place = take();
    (void)game.heard();
    game.down(1, tap.tapped(game));
    game.up(1);
    game.wait(1);
    EXPECT_TRUE(tap.acted(game)) << "the tap did not act";
    EXPECT_TRUE(followsFirstFinger(place, tap.nowCarried ? tap.nowCarried : scene.carried))
        << "the tap took it from the first finger";
    EXPECT_TRUE(scene.isAtWork(game)) << "the tap stopped its work";
    game.up(0);
    game.wait(0.5);
    EXPECT_TRUE((tap.isPutDown ? tap.isPutDown : scene.isPutDown)(game, home)) << "the lift left it in hand";
}

INSTANTIATE_TEST_SUITE_P(InEveryScene, AnotherFingerTaps, onBothScreens(kOtherTaps), nameOnScreen<OtherTap>);

/// Another finger's tap turns touch off for a while, and the holding finger then lifts on something to tap.
struct LiftWhileTouchIsOff {
    const char* name;
    const Carrying* held;
    std::function<Vec2(Player&)> tapped;
    std::function<Vec2(Player&)> liftedOn;
    std::function<bool(Player&)> isUntapped;  ///< Whether what it was lifted on did nothing.
    std::function<bool(Player&)> isPutDown;
};

void PrintTo(const LiftWhileTouchIsOff& lift, std::ostream* out) {
    *out << lift.name;
}

// clang-format off
const LiftWhileTouchIsOff kLiftsWhileTouchIsOff[] = {
    {"DressupThumbnail", &carrying("Dressup"), [](Player& game) { return at(game, "dressup_latkan_Thumb2.png"); },
     [](Player& game) { return at(game, "dressup_latkan_Thumb3.png"); }, [](Player&) { return Latanan_No == 2; },
     [](Player& game) { return isStoredWhereDropped(game, "dressup_latkan2.png"); }},
    {"MakeupToggle", &carrying("Makeup"), [](Player& game) { return at(game, "Next.png"); },
     [](Player& game) { return at(game, "Mackup_PanleDown.png"); },
     [](Player& game) { return game.sees("Mackup_PanleDown.png"); },
     [](Player& game) { return !game.sees("Panel_blushBrush.png"); }},
};
// clang-format on

class HoldingWhileTouchIsOff : public testing::WithParamInterface<LiftWhileTouchIsOff>, public CarryingTest {
protected:
    HoldingWhileTouchIsOff() : CarryingTest(*GetParam().held, Screen::Tablet) {}
};

TEST_P(HoldingWhileTouchIsOff, TheLiftPutsItDownAndTapsNothing) {
    begin();
    take();
    game.down(1, GetParam().tapped(game));
    game.up(1);
    carryTo(GetParam().liftedOn(game));
    game.up(0);
    game.wait(1);
    EXPECT_TRUE(GetParam().isUntapped(game)) << "the lift tapped";
    EXPECT_TRUE(GetParam().isPutDown(game)) << "the lift left it in hand";
}

INSTANTIATE_TEST_SUITE_P(InEveryScene, HoldingWhileTouchIsOff, testing::ValuesIn(kLiftsWhileTouchIsOff),
                         [](const testing::TestParamInfo<LiftWhileTouchIsOff>& info) {
                             return info.param.name;
                         });

}  // namespace
