/*
 * Runs the baker over small source trees and checks the pictures and property lists that come out,
 * together with the errors it reports. A test writes manifests and drawings, calls `bake()`, with
 * name patterns for a chosen bake or without them for a full one, and then reads the report and
 * the files under `baked(...)`. Several tests bake more than once into the same folder: the
 * outputs and the `.baked` ledger left by one bake are then input to the next, so the order of
 * writes and bakes matters. The string builders make sources that are too long or too deep to
 * write out by hand.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using engine::Color;
using std::filesystem::exists;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

using Baking = Workshop;

// `n` takes the values a and b, so this one row stands for two pictures: a.png drawn from
// a.svg#art and b.png drawn from b.svg#art. A test can then change one source and watch whether
// the other picture is left alone.
constexpr auto kTwoRows = R"(<picture file="{n}.png" n="a,b" size="8 8" draw="{n}.svg#art"/>)";
constexpr auto kDisc = R"(<circle id="art" r="3"/>)";

std::string repeated(int times, const std::string& text) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The opening and closing texts are repeated equally often, so the result is balanced as long as
// `open` and `close` match. With depth 2, "(", "1" and ")" it gives "((1))".
std::string nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    return repeated(depth, open) + inner + repeated(depth, close);
}

// Matches a list with exactly one entry. `baked` has one entry for a picture, under its plain
// name, although a large file is written as well; `ready` is the list that names both files.
auto bakedOnly(const char* name) {
    return ElementsAre(Field(&Report::Timing::output, name));
}

TEST_F(Baking, RowsFrameTheDrawing) {
    // The box lies far from the origin, so a picture that ignored its `at` or `view` would come
    // out empty or with the box in the wrong place.
    writeSvg("art.svg",
             R"(<rect id="box" x="100" y="1000" width="10" height="4" fill="#f00" fill-opacity=".6"/>)");
    writeRows(R"(<picture file="placed.png" size="40 20" at="100 24" draw="art.svg#box"/>
                 <picture file="crop.png" size="20 20" view="100 1000 10 4" draw="art.svg#box"/>
                 <picture file="cut.png" size="4 2" at="104 22" draw="art.svg#box"/>
                 <picture file="nested.png" size="10 10"><picture href="cut.png"/></picture>
                 <picture file="blank.png" size="4 4" empty="yes"/>
                 <picture file="photo.jpg" size="8 8"><circle r="9" fill="#f00"/></picture>)");
    ASSERT_THAT(bake().errors, IsEmpty());

    // Bounds are in pixels with rows counted from the top. `at` names the point shown at the
    // centre, so in 40 by 20 the box corner lands on (20, 10). The 10 by 4 view is scaled by 2 to
    // 20 by 8 and centred, which leaves (20 - 8) / 2 = 6 rows above it. The 4 by 2 picture inside
    // 10 by 10 starts at (10 - 4) / 2 = 3 and (10 - 2) / 2 = 4.
    const std::pair<const char*, Rect> cases[] = {{"placed.png", {20, 10, 10, 4}},
                                                  {"crop.png", {0, 6, 20, 8}},
                                                  {"nested.png", {3, 4, 4, 2}},
                                                  {"blank.png", {}}};
    for (const auto& [name, painted] : cases)
        EXPECT_EQ(Image::load(baked(name)).paintedBounds(), painted) << name;
    // cut.png lies wholly inside the box, so its pixels have the plain fill: an opacity of .6
    // gives 0.6 * 255 = 153, and red stays 255 because colour is not multiplied by alpha.
    EXPECT_EQ(Image::load(baked("cut.png")).pixel(1, 1), (Color{255, 0, 0, 153}));
    // JPEG is lossy, so the colour is compared with some room instead of exactly.
    EXPECT_THAT(Image::load(baked("photo.jpg")).pixel(4, 4),
                AllOf(Field(&Color::r, testing::Gt(250)), Field(&Color::b, testing::Lt(5))));
}

TEST_F(Baking, EachPictureIsBakedAtTwiceItsSizeAsWell) {
    writeSvg("art.svg", R"(<rect id="box" x="100" y="1000" width="10" height="4" fill="#f00"/>)");
    // Half a unit wide: a pixel of the large picture, half a pixel of the plain one.
    writeRows(R"(<picture file="placed.png" size="40 20" at="100 24" draw="art.svg#box"/>
                 <picture file="flat.png" size="8 8"><flat box="-4 -4 8 8"><rect x="-4" y="-4" width=".5" height="8"/></flat></picture>
                 <picture file="blank.png" size="4 4" empty="yes"/>)");
    ASSERT_THAT(bake().errors, IsEmpty());

    // The same bounds as the plain picture with every number doubled: {20, 10, 10, 4} becomes {40,
    // 20, 20, 8}.
    EXPECT_EQ(Image::load(baked("2x/placed.png")).paintedBounds(), (Rect{40, 20, 20, 8}));
    // The strip covers half of the first column, giving an alpha of about 128. In the large
    // picture it fills column 0 and leaves column 1 clear, which a plain picture merely scaled up
    // could not show.
    EXPECT_NEAR(Image::load(baked("flat.png")).pixel(0, 4).a, 128, 2);
    const Image flat = Image::load(baked("2x/flat.png"));
    EXPECT_EQ(flat.width(), 16);
    EXPECT_EQ(flat.pixel(0, 8).a, 255);
    EXPECT_EQ(flat.pixel(1, 8).a, 0);
    EXPECT_EQ(Image::load(baked("2x/blank.png")).width(), 8);
}

TEST_F(Baking, ABlurredBackdropStaysOpaqueToTheEdge) {
    // The raw string has the delimiter `svg` because `url(#blur)"` contains the `)"` that would
    // end a plain one. The circle reaches 200 from the centre and the corner is about 28 away, so
    // paint has to be kept well beyond the picture's edge for the blur; cutting it off first would
    // let the corner fade.
    writeRows(R"svg(<filter id="blur"><feGaussianBlur stdDeviation="8"/></filter>
                    <picture file="a.png" size="40 40"><circle r="200" filter="url(#blur)"/></picture>)svg");
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(Image::load(baked("a.png")).pixel(0, 0), engine::kBlack);
}

TEST_F(Baking, OnlyWhatChangedIsBakedAgain) {
    writeRows(kTwoRows);
    // a.png depends on motifs/m.svg only through this reference, while b.png does not depend on it
    // at all.
    writeSvg("a.svg", R"(<use id="art" href="#shared"/>)");
    writeSvg("b.svg", kDisc);
    writeSvg("motifs/m.svg", R"(<circle id="shared" r="2"/>)");
    EXPECT_EQ(bake().baked.size(), 2U);

    // The file's text changes but the circle that a.png uses does not. Neither a comment nor an
    // unused shape may cause a bake, so comparing file contents or times would not be enough.
    writeSvg("motifs/m.svg", R"(<!-- moved --><path id="unused"/><circle id="shared" r="2"/>)");
    EXPECT_THAT(bake().baked, IsEmpty());
    writeSvg("motifs/m.svg", R"(<circle id="shared" r="1"/>)");
    EXPECT_THAT(bake().baked, bakedOnly("a.png"));

    // With the sources unchanged, a missing output is reason enough to bake again, and the new
    // file must match the old one byte for byte.
    const auto before = readFile(baked("b.png"));
    std::filesystem::remove(baked("b.png"));
    EXPECT_THAT(bake().baked, bakedOnly("b.png"));
    EXPECT_EQ(readFile(baked("b.png")), before);
}

TEST_F(Baking, OnlyASoundFullBakeRemovesStaleFiles) {
    writeRows(kTwoRows);
    writeSvg("a.svg", kDisc);
    writeSvg("b.svg", kDisc);
    bake();
    // This file is not in the ledger, so it must outlive the clean-up that removes b.png at the
    // end.
    writeFile(baked("notes.txt"), "not the baker's");

    // Two bakes that must not clean up. In the first the manifest is broken, so the lack of a row
    // for b.png proves nothing; in the second b.png really has no row, but the bake was for a
    // chosen file.
    write("pictures.xml", "<pictures");
    bake();
    writeRows(R"(<picture file="a.png" size="8 8" draw="a.svg#art"/>)");
    bake({"a.png"});
    EXPECT_TRUE(exists(baked("b.png")));

    // A full bake without errors: b.png is in the ledger and no row makes it now, so it goes.
    bake();
    EXPECT_FALSE(exists(baked("b.png")));
    EXPECT_TRUE(exists(baked("a.png")) && exists(baked("notes.txt")));
}

TEST_F(Baking, AFullBakeRemovesNothingOutsideItsOutput) {
    const auto outside = baked("../outside.txt");
    writeFile(outside, "not the baker's");
    // A ledger line is a number and a quoted name. These three name the same file outside the
    // output, by a relative path, by one that first enters a folder, and by an absolute one. No
    // row makes it, so it looks stale, and a clean-up that trusted the ledger would delete it.
    writeFile(baked(".baked"), fmt::format("1 \"../outside.txt\"\n2 \"room/../../outside.txt\"\n3 \"{}\"\n",
                                           std::filesystem::absolute(outside).lexically_normal().string()));
    writeRows(R"(<picture file="a.png" size="8 8" empty="yes"/>)");
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_TRUE(exists(outside));
    EXPECT_TRUE(exists(baked("a.png")));
}

// A link in the output was not made by the baker; writing through it would change a file elsewhere.
TEST_F(Baking, ALinkInTheOutputIsReplacedAndWhatItLeadsToKept) {
    const auto outside = baked("../outside.png");
    writeFile(outside, "not the baker's");
    // `baked("")` is the output folder itself, which has to exist before a link can be put in it.
    // The link's target is made absolute because a relative one would be resolved from the link's
    // own folder.
    std::filesystem::create_directories(baked(""));
    std::filesystem::create_symlink(std::filesystem::absolute(outside), baked("a.png"));
    writeRows(R"(<picture file="a.png" size="8 8" empty="yes"/>)");
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(readFile(outside), "not the baker's");
    EXPECT_FALSE(std::filesystem::is_symlink(baked("a.png")));
    EXPECT_EQ(Image::load(baked("a.png")).width(), 8);
}

// Folder links in the output were not made by the baker either: each becomes a folder, and nothing that they
// lead to is written or removed.
TEST_F(Baking, NothingIsWrittenOrRemovedThroughAFolderLink) {
    namespace fs = std::filesystem;
    const auto elsewhere = fs::absolute(baked("../elsewhere"));
    writeFile(elsewhere / "wall.png", "not the baker's");
    writeFile(elsewhere / "kept.png", "not the baker's");
    writeFile(elsewhere / "2x/wall.png", "not the baker's");
    fs::create_directories(baked(""));
    // Through these links `room/wall.png`, `room/2x/wall.png` and `2x/wall.png` all lead to files
    // that are not the baker's.
    for (const auto* link : {"room", "hall", "2x"}) fs::create_directory_symlink(elsewhere, baked(link));
    fs::create_directories(baked("gallery"));
    // This link leads back to the folder it is in, so writing `gallery/2x/b.png` through it would
    // overwrite `gallery/b.png` with the large picture. The widths of 8 and 16 checked below tell
    // the two apart.
    fs::create_directory_symlink(".", baked("gallery/2x"));
    // No row makes this file, so the clean-up will want to remove it, and the path leads through
    // the `hall` link to `kept.png` elsewhere.
    writeFile(baked(".baked"), "1 \"hall/kept.png\"\n");
    writeRows(R"(<picture file="room/wall.png" size="8 4" empty="yes"/>
                 <picture file="a.png" size="8 4" empty="yes"/>
                 <picture file="gallery/b.png" size="8 4" empty="yes"/>)");
    ASSERT_THAT(bake().errors, IsEmpty());

    EXPECT_EQ(readFile(elsewhere / "wall.png"), "not the baker's");
    EXPECT_EQ(readFile(elsewhere / "kept.png"), "not the baker's");
    // The four entries are wall.png, kept.png, the folder 2x and the wall.png inside it, so
    // nothing was added there either.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(elsewhere), {}), 4);
    // `symlink_status` looks at the entry itself. A plain `is_directory` on the path would follow
    // a link and pass even if the link were still there.
    for (const auto* folder : {"room", "room/2x", "2x", "gallery/2x"})
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(baked(folder)))) << folder;
    EXPECT_EQ(Image::load(baked("room/wall.png")).width(), 8);
    EXPECT_EQ(Image::load(baked("2x/a.png")).width(), 16);
    EXPECT_EQ(Image::load(baked("gallery/b.png")).width(), 8);
    EXPECT_EQ(Image::load(baked("gallery/2x/b.png")).width(), 16);

    // A file reached through a link made since is not the one baked.
    fs::remove_all(baked("room"));
    // `room/wall.png` exists again by way of the link, though its content is not a picture, so
    // finding a file at that path must not count as being up to date.
    fs::create_directory_symlink(elsewhere, baked("room"));
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(readFile(elsewhere / "wall.png"), "not the baker's");
    EXPECT_EQ(readFile(elsewhere / "2x/wall.png"), "not the baker's");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(baked("room"))));
    EXPECT_EQ(Image::load(baked("room/wall.png")).width(), 8);
}

TEST_F(Baking, ANameIsTheSameFileHoweverItIsSpelt) {
    writeRows(R"(<picture file="./a.png" size="8 8" empty="yes"/>)");
    ASSERT_THAT(bake().errors, IsEmpty());
    // If names were compared as written, `./a.png` in the ledger would look stale beside `a.png`,
    // and the clean-up could remove the file that the row had just made.
    writeRows(R"(<picture file="a.png" size="8 8" empty="yes"/>)");
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(Image::load(baked("a.png")).width(), 8);
    EXPECT_EQ(Image::load(baked("2x/a.png")).width(), 16);

    writeRows(
        R"(<picture file="a.png" size="8 8" empty="yes"/><picture file="./a.png" size="4 4" empty="yes"/>)");
    // Both rows come down to a.png, so the second is refused even though its size differs.
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("duplicate output")));
}

// Each was once left for good, and made every later bake fail.
TEST_F(Baking, WhatOnceStoodInTheWayIsCleared) {
    writeRows(
        R"(<picture file="room.png" size="8 8" empty="yes"/><picture file="hall/a.png" size="8 8" empty="yes"/>)");
    ASSERT_THAT(bake().errors, IsEmpty());
    // Adds an entry that names a folder as though it were a baked file. The folder still holds
    // `hall/a.png`, which has its own entry, so the clean-up meets a folder that is not empty
    // where it expects a file.
    writeFile(baked(".baked"), readFile(baked(".baked")) + "1 \"hall\"\n");

    // The name that was a file is now needed as a folder, so the old room.png has to go before
    // anything can be written below it. The chosen bake must manage this as well, although it does
    // not do the full clean-up; that follows in the next bake and removes `hall/a.png`.
    writeRows(R"(<picture file="room.png/a.png" size="8 8" empty="yes"/>)");
    EXPECT_THAT(bake({"room.png/*"}).errors, IsEmpty());
    EXPECT_EQ(Image::load(baked("room.png/a.png")).width(), 8);
    EXPECT_THAT(bake().errors, IsEmpty());
    EXPECT_FALSE(exists(baked("hall/a.png")));
}

TEST_F(Baking, WhatAKilledBakeLeftIsRemoved) {
    // Gets the id of a process that has certainly ended. `_exit` leaves the child without running
    // the exit handlers it shares with the test program, and `waitpid` reaps it; until then the id
    // would still belong to a zombie.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // A temporary file is named after its output and the process writing it. The first belongs to
    // the ended child, and the second to this test's parent, which is alive and could still be
    // writing. Both are in `room`, which the chosen bake of b.png has no other reason to visit.
    const auto left = baked(fmt::format("room/2x/a.png.{}.tmp", gone));
    const auto kept = baked(fmt::format("room/a.png.{}.tmp", getppid()));
    for (const auto& path : {left, kept}) writeFile(path, "half a picture");
    writeRows(R"(<picture file="b.png" size="8 8" empty="yes"/>)");
    ASSERT_THAT(bake({"b.png"}).errors, IsEmpty());
    EXPECT_FALSE(exists(left));
    EXPECT_TRUE(exists(kept));
}

// Read whole, it would take more memory than there is.
TEST_F(Baking, ASourceOfNoSensibleSizeIsRefusedByName) {
    writeRows(R"(<picture file="a.png" size="8 8" draw="a.svg#art"/>)");
    writeSvg("a.svg", kDisc);
    // Grows the file to 2 to the power of 40 bytes, or 1 TiB. Where the file system supports holes
    // this takes hardly any disk space. The shift is done in `uintmax_t` because it would overflow
    // an `int`.
    std::filesystem::resize_file(sources() / "a.svg", std::uintmax_t{1} << 40);
    EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("a.svg"), HasSubstr("larger than the 16 MiB"))));
}

TEST_F(Baking, ARowThatWouldLeaveTheOutputIsRefused) {
    const auto outside = std::filesystem::absolute(baked("../outside.png")).lexically_normal().string();
    for (const auto& file : {std::string("../outside.png"), std::string("room/../../outside.png"), outside}) {
        writeRows(fmt::format("\n<picture file=\"{}\" size=\"8 8\" empty=\"yes\"/>", file));
        EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("pictures.xml:2: "), HasSubstr(file),
                                                     HasSubstr("outside the output"))));
        EXPECT_FALSE(exists(outside)) << file;
    }
}

TEST_F(Baking, SourcesThatDescribeNothingAreRefusedAndTheOutputKept) {
    writeRows(kTwoRows);
    writeSvg("a.svg", kDisc);
    writeSvg("b.svg", kDisc);
    ASSERT_THAT(bake().errors, IsEmpty());
    const auto ledger = readFile(baked(".baked"));

    std::filesystem::remove_all(sources());
    // The sources folder is there but has no manifest in it. Taken at its word, this full bake
    // would find every output stale and empty the folder, so it has to stop with an error and
    // leave the ledger as it was.
    std::filesystem::create_directories(sources() / "empty");
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("no manifests")));
    EXPECT_TRUE(exists(baked("a.png")) && exists(baked("2x/b.png")));
    EXPECT_EQ(readFile(baked(".baked")), ledger);
}

TEST_F(Baking, ALargePictureInAFolderIsKeptBesideThePlainOne) {
    writeRows(R"(<picture file="room/wall.png" size="8 4" empty="yes"/>)");
    const auto report = bake();
    ASSERT_THAT(report.errors, IsEmpty());
    // The `2x` folder goes next to the plain file, giving `room/2x/wall.png` and not
    // `2x/room/wall.png`, and the plain name is listed before the large one.
    EXPECT_THAT(report.ready, ElementsAre("room/wall.png", "room/2x/wall.png"));
    EXPECT_EQ(Image::load(baked("room/2x/wall.png")).width(), 16);
    EXPECT_FALSE(exists(baked("2x")));
}

TEST_F(Baking, FaultsNameTheirPlaceAndReason) {
    writeRows(R"(<picture file="a.png" size="8 8" draw="a.svg#art"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"<g></svg>", "a.svg:2: broken XML"},
        {R"(<g x="1" x="2"/>)", "a.svg:2: broken XML"},
        {"<feDropShadow/>", "a.svg:2: unknown element <feDropShadow>"},
        {R"(<use href="#gone"/>)", "a.svg:2: unknown reference \"#gone\""},
        {R"svg(<path fill="url(gone.svg#x)"/>)svg", "a.svg:2: unknown reference \"gone.svg#x\""},
        {R"(<path fill="{silk}"/>)", "a.svg:2: unknown variable \"silk\""},
        {R"(<g id="art"/>)", "a.svg:2: duplicate id \"art\""},
        {R"(<use href="#art"/>)", "a.svg:2: a drawing refers to itself"},
        {R"(<along d="M0 0h9" step="0"><g/></along>)", "a.svg:2: <along> needs"},
        {R"(<grid cols="100000" rows="100000"><g/></grid>)", "a.svg:2: a grid has at most"},
        {R"(<circle cx="99" r="3"/>)", "pictures.xml:1: the picture is empty"},
        {R"(<for a="1-1000"><for b="1-1000"><for c="1-1000"><circle r="1"/></for></for></for>)",
         "a.svg:2: the source expands more than"},
    };
    for (const auto& [body, message] : cases) {
        writeSvg("a.svg", fmt::format("<g id=\"art\">\n{}</g>", body));
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(message)));
        // No case bakes successfully, so a.png must not appear at any point in the loop.
        EXPECT_FALSE(exists(baked("a.png")));
    }
}

/// `links` groups, each using the next from a hundred groups deep: shallow in the file, and deep counting
/// what each refers to.
std::string chainOfLinks(int links) {
    std::string chain = fmt::format(R"(<circle id="link{}" r="3"/>)", links);
    // Link 0 uses link 1 and so on to the circle, which has the last number. An element in the
    // file is little more than 100 deep, within the limit of 128, while following the references
    // adds another 100 at each link, so a limit of 256 is passed in the third.
    for (int i = 0; i < links; ++i)
        chain += fmt::format(R"(<g id="link{}">{}</g>)", i,
                             nested(100, "<g>", fmt::format(R"(<use href="#link{}"/>)", i + 1), "</g>"));
    return chain;
}

/// A use of each of `count` stages, and then the stages: each is a hundred fits around the one before, drawn
/// once, and then used in the next, four elements deep for every fit when rendered.
std::string stagesOfFits(int count) {
    constexpr auto kFit = R"(<fit box="0 0 1 1">)";
    std::string uses;
    std::string stages;
    for (int i = 0; i < count; ++i) {
        const auto inner =
            i == 0 ? std::string(R"(<circle r="3"/>)") : fmt::format(R"(<use href="#stage{}"/>)", i - 1);
        // At four elements for a fit, one stage is 400 deep when rendered, within the limit of
        // 512, and two are 800, beyond it.
        stages += fmt::format(R"(<g id="stage{}">{}</g>)", i, nested(100, kFit, inner, "</fit>"));
        uses += fmt::format(R"(<use href="#stage{}"/>)", i);
    }
    // The caller puts this text inside the group `art`. The `</g><g>` ends that group after the
    // uses and opens a second one for the stages, so `art` draws the uses alone. They run from
    // stage 0 upwards, so a stage has been drawn by the time the next one refers to it.
    return uses + "</g><g>" + stages;
}

// Each was a crash, deep in a recursion.
TEST_F(Baking, DepthsOfNoSensibleSizeAreRefusedByName) {
    writeRows(R"(<picture file="a.png" size="8 8" draw="a.svg#art"/>)");
    // Four different depths: elements in the file, brackets in an expression, elements counted
    // through references, and elements in the rendered result. Each case stays clear of the limits
    // tested before it, or another message would come first.
    const std::pair<std::string, const char*> cases[] = {
        {nested(50'000, "<g>", "", "</g>"), "a.svg:2: elements nest more than 128 deep"},
        {R"(<circle r="{)" + nested(20'000, "(", "1", ")") + R"(}"/>)", "a.svg:2: an expression nests"},
        {R"(<use href="#link0"/></g><g>)" + chainOfLinks(30), "a.svg:2: elements nest more than 256 deep"},
        {stagesOfFits(6), "a.svg:2: elements nest more than 512 deep"},
    };
    for (const auto& [body, message] : cases) {
        writeSvg("a.svg", fmt::format("<g id=\"art\">\n{}</g>", body));
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(message))) << message;
    }
    write("sound/effects.xml", "<sounds>\n<effect file=\"a.mp3\" length=\"1\">" +
                                   nested(20'000, "<group>", R"(<tone length="0.1"/>)", "</group>") +
                                   "</effect></sounds>");
    write("sound/instruments.xml", "<library/>");
    // `Contains` instead of `ElementsAre`, because a.svg still holds the last faulty drawing and
    // is reported in the same bake.
    EXPECT_THAT(bake().errors,
                testing::Contains(HasSubstr("effects.xml:2: elements nest more than 128 deep")));
}

TEST_F(Baking, FaultyRowsAreRefused) {
    // Each case must give exactly one error. A width of 2049 would double to 4098 in the large
    // picture, and the range of two thousand million names has to be refused without first being
    // written out.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<picture file="a.png" size="8 8" empty="yes"/><picture file="a.png" size="4 4"/>)",
         "duplicate output"},
        {R"(<picture file="a.png" size="8 8" veiw="0 0 1 1"/>)", "unknown attribute \"veiw\""},
        {R"(<picture file="a.png" size="8 0"/>)", "not a size"},
        {R"(<picture file="a.png" size="8 4097"/>)", "not a size"},
        // Its large picture would be beyond what the game can load.
        {R"(<picture file="a.png" size="2049 8"/>)", "not a size"},
        {R"(<picture file="{n}.png" n="1-2000000000" size="8 8"/>)", "values"},
        {R"(<pitcure file="a.png"/>)", "unknown element"},
    };
    for (const auto& [rows, message] : cases) {
        writeRows(rows);
        EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("pictures.xml:1: "), HasSubstr(message))));
    }
}

TEST_F(Baking, ChosenFilesBakeDespiteFaultsElsewhere) {
    writeRows(kTwoRows);
    writeSvg("a.svg", kDisc);
    // A broken drawing, a broken motif and a broken manifest, none of which a.png needs. A full
    // bake would report them; the chosen one must not.
    for (const auto* name : {"b.svg", "motifs/m.svg", "room/pictures.xml"}) write(name, "<broken");
    const auto report = bake({"a*"});
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_THAT(report.ready, ElementsAre("a.png", "2x/a.png"));
    // A pattern that matches nothing is an error in itself, so a misspelt name does not pass for a
    // successful bake.
    EXPECT_THAT(bake({"c*"}).errors, ElementsAre(HasSubstr("no file matches")));
}

// Each would take minutes, or more memory than there is, before it failed.
TEST_F(Baking, SoundsOfNoSensibleSizeAreRefusedByName) {
    write("sound/instruments.xml", R"(<library><instrument name="pipe" sound="sine"/>
                                        <sound name="sine"><tone length="0.1"/></sound></library>)");
    const auto score = [](const char* attributes, const char* part = "a") {
        return fmt::format(R"(<score file="a.mp3" tonic="A4" {}><phrase name="a">S R G P</phrase>
                              <part on="pipe">{}</part></score>)",
                           attributes, part);
    };
    // The first cases break the bound of a single value. Those that expect "makes more than" keep
    // to such bounds but multiply: 10000 noises of 30 seconds are 300000 seconds, over 83 hours of
    // sound, so the total has to be limited too.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<effect file="a.mp3" length="0.2"><scatter count="2000000000" over="1"><play sound="sine"/></scatter></effect>)",
         "\"count\""},
        {R"(<effect file="a.mp3" length="0.2"><tone length="0.1" harmonics="2000000000"/></effect>)",
         "\"harmonics\""},
        {R"(<effect file="a.mp3" length="1e9"><tone length="0.1"/></effect>)", "at most"},
        {R"(<effect file="a.mp3" length="0.2"><noise decay="1e9"/></effect>)", "at most"},
        {R"(<effect file="a.mp3" length="0.2"><tone length="0.1" at="1e9"/></effect>)", "at most"},
        {R"(<effect file="a.mp3" length="0.2" hall="1e9"><tone length="0.1"/></effect>)", "at most"},
        {R"(<effect file="a.mp3" length="0.2"><tone length="0.1" speed="1e-9"/></effect>)", "at most"},
        {R"(<effect file="a.mp3" length="0.2" loudness="1000"><tone length="0.1"/></effect>)",
         "\"loudness\""},
        {R"(<effect file="a.m4a" length="0.2" loudness="1000"><tone length="0.1"/></effect>)",
         "\"loudness\""},
        {score(R"(bars="1" loudness="-1000")"), "\"loudness\""},
        // Each within its own bounds, and taking minutes or all the memory there is.
        {R"(<effect file="a.mp3" length="30"><scatter count="10000" over="30"><noise length="30"/></scatter></effect>)",
         "makes more than"},
        {R"(<effect file="a.mp3" length="30"><noise length="30" at=")" + repeated(10'000, "0 ") +
             R"("/></effect>)",
         "makes more than"},
        {R"(<effect file="a.mp3" length="30"><tone length="30" partials=")" + repeated(10'000, "1:1 ") +
             R"("/></effect>)",
         "makes more than"},
        {score(R"(tempo="1e-9" bars="1")"), "\"tempo\""},
        {score(R"(bars="2000000000")"), "\"bars\""},
        {score(R"(beats="2000000000" bars="1")"), "\"beats\""},
        {score(R"(bars="1")", "a*2000000000"), "repeated"},
    };
    for (const auto& [source, reason] : cases) {
        write("sound/effects.xml", "<sounds>\n" + source + "</sounds>");
        EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("effects.xml:2: "), HasSubstr(reason))))
            << source;
    }
}

TEST_F(Baking, AParticleRowBecomesAPropertyList) {
    writeRows(R"(<picture file="strip.png" size="24 8" empty="yes"/>)");
    // Rewrites the whole manifest with one system each time, so no faulty attribute is carried
    // over into the next case.
    const auto bakeSystem = [&](const std::string& attributes) {
        write("particles.xml", "<particles><system file=\"p.plist\" " + attributes + "/></particles>");
        return bake().errors;
    };
    ASSERT_THAT(bakeSystem(R"(texture="strip.png" life="2 0.5" speed="7" gravity="0 -9" additive="yes")"),
                IsEmpty());
    // The strip is 24 by 8, which makes 24 / 8 = 3 square frames. In `life="2 0.5"` the second
    // number is the variance, and `gravity` gives x and then y. The `\\s*` allows for any line
    // breaks and indentation between a key and its value.
    for (const auto* entry :
         {"frames</key>\\s*<integer>3<", "lifeVariance</key>\\s*<real>0.5<", "speed</key>\\s*<real>7<",
          "gravityY</key>\\s*<real>-9<", "additive</key>\\s*<true"}) {
        EXPECT_THAT(readFile(baked("p.plist")), ContainsRegex(entry));
    }
    for (const auto* faulty : {R"(texture="gone.png")", R"(lief="1")", R"(gravity="1")", R"(endColor="#fff")",
                               R"(burst="1e308")", R"(speed="2e6 0")", R"(life="nan")"}) {
        EXPECT_THAT(bakeSystem(faulty), ElementsAre(HasSubstr("particles.xml:1: "))) << faulty;
    }
}

}  // namespace
}  // namespace bake
