/*
 * Plays the invitation level and checks what ends up on the card: ink, stickers, the couple's
 * texts and the count of completions. Most tests open the level, open a category (1 cards, 2
 * picture stickers, 3 text stickers, 4 pens) and choose a thumbnail, then read pixels, node boxes
 * or labels. Names and date travel through the stored settings, so they are written before the
 * level opens. Heights count upwards, so a lower line of text has a smaller y.
 */
#include <algorithm>
#include <array>

#include "Classes/common/Stage.h"
#include "Classes/common/StoredKeys.h"
#include "Classes/decoration/InvitationCard.h"
#include "engine/text/Label.h"
#include "tests/support/Nodes.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Decoration.h"

using engine::Color;
using engine::Label;
using engine::Rect;
using engine::Vec2;
using playtest::NodeInfo;
using testing::IsEmpty;

namespace {

constexpr const char* kSticker = "invitation_Sticker1.png";
constexpr const char* kGreeting = "invitation_text_sticker1.png";
constexpr Vec2 kCentre{384, 512};
constexpr float kStickerSide = 200;

void openInvitation(Player& game) {
    game.openLevel(3);
    game.wait(1.5);
}

void storeCouple(const std::string& groom, const std::string& bride, const std::string& date) {
    engine::Settings& settings = engine::director().settings();
    settings.setText(kGroomNameKey, groom);
    settings.setText(kBrideNameKey, bride);
    settings.setText(kDateKey, date);
}

// Labels are looked up by their whole text, so this has to match the card's wording letter for
// letter, capitals included.
std::string sentenceFor(const std::string& groom, const std::string& bride) {
    return "We " + groom + " and " + bride + " Cordially invite you to our wedding.";
}

/// The tags of the thumbnails on the panel, from left to right.
std::vector<int> shownTags(const Player& game) {
    // The hundreds of a tag give the category, so 203 belongs to category 2. A thumbnail that
    // sticks out past either edge of the 768 wide window is on another page or only half in view,
    // and does not count.
    std::vector<NodeInfo> thumbs = game.nodes();
    std::erase_if(thumbs, [](const NodeInfo& node) {
        return node.tag < 100 || node.tag >= 500 || node.box.x < 0 || node.box.right() > 768;
    });
    // The order of the nodes need not be their order on screen, so the left edges decide.
    std::ranges::sort(thumbs, {}, [](const NodeInfo& node) { return node.box.x; });
    std::vector<int> tags;
    for (const NodeInfo& thumb : thumbs) tags.push_back(thumb.tag);
    return tags;
}

class InvitationOnScreen : public BothScreensTest {};
ON_BOTH_SCREENS(InvitationOnScreen);

class InvitationTest : public GameTest {};

/// The first picture sticker lies in the middle of the card.
class StickerTest : public GameTest {
protected:
    // Category 2 stays open afterwards, so a test can choose a picture sticker again without
    // opening the row first.
    void SetUp() override {
        openInvitation(game);
        openInvitationCategory(game, 2);
        chooseThumb(game, "invitation_sticker_thumb1.png");
    }

    void addGreeting() {
        openInvitationCategory(game, 3);
        chooseThumb(game, "invitation_text_sticker_thumb1.png");
    }

    // The node itself, for the rotation and scale that the tests cannot read from a NodeInfo. It
    // is looked up by tag among the children of the scene's first child, so the sticker has to
    // stay at that depth and be the first there with its tag.
    [[nodiscard]] const engine::Node& sticker() const {
        const auto& nodes = engine::director().runningScene()->children().front()->children();
        return **std::ranges::find(nodes, game.find(kSticker).tag, &engine::Node::tag);
    }
};

TEST_P(InvitationOnScreen, TheFourthCategoryFinishesItOnce) {
    openInvitation(game);
    finishInvitation(game);
    EXPECT_EQ(game.completions(), 1);
    for (const char* shown : {"invitation_Car2.png", kSticker, "invitation_text_sticker2.png", "Level.png"}) {
        EXPECT_TRUE(game.sees(shown)) << shown;
    }
    // Playing to the end again without reopening the level must not count a second time. Reopening
    // it does allow another completion, as HostileNamesAreJustText expects.
    finishInvitation(game);
    EXPECT_EQ(game.completions(), 1);
}

TEST_P(InvitationOnScreen, InkStaysOnTheCardAndTheEraserRemovesIt) {
    constexpr Color kGreen{83, 206, 42};
    openInvitation(game);
    openInvitationCategory(game, 4);
    const Rect card = game.find("invitation_Car1.png").box;
    const Vec2 onCard{300, card.top() - 60};
    const Vec2 offCard{300, card.top() + 25};
    const Color paper = game.colorAt(onCard);
    const Color table = game.colorAt(offCard);
    // Runs straight down x = 300 from 35 above the card's top edge to the middle of the card, so
    // it crosses both sample points: 25 above the edge and 60 below it. Ink on the first would
    // mean that the card does not clip the stroke.
    const auto stroke = [&] { game.drag({300, card.top() + 35}, kCentre - Vec2{84, 0}, 5); };

    chooseThumb(game, "invitation_pen_thumb4.png");
    stroke();
    EXPECT_LE(difference(game.colorAt(onCard), kGreen), 2);
    EXPECT_EQ(game.colorAt(offCard), table);
    EXPECT_EQ(game.completions(), 0);

    chooseThumb(game, "invitation_pen_thumb1.png");
    stroke();
    // Ink may differ by 2 from its nominal colour, but erased paper has to match exactly.
    EXPECT_EQ(game.colorAt(onCard), paper);

    // The eraser has just left the card bare, so if the paper is unchanged after this stroke, the
    // pen was really dropped by the page turn.
    chooseThumb(game, "invitation_pen_thumb4.png");
    turnThumbPage(game, "Next.png");
    stroke();
    EXPECT_EQ(game.colorAt(onCard), paper) << "paging drops the pen";
}

// Another finger may scribble on the card or tap the sticker; neither draws, nor ends the first one's stroke.
TEST_P(InvitationOnScreen, ThePenDrawsUnderTheFingerThatHoldsItAlone) {
    constexpr Color kGreen{83, 206, 42};
    openInvitation(game);
    openInvitationCategory(game, 2);
    chooseThumb(game, "invitation_sticker_thumb1.png");
    openInvitationCategory(game, 4);
    chooseThumb(game, "invitation_pen_thumb4.png");
    const float top = game.find("invitation_Car1.png").box.top();
    const Vec2 held{300, top - 60};
    const Vec2 other{300, top - 150};
    const Color paper = game.colorAt(other);
    // The thumbnail on the panel shows the same picture as the cursor; the tag -1 tells the cursor
    // apart.
    const auto penCursorIsAt = [this](Vec2 finger) {
        return std::ranges::any_of(game.all("invitation_pen_thumb4.png"), [finger](const NodeInfo& node) {
            return node.tag == -1 && node.visible && node.box.contains(finger);
        });
    };

    // Both fingers start 50 to the left and move in turns, so each move of one falls between moves
    // of the other. A pen that followed the latest touch would ink the lower line or jump between
    // the two.
    game.down(0, held - Vec2{50, 0});
    game.down(1, other - Vec2{50, 0});
    for (const float x : {-25.0f, 0.0f, 25.0f}) {
        game.move(1, other + Vec2{x, 0});
        game.move(0, held + Vec2{x, 0});
    }
    game.up(1);
    game.down(2, kCentre);
    game.up(2);
    for (const float x : {50.0f, 100.0f}) game.move(0, held + Vec2{x, 0});
    EXPECT_TRUE(penCursorIsAt(held + Vec2{100, 0}));
    game.up(0);
    // The point at 75 lies between the moves to 50 and 100, which come after the other fingers
    // have lifted. It is green only if the stroke outlived them.
    for (const float x : {0.0f, 75.0f})
        EXPECT_LE(difference(game.colorAt(held + Vec2{x, 0}), kGreen), 2) << x;
    EXPECT_EQ(game.colorAt(other), paper);
    EXPECT_EQ(game.centreOf(kSticker), kCentre);
}

// The row closes under a drawing finger, and another finger chooses a sticker or another pen meanwhile.
TEST_P(InvitationOnScreen, AHeldPenDrawsOnWhateverAnotherFingerChooses) {
    constexpr Color kGreen{83, 206, 42};
    constexpr Color kYellow{231, 222, 70};
    openInvitation(game);
    const float top = game.find("invitation_Car1.png").box.top();
    // Moves finger 0 only, so it has to be down already. The steps of 25 cover both points that
    // isInkedAlong samples.
    const auto drawLine = [this](Vec2 from) {
        for (const float x : {0.0f, 25.0f, 50.0f, 75.0f}) game.move(0, from + Vec2{x, 0});
    };
    const auto isInkedAlong = [this](Vec2 from, Color ink) {
        return std::ranges::all_of(std::array{0.0f, 75.0f}, [&](float x) {
            return difference(game.colorAt(from + Vec2{x, 0}), ink) <= 2;
        });
    };

    openInvitationCategory(game, 4);
    chooseThumb(game, "invitation_pen_thumb4.png");
    const Vec2 first{300, top - 60};
    game.down(0, first - Vec2{25, 0});
    openInvitationCategory(game, 2);
    chooseThumb(game, "invitation_sticker_thumb1.png");
    drawLine(first);
    game.up(0);
    EXPECT_TRUE(isInkedAlong(first, kGreen)) << "the sticker's number made the pen an eraser";

    openInvitationCategory(game, 4);
    chooseThumb(game, "invitation_pen_thumb4.png");
    // The green pen is held without drawing a line while another finger picks the yellow one,
    // closes the row and picks yellow again. Lifting finger 0 then ends the green pen's hold and
    // must leave yellow chosen.
    game.down(0, first - Vec2{0, 100});
    chooseThumb(game, "invitation_pen_thumb5.png");
    closeThumbs(game);
    openInvitationCategory(game, 4);
    chooseThumb(game, "invitation_pen_thumb5.png");
    game.up(0);
    // Well below the first line, so that green ink from before cannot be mistaken for the new
    // stroke.
    const Vec2 second{300, top - 200};
    game.down(0, second - Vec2{25, 0});
    drawLine(second);
    game.up(0);
    EXPECT_TRUE(isInkedAlong(second, kYellow)) << "the lift put away the pen chosen since";
}

TEST_P(InvitationOnScreen, TheTextsFitEveryCard) {
    const std::array<std::string, 3> couples[] = {
        {"Arjun", "Priya", "12 Dec 2027"},
        {"Siddharth Malhotra", "Priyadarshini Iyer", "12 December 2027"},
        {"सिद्धार्थ शर्मा", "प्रियदर्शिनी", "१२ दिसंबर २०२७"},
        {"Siddharth Venkataraman Iyengar", "Priyadarshini Lakshmi Narayana",
         "Sunday, the 14th February 2027"},
        {"सिद्धार्थ वेंकटरमन अय्यंगार शर्मा वर्मा जीतन", "प्रियदर्शिनी लक्ष्मीनारायणन देवी शर्मा अय्यरजी",
         "रविवार, १४ फ़रवरी २०२७, शुभ दिन हैं, जी"},
        {std::string(30, 'W'), std::string(30, 'W'), std::string(30, 'W')},
    };
    // Each couple gets a newly opened level, so the texts are read afresh and the row of cards is
    // back at its first page.
    for (const auto& [groom, bride, date] : couples) {
        storeCouple(groom, bride, date);
        openInvitation(game);
        openInvitationCategory(game, 1);
        for (int design = 1; design <= 10; ++design) {
            SCOPED_TRACE(groom + " on card " + std::to_string(design));
            const std::string thumb = numbered("invitation_card_thumb{}.png", design);
            // The row holds four cards, so the page is turned when the next design is out of view:
            // at 5, and again at 9.
            if (!game.sees(thumb)) turnThumbPage(game, "Next.png");
            chooseThumb(game, thumb);
            const Label& names = nodeShowing<Label>(sentenceFor(groom, bride));
            const Label& dateLine = nodeShowing<Label>("Save the date " + date);
            const auto& card = nodeShowing<engine::Sprite>(numbered("invitation_Car{}.png", design));
            // The plain area is given in the card's own coordinates, so it is carried over to
            // those of the card's parent before the labels are held against it.
            const Rect plain = card.toParent().apply(InvitationCard::plainArea(design));
            EXPECT_TRUE(names.liesInside(plain));
            EXPECT_TRUE(dateLine.liesInside(plain));
            EXPECT_FALSE(dateLine.overprints(names));
        }
    }
}

// Card 7 has room for its usual gap, which puts the date's centre 40 below the foot of the names
// even though the boxes overlap. On card 8 the date is moved until its box just touches the names.
// Both lambdas look the labels up anew, since choosing a card moves them.
TEST_F(InvitationTest, TheDateKeepsItsCardsGapUnlessItWouldOverprintTheNames) {
    const std::string groom = "Siddharth Malhotra";
    const std::string bride = "Priyadarshini Iyer";
    const auto footOfNames = [&] { return game.find(sentenceFor(groom, bride)).box.y; };
    const auto dateLine = [&] { return game.find("Save the date 12 December 2027").box; };
    storeCouple(groom, bride, "12 December 2027");
    openInvitation(game);
    openInvitationCategory(game, 1);
    turnThumbPage(game, "Next.png");

    chooseThumb(game, "invitation_card_thumb7.png");
    EXPECT_GT(dateLine().top(), footOfNames()) << "the boxes overlap, though the letters do not";
    EXPECT_NEAR(dateLine().centre().y, footOfNames() - 40, 0.01);
    chooseThumb(game, "invitation_card_thumb8.png");
    EXPECT_NEAR(dateLine().top(), footOfNames(), 0.01);
}

// The layout goes by the bytes of both names together, not by their letters. Abhinav has 7, so
// Ananyaa makes 14 and stays short, while Aishwary makes 15. The last name is only 4 code points
// but 12 bytes in UTF-8, which makes 19.
TEST_F(InvitationTest, FifteenBytesOfNamesTakeTheLongLayout) {
    for (const auto& [bride, y] : {std::pair{"Ananyaa", 736.63f}, {"Aishwary", 714.17f}, {"प्रि", 714.17f}}) {
        storeCouple("Abhinav", bride, "");
        openInvitation(game);
        EXPECT_NEAR(game.centreOf(sentenceFor("Abhinav", bride)).y, y, 0.01) << bride;
    }
}

TEST_F(InvitationTest, TheDateMovesToTheSecondLineInOnePiece) {
    storeCouple("", "", "14 Feb");
    openInvitation(game);
    const Label& dateLine = nodeShowing<Label>("Save the date 14 Feb");
    const float middle = dateLine.contentSize().height / 2;
    // Letters are counted from 0, spaces included: "Save the date" takes 0 to 12, 13 is the space
    // and 14 is the first digit. The upper line has the greater y.
    EXPECT_GT(dateLine.letter(12)->position().y, middle) << "the last letter of the words";
    EXPECT_LT(dateLine.letter(14)->position().y, middle) << "the first digit";
}

TEST_F(InvitationTest, HostileNamesAreJustText) {
    // Format specifiers and braces that must not be expanded, a text of 10,000 letters, and bytes
    // that are not valid UTF-8. Each has to reach the label unchanged, and the level has to be
    // drawn and finished with it.
    for (const std::string& name :
         {std::string("%s%n{}{0}"), std::string(10'000, 'W'), std::string("\xff\xc3")}) {
        storeCouple(name, name, name);
        openInvitation(game);
        const int before = game.completions();
        finishInvitation(game);
        std::ignore = game.screenshot();
        EXPECT_EQ(game.all(sentenceFor(name, name)).size(), 1);
        EXPECT_EQ(game.completions(), before + 1);
    }
}

TEST_F(InvitationTest, ThePagesThereAndBack) {
    // One tap on an arrow and the tags that should then be in view, from left to right.
    struct Step {
        const char* arrow;
        std::vector<int> tags;
    };
    constexpr const char* kNext = "Next.png";
    constexpr const char* kPrev = "Prev.png";
    // Each walk taps a dimmed arrow at either end.
    // clang-format off
    const std::vector<Step> walks[] = {
        {{kPrev, {101, 102, 103, 104}}, {kNext, {105, 106, 107, 108}}, {kPrev, {101, 102, 103, 104}},
         {kNext, {105, 106, 107, 108}}, {kNext, {107, 108, 109, 110}}, {kNext, {107, 108, 109, 110}},
         {kPrev, {103, 104, 105, 106}}, {kNext, {107, 108, 109, 110}}, {kPrev, {103, 104, 105, 106}},
         {kPrev, {101, 102, 103, 104}}},
        {{kPrev, {290, 201, 202}}, {kNext, {203, 204, 205}}, {kNext, {206, 207, 208}}, {kNext, {209, 210, 211}},
         {kNext, {209, 210, 211}}, {kPrev, {206, 207, 208}}},
        {{kNext, {303, 304, 305}}, {kNext, {306, 307, 308}}, {kNext, {307, 308, 309}}, {kNext, {307, 308, 309}},
         {kPrev, {304, 305, 306}}, {kPrev, {301, 302, 303}}, {kNext, {304, 305, 306}}, {kPrev, {301, 302, 303}},
         {kPrev, {390, 301, 302}}, {kPrev, {390, 301, 302}}},
        {{kNext, {401, 406, 407, 408, 409, 410}}, {kNext, {401, 406, 407, 408, 409, 410}},
         {kPrev, {401, 402, 403, 404, 405, 406}}, {kPrev, {401, 402, 403, 404, 405, 406}}},
    };
    // clang-format on
    openInvitation(game);
    int category = 0;
    // The walks stand in the order of the categories, since the counter alone picks the row. A
    // page that would run past the end is pulled back to stay full: after 105 to 108 comes 107 to
    // 110, and going back from there gives 103 to 106, not 105 to 108.
    for (const auto& walk : walks) {
        openInvitationCategory(game, ++category);
        for (const Step& step : walk) {
            turnThumbPage(game, step.arrow);
            // Every step starts from the page the last one left, so the first mismatch ends the
            // test. The step number comes from the address, which is why the loops take references
            // and not copies.
            ASSERT_EQ(shownTags(game), step.tags) << "step " << &step - walk.data();
        }
    }
}

TEST_F(StickerTest, AFingerDragsTheUpperOneAndRaisesIt) {
    addGreeting();
    game.drag(kCentre, {200, 800}, 4);
    EXPECT_EQ(game.centreOf(kGreeting), (Vec2{200, 800}));
    EXPECT_EQ(game.centreOf(kSticker), kCentre);
    // Both now lie at the same place, and the sticker was moved last. The next drag from there
    // must take the sticker, though the greeting was the upper one at first.
    game.drag(kCentre, {200, 800}, 4);
    game.drag({200, 800}, {500, 700}, 4);
    EXPECT_EQ(game.centreOf(kSticker), (Vec2{500, 700}));
}

TEST_F(StickerTest, AHiddenOneTakesNoTouch) {
    addGreeting();
    // Category 3 is still open from addGreeting, so this hides the greeting and leaves the picture
    // sticker alone.
    chooseThumb(game, "none.png");
    game.drag(kCentre, {200, 800}, 4);
    EXPECT_FALSE(game.sees(kGreeting));
    EXPECT_EQ(game.centreOf(kSticker), (Vec2{200, 800}));
}

TEST_F(StickerTest, ThePinchFollowsTheFingersHoweverTheirMovesArrive) {
    game.down(0, kCentre);
    game.down(1, kCentre + Vec2{100, 0});
    // The fingers start 100 apart and end 150 apart, at -25 and +125 from the centre, which makes
    // the scale 1.5. The repeated move at the end changes no distance and must not scale it again.
    game.move(0, kCentre - Vec2{25, 0});
    game.move(1, kCentre + Vec2{110, 0});
    game.move(1, kCentre + Vec2{125, 0});
    game.move(1, kCentre + Vec2{125, 0});
    EXPECT_NEAR(game.find(kSticker).box.width, 1.5 * kStickerSide, 0.01);

    // Finger 0 stays at -25, so these moves put the fingers 300 apart and then on the same spot.
    // Neither distance may change the scale, which stays at the last one accepted.
    for (const float tooFar : {300.0f, 0.0f}) {
        game.move(1, kCentre + Vec2{tooFar - 25, 0});
        EXPECT_NEAR(sticker().scaleX(), 1.5, 0.001);
    }
    // The finger left over from a pinch must not go on to drag the sticker.
    game.up(0);
    game.move(1, {600, 800});
    EXPECT_EQ(game.centreOf(kSticker), kCentre);

    game.up(1);
    chooseThumb(game, "invitation_sticker_thumb1.png");
    EXPECT_EQ(game.find(kSticker).box.size(), (engine::Size{kStickerSide, kStickerSide}));
}

// The way of the mouse: the second finger rests, and is cancelled after the first has lifted.
TEST_F(StickerTest, OneFingerCirclingARestingOneTurnsAndScalesIt) {
    const Vec2 pivot = kCentre - Vec2{100, 0};
    game.down(0, kCentre);
    game.down(1, pivot);
    for (float angle = 0; angle <= 120; angle += 10) {
        const float turned = engine::radians(angle);
        // Turns clockwise, as rotation counts, which with y upwards needs the minus sign. The
        // distance grows from 100 to 220 while the angle goes from 0 to 120, so the scale ends at
        // 2.2.
        game.move(0, pivot + Vec2{std::cos(turned), -std::sin(turned)} * (100 + angle));
    }
    game.up(0);
    game.cancel(1);
    // A full turn more or less looks the same: 480 and -240 both come out as 120 here.
    EXPECT_NEAR(std::remainder(sticker().rotation(), 360), 120, 0.01);
    EXPECT_NEAR(sticker().scaleX(), 2.2, 0.001);
    EXPECT_EQ(sticker().position(), kCentre);
}

TEST_F(StickerTest, ACancelledTouchLetsGoAndTapsNothing) {
    const Vec2 thumb = game.centreOf("invitation_sticker_thumb2.png");
    game.down(0, kCentre);
    game.down(1, thumb);
    // Drops the sounds made so far, so that only what the cancel sets off is heard below.
    std::ignore = game.heard();
    game.cancel(1);
    game.move(0, {200, 800});
    game.wait(0.5);
    EXPECT_THAT(game.heard(), IsEmpty());
    // A box of 200 around (384, 512) starts at (284, 412): the sticker has not moved, although
    // finger 0 was still down and moved after the cancel.
    EXPECT_EQ(game.find(kSticker).box, (Rect{284, 412, kStickerSide, kStickerSide}));

    // Nor does the finger that is still down pull at the sticker once another has taken it.
    game.down(2, kCentre);
    game.move(2, {500, 700});
    game.move(0, {210, 810});
    EXPECT_EQ(game.centreOf(kSticker), (Vec2{500, 700}));
}

}  // namespace
