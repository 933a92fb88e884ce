/*
 * Plays the chat level as a user would and checks the layout of its lines, the seam between its
 * wallpapers, the timing of Send and what a bad font does. The long walk stores two names, builds
 * a ChatScript from the same names as the expected text, then reads and sends line after line in
 * one running game. The slide tests compare pixels of screenshots instead. Two tests need no
 * fixture: one looks at ChatScript by itself, the other builds its own Player for each kind of bad
 * font.
 */
#include <cmath>
#include <fstream>

#include "Classes/ceremony/AnimatedLabel.h"
#include "Classes/ceremony/ChatScript.h"
#include "Classes/common/LookState.h"
#include "Classes/common/StoredKeys.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/Nodes.h"
#include "tests/support/Walkthroughs.h"

using namespace engine;
using playtest::NodeInfo;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kSend = "Talking_Send.png";
constexpr const char* kDimSend = "Talking_Send_Disable.png";
constexpr const char* kFont = "RockoFLF-Bold.ttf";
constexpr const char* kFirstLine = "Hello , What is your name?";

/// How many of the frame's rows from `top` to `bottom` jump in colour across the column `join` (in pixels,
/// perhaps between two) more than they change over the same distance just beside it.
int rowsBrokenAcross(const Image& frame, float join, int top, int bottom) {
    constexpr int kTolerance = 32;
    // A join at 100.0 gives left 99 and right 100, so gap is 1. A join at 100.4 gives 99 and 101:
    // column 100, which both pictures may share, is skipped and gap becomes 2.
    const int left = static_cast<int>(std::floor(join)) - 1;
    const int right = static_cast<int>(std::ceil(join));
    const int gap = right - left;
    int broken = 0;
    for (int y = top; y < bottom; ++y) {
        const auto row = frame.row(y);
        int beside = 0;
        for (int step = 0; step < 2; ++step) {
            // With left 99, right 100 and gap 1 this compares 97 with 98, 98 with 99, 100 with 101
            // and 101 with 102, never across the join. The largest change becomes the row's own
            // measure, so busy embroidery is not taken for a break. The reads reach two gaps
            // beyond left and right, and the join must leave that much room inside the frame.
            beside = std::max({beside, difference(row[left - gap * (step + 1)], row[left - gap * step]),
                               difference(row[right + gap * step], row[right + gap * (step + 1)])});
        }
        if (difference(row[left], row[right]) > beside + kTolerance) ++broken;
    }
    return broken;
}

class TalkingOnScreen : public BothScreensTest {
protected:
    // Checks a line that should be complete by now, letter by letter, since each letter is a child
    // node of the label. A failed ASSERT leaves only this method; the caller goes on to tap Send.
    void expectTypedOutClearOfSend(const std::string& line, const std::string& bubble) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(game.sees(line));
        const Rect room = game.find(bubble).box;
        // Send is drawn with one of two pictures, lit or dim, and whichever is on the screen marks
        // the area to keep free.
        const Rect send = game.find(game.sees(kSend) ? kSend : kDimSend).box;
        for (const RefPtr<Node>& letter : nodeShowing<AnimatedLabel>(line).children()) {
            ASSERT_EQ(letter->scaleX(), 1);
            // The bubble has to hold only the centre of a letter, but Send may not be touched by
            // any part of its box.
            ASSERT_TRUE(room.contains(letter->windowBox().centre()));
            ASSERT_FALSE(send.intersects(letter->windowBox()));
        }
    }

    /// Reads every line to its end and sends it, with the names stored.
    void chatAsTheCouple(const std::string& groom, const std::string& bride) {
        director().settings().setText(kGroomNameKey, groom);
        director().settings().setText(kBrideNameKey, bride);
        const ChatScript script(groom, bride);
        ASSERT_EQ(script.groomLines.size(), 27U);
        // One game may play several couples in a row, so the count is compared with its value at
        // the start and not with zero.
        const int completions = game.completions();
        game.openLevel(1);
        game.wait(4);
        // The point is taken once, while the lit picture is up. Later taps go to the point,
        // whatever picture is there.
        const Vec2 send = game.centreOf(kSend);
        const auto readAndSend = [&](const std::string& line, const char* bubble) {
            expectTypedOutClearOfSend(line, bubble);
            game.tap(send);
            // This wait has to outlast the slide and the typing of the next line, because the next
            // call checks that line at once.
            game.wait(3.5);
        };
        for (std::size_t turn = 0; turn < script.groomLines.size(); ++turn) {
            // Runs before each turn, so the level may not count as completed early. The last check
            // comes after 52 of the 54 lines.
            ASSERT_EQ(game.completions(), completions);
            readAndSend(script.groomLines[turn], "Talking_Boy-Popup.png");
            readAndSend(script.brideLines[turn], "Talking_Girl-Popup.png");
        }
    }
};
ON_BOTH_SCREENS(TalkingOnScreen);

using TalkingTest = GameTest;

/// The groom's screen and the bride's at every screen shape and density.
class TalkingSlide : public testing::WithParamInterface<Screen>, public GameTest {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the screen is already known
    // here.
    TalkingSlide() : GameTest(GetParam()) {}

    /// Follows the slide that a tap on the lit Send starts, frame by frame, and checks where the wallpapers
    /// meet.
    void expectSeamlessSlide() {
        game.tap(kSend);
        for (int frame = 1; frame < 30; ++frame) {
            game.step();
            // Of the 29 frames stepped, seven are photographed: 4, 8 and so on up to 28.
            if (frame % 4 != 0) continue;
            const std::vector<NodeInfo> wallpapers = game.all(isIphone5 ? kTallWallpaper : kWallpaper);
            ASSERT_EQ(wallpapers.size(), 2U);
            const Rect groom = wallpapers[0].box;
            const Rect bride = wallpapers[1].box;
            ASSERT_FLOAT_EQ(groom.x + groom.width, bride.x);
            const Image shot = game.screenshot();
            const Size window = director().windowSize();
            // Node boxes are in window units and the shot is in pixels, which differ on a dense
            // screen; this factor turns an x of the first into a column of the second.
            const float across = static_cast<float>(shot.width()) / window.width;
            // Turns a fraction of the wallpaper's height, counted from its top, into a row of the
            // shot. Window y grows upwards and rows grow downwards, hence the subtraction. With
            // window and wallpaper both 1024 high, y at 0 and a shot of 2048 rows, 782/1024 from
            // the top becomes row 1564.
            const auto rowOf = [&](float fromTop) {
                const float height = window.height - bride.y - bride.height * (1 - fromTop);
                return static_cast<int>(height * static_cast<float>(shot.height()) / window.height);
            };
            // From the window sill down: the sill, the lattice, the cushions and the embroidered border.
            const int top = rowOf(floorTop());
            // The wallpaper may reach below the window, so the last row is capped at the shot's
            // height. For rows 782 to 1024 the check below allows 242 / 40 = 6 broken ones.
            const int bottom = std::min(rowOf(1), shot.height());
            // A few rows may change sharply where the join happens to cut through fine embroidery.
            EXPECT_LE(rowsBrokenAcross(shot, bride.x * across, top, bottom), (bottom - top) / 40)
                << "at frame " << frame << ", the join at " << bride.x;
        }
    }

    static constexpr const char* kWallpaper = "Talking_Boy-BG.png";
    static constexpr const char* kTallWallpaper = "Talking_Boy-BG_Tall.png";
    /// As a fraction of the wallpaper from its top; the tall one has as much more above as below.
    static float floorTop() {
        constexpr float kFloorTop = 782;
        // The ordinary wallpaper gives 782 / 1024, about 0.764. The tall one has 179 more above,
        // so 961 / 1382, about 0.695.
        const float height = isIphone5 ? 1382 : 1024;
        return (kFloorTop + (height - 1024) / 2) / height;
    }
};
// Each test is named after its printed parameter, so the printed names must differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(On, TalkingSlide, testing::Values(Screen::Tablet, Screen::Tall, Screen::Dense),
                         testing::PrintToStringParamName());

TEST_P(TalkingSlide, TheTwoWallpapersMeetSeamlesslyOnEverySlide) {
    game.openLevel(1);
    game.wait(3);
    expectSeamlessSlide();
    // Gives the next line time to be typed, so that Send is lit again. The second slide must still
    // have the same wallpaper on the left.
    game.wait(3);
    expectSeamlessSlide();
}

TEST_P(TalkingOnScreen, EveryLineFitsItsBubbleAndTheLastCompletesTheLevelOnce) {
    chatAsTheCouple("Arjun", "Meenakshi");
    EXPECT_TRUE(game.sees("Yes i do."));
    EXPECT_TRUE(game.sees(kDimSend));
    EXPECT_TRUE(game.seesSettingsOpen());
    EXPECT_EQ(game.completions(), 1);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST_P(TalkingOnScreen, NamesOfThirtyLettersStayInTheirBubbles) {
    // Long names of different kinds: Latin, Devanagari, wide letters with no space to break at,
    // and emoji. The five signs of the emoji string, two of them joined from several code points,
    // make thirty when repeated six times.
    const std::pair<std::string, std::string> couples[] = {
        {"Siddharth Venkataraman Iyengar", "Priyadarshini Lakshmi Narayana"},
        {"सिद्धार्थ वेंकटरमन अय्यंगार शर्मा वर्मा जीतन", "प्रियदर्शिनी लक्ष्मीनारायणन देवी शर्मा अय्यरजी"},
        {std::string(30, 'W'), std::string(30, 'W')},
        {repeated("👰🏽‍♀️🤵🏽‍♂️💍🌸💖", 6), repeated("💍", 30)},
    };
    for (const auto& [groom, bride] : couples) {
        SCOPED_TRACE(groom);
        chatAsTheCouple(groom, bride);
    }
}

TEST_F(TalkingTest, SendAnswersOnlyOnceTheSpeakerHasFinished) {
    director().settings().setText(kBrideNameKey, "");
    game.openLevel(1);
    game.wait(1.5);
    // This reference is read only while the chat scene stands, not after the back key below.
    const SkeletonNode& groom = nodeShowing<SkeletonNode>("Talking Boy.json");
    EXPECT_EQ(groom.currentAnimation(0), "Idle_Lipsing_With_mobile");
    game.tap(kDimSend, 0.8);
    game.tap(kSend, 0.1);  // Lit, but he has not stopped typing yet.
    // Neither the tap on the dim button nor the early one on the lit button made a sound. Reading
    // heard() also empties it, so the later check sees only what follows.
    EXPECT_THAT(game.heard(), testing::Not(testing::Contains("tap.mp3")));
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("KeyboardType.mp3"));

    game.wait(0.3);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    // He has two idle animations, and either may be playing at this moment.
    EXPECT_THAT(groom.currentAnimation(0), AnyOf("Idle_With_mobile", "Idle_EB_With_mobile"));
    const Vec2 send = game.centreOf(kSend);
    // Forty taps on one spot may give just one tap sound and one start of typing, so a line cannot
    // be sent twice or skipped.
    for (int i = 0; i < 40; ++i) game.tap(send);
    EXPECT_THAT(game.heard(), ElementsAre("tap.mp3", "KeyboardType.mp3"));
    EXPECT_TRUE(game.sees("Hiii,  here."));

    game.back();
    game.wait(3);
    EXPECT_EQ(game.sceneName(), "Level_Screen");
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST(ChatScriptTest, ANameIsTakenAsItStandsAndItsBytesSetTheTypingTime) {
    // Marks that printf or a template would replace must come through as plain text when they are
    // part of a name.
    EXPECT_EQ(ChatScript("%s%n", "").groomLines[1], "Ok, my name is %s%n");
    EXPECT_EQ(ChatScript("", "{groom} {").brideLines[0], "Hiii, {groom} { here.");

    // The lengths sit on both sides of each step in the typing time: 2 and 3, 17 and 18, 32 and 33
    // bytes.
    const std::pair<std::size_t, float> times[] = {{2, 0.6f},   {3, 1.12f},  {17, 1.12f},
                                                   {18, 1.18f}, {32, 1.18f}, {33, 2.4f}};
    for (const auto& [bytes, seconds] : times) {
        EXPECT_EQ(ChatScript("", std::string(bytes, 'a')).brideLineTimes[0], seconds) << bytes;
    }
}

TEST(TalkingFontTest, ABadFontIsReportedAndTheChatGoesOn) {
    for (const bool missing : {true, false}) {
        Player game({.echoErrors = false});
        const std::filesystem::path data = director().files().writableDirectory();
        if (missing) {
            const std::filesystem::path assets = director().files().locate(kFont).parent_path();
            for (const auto& file : std::filesystem::directory_iterator(assets)) {
                const std::filesystem::path name = file.path().filename();
                // Links everything beside the font into the writable folder. Subfolders are linked
                // whole, as the iterator does not descend.
                if (name != kFont) std::filesystem::create_symlink(file, data / name);
            }
            // Both folders are now the one without the font, so it can be found nowhere.
            director().files() = Files(data, data);
        } else {
            // A file of the same name in the writable folder is taken in place of the real font.
            std::ofstream(data / kFont) << "not a font";
        }
        game.openLevel(1);
        game.wait(3);
        EXPECT_TRUE(game.sees(kFirstLine));
        finishTalking(game);
        EXPECT_EQ(game.completions(), 1);
        // Exactly one error, although the chat was played to its end.
        EXPECT_THAT(game.errors(), ElementsAre(HasSubstr(kFont)));
    }
}

}  // namespace
