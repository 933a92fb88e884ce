/*
 * Checks how a label animates its letters one after another, by letting game time pass and reading
 * back the vertical scale of each letter. Further tests cover the callback and the removal at the
 * end of such a run, setters given an index or a value out of range, and a missing font.
 */
#include "Classes/ceremony/AnimatedLabel.h"

#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

class AnimatedLabelTest : public EngineTest {
protected:
    static AnimatedLabel* create(const std::string& text, const std::string& font = "RockoFLF-Bold.ttf") {
        return AnimatedLabel::createWithTTF(text, font, 30, {400, 0}, HorizontalAlignment::Left,
                                            VerticalAlignment::Top);
    }

    static std::vector<float> scalesOf(const AnimatedLabel* label) {
        std::vector<float> scales;
        for (int i = 0; i < label->numLetters(); ++i) scales.push_back(label->letter(i)->scaleY());
        return scales;
    }
};

TEST_F(AnimatedLabelTest, LettersSwellInTurnAndAllSettle) {
    struct Case {
        const char* text;
        float duration;
        double after;
        std::vector<float> scales;
    };
    // The space counts as a letter, so with a duration of 1 the three letters start 0.5 apart: at
    // 0.7 the first has settled at 1, the second is at 1.5 and the third still has scale 0. One
    // letter or none leaves no gaps to share the duration between.
    const Case cases[] = {
        {"a b", 1, 0.2, {1.5f, 0, 0}},
        {"a b", 1, 0.7, {1, 1.5f, 0}},
        {"a b", 1, 1.2, {1, 1, 1.5f}},
        {"a b", 1, 1.4, {1, 1, 1}},
        {"ab", 0, 0.4, {1, 1}},
        {"a", 1, 0.4, {1}},
        {"", 1, 0.4, {}},
    };
    for (const auto& [text, duration, after, scales] : cases) {
        AnimatedLabel* label = scene->addChild(create(text));
        label->animateInSwell(duration);
        game.wait(after);
        EXPECT_THAT(scalesOf(label), Pointwise(FloatNear(0.01f), scales)) << text << " after " << after;
    }
}

TEST_F(AnimatedLabelTest, TheCallbackAndTheRemovalFollowTheLastLetter) {
    int calls = 0;
    scene->addChild(create("abc"))->runActionOnAllSpritesSequentially(delay(0.5f), 1, true, call([&calls] {
                                                                          ++calls;
                                                                      }));
    // The third letter starts at 1 and its delay ends at 1.5, between the checks at 1.4 and 1.6.
    game.wait(1.4);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(game.sees("abc"));
    game.wait(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.sees("abc"));
}

TEST_F(AnimatedLabelTest, OnlyALetterThatExistsIsChanged) {
    AnimatedLabel* label = create("ab");
    std::ignore = game.takeLog();
    label->setCharScale(1, 2);
    // Opacities end up as a byte: 127.9 is cut to 127, and 260 wraps round to 260 - 256 = 4.
    label->setCharOpacity(0, 127.9f);
    label->setCharOpacity(1, 260);
    label->setCharScale(2, 3);
    label->setCharOpacity(-1, 0);
    EXPECT_THAT(scalesOf(label), ElementsAre(1, 2));
    EXPECT_EQ(label->letter(0)->opacity(), 127);
    EXPECT_EQ(label->letter(1)->opacity(), 4);
    EXPECT_THAT(game.takeLog(), ElementsAre(HasSubstr("scale not set"), HasSubstr("opacity not set")));
}

TEST_F(AnimatedLabelTest, AMissingFontGivesNoLabel) {
    EXPECT_EQ(create("ab", "nowhere.ttf"), nullptr);
}

}  // namespace
