// The real program in a real window, on a display of its own, worked with the mouse and the keyboard.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/math/Geometry.h"
#include "engine/platform/Settings.h"
#include "tests/host/Process.h"

using namespace std::chrono_literals;
using engine::Vec2;

namespace {

// Design points, with y counted upwards from the bottom. At the default window size kPlay lands on
// pixel (150, 1024 - 481), which is (150, 543).
constexpr Vec2 kPlay{150, 481};
constexpr Vec2 kNextLevel{662, 164};
constexpr Vec2 kLevelCard{384, 512};
constexpr Vec2 kIntroNext{384, 143};
constexpr Vec2 kLeaf{515, 162};
constexpr Vec2 kSettingButton{64, 977};
constexpr Vec2 kShareButton{412, 977};
constexpr Vec2 kPlayOnButton{529, 357};
constexpr int kHaldiLevel = 5;

// Each test gets its own X server, data folder and game process. Tests steer the game through
// xdotool and learn what it did from its log, its files and its processor time.
class Desktop : public testing::Test {
protected:
    void SetUp() override {
        // With -displayfd Xvfb writes its display number and a line break once it is ready, so
        // nothing may be started on it before that.
        ASSERT_TRUE(eventually([this] { return server.output().ends_with('\n'); })) << server.errors();
    }

    void launch(const std::string& options) {
        // With exec the game replaces the shell, so game->id() is the game's own process, as the
        // processor time and the signal need. A second launch in a test replaces the first Process
        // but keeps the data folder.
        game.emplace(onDisplay(fmt::format("exec vivah --data-dir '{}' {}", data.path().string(), options)));
        // With --sync xdotool waits until the window is there. Its id is kept for all later mouse
        // commands.
        window = firstLine(xdotool("search --sync --onlyvisible --name '^Vivah$'"));
        xdotool("windowfocus --sync " + window);
    }

    std::string xdotool(const std::string& commands) {
        Process process(onDisplay("xdotool " + commands));
        EXPECT_EQ(process.finish(), 0) << process.errors();
        return process.output();
    }

    /// The command that moves the mouse to a design point.
    [[nodiscard]] std::string pointAt(Vec2 point) const {
        // windowPixels has to fit the present window, so tests with another size set it anew
        // before they click.
        const Vec2 pixel = windowPixels.apply(point);
        return fmt::format("mousemove --window {} {:.0f} {:.0f} ", window, pixel.x, pixel.y);
    }

    void click(Vec2 point, double thenWait) {
        xdotool(fmt::format("{} click 1 sleep {}", pointAt(point), thenWait));
    }

    [[nodiscard]] bool logged(const std::string& text) const {
        return game->errors().find(text) != std::string::npos;
    }

    [[nodiscard]] std::size_t timesLogged(const std::string& text) const {
        const std::string log = game->errors();
        std::size_t count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    void passTheTitle() {
        // The title may not take clicks yet, so the click is repeated until the log shows that the
        // next screen has come. The ASSERT ends only this method, which is why most callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(eventually([this] {
            click(kPlay, 0.3);
            return logged("temp ");
        }));
    }

    void spreadHaldi() {
        // A single press is held over a grid of 17 columns by 37 rows, 629 points. Everything goes
        // into one xdotool call, with a short sleep at each point so that the moves take more than
        // a second.
        std::string commands = pointAt(kLeaf) + "mousedown 1 ";
        for (int x = 250; x < 580; x += 20) {
            for (int y = 240; y < 980; y += 20)
                commands += pointAt({static_cast<float>(x), static_cast<float>(y)}) + "sleep 0.002 ";
        }
        xdotool(commands + "mouseup 1 sleep 2");
    }

    /// The processor time that the game takes in a second, in clock ticks.
    [[nodiscard]] long ticksInASecond() {
        const auto used = [this] {
            // Fields 14 and 15 of stat are the time spent in user and in kernel mode. With the
            // usual 100 ticks a second, a result of 5 means about 5% of one processor.
            Process stat(fmt::format("awk '{{ print $14 + $15 }}' /proc/{}/stat", game->id()));
            stat.finish();
            return std::stol(stat.output());
        };
        const long before = used();
        std::this_thread::sleep_for(1s);
        return used() - before;
    }

    [[nodiscard]] std::string onDisplay(const std::string& command) const {
        // Without WAYLAND_DISPLAY the programs can only use the X server of this test. Its number
        // is the first line that the server printed.
        return fmt::format("unset WAYLAND_DISPLAY; export DISPLAY=:{}; {}", firstLine(server.output()),
                           command);
    }

    static std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

    // Members are destroyed from the last to the first, so the game goes before its data folder
    // and the server goes last. With -noreset the server does not start afresh when its last
    // client leaves.
    Process server{"exec Xvfb -displayfd 1 -screen 0 1280x1100x24 -noreset"};
    playtest::TemporaryDirectory data;
    std::optional<Process> game;
    std::string window;
    // Turns design points into pixels of an unscaled window, whose y grows downwards from the top.
    engine::Transform windowPixels = engine::Transform::of({0, 1024}, 0, {1, -1});
};

TEST_F(Desktop, ALevelIsPlayedAndSharedAndAllIsThereAtTheNextStart) {
    launch("--verbose --groom 'अर्जुन' --bride '%s%n'");
    ASSERT_NO_FATAL_FAILURE(passTheTitle());
    // Four steps lead from level 1 to level 5.
    for (int level = 1; level < kHaldiLevel; ++level) click(kNextLevel, 1.5);
    click(kLevelCard, 1.5);
    click(kIntroNext, 1.5);
    spreadHaldi();
    click(kShareButton, 1);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "Image_Save.png"));
    click(kPlayOnButton, 0.5);

    xdotool("key Escape");
    ASSERT_TRUE(eventually([this] { return logged("temp 1"); })) << game->errors();
    // The first Esc leaves the level select, the second opens the exit dialog and the third closes
    // it.
    xdotool("sleep 0.5 key Escape sleep 0.5 key Escape sleep 0.5 key Escape sleep 0.5 key Return sleep 0.5");
    EXPECT_GT(ticksInASecond(), 0) << "Esc closed the dialog, so Return must not have left the game";
    xdotool("key Escape sleep 0.5 key Return");
    EXPECT_EQ(game->finish(), 0);
    for (const char* trouble : {"error", "warning"}) EXPECT_FALSE(logged(trouble)) << trouble;

    // The names are not given this time, so they can only come from the first run's settings. The
    // log is that of the new process, so "temp 1" must have been written again.
    launch("--verbose");
    ASSERT_NO_FATAL_FAILURE(passTheTitle());
    EXPECT_TRUE(logged("temp 1"));
    const engine::Settings stored(data.path());
    EXPECT_EQ(stored.text("GroomName"), "अर्जुन");
    EXPECT_EQ(stored.text("BrideName"), "%s%n");
    EXPECT_NE(stored.text("Date"), "");
}

TEST_F(Desktop, AResizedWindowKeepsItsShapeAndAHiddenOneRests) {
    launch("--verbose --size 576x1024");
    xdotool(fmt::format("windowsize --sync {} 1000 512 sleep 1", window));
    // At 512 high the picture is half its size, 288 wide, with bars of (1000 - 288) / 2 = 356 on
    // both sides. The scale is 288 / 768 = 0.375 across and 0.5 down, so (400, 200) lies at pixel
    // (506, 412).
    windowPixels = engine::Transform::of({356, 512}, 0, {0.375f, -0.5f});
    click({400, 200}, 0);
    EXPECT_TRUE(eventually([this] { return logged("Vec2(400.00,200.00)"); })) << game->errors();

    xdotool("windowunmap --sync " + window + " sleep 1");
    EXPECT_LE(ticksInASecond(), 1);
    xdotool("windowmap --sync " + window);
    // Shown again, the window must answer clicks as before.
    passTheTitle();
}

TEST_F(Desktop, APhoneShapedWindowShowsItsLayoutBetweenBarsThatTakeNoTouch) {
    launch("--verbose --size 288x624");
    windowPixels = engine::Transform::of({0, 568}, 0, {0.375f, -0.5f});
    const std::string touchThere = "Vec2(400.00,200.00)";
    click({400, 200}, 0);
    ASSERT_TRUE(eventually([&] { return logged(touchThere); })) << game->errors();
    // Events come in order, so once the click after it is logged, the one on the bar has been seen to.
    xdotool(fmt::format("mousemove --window {} 150 20 click 1", window));
    const std::size_t touches = timesLogged(touchThere);
    click({400, 200}, 0);
    ASSERT_TRUE(eventually([&] { return timesLogged(touchThere) > touches; })) << game->errors();
    // The first count takes in every touch in the log. Both agree only if nothing but the clicks
    // at (400, 200) came through.
    EXPECT_EQ(timesLogged("Vec2("), timesLogged(touchThere)) << "a click on the bar above the picture";
}

TEST_F(Desktop, APictureThatCannotBeSavedIsSaidToBeSo) {
    // A folder with something in it holds the picture's name, so no file can be written there or
    // moved over it.
    std::filesystem::create_directories(data.path() / "Image_Save.png" / "in the way");
    launch("--verbose");
    ASSERT_NO_FATAL_FAILURE(passTheTitle());
    xdotool("sleep 1.5");
    click(kLevelCard, 1.5);
    click(kIntroNext, 2);
    // The level is not finished here, so the panel with the share button has to be opened by hand.
    click(kSettingButton, 1.2);
    click(kShareButton, 1);
    EXPECT_TRUE(logged("Called the host's showShareFailedDialog")) << game->errors();
    EXPECT_FALSE(logged("Called the host's ShowShareDailog"));
    xdotool("key Return sleep 0.5");
    EXPECT_GT(ticksInASecond(), 0) << "Return only closes a notice";
    EXPECT_FALSE(logged("cannot open"));
}

TEST_F(Desktop, AnOpenDialogDrawsOnlyWhatChanges) {
    launch("--verbose");
    xdotool("sleep 3");
    const long onTheTitle = ticksInASecond();
    xdotool("key Escape");
    ASSERT_TRUE(eventually([this] { return logged("Called the host's showExitDialog"); }));
    // The pointer is moved first and left alone for half a second, so that its own effects are
    // over when measuring starts.
    xdotool(pointAt(kLevelCard) + "sleep 0.5");
    const long behindTheDialog = ticksInASecond();
    EXPECT_LE(behindTheDialog, 5) << onTheTitle << " on the title";
    xdotool("key Return");
    EXPECT_EQ(game->finish(), 0);
}

// The title logs every touch that reaches it.
TEST_F(Desktop, TheClicksThatAnswerADialogNeverReachTheGame) {
    launch("--verbose");
    const auto touchesOnTheButton = [this] {
        return timesLogged(fmt::format("Vec2({:.2f},{:.2f})", kPlayOnButton.x, kPlayOnButton.y));
    };
    const auto openTheDialog = [this](std::size_t times) {
        // `times` counts from the start of the game, since the log keeps the earlier calls.
        xdotool("key Escape");
        ASSERT_TRUE(eventually([&] { return timesLogged("Called the host's showExitDialog") == times; }));
    };
    xdotool("sleep 3");
    ASSERT_NO_FATAL_FAILURE(openTheDialog(1));
    // The first click closes the dialog. The second follows 80 ms later at the same place and must
    // not go through to the title.
    xdotool(pointAt(kPlayOnButton) + "sleep 0.5 click --repeat 2 --delay 80 1 sleep 0.5");
    EXPECT_EQ(touchesOnTheButton(), 0) << "the second click of a double click";

    ASSERT_NO_FATAL_FAILURE(openTheDialog(2));
    // The button goes down on the dialog, Esc closes it, and the release comes when only the title
    // is left.
    xdotool("sleep 0.5 mousedown 1 sleep 0.2 key Escape sleep 0.2 mouseup 1 sleep 0.5");
    EXPECT_EQ(touchesOnTheButton(), 0) << "a press that the back key cut short";
    // Shows that a plain click there does reach the log, so the zeros above mean that nothing came
    // through.
    click(kPlayOnButton, 0.5);
    EXPECT_EQ(touchesOnTheButton(), 1) << "a click of its own";
}

TEST_F(Desktop, AnUnwritableFolderIsMentionedOnceAndNothingElseIsSaid) {
    // /dev/null is not a folder, so nothing can be created below it, whoever runs the test.
    game.emplace(onDisplay("exec vivah --data-dir /dev/null/vivah"));
    xdotool("search --sync --onlyvisible --name '^Vivah$' sleep 2");
    kill(game->id(), SIGTERM);
    EXPECT_EQ(game->finish(), 0);
    // MatchesRegex has to match the whole text, so a second line of any kind would fail.
    EXPECT_THAT(game->errors(),
                testing::MatchesRegex("warning: cannot write /dev/null/vivah/settings.json[^\n]*\n"));
}

}  // namespace
