#include "engine/text/Utf8.h"
#include "tests/engine/EngineTest.h"

using namespace engine;

namespace {

class Text : public EngineTest {
protected:
    static Label* label(const std::string& text, float width = 0,
                        HorizontalAlignment alignment = HorizontalAlignment::Left) {
        return Label::create(text, {"RockoFLF-Bold.ttf", 30, {width, 0}, alignment});
    }
};

TEST_F(Text, EveryCharacterOrShapedClusterIsOneLetter) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"a b\u00a0c…", 6}, {"one two six ten", 15}, {"कि", 1}, {"a\xff", 2}, {"%s%n", 4},
    };
    Label* shown = label("earlier text", 120);
    for (const auto& [text, letters] : cases) {
        shown->setText(text);
        EXPECT_EQ(shown->children().size(), letters) << text;
        EXPECT_EQ(shown->letter(static_cast<int>(letters)), nullptr);
    }
    EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST_F(Text, LinesWrapAndAWordWiderThanTheBoxBreaks) {
    const float line = label("one")->contentSize().height;
    EXPECT_NEAR(label("wedding wedding", 150)->contentSize().height, 2 * line, 1);
    const Label* word = label(std::string(10'000, 'w'), 150);
    for (const RefPtr<Node>& letter : word->children()) ASSERT_LT(letter->boundingBox().right(), 155);
}

TEST_F(Text, LettersAreDrawnInColourWhereTheAlignmentPutsThem) {
    Label* shown = scene->addChild(
        Label::create("I", {"RockoFLF-Bold.ttf", 100, {400, 0}, HorizontalAlignment::Centre}));
    shown->setPosition({300, 300});
    shown->setTextColor(kGreen);
    EXPECT_EQ(game.colorAt({300, 300}), kGreen);
    EXPECT_EQ(game.colorAt({330, 300}), kBlack);
    EXPECT_GT(label("I", 400, HorizontalAlignment::Right)->letter(0)->position().x, 380);
}

TEST_F(Text, ALabelLiesInsideAnAreaAsItIsTurned) {
    Label* word = scene->addChild(label("wedding"));
    word->setPosition({300, 300});
    const Size size = word->contentSize();
    const Rect level = Rect{300 - size.width / 2, 300 - size.height / 2, size.width, size.height}.grown(1);
    const Rect upright = Rect{300 - size.height / 2, 300 - size.width / 2, size.height, size.width}.grown(1);
    EXPECT_TRUE(word->liesInside(level));
    EXPECT_FALSE(word->liesInside(level.grown(-size.height / 4)));
    word->setRotation(90);
    EXPECT_FALSE(word->liesInside(level));
    EXPECT_TRUE(word->liesInside(upright));
}

TEST_F(Text, AnEmojiKeepsItsOwnColoursWhateverTheTextsColour) {
    Label* shown = scene->addChild(Label::create("❤️", {"RockoFLF-Bold.ttf", 100}));
    shown->setPosition({300, 300});
    shown->setTextColor(kGreen);
    const Color heart = game.colorAt({300, 300});
    EXPECT_GT(int{heart.r}, 150) << "a red heart, neither a green one nor an empty box";
    EXPECT_LT(int{heart.g}, 80);
}

TEST(LetterCount, AReaderCountsABaseWithItsMarksAsOneLetter) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"Meera", 5}, {"कि", 1}, {"e\u0301", 1}, {"👰🏽‍♀️", 1}, {"a\xff", 2},
    };
    for (const auto& [text, letters] : cases) EXPECT_EQ(countLetters(text), letters) << text;
    EXPECT_EQ(firstLetters("किकि", 1), "कि");
    EXPECT_EQ(firstLetters("👰🏽‍♀️ and", 2), "👰🏽‍♀️ ");
    EXPECT_EQ(firstLetters("ab", 5), "ab");
    EXPECT_EQ(firstLetters("ab", 0), "");
}

TEST(LetterCount, TheMiddleGoesLetterByLetterAndAnInvalidByteIsAReplacementMark) {
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"abcdef", 4, "ab…ef"}, {"abcdef", 3, "ab…f"},     {"abcdef", 0, "…"},        {"abc", 3, "abc"},
        {"किकिकि", 2, "कि…कि"}, {"ab\xff", 2, "a…\uFFFD"}, {"ab\xff", 5, "ab\uFFFD"},
    };
    for (const auto& [text, count, shortened] : cases)
        EXPECT_EQ(withoutMiddle(text, count), shortened) << text;
}

}  // namespace
