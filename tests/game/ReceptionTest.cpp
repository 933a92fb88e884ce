/*
 * Plays the reception, level 13, through its screen: eating unseen, being caught, winning, losing,
 * and how the couple, their names, the guests and the flowers are shown. The bride's look comes
 * from the `Rec_` globals and the names from the stored settings, so a test sets these first and
 * then opens the level again. The helpers search the running scene afresh, and the tests use the
 * nodes they return only until the next opening. Checks that depend on the layout run on both
 * screens, the others on one.
 */
#include <algorithm>

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "Classes/common/StoredKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "tests/support/Nodes.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Ceremonies.h"

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

constexpr const char* kCouple = "Reception.json";
constexpr const char* kCaught = "sounds_heroboyashamed.mp3";
/// Inside the gold moulding of the board, in the plate picture's space.
constexpr engine::Rect kBoard{14, 128, 202, 106};

// Needs a reception with all three lives: it expects 3, 2 and 1 pictures before the catches and
// the panel only after the last. Called again after a reset, it also proves that the lives came
// back.
void lose(Player& game) {
    for (std::size_t lives = 3; lives > 0; --lives) {
        EXPECT_EQ(game.inView("Reception_Life.png").size(), lives);
        EXPECT_FALSE(game.sees("recption_panel.png"));
        getCaught(game);
    }
    EXPECT_TRUE(game.sees("recption_panel.png"));
}

/// The settings panel, in front, has a button with the same picture.
void pressFailLevel(Player& game) {
    // The first match is the fail panel's button; the wait then gives whichever choice was
    // accepted time to take effect before the caller reads the scene.
    game.tap(game.inView("Level.png").front().box.centre());
    game.wait(0.5);
}

// Runs from 0 to 100, and each of the five bites that count adds 20.
float progress() {
    return nodeShowing<engine::ProgressTimer>("Reception_Fill.png").percentage();
}

// Lists every slot the bride might show, then strikes out those she doesn't. The result keeps the
// order of the candidates, which the `ElementsAre` checks rely on.
std::vector<std::string> wornSlots() {
    std::vector<std::string> slots{"Body", "Hair/DF"};
    for (const char* kind :
         {"Dress/Dress_{}", "Hair/{}", "Bindi/{}", "Tikka/{}", "Nosering/{}", "Necklace/{}", "Earring/{}"}) {
        for (int item = 1; item <= 10; ++item) slots.push_back(numbered(kind, item));
    }
    // Struck out unasked, so the result never tells whether this dress is shown.
    std::erase(slots, "Dress/Dress_1");
    std::erase_if(slots, [](const std::string& slot) { return !characterOf(kCouple).showsSlot(slot); });
    return slots;
}

// Changes only the settings; plates already on screen are not touched, so callers open the level
// afterwards.
void setNames(const std::string& groom, const std::string& bride) {
    engine::director().settings().setText(kGroomNameKey, groom);
    engine::director().settings().setText(kBrideNameKey, bride);
}

// The labels come in draw order, the groom's before the bride's, so with one name on both plates
// index 0 is his and 1 hers. The text must not also name a picture, as a node that is no label
// would be returned as null.
std::vector<engine::Label*> labelsShowing(const std::string& text) {
    std::vector<engine::Label*> labels;
    engine::director().runningScene()->forEachInDrawOrder([&](engine::Node& node) {
        if (node.contentName() == text) labels.push_back(dynamic_cast<engine::Label*>(&node));
    });
    return labels;
}

bool showsNameInk(Player& game, Vec2 layerPoint) {
    const Vec2 centre = game.inWindow(layerPoint);
    const engine::Image frame = game.screenshot();
    const auto row = frame.row(frame.height() - static_cast<int>(centre.y));
    // Scales a column of a 768-wide layout to the frame: 384 in a frame 576 wide gives 384 * 576 /
    // 768 = 288. Multiplying first matters, as the integer division 384 / 768 would give 0.
    const int column = static_cast<int>(centre.x) * frame.width() / 768;
    // One pixel close to the ink's red is enough among the 60 around the point, so the check
    // doesn't depend on which stroke of a letter falls there.
    return std::any_of(&row[column - 30], &row[column + 30], [](engine::Color pixel) {
        return difference(pixel, {255, 4, 18}) < 20;
    });
}

constexpr float kSheetMargin = 1;  // Around each letter's ink, on a 768 by 1024 screen.

/// How tall the tallest letter's ink stands in a 768 by 1024 window, as though the label were upright.
float tallestLetter(const engine::Label& label) {
    // Measures from the middle of the foot to the middle of the top, a length that a tilt leaves
    // alone. The height of a box around the letter would grow: 20 by 30 tilted by 30 degrees
    // stands about 36 high. A label without letters gives 0.
    float tallest = 0;
    // `letter` returns null past the last index, which ends the loop.
    for (int index = 0; const engine::Node* letter = label.letter(index); ++index) {
        const engine::Transform toWindow = letter->toWindow();
        const engine::Size size = letter->contentSize();
        const Vec2 foot = toWindow.apply(Vec2{size.width / 2, kSheetMargin});
        tallest = std::max(tallest,
                           foot.distanceTo(toWindow.apply(Vec2{size.width / 2, size.height - kSheetMargin})));
    }
    return tallest;
}

/// Whether a letter's ink touches `area` of the window.
bool reaches(const engine::Label& label, const engine::Rect& area) {
    for (int index = 0; const engine::Node* letter = label.letter(index); ++index) {
        // The negative growth takes off the blank margin, so a letter that only brings its margin
        // into the area doesn't count.
        if (letter->windowBox().grown(-kSheetMargin).intersects(area)) return true;
    }
    return false;
}

/// The gear, and all of the window to its left and above its foot.
engine::Rect cornerOf(const engine::Rect& gear) {
    constexpr float kPastTheTop = 2 * 1024;  // Taller than any window, from wherever the gear stands.
    // The last value is a height measured from the gear's foot, not a top edge. A gear 60 wide at
    // (20, 940) gives x from 0 to 80 and y from 940 to 2988.
    return {0, gear.y, gear.right(), kPastTheTop};
}

/// Where the flower shower lets its petals go, in the window.
Vec2 showerInWindow() {
    Vec2 found;
    engine::director().runningScene()->forEachInDrawOrder([&found](engine::Node& node) {
        const auto* particles = dynamic_cast<engine::ParticleSystem*>(&node);
        if (particles && particles->file() == "reception_flower.plist")
            found = node.parent()->toWindow().apply(node.position());
    });
    return found;
}

class ReceptionOnScreen : public BothScreensTest {};
ON_BOTH_SCREENS(ReceptionOnScreen);

class ReceptionTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(13); }
};

TEST_P(ReceptionOnScreen, AWinCountsOnceAndIsPhotographedWithTheChosenLookAndBothNames) {
    game.openLevel(12);
    finishReceptionDressup(game);
    setNames("Mohan", "Meena");
    game.openLevel(13);
    finishReception(game);

    // One completion is the dress-up's, level 12, and the other the reception's.
    EXPECT_EQ(game.completions(), 2);
    EXPECT_THAT(game.heard(), Contains("effect_clap.mp3").Times(1));
    // The dress-up walkthrough leaves its choices in these globals; the bride may wear more than
    // these two, hence a superset.
    EXPECT_THAT(wornSlots(),
                IsSupersetOf({numbered("Hair/{}", Rec_Hair_No), numbered("Tikka/{}", Rec_Tikka_No)}));
    EXPECT_TRUE(showsNameInk(game, {133, 802}));
    EXPECT_TRUE(showsNameInk(game, {651, 802}));
    EXPECT_FALSE(game.sees("photo_mom.png"));

    // Going on tapping for ten seconds after the win must not count it again.
    game.tap(kCouple, 10);
    EXPECT_EQ(game.completions(), 2);
    game.tap("Level.png");
    EXPECT_EQ(game.sceneName(), "Level_Screen");
}

TEST_P(ReceptionOnScreen, ThreeCatchesLoseAndBothFailButtonsWork) {
    game.openLevel(13);
    lose(game);
    // Drops the sounds of the three catches, so that the silence below speaks for the tap on the
    // beaten couple alone.
    std::ignore = game.heard();
    game.tap(kCouple, 2);
    EXPECT_THAT(game.heard(), IsEmpty());

    game.tap("Reset.png");
    pressFailLevel(game);  // Too late: the first choice holds.
    // Stops the test here if the scene changed, as `lose` can only be played in the reception.
    ASSERT_EQ(game.sceneName(), "Reception");
    lose(game);
    pressFailLevel(game);
    EXPECT_EQ(game.sceneName(), "Level_Screen");
    EXPECT_EQ(game.completions(), 0);
}

TEST_F(ReceptionTest, TheBrideWearsOnlyWhatWasChosen) {
    // With nothing chosen she shows the bare body and the default hair; a chosen dress and hair
    // take the place of both below.
    EXPECT_THAT(wornSlots(), ElementsAre("Body", "Hair/DF"));
    Rec_Dress_No = 5;
    Rec_Hair_No = 4;
    Rec_Bindi_No = 1;
    Rec_Tikka_No = kNoItem;
    Rec_NoseRing_No = 2;
    Rec_Necklase_No = 10;
    Rec_Earing_No = 7;
    // The scene takes up the choices when it opens; the one from SetUp was built before they were
    // made.
    game.openLevel(13);
    EXPECT_THAT(wornSlots(),
                ElementsAre("Dress/Dress_5", "Hair/4", "Bindi/1", "Nosering/2", "Necklace/10", "Earring/7"));
}

TEST_F(ReceptionTest, LongNamesAreTiltedAndOnlyTheGroomsIsSetSmallerUnlessItWouldLeaveThePlate) {
    // Puts one name on both plates, so that any difference in height comes from the plates' own
    // rules and not from the text. A tilted label has a taller box, which is how the tilt shows
    // here.
    const auto labelsOf = [this](const std::string& name) {
        setNames(name, name);
        game.openLevel(13);
        const std::vector<playtest::NodeInfo> labels = game.all(name);
        return std::pair{labels.at(0).box.height, labels.at(1).box.height};
    };
    const auto [groom6, bride6] = labelsOf("Vikram");
    const auto [groom7, bride7] = labelsOf("Abhinav");
    // Must be the latest opening when the font size is read below, because `labelsShowing` sees
    // only the running scene.
    const float groom10 = labelsOf("Siddhartha").first;
    // Only as large as the gear beside it leaves room for.
    EXPECT_EQ(labelsShowing("Siddhartha").at(1)->format().fontSize, 35);
    const auto [groom11, bride11] = labelsOf("Ramakrishna");
    EXPECT_EQ(groom6, bride6);
    // Six letters lie flat and seven are tilted, so the bride's box more than doubles in height.
    EXPECT_GT(bride7, 2 * bride6);
    EXPECT_LT(groom7, bride7);
    // From seven to ten letters the groom's size stays the same; the eleventh, in the next line,
    // brings it down.
    EXPECT_EQ(groom10, groom7);
    EXPECT_LT(groom11, groom10);
    const std::vector<engine::Label*> labels = labelsShowing("Ramakrishna");
    // His name fits through its smaller font alone, while hers keeps a larger one and has to be
    // scaled down.
    EXPECT_EQ(labels.at(0)->scaleX(), 1);
    EXPECT_LT(labels.at(1)->scaleX(), 1) << "at its size it would touch the frame";
}

TEST_P(ReceptionOnScreen, ALongNameShrinksUntilItStaysOnItsPlate) {
    // The cream within it, clear of its notched corners.
    constexpr engine::Rect kPanel{29, 135, 172, 92};
    for (const std::string name : {"Anastasia-Maria", "Lakshmipriya Ramachandran",
                                   "Siddharth Venkataraman Iyengar", "सिद्धार्थ वेंकटरमन अय्यंगार शर्मा वर्मा जीतन",
                                   "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "Meera 🌸👰🏽‍♀️"}) {
        SCOPED_TRACE(name);
        setNames(name, name);
        game.openLevel(13);
        const std::vector<engine::Label*> plates = labelsShowing(name);
        const engine::Rect gear = game.find("Setting.png").box;
        ASSERT_EQ(plates.size(), 2);
        for (engine::Label* label : plates) {
            // Checked before the label is enlarged below, since that changes the very label on
            // screen.
            EXPECT_TRUE(label->liesInside(kBoard));
            if (label->scaleX() >= 1) continue;  // Set large enough to be read, or as it was set.
            // A label shrunk to 0.5, for example, is tried at 0.6: it must then leave the inner
            // panel or run into the gear's corner, or it could have been left larger.
            label->setScale(label->scaleX() * 1.2f);
            EXPECT_TRUE(!label->liesInside(kPanel) || reaches(*label, cornerOf(gear)))
                << "shrunk more than it needed";
        }
    }
}

TEST_P(ReceptionOnScreen, ATiltedNameStandsOnItsPlateClearOfTheGear) {
    // Every entry is made a `std::string` because `repeated` returns one, and a braced list in a
    // range-for needs a single type.
    for (const std::string& name :
         {std::string("Vijayalakshmi"), std::string("Venkataraghavan"),
          std::string("Chakravartivenkataramanaswamii"), std::string("Lakshmi Ramachandran"),
          std::string("सिद्धार्थ वेंकटरमन"), repeated("🌸👰🏽‍♀️", 8)}) {
        SCOPED_TRACE(name);
        setNames(name, name);
        game.openLevel(13);
        const engine::Rect gear = game.find("Setting.png").box;
        for (engine::Label* label : labelsShowing(name)) {
            EXPECT_TRUE(label->liesInside(kBoard));
            EXPECT_FALSE(reaches(*label, gear));
        }
    }
}

TEST_F(ReceptionTest, TheGroomsSizeFollowsHisLettersWhateverTheirScript) {
    // The bride's name stays fixed and short, so only the groom's letters vary. The font size is
    // read before any scaling of the label.
    const auto groomSize = [this](const std::string& name) {
        setNames(name, "Meena");
        game.openLevel(13);
        return labelsShowing(name).at(0)->format().fontSize;
    };
    EXPECT_EQ(groomSize("राहुल"), groomSize("Rahul"));
    EXPECT_EQ(groomSize("விக்ரம்"), groomSize("Vikram"));
    EXPECT_EQ(groomSize("सिद्धार्थ वर्मा"), groomSize("Siddhartha"));
    // The comparisons above would also hold if all names had one size; these two values pin the
    // step between ten and eleven letters.
    EXPECT_EQ(groomSize("Siddhartha"), 20);
    EXPECT_EQ(groomSize("Ramakrishna"), 13);
}

TEST_F(ReceptionTest, EveryNameCanBeReadOnItsPlateUnlessItFitsAsItIsSet) {
    constexpr float kSmallestLetters = 10;
    // The gear takes a corner of the bride's plate, and the widest letters, tilted, come out a little
    // smaller.
    constexpr float kSmallestBesideTheGear = 9;
    // Each name with the number of letters it must count as. Spaces count, and a sequence of code
    // points that forms one sign is one letter: the flower and the bride with her skin tone are
    // two, so ten repeats make 20.
    const std::pair<std::string, std::size_t> names[] = {
        {"A", 1},
        {"Ramakrishna", 11},
        {"Anna Marian", 11},
        {"Venkataramanasubbaia", 20},
        {"Lakshmi Ramachandran", 20},
        {"Chakravartivenkataramanaswamii", 30},
        {"Siddharth Venkataraman Iyengar", 30},
        {std::string(30, 'W'), 30},
        {"A Bcdefghijklmnopqrstuvwxyzabc", 30},
        {"क", 1},
        {"रामनारायणदेवशरण", 11},
        {"रामनारायण देवशर", 11},
        {"रामनारायणदेवशरणमहावीरगोपालहरि", 20},
        {"रामनारायण देवशरण महावीर गोपा", 20},
        {"रामनारायणदेवशरणमहावीरगोपालहरिहरकमलसुमनधर", 30},
        {"रामनारायण देवशरण महावीर गोपाल हरिहर कमल", 30},
        {"🌸", 1},
        {repeated("🌸", 11), 11},
        {repeated("🌸", 5) + " " + repeated("🌸", 5), 11},
        {repeated("🌸👰🏽‍♀️", 10), 20},
        {repeated("🌸👰🏽‍♀️", 4) + " 🤵🏽💍🎉💐 " + repeated("🌸", 6), 20},
        {repeated("🌸👰🏽‍♀️", 15), 30},
        {repeated("🌸👰🏽‍♀️", 4) + " 🤵🏽💍🎉💐🌸👰🏽‍♀️ " +
             repeated("🌸", 7) + " 💐💍🎉🌸🌸🌸",
         30},
    };
    for (const auto& [name, letters] : names) {
        SCOPED_TRACE(name);
        // Guards the table itself: a miscounted name would no longer test the length it stands
        // for.
        ASSERT_EQ(engine::countLetters(name), letters);
        setNames(name, name);
        game.openLevel(13);
        const std::vector<engine::Label*> plates = labelsShowing(name);
        ASSERT_EQ(plates.size(), 2);
        for (engine::Label* label : plates) {
            EXPECT_TRUE(label->liesInside(kBoard));
            // A label neither scaled nor of another width is as the scene first set it, and is
            // excused from the smallest size.
            const bool asSet = label->scaleX() == 1 && label->contentSize().width == 300;
            if (!asSet) {
                EXPECT_GE(tallestLetter(*label),
                          label == plates[1] ? kSmallestBesideTheGear : kSmallestLetters);
            }
        }
    }
}

TEST_F(ReceptionTest, ANameThatMustBreakBreaksBetweenItsWords) {
    for (const std::string name : {"Anna Marian", "Siddharth Venkataraman Iyengar", "रामनारायण देवशर"}) {
        SCOPED_TRACE(name);
        // The groom gets another name, so the lookup finds the bride's label only.
        setNames("Arjun", name);
        game.openLevel(13);
        const engine::Label& label = *labelsShowing(name).front();
        // On a single line there would be no break to examine and the loop would prove nothing.
        ASSERT_GE(label.lineCount(), 2);
        // Down the letters in text order, the line changes only where a space was.
        const float halfLine = label.contentSize().height / static_cast<float>(2 * label.lineCount());
        float line = label.letter(0)->boundingBox().centre().y;
        int lineChanges = 0;
        bool afterSpace = false;
        for (int index = 0; const engine::Node* letter = label.letter(index); ++index) {
            const engine::Rect box = letter->boundingBox();
            // A space has no ink, so its box is no taller than the margin of 1 above and below.
            if (box.height <= 2) {
                afterSpace = true;
                continue;
            }
            if (box.centre().y < line - halfLine) {
                EXPECT_TRUE(afterSpace) << "broken inside a word before letter " << index;
                line = box.centre().y;
                ++lineChanges;
            }
            // Cleared by every inked letter, so a space excuses a break only directly before the
            // letter that starts the new line.
            afterSpace = false;
        }
        // Also catches a line whose start the loop failed to notice: three lines must give two
        // changes.
        EXPECT_EQ(lineChanges, label.lineCount() - 1);
    }
}

TEST_P(ReceptionOnScreen, TheFlowersFallFromJustAboveTheWindowWhileTheCoupleEats) {
    game.openLevel(13);
    // Between bites the shower waits below the window, out of sight; it must be back there two
    // seconds after the tap.
    EXPECT_LT(showerInWindow().y, 0);
    game.tap(kCouple, 0.1);
    EXPECT_NEAR(showerInWindow().x, 384, 1);
    EXPECT_GT(showerInWindow().y, 1024);
    EXPECT_LT(showerInWindow().y, 1024 + 20);
    game.wait(2);
    EXPECT_LT(showerInWindow().y, 0);
}

TEST_F(ReceptionTest, AnUnseenBiteCountsAndOneThatALookInterruptsDoesNot) {
    game.tap(kCouple, 0.8);  // Nobody looks in the first two seconds.
    game.tap(kCouple, 0.85);
    // Two taps but one sound of each kind: the second fell within the first bite and was ignored.
    EXPECT_THAT(game.heard(), ElementsAre("tap.mp3", "effect_crunch.mp3"));
    EXPECT_THAT(game.takeLog(), Contains("EatIndex 3"));

    getCaught(game);
    EXPECT_THAT(game.heard(), Contains(kCaught).Times(1));
    // One bite is a fifth of the bar, so 20 means that the interrupted bite added nothing.
    EXPECT_FLOAT_EQ(progress(), 20);
    game.tap(kCouple);
    // The second bite is started again instead of being skipped.
    EXPECT_EQ(characterOf(kCouple).currentAnimation(1), "Eat_2");
}

TEST_F(ReceptionTest, ATapAfterTheFifthBiteDoesNothing) {
    // Guests can interrupt any try, so it goes on until the fifth bite is logged: the first logs
    // 3, the fifth 7. A lost round is reset, and the limit of 300 keeps a broken scene from
    // looping for ever.
    for (int bite = 0; bite < 300 && std::ranges::count(game.takeLog(), "EatIndex 7") == 0; ++bite) {
        if (game.sees("Reset.png")) game.tap("Reset.png", 0.6);
        tryABite(game);
    }
    std::ignore = game.heard();
    game.tap(kCouple, 1);
    EXPECT_THAT(game.heard(), IsEmpty());
    EXPECT_FLOAT_EQ(progress(), 100);
    // Still 0 here, which shows that the tap fell between the last bite and the win; the win must
    // then come within the next 0.7 seconds.
    EXPECT_EQ(game.completions(), 0);
    game.wait(0.7);
    EXPECT_EQ(game.completions(), 1);
}

TEST_F(ReceptionTest, EachGuestStopsOnceEachWayInFullViewRoundAfterRound) {
    for (const char* walker : {kBoyWalker, kGirlWalker}) {
        game.openLevel(13);
        for (int stop = 0; stop < 12; ++stop) {
            SCOPED_TRACE(std::string(walker) + numbered(", stop {}", stop));
            waitUntil(game, [walker] { return isStaring(walker); });
            const engine::SkeletonNode& guest = characterOf(walker);
            const float x = guest.position().x;
            // Stops alternate between the two directions, and a scale of -1 mirrors the guest for
            // the way back.
            EXPECT_EQ(guest.scaleX(), stop % 2 == 0 ? 1 : -1);
            EXPECT_NEAR(x, 400, 260);
            // Still at the same spot after 1.4 seconds and no longer staring after 1.6. The second
            // check also ensures that the next wait finds a new stop and not this one.
            game.wait(1.4);
            EXPECT_EQ(guest.position().x, x);
            game.wait(0.2);
            EXPECT_FALSE(isStaring(walker));
        }
    }
}

}  // namespace
