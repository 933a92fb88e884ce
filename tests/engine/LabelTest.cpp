/*
 * Checks how text is divided into letters, and what follows from that for labels, shortened texts
 * and names kept on one line. A letter is what a reader sees as one: a base with its marks, a
 * joined emoji, or a single invalid byte. The Text tests lay out and draw real labels in a running
 * engine, while the others call the text functions directly.
 */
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
    // Spaces count, also where a line wraps. The Hindi syllable is two code points shaped into one
    // letter, and percent signs are plain text, not a format.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"a b\u00a0c…", 6}, {"one two six ten", 15}, {"कि", 1}, {"a\xff", 2}, {"%s%n", 4},
    };
    // One label takes all the texts in turn, so letters left over from an earlier text would spoil
    // the count.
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
    // The box has room for one of the words but not for both.
    EXPECT_NEAR(label("wedding wedding", 150)->contentSize().height, 2 * line, 1);
    const Label* word = label(std::string(10'000, 'w'), 150);
    // With no space to wrap at, the word must break between letters. The 5 points beyond the box
    // are slack for the shapes of the glyphs.
    for (const RefPtr<Node>& letter : word->children()) ASSERT_LT(letter->boundingBox().right(), 155);
}

TEST_F(Text, LettersAreDrawnInColourWhereTheAlignmentPutsThem) {
    Label* shown = scene->addChild(
        Label::create("I", {"RockoFLF-Bold.ttf", 100, {400, 0}, HorizontalAlignment::Centre}));
    shown->setPosition({300, 300});
    shown->setTextColor(kGreen);
    EXPECT_EQ(game.colorAt({300, 300}), kGreen);
    // The box is 400 wide, but the letter itself is narrow and stands in its middle.
    EXPECT_EQ(game.colorAt({330, 300}), kBlack);
    EXPECT_GT(label("I", 400, HorizontalAlignment::Right)->letter(0)->position().x, 380);
}

TEST_F(Text, ALabelLiesInsideAnAreaAsItIsTurned) {
    Label* word = scene->addChild(label("wedding"));
    word->setPosition({300, 300});
    const Size size = word->contentSize();
    // One point of slack on each side absorbs rounding.
    const Rect level = Rect{300 - size.width / 2, 300 - size.height / 2, size.width, size.height}.grown(1);
    const Rect upright = Rect{300 - size.height / 2, 300 - size.width / 2, size.height, size.width}.grown(1);
    EXPECT_TRUE(word->liesInside(level));
    // A quarter of the height is taken off every side, so the word sticks out.
    EXPECT_FALSE(word->liesInside(level.grown(-size.height / 4)));
    word->setRotation(90);
    // Turned by 90 degrees, the word is as tall as it was wide and leaves the level area; the
    // upright one has the two sides exchanged.
    EXPECT_FALSE(word->liesInside(level));
    EXPECT_TRUE(word->liesInside(upright));
}

TEST_F(Text, AnEmojiKeepsItsOwnColoursWhateverTheTextsColour) {
    Label* shown = scene->addChild(Label::create("❤️", {"RockoFLF-Bold.ttf", 100}));
    shown->setPosition({300, 300});
    shown->setTextColor(kGreen);
    const Color heart = game.colorAt({300, 300});
    // Tinting by green would remove the red, so a strong red shows that the text's colour was not
    // applied.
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

// A stored text may hold a NUL, which is a letter like any other and not its end.
TEST(LetterCount, ANulIsALetterAndNotTheEndOfTheText) {
    using namespace std::string_literals;
    // The s suffix keeps the length; a plain literal would end at the NUL before the function saw
    // the rest.
    EXPECT_TRUE(isValidUtf8("Raj\0Kumar"s));
    EXPECT_EQ(countLetters("Raj\0Kumar"s), 9);
    EXPECT_EQ(countLetters("\0\0कि"s), 3);
    EXPECT_EQ(firstLetters("Raj\0Kumar"s, 6), "Raj\0Ku"s);
    EXPECT_EQ(firstLetters("\0\0कि"s, 2), "\0\0"s);
    EXPECT_EQ(withoutMiddle("Raj\0Kumar"s, 4), "Ra…ar");
}

TEST(LetterCount, TheFirstLettersKeepWithinTheirBytesWithoutSplittingALetter) {
    // The columns are the text, the most letters, the most bytes and the result; whichever limit
    // is reached first decides. The Hindi syllable takes 6 bytes, so 8 hold one and 5 none. The
    // emoji is five code points in 4 + 4 + 3 + 3 + 3 = 17 bytes, so 16 give nothing.
    const std::tuple<std::string, std::size_t, std::size_t, std::string> cases[] = {
        {"Meera", 30, 3, "Mee"},
        {"Meera", 2, 3, "Me"},
        {"किकि", 30, 8, "कि"},
        {"किकि", 30, 5, ""},
        {"e\u0301e", 30, 3, "e\u0301"},
        {"👰🏽‍♀️a", 30, 16, ""},
        {"👰🏽‍♀️a", 30, 17, "👰🏽‍♀️"},
        {"ab", 30, 0, ""},
    };
    for (const auto& [text, count, bytes, first] : cases)
        EXPECT_EQ(firstLetters(text, count, bytes), first) << text << " in " << bytes << " bytes";
}

TEST(OneLine, WhatBreaksOrHidesALineOrShowsNothingIsNamed) {
    // An empty second column means the text is accepted. U+2027, U+202F, U+2065 and U+206A are
    // accepted as the direct neighbours of refused ranges, which pins down where those end.
    // Joiners and direction marks pass within a name, but zero-width characters and spaces alone
    // do not.
    const std::pair<std::string, std::string_view> cases[] = {
        {"Meera", ""},
        {"Raj Kumar", ""},
        {"प्रियदर्शिनी", ""},
        {"क्\u200dष", ""},
        {"👰🏽‍♀️", ""},
        {"\u0645\u0631\u064a\u0645 \u200fRaj", ""},
        {"a\u00a0b\u202fc", ""},
        {"\u2065\u206a\u202f\u2027", ""},
        {"14 Feb", ""},
        {"Raj\nKumar", "breaks or hides a line"},
        {"Raj\r", "breaks or hides a line"},
        {"\tRaj", "breaks or hides a line"},
        {std::string("Raj\0", 4), "breaks or hides a line"},
        {"Raj\x1f", "breaks or hides a line"},
        {"Raj\x7f", "breaks or hides a line"},
        {"Raj\u0085", "breaks or hides a line"},
        {"Raj\u009f", "breaks or hides a line"},
        {"Raj\u2028", "breaks or hides a line"},
        {"Raj\u2029", "breaks or hides a line"},
        {"\u202aRaj", "breaks or hides a line"},
        {"\u202bRaj", "breaks or hides a line"},
        {"\u202cRaj", "breaks or hides a line"},
        {"\u202dRaj", "breaks or hides a line"},
        {"\u202eRaj", "breaks or hides a line"},
        {"\u2066Raj", "breaks or hides a line"},
        {"\u2067Raj", "breaks or hides a line"},
        {"\u2068Raj", "breaks or hides a line"},
        {"\u2069Raj", "breaks or hides a line"},
        {" ", "shows nothing but spaces"},
        {"   ", "shows nothing but spaces"},
        {"\u00a0\u3000\u2003", "shows nothing but spaces"},
        {"\u200b\u200d \u2060", "shows nothing but spaces"},
    };
    for (const auto& [text, fault] : cases) {
        const std::string found = faultOnOneLine(text);
        // Needed beside the next check, since every string contains the empty one and a wrongly
        // refused text would pass it.
        EXPECT_EQ(found.empty(), fault.empty()) << text;
        EXPECT_THAT(found, testing::HasSubstr(std::string(fault))) << text;
    }
    EXPECT_EQ(faultOnOneLine("Raj\u202e"), "holds U+202E, which breaks or hides a line");
}

TEST(LetterCount, TheMiddleGoesLetterByLetterAndAnInvalidByteIsAReplacementMark) {
    // The count is of the letters kept, without the ellipsis. An odd one goes to the front: 3 of
    // abcdef leaves ab and f. A text that fits is not cut, but its invalid bytes are still
    // replaced.
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"abcdef", 4, "ab…ef"}, {"abcdef", 3, "ab…f"},     {"abcdef", 0, "…"},        {"abc", 3, "abc"},
        {"किकिकि", 2, "कि…कि"}, {"ab\xff", 2, "a…\uFFFD"}, {"ab\xff", 5, "ab\uFFFD"},
    };
    for (const auto& [text, count, shortened] : cases)
        EXPECT_EQ(withoutMiddle(text, count), shortened) << text;
}

}  // namespace
