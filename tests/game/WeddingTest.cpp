/*
 * Plays the wedding level and checks its props, the order of its three rites and the dragging of
 * the garland. The hidden shoe has to be tapped first, since the buttons of the rites do not
 * answer before that. Each rite then follows from its button, and the garland rite also needs a
 * drag to the groom. The opacity of a button shows its state: 255 when it is ready, 254 while its
 * rite runs and 150 when it is not available.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/LargePictures.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Ceremonies.h"

using engine::Vec2;
using playtest::NodeInfo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kHiddenShoe = "Shoe-hide.png";
constexpr Vec2 kGarlandWaiting{261.2f, 452.1f};
constexpr Vec2 kGroomsChest{464.87f, 593.87f};

// Listed in the order of the rites, so 255, 150, 150 means that only the garland can be started.
std::vector<int> buttonOpacities(const Player& game) {
    return {game.find("Mala_btn.png").opacity, game.find("Sindur_btn.png").opacity,
            game.find("mangalsutra_btn.png").opacity};
}

/// The props are always there; they show once they are drawn after the bride.
int countOnBride(const Player& game, const std::string& prop) {
    const std::vector<NodeInfo> nodes = game.nodes();
    // Nodes come in drawing order, and only those between the bride's face and the groom are
    // counted. A prop before her face gives 0, one between the two gives 1. The groom must be
    // drawn after her, or the range has no end.
    const auto bride = std::ranges::find(nodes, "dressup_face.png", &NodeInfo::name);
    const auto groom = std::ranges::find(nodes, "Shadi.json", &NodeInfo::name);
    return static_cast<int>(std::ranges::count(bride, groom, prop, &NodeInfo::name));
}

// The garland he wears is a slot of his skeleton, not a node like the one being dragged.
bool groomIsGarlanded() {
    return characterOf("Shadi.json").showsSlot("Layer 1 copy 5");
}

class WeddingOnScreen : public BothScreensTest {};
ON_BOTH_SCREENS(WeddingOnScreen);

class WeddingTest : public GameTest {
protected:
    /// Returns `seconds` after the garland has begun to slide in.
    void beginGarlandRite(double seconds) {
        game.openLevel(11);
        game.tap("Shoe-hide.png");
        // The garland starts to move 1.3 s after the tap on its button.
        game.tap("Mala_btn.png", 1.3 + seconds);
    }

    // More than one node may show this picture; the one drawn last is the one to drag.
    [[nodiscard]] engine::Rect garland() const { return game.all("Mala.png").back().box; }
    [[nodiscard]] bool garlandIsWaiting() const { return garland().centre().distanceTo(kGarlandWaiting) < 1; }

    [[nodiscard]] bool hintShows() {
        // Looks up to 20 times, 0.1 s apart. A false answer has therefore moved the game on by two
        // seconds.
        for (int look = 0; look < 20; ++look, game.wait(0.1)) {
            if (game.sees("hand.png")) return true;
        }
        return false;
    }
};

TEST_P(WeddingOnScreen, IsHeldOnThePlayersOwnMandapWithHerOwnBrideAndCountsOnce) {
    // These levels leave the player's choices behind for the wedding and bring the count to 3, so
    // the wedding makes it 4.
    for (const auto& [level, finish] :
         {std::pair{8, &finishMackup}, {9, &finishMandap}, {10, &finishDressup}}) {
        game.openLevel(level);
        finish(game);
    }
    game.openLevel(11);
    for (const std::string& chosen :
         {numbered("mandup_wall{}.png", WallNo), numbered("mandup_kund{}.png", KundNo),
          numbered("dressup_lips{}.png", Lipstik_No), numbered("dressup_hair{}.png", Hair_No),
          fmt::format("dressup_Type{}_Dress{}.png", Dress_Type, Dress_No)}) {
        EXPECT_TRUE(game.sees(chosen)) << chosen;
    }

    finishWedding(game);
    game.wait(1);
    EXPECT_EQ(game.completions(), 4);
    EXPECT_TRUE(game.seesSettingsOpen());
    EXPECT_THAT(buttonOpacities(game), ElementsAre(150, 150, 150));
    // Going through the rites again must not raise the count.
    finishWedding(game);
    EXPECT_EQ(game.completions(), 4);
}

TEST_P(WeddingOnScreen, TheShoeCanBeFoundAtEachOfItsFourSpots) {
    std::set<float> spots;
    // The number of visits is limited so that a spot that never comes up ends the test. If the
    // spots are equally likely, 40 visits miss a given one about once in 100,000 runs.
    for (int visit = 0; visit < 40 && spots.size() < 4; ++visit) {
        game.openLevel(11);
        // Spots are told apart by x alone, so no two may share it.
        spots.insert(game.centreOf("Shoe-hide.png").x);
        game.tap("Shoe-hide.png", 0.5);
        EXPECT_TRUE(game.sees("Shoe-big.png"));
        EXPECT_THAT(buttonOpacities(game), ElementsAre(255, 150, 150));
    }
    EXPECT_EQ(spots.size(), 4U);
}

TEST_F(WeddingTest, TheHiddenShoesOutlineGoesAllTheWayRoundAtBothDensities) {
    for (const std::string& name :
         {std::string(kHiddenShoe), fmt::format("{}/{}", engine::kLargePictureFolder, kHiddenShoe)}) {
        const std::string file = engine::readFile(engine::director().files().locate(name)).value_or("");
        const engine::Image shoe = engine::Image::decode(file);
        // The most alpha on the top, bottom, left and right edges: none of the outline may be cut off there.
        std::array<int, 4> edges{};
        for (int x = 0; x < shoe.width(); ++x) {
            edges[0] = std::max<int>(edges[0], shoe.row(0)[x].a);
            edges[1] = std::max<int>(edges[1], shoe.row(shoe.height() - 1)[x].a);
        }
        for (int y = 0; y < shoe.height(); ++y) {
            edges[2] = std::max<int>(edges[2], shoe.row(y).front().a);
            edges[3] = std::max<int>(edges[3], shoe.row(y).back().a);
        }
        EXPECT_THAT(edges, ElementsAre(0, 0, 0, 0)) << name;
    }
}

TEST_F(WeddingTest, TheRitesComeInOrderAndEachGiftAppearsAsTheGroomReachesHer) {
    game.openLevel(11);
    for (const char* button : {"Mala_btn.png", "Sindur_btn.png", "mangalsutra_btn.png"}) game.tap(button);
    EXPECT_THAT(game.heard(), IsEmpty());
    game.tap("Shoe-hide.png");

    for (const auto& [button, gesture, gift] : {std::tuple{"Mala_btn.png", "Wear_vermala", "Mala.png"},
                                                {"Sindur_btn.png", "Sindur", "Sindur.png"},
                                                {"mangalsutra_btn.png", "Mangalsutra", "mangalsutra.png"}}) {
        SCOPED_TRACE(button);
        game.tap(button, 0.6);
        // The second tap falls 0.6 s after the first, and the checks below come at 1.2 s. The gift
        // is due at 1.3 s, so a rite begun anew would bring it too late for the next count.
        game.tap(button, 0.6);  // An impatient second tap does not start the rite anew.
        EXPECT_EQ(game.find(button).opacity, 254);
        EXPECT_EQ(characterOf("Shadi.json").currentAnimation(1), gesture);
        EXPECT_EQ(countOnBride(game, gift), 0);
        game.wait(0.1);
        EXPECT_EQ(countOnBride(game, gift), 1);
        EXPECT_EQ(game.completions(), 0);

        game.wait(0.7);
        // Needed in the first round only, as he keeps the garland on through the other two.
        if (!groomIsGarlanded()) garlandTheGroom(game);
        game.wait(0.6);
        EXPECT_EQ(game.find(button).opacity, 150);
        EXPECT_EQ(characterOf("Shadi.json").currentAnimation(1), "Idle_EB");
    }
    EXPECT_EQ(game.completions(), 1);
}

TEST_F(WeddingTest, TheGarlandGoesBackUnlessItComesCloseEnough) {
    beginGarlandRite(1);
    EXPECT_TRUE(hintShows());
    // The limit lies between 24.9 and 25.1 units from his chest: this drop fails, and the last one
    // in this test succeeds.
    game.drag(kGarlandWaiting, kGroomsChest - Vec2{25.1f, 0}, 5);
    EXPECT_FALSE(groomIsGarlanded());
    EXPECT_TRUE(garlandIsWaiting());
    // Once the garland has been taken in hand the hint stays away, even though the garland is
    // waiting again.
    EXPECT_FALSE(hintShows());

    game.down(0, kGarlandWaiting);
    game.move(0, {100, 100});
    // A touch that the system cancels must send the garland back just as a failed drop does.
    game.cancel(0);
    EXPECT_TRUE(garlandIsWaiting());

    game.drag(kGarlandWaiting, kGroomsChest - Vec2{24.9f, 0}, 5);
    EXPECT_TRUE(groomIsGarlanded());
}

TEST_F(WeddingTest, AGarlandCaughtAtTheEdgeOfTheScreenIsNotLeftThere) {
    beginGarlandRite(0);
    while (garland().right() < 1) game.step();
    // Only a narrow strip of the garland is on the screen yet, and the tap catches it there. Let
    // go, it has to reach its waiting place and not stop where it was caught.
    game.tap(Vec2{0.5f, kGarlandWaiting.y});
    EXPECT_TRUE(garlandIsWaiting());
}

TEST_F(WeddingTest, NoHintIsLeftOnceTheGarlandIsOnHoweverEarlyItWasTaken) {
    for (const double heldFor : {0.0, 1.0}) {
        beginGarlandRite(0.4);
        // The garland is taken wherever it is 0.4 s into its slide, so its present centre is used
        // and not its waiting place.
        game.down(0, garland().centre());
        game.wait(heldFor);
        game.move(0, kGroomsChest);
        game.up(0);
        EXPECT_TRUE(groomIsGarlanded());
        EXPECT_FALSE(hintShows()) << heldFor;
    }
}

}  // namespace
