/*
 * Works the side panel of levels 8, 10 and 12: its categories, its pages of thumbnails and what
 * each item changes on the bride. One table gives each level's categories, the walkthrough that
 * finishes it and its number of thumbnails, so the same tests run over all three. Thumbnails are
 * told apart by tag, and their effect is found by comparing the pictures shown before and after a
 * choice. A page turn takes time, and several tests tap or close the panel in the middle of one.
 */
#include <set>

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Dressing.h"

using playtest::NodeInfo;
using namespace testing;

namespace {

// `finish` plays a freshly opened level to its completion, and `thumbnailCount` is the total over
// all its categories.
struct Level {
    int number;
    std::vector<std::string> categories;
    void (*finish)(Player&);
    int thumbnailCount;
};

const Level kLevels[] = {{8, makeupIcons(), finishMackup, 137},
                         {10, weddingTabs(), finishDressup, 98},
                         {12, receptionTabs(), finishReceptionDressup, 75}};

class SidePanelTest : public BothScreensTest {
protected:
    void open(int level) {
        game.openLevel(level);
        game.wait(0.5);
    }

    void tapPageArrow(const char* picture, double seconds) {
        game.tap(pageArrow(game, picture).box.centre());
        game.wait(seconds);
    }

    [[nodiscard]] std::vector<int> tagsInView() const {
        std::vector<int> tags;
        for (const NodeInfo& thumbnail : thumbnailsInView(game)) tags.push_back(thumbnail.tag);
        return tags;
    }

    // Being a set, it holds a picture once however many nodes show it, so only the coming or going
    // of a name counts as a change.
    [[nodiscard]] std::set<std::string> shownPictures() const {
        std::set<std::string> names;
        for (const NodeInfo& node : game.nodes()) {
            if (node.visible && node.name.ends_with(".png")) names.insert(node.name);
        }
        return names;
    }

    /// Chooses the item, and paints it on if that arms a tool.
    void putOn(const NodeInfo& thumbnail) {
        chooseThumbnail(game, thumbnail);
        for (const NodeInfo& node : game.nodes()) {
            // The tool is known by its tag of 1 and by \"anel_\" in its name, which fits both
            // Panel_ and panel_. If choosing the item armed none, the loop drags nothing.
            if (node.tag != 1 || node.name.find("anel_") == std::string::npos) continue;
            game.drag(node.box.centre(), game.inWindow({385, 480}), 10);
            game.wait(0.3);
        }
    }

    /// Tries on everything in the open category, and returns how many thumbnails that was.
    int tryOnEverything() {
        int count = 0;
        for (int page = 1; page <= 4; ++page) {
            std::vector<NodeInfo> thumbnails = thumbnailsInView(game);
            // A none thumbnail needs something to take off.
            std::ranges::sort(thumbnails, {}, &NodeInfo::tag);
            // After the sort this is the second lowest tag, put on ahead of the loop so that the
            // first item tried has something to change. It is tried again, and counted, in its own
            // turn.
            if (page == 1) putOn(thumbnails.at(1));
            for (const NodeInfo& thumbnail : thumbnails) {
                // Taken anew for each item, so each is compared with the look its predecessor
                // left.
                const std::set<std::string> before = shownPictures();
                putOn(thumbnail);
                expectWorn(thumbnail, before);
                ++count;
            }
            // A disabled Next arrow marks the last page; the loop's limit of four only bounds the
            // walk.
            if (pageArrow(game, kSideNext).opacity == kDisabled) break;
            tapPageArrow(kSideNext, 0.5);
        }
        return count;
    }

    /// The only pictures that are new carry the item's number. Taking an item off may just hide one.
    void expectWorn(const NodeInfo& thumbnail, const std::set<std::string>& before) const {
        const std::set<std::string> after = shownPictures();
        EXPECT_NE(after, before) << thumbnail.name;
        for (const std::string& name : after) {
            if (before.contains(name)) continue;
            // The last two digits of the tag are the item's number: tag 203 looks for pictures
            // numbered 3.
            EXPECT_THAT(name, EndsWith(numbered("{}.png", thumbnail.tag % 100)));
        }
    }
};

TEST_P(SidePanelTest, EachLevelCountsOnceAVisitAndOnlyWithEveryCategory) {
    // `done` runs on across the levels, two for each: level 8 takes it to 2, level 10 to 4 and
    // level 12 to 6.
    for (int done = 0; const Level& level : kLevels) {
        SCOPED_TRACE(level.number);
        open(level.number);
        for (const std::string& category : level.categories) {
            // Checked before each category is opened, so the ones visited so far must not have
            // counted as a completion.
            EXPECT_EQ(game.completions(), done);
            openCategory(game, category);
            chooseThumbnail(game, thumbnailsInView(game).back());
        }
        level.finish(game);
        EXPECT_EQ(game.completions(), ++done);

        // Opening the level again starts a new visit, which may count once more.
        open(level.number);
        level.finish(game);
        EXPECT_EQ(game.completions(), ++done);
    }
}

TEST_P(SidePanelTest, EveryThumbnailCanBeReachedAndChangesTheBride) {
    for (const Level& level : kLevels) {
        open(level.number);
        level.finish(game);  // So that the settings panel's pictures have already come out.
        int count = 0;
        for (const std::string& category : level.categories) {
            openCategory(game, category);
            count += tryOnEverything();
        }
        EXPECT_EQ(count, level.thumbnailCount) << level.number;
    }
}

TEST_P(SidePanelTest, PagesStopAtBothEndsAndIgnoreHastyTaps) {
    for (const int level : {8, 10}) {
        open(level);
        tapPageArrow(kSidePrev, 0.5);
        EXPECT_THAT(tagsInView(), ElementsAre(101, 102, 111));
        tapPageArrow(kSideNext, 0.1);
        // Only 0.1 s after the last tap, so it must be ignored; otherwise the page would be 106 to
        // 108.
        tapPageArrow(kSideNext, 0.5);
        EXPECT_THAT(tagsInView(), ElementsAre(103, 104, 105));
        // From the second page two taps reach the fourth and last, and the third must change
        // nothing.
        for (int i = 0; i < 3; ++i) tapPageArrow(kSideNext, 0.5);
        EXPECT_THAT(tagsInView(), ElementsAre(110));
        tapPageArrow(kSidePrev, 0.5);
        EXPECT_THAT(tagsInView(), ElementsAre(106, 107, 108));
        EXPECT_EQ(pageArrow(game, kSideNext).opacity, kActive);
    }
}

TEST_P(SidePanelTest, OpeningACategoryCallsOffAPageTurn) {
    open(8);
    tapPageArrow(kSideNext, 0.1);
    game.tap("Panel_Eyeball.png", 1);
    // Tags in the 200s are the new category's first page. Had the turn carried on, its second page
    // would show and Prev would be active.
    EXPECT_THAT(tagsInView(), ElementsAre(201, 202, 203, 211));
    EXPECT_EQ(pageArrow(game, kSidePrev).opacity, kDisabled);
}

TEST_P(SidePanelTest, ClosingThePanelCallsOffAPageTurnAndItsPulse) {
    for (const Level& level : kLevels) {
        open(level.number);
        // Remembered now because the arrow has no box once the panel is closed; the later tap on
        // its old place must bring nothing back.
        const engine::Vec2 arrow = pageArrow(game, kSideNext).box.centre();
        // The dressing rooms hear nothing until the page has turned, but the pulse is still running then.
        tapPageArrow(kSideNext, level.number == 8 ? 0.1 : 0.32);
        game.tap(level.number == 8 ? game.centreOf("Next.png") : tabArrow(game, kSideNext).box.centre());
        game.wait(1);
        game.tap(arrow);
        game.wait(1);
        EXPECT_THAT(tagsInView(), IsEmpty());
        EXPECT_TRUE(pageArrow(game, kSideNext).box.empty());
        EXPECT_FALSE(game.sees("Mackup_SidePanel.png"));
    }
}

ON_BOTH_SCREENS(SidePanelTest);

}  // namespace
