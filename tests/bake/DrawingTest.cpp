/*
 * Draws short SVG sources without going through manifests or output files, and checks what they
 * paint. The fixture writes a body to art.svg and has a new `Studio` read it, so motifs and other
 * files that the body refers to must be written before `draw` is called. Results are compared by
 * painted bounds, by the colour at a point, by hash or by the SVG text produced. Expressions and
 * path data are tested directly, without the fixture.
 */
#include "tests/bake/Workshop.h"
#include "tools/bake/svg/Path.h"

namespace bake {
namespace {

using engine::Color;

constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kGreen = Color::hex(0x00ff00);
constexpr Color kBlue = Color::hex(0x0000ff);

class Drawings : public Workshop {
protected:
    // The studio is local and is gone once this returns, while callers go on to render the
    // drawing, so a drawing has to hold everything it needs. A new studio for each call also means
    // that two draws share nothing but the files on disk.
    DrawingPtr draw(const std::string& body) {
        writeSvg("art.svg", body);
        Studio studio(sources());
        return studio.draw(studio.sources().resolve("art.svg", nullptr), Scope());
    }

    // Renders a square one unit wide, centred on the point, into a single pixel. The colour is an
    // average over that square, so points should be kept away from edges.
    static Color colourAt(const DrawingPtr& drawing, float x, float y) {
        return drawing->render({x - 0.5f, y - 0.5f, 1, 1}, 1, 1).pixel(0, 0);
    }
};

TEST(Expressions, CalculateNumbersAndColours) {
    const Scope scope(Variables{{"w", "96"}, {"i", "4"}, {"silk", "#c80000"}, {"c1", "007"}});
    // Division is real and runs from the left, so 1/3*300 is 100 and 10-2-3 is 5; angles are in
    // degrees. Darkening c8 (200) by 50 percent gives 100, or 64 in hex. Lightening black by 20
    // percent gives 51, or 33. Mixing in 25 percent gives 150 and 50, or 96 and 32. For `{c{i %
    // 3}}` the inner part gives 1, the outer one then reads `c1`, and its text keeps its zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"M{w/2 - 4} {-i*(1+2)}", "M44 -12"},
        {"{1/3*300} {10-2-3} {cos(90)}", "100 5 0"},
        {"{max(abs(-2), sin(30))}", "2"},
        {"{dark(silk, 50)} {light(#000, 20)} {mix(silk, #00c800, 25)}", "#640000 #333333 #963200"},
        {"{c{i % 3}}", "007"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(scope.substitute(text), expected);
    for (const auto* text :
         {"{h}", "{w +}", "{w w}", "{silk*2}", "{1/0}", "{dark(w, 5)}", "{min(1)}", "{w", "w}"}) {
        EXPECT_THROW(std::ignore = scope.substitute(text), Error) << text;
    }
}

TEST(Paths, AreMeasuredAlongEveryKindOfCommand) {
    const struct {
        const char* data;
        double length;
        Vec2 middle;
    } cases[] = {
        {"m10 10 30 0v40H10z", 140, {40, 50}},
        {"M0 0L.5-0+1e1,0", 10, {5, 0}},
        {"M0 0Q10 10 20 0T40 0", 45.91, {20, 0}},
        {"M0 0c0 10 10 10 10 0s10-10 10 0", 40, {10, 0}},
        {"M0 0A1 1 0 0 1 20 0", 31.42, {10, -10}},
        {"M10 0a10 10 0 00-10 10", 15.71, {2.93f, 2.93f}},
        {"M10 0A10 10 0 1 1 0 -10", 47.12, {-7.07f, 7.07f}},
        {"M0 0A20 10 90 0 1 0 40", 48.44, {10, 20}},
    };
    for (const auto& [data, length, middle] : cases) {
        const auto path = readPath(data);
        ASSERT_EQ(path.size(), 1U) << data;
        EXPECT_NEAR(path[0].length(), length, 0.05) << data;
        EXPECT_LT(path[0].pointAt(length / 2).distanceTo(middle), 0.05) << data;
    }
    // A path that does not start with a move, a curve with too few numbers, an unknown command,
    // and a number after a close.
    for (const auto* data : {"L1 1", "M0 0C1 1", "M0 0X", "M0 0h1z 3"}) {
        EXPECT_THROW(std::ignore = readPath(data), Error) << data;
    }
}

TEST_F(Drawings, RepeatsPaintWhereTheyShould) {
    // The pin points along +x and the post along -y, so that turning shows in the bounds.
    writeSvg("motifs/marks.svg", R"(<rect id="pin" y="-1" width="10" height="2"/>
                                    <rect id="post" x="-1" y="-10" width="2" height="10"/>)");
    // A step of 30 on a length of 100 is stretched to three equal steps, so the last pin starts at
    // 100 and ends at 110. With `scale="1 2"` the second pin is 20 long. On the closed circle two
    // posts stand opposite each other, whereas an arc to 90 has one at either end. The children of
    // a grid take turns in its cells: the post is in cell 1, at 20 + 1 across and 5 down.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<along d="M0 0V100" step="30"><use href="#pin"/></along>)", {-1, 0, 2, 110}},
        {R"(<along d="M0 0V100" count="2" turn="no" offset="5" scale="1 2"><use href="#pin"/></along>)",
         {-5, -1, 20, 103}},
        {R"(<defs><circle id="c" r="20"/></defs><along href="#c" count="2"><use href="#post"/></along>)",
         {-1, -30, 2, 60}},
        {R"(<around count="4" radius="20" cx="100"><use href="#post"/></around>)", {70, -30, 60, 60}},
        {R"(<around count="2" radius="20" to="90"><use href="#post"/></around>)", {-1, -30, 31, 31}},
        {R"(<mirror x="30"><use href="#pin"/></mirror>)", {0, -1, 60, 2}},
        {R"(<grid cols="3" rows="2" dx="20" dy="30" stagger="yes"><use href="#pin"/></grid>)",
         {0, -1, 60, 32}},
        {R"(<grid cols="2" dx="20"><use href="#pin"/><use href="#post" y="{i*5}" x="{t}"/></grid>)",
         {0, -5, 22, 10}},
        {R"(<for k="2-3,5"><use href="#pin" y="{k*10}"/></for>)", {0, 19, 10, 32}},
        {R"(<taper d="M0 0H50" width="4 10 4"/>)", {-2, -5, 54, 10}},
        {R"(<fit box="0 0 50 50"><use href="#pin" x="900" y="-300"/></fit>)", {0, 20, 50, 10}},
        {R"(<flat box="4 10 40 30"><use href="#pin" y="20"/></flat>)", {4, 19, 6, 2}},
    };
    for (const auto& [body, expected] : cases) {
        const Rect bounds = draw(body)->paintedBounds();
        // Compares the four edges instead of position and size, so an error at one edge is not
        // counted again in the width. The tolerance leaves room for bounds that are found from
        // painted pixels.
        EXPECT_THAT((std::vector{bounds.x, bounds.y, bounds.right(), bounds.top()}),
                    testing::Pointwise(testing::FloatNear(0.7),
                                       {expected.x, expected.y, expected.right(), expected.top()}))
            << body;
    }
}

TEST_F(Drawings, ScatterIsEvenAndFollowsItsSeed) {
    const auto scatter = [&](int seed) {
        return draw(
            fmt::format(R"(<scatter box="0 0 90 90" count="30" seed="{}"><circle r="1"/></scatter>)", seed));
    };
    const auto dots = scatter(1);
    for (int cell = 0; cell < 9; ++cell) {
        // Looks at the nine cells of 30 by 30 one at a time; cell 5 starts at (60, 30). With 30
        // dots, one empty cell means that they have bunched up.
        EXPECT_FALSE(
            dots->render(Rect(cell % 3 * 30, cell / 3 * 30, 30, 30), 30, 30).paintedBounds().empty());
    }
    EXPECT_EQ(dots->hash(), scatter(1)->hash());
    EXPECT_NE(dots->hash(), scatter(2)->hash());
}

TEST_F(Drawings, VariablesReachThroughReferencesAndSharedDrawingsKeepThemApart) {
    writeSvg("motifs/cloth.svg", R"svg(
        <palette id="leaf" silk="#0f0"/>
        <linearGradient id="dye"><stop stop-color="{silk}"/></linearGradient>
        <rect id="swatch" default-silk="#f00" width="10" height="10" fill="url(#dye)"/>
        <use id="sample" href="#swatch"/>)svg");
    // The swatches are, in order: the default, the default through another reference, the
    // palette's green, a value set on the use, which wins over the palette, and the default again.
    // The last one would be green or blue if a shared drawing kept the variables of an earlier
    // use.
    const auto drawing = draw(R"(<use href="#swatch"/>
                                 <use href="#sample" x="10"/>
                                 <use href="#sample" x="20" palette="leaf"/>
                                 <use href="#sample" x="30" set-silk="#00f" palette="leaf"/>
                                 <use href="#sample" x="40"/>)");
    float x = -5;
    for (const auto expected : {kRed, kRed, kGreen, kBlue, kRed})
        EXPECT_EQ(colourAt(drawing, x += 10, 5), expected) << x;
}

TEST_F(Drawings, AReferenceMeansWhatItDoesWhereItIsWritten) {
    writeSvg("motifs/a.svg", R"(<circle id="dot" r="4" fill="#f00"/><use id="frame" href="{motif}"/>)");
    writeSvg("room/b.svg", R"(<use id="dot" href="c.svg#dot"/>)");
    writeSvg("room/c.svg", R"(<circle id="dot" r="4" fill="#00f"/>)");
    // `#dot` is written in art.svg, so it means the green dot there although it is put to use in
    // a.svg, which has a red `dot` of its own. In the same way `c.svg` is looked for beside b.svg,
    // in `room`.
    const auto drawing = draw(R"(<defs><circle id="dot" r="4" fill="#0f0"/></defs>
                                 <use href="#frame" set-motif="#dot"/><use href="room/b.svg#dot" x="10"/>)");
    EXPECT_EQ(colourAt(drawing, 0, 0), kGreen);
    EXPECT_EQ(colourAt(drawing, 10, 0), kBlue);
}

TEST_F(Drawings, AMotifIsDefinedOnceHoweverOftenItIsUsed) {
    // The 50 uses differ in a variable that the bead does not read, and that must not split it
    // into 50 definitions.
    const auto document = draw(R"(<defs><ellipse id="bead" rx="2" ry="1"/></defs>
                                  <grid cols="50"><use href="#bead" set-unused="{i}"/></grid>)")
                              ->document(kPage, 1, 1);
    // Has to come first: without any ellipse both searches below would return `npos` and compare
    // equal.
    ASSERT_THAT(document, testing::HasSubstr("<ellipse"));
    EXPECT_EQ(document.find("<ellipse"), document.rfind("<ellipse"));
}

}  // namespace
}  // namespace bake
