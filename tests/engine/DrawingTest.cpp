/*
 * Draws small scenes and reads single pixels back, so that blending, placement, captures and the
 * choice of picture set are judged by what is seen. Points count from the bottom left of a 768 by
 * 1024 layout, while image rows count from the top. Drawing uses the fixture's plain view and
 * DenseDrawing one with two pixels to a point. The remaining tests need no engine: they check the
 * fitting of the viewport, the choice of scale and the way pictures replace files on disk.
 */
#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/EngineTest.h"
#include "tools/playtest/TemporaryDirectory.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Drawing : public EngineTest {
protected:
    RenderTexture* addPaint() {
        RenderTexture* paint = scene->addChild(RenderTexture::create({768, 1024}));
        // Centred on the layout, the texture covers it exactly, so a node captured at a point
        // shows at that same point of the scene.
        paint->setPosition({384, 512});
        return paint;
    }

    static Sprite* blended(Sprite* sprite, Blend blend) {
        sprite->setBlend(blend);
        return sprite;
    }

    // Takes further plist keys as raw XML. The square is made only for its picture file. Each call
    // rewrites the same dots.plist, so a second emitter gets its own settings only because the
    // file is read anew.
    ParticleSystem* addEmitter(const std::string& keys) {
        const std::string picture = square(kRed, 8, {})->contentName();
        write("dots.plist",
              "<plist><dict><key>texture</key><string>" + picture + "</string>" + keys + "</dict></plist>");
        return scene->addChild(ParticleSystem::create("dots.plist"));
    }
};

TEST_F(Drawing, OpacityBlendsAndLeavesTheFrameOpaque) {
    scene->addChild(square(kBlue, 100, {100, 900}));
    scene->addChild(square({128, 0, 0, 128}, 100, {150, 900}))->setOpacity(128);
    EXPECT_EQ(game.colorAt({60, 900}), kBlue);
    // The colour is premultiplied, so opacity 128 scales both red and alpha from 128 to 64; blue
    // keeps 255 × (1 − 64/255) = 191. The tolerance of 1 is for rounding.
    EXPECT_LE(difference(game.colorAt({120, 900}), {64, 0, 191}), 1);
    EXPECT_EQ(game.colorAt({100, 100}), kBlack);
}

TEST_F(Drawing, TransparentMarginsMoveNothing) {
    Image picture(100, 60);
    picture.row(10)[80] = kGreen;
    ASSERT_EQ(picture.writePng(pathOf("dot.png")), "");
    scene->addChild(Sprite::create("dot.png"))->setPosition({50, 30});
    // The sprite covers 0 to 100 by 0 to 60, so the pixel in column 80 of row 10 from the top has
    // its centre at 80.5 and 60 − 10.5 = 49.5.
    EXPECT_EQ(game.colorAt({80.5f, 49.5f}), kGreen);
    EXPECT_EQ(game.colorAt({81.5f, 49.5f}), kBlack);
}

TEST_F(Drawing, AnArchDrawnInPartsHasNoSeam) {
    // Half-transparent red betrays both kinds of seam: where parts overlap it would be brighter
    // than 128, and in a gap darker.
    Image arch(400, 400, {128, 0, 0, 128});
    // Clears all but a band of 50 pixels at the top and a leg of 50 on each side, which makes the
    // three parts expected below.
    for (int y = 50; y < 400; ++y) std::ranges::fill(arch.row(y).subspan(50, 300), kTransparent);
    ASSERT_EQ(arch.writePng(pathOf("arch.png")), "");
    ASSERT_EQ(director().textures().get("arch.png")->parts().size(), 3);
    Sprite* sprite = scene->addChild(Sprite::create("arch.png"));
    sprite->setPosition({300.5f, 300});
    sprite->setScale(1.25f);
    const Image frame = game.screenshot();
    // The scaled arch spans 50.5 to 550.5 across, and its top band 487.5 to 550 in height. Columns
    // 52 to 547 of this row lie inside the band and keep clear of its blurred outer ends.
    EXPECT_THAT(frame.row(1024 - 520).subspan(52, 496), testing::Each(Color{128, 0, 0}));
    EXPECT_EQ(game.colorAt({540, 60}), (Color{128, 0, 0}));
    EXPECT_EQ(game.colorAt({300, 300}), kBlack);
}

TEST_F(Drawing, ACoverShowsOnlyWhereTheTextureWasErased) {
    scene->addChild(square(kBlue, 400, {200, 800}));
    Sprite* cover = scene->addChild(blended(square(kGreen, 200, {200, 800}), kBlendUnder));
    // The frame is opaque here, so a cover blended under it adds nothing.
    EXPECT_EQ(game.colorAt({200, 800}), kBlue);

    RenderTexture* paint = addPaint();
    paint->capture(*square(kRed, 300, {200, 800}));
    paint->capture(*blended(square(kWhite, 60, {120, 800}), kBlendErase));
    paint->capture(*cover);
    // The eraser cleared 90 to 150 and the cover spans 100 to 300. At 95 the paint is therefore
    // empty and the scene shows through, at 120 the cover fills the hole, and at 200 the red was
    // never erased.
    EXPECT_EQ(game.colorAt({95, 800}), kBlue);
    EXPECT_EQ(game.colorAt({120, 800}), kGreen);
    EXPECT_EQ(game.colorAt({200, 800}), kRed);
    paint->clear();
    EXPECT_EQ(game.colorAt({120, 800}), kBlue);
}

TEST_F(Drawing, ACaptureTakesANodeAsItIsThenWithoutItsAncestors) {
    RenderTexture* paint = addPaint();
    Node* parent = make<Node>();
    parent->setPosition({500, 0});
    Sprite* sprite = parent->addChild(square(kRed, 20, {100, 100}));
    // The parent's offset of 500 is left out, so the square lands at 100 and not at 600. Moving or
    // hiding it afterwards must not change what was captured.
    paint->capture(*sprite);
    sprite->setPosition({200, 100});
    sprite->setVisible(false);
    paint->capture(*sprite);
    EXPECT_EQ(game.colorAt({100, 100}), kRed);
    EXPECT_EQ(game.colorAt({200, 100}), kBlack);
}

TEST_F(Drawing, AStrokeIsOneDrawCallAndWhatIsOutOfSightIsNone) {
    RenderTexture* paint = addPaint();
    Sprite* stamp = square(kRed, 96, {});
    // Neither this square, wholly left of the view, nor the next one, flattened to no height, may
    // add a draw call.
    scene->addChild(square(kGreen, 20, {-100, 0}));
    scene->addChild(square(kBlue, 20, {100, 100}))->setScaleY(0);
    const int before = director().renderer().drawCalls();
    // All 600 stamps share one texture and one target, which is what lets them go out as a single
    // call.
    for (int x = 0; x < 600; ++x) {
        stamp->setPositionX(static_cast<float>(x));
        paint->capture(*stamp);
    }
    director().draw();
    EXPECT_EQ(director().renderer().drawCalls() - before, 2) << "the stroke, and the texture that shows it";
}

TEST_F(Drawing, AFailedSaveIsLoggedAndNotReportedAsSaved) {
    // A folder that is not empty cannot be replaced by a file, so the save is bound to fail.
    std::filesystem::create_directories(pathOf("taken.png") / "inside");
    addPaint()->saveToFile("taken.png", [](RenderTexture*, const std::string&) { ADD_FAILURE(); });
    EXPECT_THAT(game.takeLog(), testing::Contains(HasSubstr("cannot save")));
}

TEST_F(Drawing, AProgressTimerFillsFromTheLeft) {
    auto* bar = scene->addChild(ProgressTimer::create(square(kRed, 100, {})->contentName()));
    bar->setPosition({50, 50});
    bar->runAction(progressTo(0.4f, 40));
    game.wait(0.4);
    // The bar covers 0 to 100, so 40 percent ends at x = 40, between the two points read.
    EXPECT_EQ(game.colorAt({38, 50}), kRed);
    EXPECT_EQ(game.colorAt({42, 50}), kBlack);
}

TEST_F(Drawing, ParticlesStayWhereTheyWereBornAndTheEmitterEnds) {
    ParticleSystem* emitter = addEmitter("<key>burst</key><integer>3</integer>");
    emitter->setPosition({100, 100});
    // The burst has to happen before the emitter moves, or the particles would be born at 300.
    game.step();
    emitter->setPosition({300, 100});
    game.wait(0.5);
    EXPECT_EQ(game.colorAt({100, 100}), kRed);
    EXPECT_EQ(game.colorAt({300, 100}), kBlack);
    game.wait(0.6);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(Drawing, AGreedyParticleFileIsBoundedAndABadNumberRefused) {
    const ParticleSystem* greedy = addEmitter(
        "<key>duration</key><real>-1</real><key>emissionRate</key><real>900000</real>"
        "<key>maxParticles</key><integer>900000</integer>");
    const ParticleSystem* bad =
        addEmitter("<key>burst</key><integer>3</integer><key>life</key><real>nan</real>");
    game.wait(0.2);
    // In 0.2 seconds this rate would give 180000 particles, so the count read is the engine's
    // limit, not the file's. Going over it is no error: the only one logged comes from the bad
    // number.
    EXPECT_EQ(greedy->particleCount(), 2000);
    EXPECT_EQ(bad->particleCount(), 0);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("dots.plist")));
}

TEST_F(Drawing, AMissingPictureIsOneErrorAndAWhiteStandIn) {
    scene->addChild(Sprite::create("nowhere.png"));
    scene->addChild(Sprite::create("nowhere.png"));
    EXPECT_EQ(game.colorAt({5, 5}), kWhite);
    // The second request for the same name must not log the error again.
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("nowhere.png")));
}

/// A view of twice the density of the layout, as on a dense screen.
class DenseDrawing : public EngineTest {
protected:
    DenseDrawing() : EngineTest({.width = 1536, .height = 2048, .echoErrors = false}) {
        std::filesystem::create_directory(pathOf(kLargePictureFolder));
    }

    /// A red picture of 8 points, and a large one of 16 pixels, green on the left and blue on the right.
    static Sprite* pair(const std::string& name, Vec2 position) {
        // The colours tell which file was used: red is the plain picture, green and blue the large
        // one.
        Image large(16, 16, kBlue);
        for (int y = 0; y < 16; ++y) std::ranges::fill(large.row(y).first(8), kGreen);
        EXPECT_EQ(large.writePng(pathOf(kLargePictureFolder) / name), "");
        // Comes last, so that the large file is already there when the sprite is created.
        return square(kRed, 8, position, name);
    }
};

TEST(Viewport, ThePictureKeepsItsShapeBetweenBars) {
    EXPECT_THAT(fitInside({768, 1024}, {0, 0, 1536, 2048}), FieldsAre(0, 0, 1536, 2048));
    // Here the height decides: 400 × 768 / 1024 = 300 wide, with bars of (1000 − 300) / 2 = 350.
    // In the next case the width decides, giving 512 high and bars of 244. The surface's own
    // offset is added to the bar: 20 + 210 = 230.
    EXPECT_THAT(fitInside({768, 1024}, {0, 0, 1000, 400}), FieldsAre(350, 0, 300, 400));
    EXPECT_THAT(fitInside({576, 1024}, {0, 0, 288, 1000}), FieldsAre(0, 244, 288, 512));
    EXPECT_THAT(fitInside({576, 1024}, {10, 20, 1080, 2340}), FieldsAre(10, 230, 1080, 1920));
}

// Down to no pixels at all, in the surface or in the shape; every side is at least one pixel.
TEST(Viewport, ATinyOrEmptySurfaceOrShapeStillGetsAPixel) {
    // Sides are rounded down but never below 1. A surface of 2 by 40 would take a height of 2.67,
    // which becomes 2, and the bar is (40 − 2) / 2 = 19.
    const std::tuple<Size, Viewport, Viewport> cases[] = {
        {{768, 1024}, {0, 0, 0, 0}, {0, 0, 1, 1}},         {{768, 1024}, {5, 5, 1, 1}, {5, 5, 1, 1}},
        {{768, 1024}, {0, 0, 3, 4}, {0, 0, 3, 4}},         {{768, 1024}, {0, 0, 2, 40}, {0, 19, 2, 2}},
        {{768, 1024}, {0, 0, 40, 0}, {19, 0, 1, 1}},       {{0, 0}, {0, 0, 768, 1024}, {383, 511, 1, 1}},
        {{0, 1024}, {0, 0, 768, 1024}, {383, 0, 1, 1024}}, {{768, 0}, {0, 0, 768, 1024}, {0, 511, 768, 1}},
    };
    for (const auto& [shape, surface, fitted] : cases) {
        EXPECT_THAT(fitInside(shape, surface), FieldsAre(fitted.x, fitted.y, fitted.width, fitted.height))
            << shape.width << "x" << shape.height << " in " << surface.width << "x" << surface.height;
    }
}

// A picture takes the place of a file, or of the one that a link leads to, and of nothing else.
TEST(SavedPictures, ReplaceOnlyFilesAndLeaveTheLinksToThem) {
    namespace fs = std::filesystem;
    const playtest::TemporaryDirectory folder;
    const auto at = [&folder](const char* name) { return folder.path() / name; };
    ASSERT_EQ(mkfifo(at("pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    std::ofstream(at("old.png")) << "old";
    // The targets are relative, so they resolve inside the folder. When the links are made,
    // new.png does not exist yet, and round leads to itself.
    for (const auto& [link, target] :
         {std::pair{"to-pipe", "pipe"}, {"to-old", "old.png"}, {"to-new", "new.png"}, {"round", "round"}})
        fs::create_symlink(target, at(link));

    const Image picture(2, 2, Color{255, 0, 0});
    for (const char* refused : {"pipe", "to-pipe", "round"})
        EXPECT_THAT(picture.writePng(at(refused)), Not(IsEmpty())) << refused;
    for (const char* written : {"to-old", "to-new", "plain.png"})
        EXPECT_EQ(picture.writePng(at(written)), "");

    EXPECT_TRUE(fs::is_fifo(at("pipe")));
    for (const char* link : {"to-pipe", "to-old", "to-new", "round"})
        EXPECT_TRUE(fs::is_symlink(at(link))) << link;
    for (const char* file : {"old.png", "new.png", "plain.png"})
        EXPECT_EQ(Image::decode(readFile(at(file)).value_or("")).width(), 2) << file;
    // Four links, the pipe and three pictures make eight.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 8) << "a temporary file is left";
}

// The shared picture may have been made private, or shown to the others of a group.
TEST(SavedPictures, KeepThePermissionsOfTheFileTheyReplace) {
    namespace fs = std::filesystem;
    const playtest::TemporaryDirectory folder;
    const auto at = [&folder](const char* name) { return folder.path() / name; };
    constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    constexpr fs::perms kGroupToo = kOwnerOnly | fs::perms::group_read;
    for (const auto& [name, permissions] : {std::pair{"private.png", kOwnerOnly}, {"shown.png", kGroupToo}}) {
        std::ofstream(at(name)) << "old";
        // Set after the file is made, because the umask may take bits away from a new file but not
        // from this call.
        fs::permissions(at(name), permissions);
    }
    fs::create_symlink("shown.png", at("to-shown"));
    // The umask can be read only by setting it, so it is put back at once.
    const mode_t umaskMode = umask(0);
    umask(umaskMode);

    const Image picture(2, 2, Color{255, 0, 0});
    for (const char* name : {"private.png", "to-shown", "new.png"}) EXPECT_EQ(picture.writePng(at(name)), "");
    EXPECT_EQ(fs::status(at("private.png")).permissions(), kOwnerOnly);
    EXPECT_EQ(fs::status(at("shown.png")).permissions(), kGroupToo);
    // A new picture gets the usual mode of a new file: with a umask of 022, for example, 0644.
    EXPECT_EQ(fs::status(at("new.png")).permissions(), fs::perms(0666 & ~umaskMode));
}

TEST(PictureSets, TheNearerInProportionSuitsTheView) {
    // The sets change over at the square root of 2, about 1.414. For 1.4 the steps are 1.4 down
    // and 1.43 up, so 1 is nearer; for 1.45 they are 1.45 and 1.38, so 2 is.
    const std::pair<float, float> cases[] = {{0.5f, 1}, {1, 1}, {1.4f, 1}, {1.45f, 2}, {2, 2}, {3, 2}};
    for (const auto& [density, scale] : cases) EXPECT_EQ(TextureCache::scaleFor(density), scale) << density;
}

TEST_F(DenseDrawing, PicturesComeFromTheLargeSetAtTheirPlainSize) {
    Sprite* sprite = scene->addChild(pair("p.png", {100.5f, 100}));
    EXPECT_EQ(sprite->contentSize(), (Size{8, 8}));
    // With two pixels to a point, 100.25 and 100.75 are the centres of neighbouring pixels on
    // either side of the sprite's middle at 100.5. Only the large picture drawn pixel for pixel
    // gives a clean change of colour there.
    EXPECT_EQ(game.colorAt({100.25f, 100}), kGreen);
    EXPECT_EQ(game.colorAt({100.75f, 100}), kBlue);

    // The view shows twice as many points, as in a window made larger on a plain screen.
    director().setDesignResolution({1536, 2048}, {1536, 2048}, kBlack);
    // Now one point is one pixel, so the sprite that already exists has to change to the plain
    // picture, and back again below.
    EXPECT_EQ(game.colorAt({100.5f, 100}), kRed);
    director().setDesignResolution({768, 1024}, {768, 1024}, kBlack);
    EXPECT_EQ(game.colorAt({100.25f, 100}), kGreen);
    EXPECT_EQ(sprite->contentSize(), (Size{8, 8}));
    EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST_F(DenseDrawing, APictureOfOnesOwnWithoutALargeOneIsEnlargedAndADamagedLargeOneIsAnError) {
    write(std::string(kLargePictureFolder) + "/damaged.png", "not a picture");
    for (const char* name : {"alone.png", "damaged.png"}) {
        Sprite* sprite = scene->addChild(square(kRed, 8, {100, 100}, name));
        EXPECT_EQ(sprite->contentSize(), (Size{8, 8})) << name;
        // The centres of the first and last pixel columns of the sprite, which spans 96 to 104:
        // the enlarged picture must fill its whole size.
        for (const float x : {96.25f, 103.75f})
            EXPECT_EQ(game.colorAt({x, 100}), kRed) << name << " at " << x;
        // Otherwise this red square would still be there to satisfy the check of the next one.
        sprite->removeFromParent();
    }
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("damaged.png")));
}

TEST_F(DenseDrawing, APackagedPictureWithoutALargeOneIsAnError) {
    const playtest::TemporaryDirectory packaged;
    ASSERT_EQ(Image(8, 8, kRed).writePng(packaged.path() / "alone.png"), "");
    // The picture lies in the packaged folder here, not the writable one. That is why a missing
    // large version is logged, although the plain one is still used.
    const Files files(packaged.path(), director().files().writableDirectory());
    TextureCache textures(files);
    textures.setScale(kLargePictureScale);
    EXPECT_EQ(textures.get("alone.png")->size(), (Size{8, 8}));
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("alone.png")));
}

TEST_F(DenseDrawing, ARenderTextureHoldsAsManyPixelsAsTheView) {
    RenderTexture* paint = scene->addChild(RenderTexture::create({768, 1024}));
    paint->setPosition({384, 512});
    paint->capture(*pair("p.png", {100.5f, 100}));
    EXPECT_EQ(game.colorAt({100.25f, 100}), kGreen);
    EXPECT_EQ(game.colorAt({100.75f, 100}), kBlue);

    std::filesystem::path saved;
    paint->saveToFile("shared.png", [&](RenderTexture*, const std::string& path) { saved = path; });
    // Read straight after the call, so the callback must have run before saveToFile returned.
    // After a failed save the sizes below would not match.
    const Image picture = Image::decode(engine::readFile(saved).value_or(""));
    EXPECT_EQ(picture.width(), 1536);
    EXPECT_EQ(picture.height(), 2048);
}

}  // namespace
