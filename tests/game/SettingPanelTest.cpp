/*
 * Plays a level that holds only a backdrop and the settings panel, and checks where the panel's
 * buttons land, what they switch and when a completion opens it. Each test runs on the tall screen
 * and on the other one, and starts in a fresh level entered by SetUp. All input goes through the
 * shared `game`, and a tap on the backdrop wins. The waits are part of the cases: about 1.1 s lets
 * the fan come to rest, while shorter ones strike while it is still moving.
 */
#include "Classes/shell/LevelLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A level that is nothing but a backdrop, and is won by any tap on it.
class EasyLevel final : public LevelOf<EasyLevel> {
    void buildSet() override {
        squeezeOnTallScreen(addSprite(this, "BGG.png", windowCentre()));
        // The panel goes in after the backdrop, because the share test removes the level's last
        // child to be left with the backdrop alone.
        addSettingPanel(100);
    }
    // Nothing here remembers an earlier win, so each further tap reports another completion.
    void onTouchEnded(Touch*, Event*) override { completeLevel(); }
};

class SettingPanel : public BothScreensTest {
protected:
    void SetUp() override { openLevel(); }

    void openLevel() {
        goTo<EasyLevel>();
        game.step();
    }

    void win() { game.tap(Vec2{400, 400}); }

    // Positions are taken relative to the gear, so the check holds wherever the gear itself
    // stands. The names are those of the unmuted buttons; once muted, the tests look for Mute.png
    // and Music-off.png.
    void expectFannedOut() {
        const float gear = game.centreOf("Setting.png").x;
        const std::array buttons{"Level.png", "Sound.png", "Music-on.png", "Share.png"};
        // The steps are not all equal: the tall screen uses 96 throughout, but the other goes 88,
        // 88, 88 and then 84, ending at 348 and not 352.
        const std::array offsets =
            GetParam() == Screen::Tall ? std::array{96, 192, 288, 384} : std::array{88, 176, 264, 348};
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_NEAR(game.centreOf(buttons[i]).x - gear, offsets[i], 0.01);
    }

    // Samples the width three times, 0.05 s apart, since a pulse can pass through the same width
    // twice and two samples might agree by chance. It moves the clock on by 0.1 s.
    [[nodiscard]] bool levelButtonPulses() {
        const float width = game.find("Level.png").box.width;
        game.wait(0.05);
        const float later = game.find("Level.png").box.width;
        game.wait(0.05);
        return later != width || game.find("Level.png").box.width != width;
    }
};
ON_BOTH_SCREENS(SettingPanel);

TEST_P(SettingPanel, TheGearFansTheButtonsOutAndInAndIsDeafMeanwhile) {
    game.tap("Setting.png", 0.5);
    // This tap comes 0.5 s into the fan-out and must be ignored; if it were obeyed, the buttons
    // would be folded or folding at the check 0.6 s later.
    game.tap("Setting.png", 0.6);
    expectFannedOut();
    EXPECT_THAT(game.heard(), ElementsAre("tap.mp3"));
    EXPECT_FALSE(levelButtonPulses());
    game.tap("Setting.png", 1.1);
    EXPECT_FALSE(game.sees("Level.png"));
    EXPECT_EQ(game.completions(), 0) << "the level saw none of these taps";
}

TEST_P(SettingPanel, ACompletionCountsAndOpensOnce) {
    win();
    game.wait(1.1);
    expectFannedOut();
    EXPECT_TRUE(levelButtonPulses());
    // The gear folds the panel that the win opened, so a second win that opened it again would
    // show.
    game.tap("Setting.png", 1.1);
    win();
    game.wait(1.1);
    EXPECT_FALSE(game.sees("Level.png"));
    // Reads the count back from the writable directory, so it is the saved value that must be 1
    // after two wins.
    EXPECT_EQ(Settings(director().files().writableDirectory()).integer("LevelComplet"), 1);
}

TEST_P(SettingPanel, ACompletionDuringTheFanInEndsOpen) {
    game.tap("Setting.png", 1.1);
    // Starts the fan-in and stops 0.45 s into it, so that the win arrives while the buttons are
    // still moving.
    game.tap("Setting.png", 0.45);
    win();
    game.wait(1.1);
    expectFannedOut();
    game.tap("Level.png");
    EXPECT_EQ(game.sceneName(), "Level_Screen");
}

TEST_P(SettingPanel, APressSlidOntoAnotherButtonPressesNeither) {
    game.tap("Setting.png", 1.1);
    const Vec2 sound = game.centreOf("Sound.png");
    // Pressed on Sound and lifted on Level, which must set off neither of them.
    game.drag(sound, game.centreOf("Level.png"), 4);
    game.wait(0.5);
    EXPECT_NE(game.sceneName(), "Level_Screen");
    EXPECT_THAT(game.heard(), ElementsAre("tap.mp3")) << "only the gear's";
    game.down(0, sound);
    game.move(0, game.centreOf("Level.png"));
    game.move(0, sound);
    // The finger left Sound but is lifted on it again, and that does count as a press: the effects
    // go silent.
    game.up(0);
    EXPECT_EQ(audio().effectsVolume(), 0) << "slid back onto Sound";
}

TEST_P(SettingPanel, MutingCarriesThroughTheMenusIntoTheNextLevel) {
    game.tap("Setting.png", 1.1);
    game.tap("Sound.png", 0.5);
    game.tap("Music-on.png", 0.5);
    for (const char* scene : {"Level_Screen", "Main_Screen"}) {
        game.back();
        EXPECT_EQ(game.sceneName(), scene);
        EXPECT_EQ(audio().musicVolume(), 0);
        EXPECT_EQ(audio().effectsVolume(), 0);
    }
    openLevel();
    game.tap("Setting.png", 1.1);
    // Finding the buttons under their muted pictures also shows that a newly built panel starts
    // from the current volumes.
    game.tap("Mute.png", 0.5);
    game.tap("Music-off.png", 0.5);
    EXPECT_EQ(audio().musicVolume(), 0.5);
    EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST_P(SettingPanel, ShareSavesTheSceneWithoutButtonsAndOnlyThenOffersIt) {
    const std::filesystem::path file = director().files().writableDirectory() / "Image_Save.png";
    // A directory under the picture's own name, with another inside it, makes the save fail.
    std::filesystem::create_directories(file / "in the way");
    game.tap("Setting.png", 1.1);
    game.tap("Share.png", 0.5);
    EXPECT_THAT(game.hostCalls(), ElementsAre("showShareFailedDialog: Is a directory"));

    std::filesystem::remove_all(file);
    game.tap("Share.png", 0.5);
    // The list still holds the failed attempt, matched by the wildcard, so the new call comes
    // second.
    EXPECT_THAT(game.hostCalls(), ElementsAre(testing::_, "ShowShareDailog"));
    expectFannedOut();

    // The backdrop alone, drawn the same way, is the same picture.
    RenderTexture* bare = RenderTexture::create(windowSize(), director().pictureShape());
    Node& level = *director().runningScene()->children().front();
    level.children().back()->removeFromParent();
    bare->capture(level);
    bare->saveToFile("bare.png", [&file](RenderTexture*, const std::string& path) {
        EXPECT_TRUE(readFile(path) == readFile(file));
    });
    EXPECT_EQ(Image::decode(readFile(file).value()).width(), GetParam() == Screen::Tall ? 576 : 768);
}

// Two fingers on it, or a second tap while it still bounces, ask for no second picture.
TEST_P(SettingPanel, ShareIsDeafWhileItIsUnderWay) {
    game.tap("Setting.png", 1.1);
    const Vec2 share = game.centreOf("Share.png");
    game.down(0, share);
    game.down(1, share);
    // Both fingers went down on the button before either lifts, so two releases follow, and only
    // one picture may come of them.
    game.up(0);
    game.up(1);
    game.wait(0.5);
    EXPECT_THAT(game.hostCalls(), ElementsAre("ShowShareDailog"));

    game.tap(share);
    game.wait(0.25);
    // Comes 0.25 s after the tap before it, while that share is still under way, so the pair adds
    // a single call.
    game.tap(share);
    game.wait(0.5);
    EXPECT_THAT(game.hostCalls(), ElementsAre("ShowShareDailog", "ShowShareDailog"));
}

}  // namespace
