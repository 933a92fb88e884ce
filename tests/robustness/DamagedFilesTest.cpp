// The writable directory is searched before the assets, so anything at all may turn up under an asset's name.

#include <fstream>

#include "host/Installation.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Victim {
    const char* file;
    int level;  ///< One that uses it; 0 for the menus.
};

// The level matters: a file is read only where it is used, so the wrong level would leave the
// damage unnoticed.
constexpr Victim kVictims[] = {
    {"Mackup_Body.png", 8},      {"intro_1.jpg", 0},       {"Glitter.plist", 4},
    {"Talking Boy.json", 1},     {"Talking Boy.atlas", 2}, {"Talking Boy.png", 1},
    {"Reception.json", 13},      {"Shadi.json", 11},       {"title.mp3", 0},
    {"Haldii.mp3", 5},           {"wedding.m4a", 11},      {"RockoFLF-Bold.ttf", 1},
    {"CHERRYSWASH-BOLD.TTF", 3}, {"settings.json", 3},
};

// GoogleTest finds this by the argument's type and names the file in its messages instead of
// dumping raw bytes.
void PrintTo(const Victim& victim, std::ostream* out) {
    *out << victim.file;
}

/// Empty, cut short early and late, and strewn with wrong bytes.
std::vector<std::string> damagedCopiesOf(const std::string& bytes) {
    std::string garbled = bytes;
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    Random random(1);
    // About one byte in 20, and at least one: 1000 bytes get 51 writes, some of which may hit the
    // same place. The input must not be empty, because the position is taken modulo its size.
    for (std::size_t i = 0; i < bytes.size() / 20 + 1; ++i) {
        garbled[random.next() % bytes.size()] = static_cast<char>(random.next());
    }
    // From 1000 bytes these are copies of 0, 20, 500 and 1000.
    return {"", bytes.substr(0, bytes.size() / 50), bytes.substr(0, bytes.size() / 2), garbled};
}

/// Returns what it showed after each touch.
std::vector<Image> useIt(Player& game, int level) {
    game.wait(2);
    if (level > 0) game.openLevel(level);
    std::vector<Image> frames;
    // The same touches and waits each time, so that the frames of two games can be compared one by
    // one.
    for (const Vec2 point : {Vec2{150, 481}, {384, 512}, {616, 773}, {384, 512}}) {
        game.tap(point);
        game.wait(2);
        frames.push_back(game.screenshot());
    }
    return frames;
}

// Lists of different length are unlike, as are frames with different numbers of pixels.
bool areAlike(const std::vector<Image>& frames, const std::vector<Image>& others) {
    return std::ranges::equal(frames, others, [](const Image& frame, const Image& other) {
        return std::ranges::equal(frame.pixels(), other.pixels());
    });
}

class DamagedFile : public testing::TestWithParam<Victim> {};

TEST_P(DamagedFile, IsNamedInAnErrorAndDoesNoHarm) {
    const std::string file = GetParam().file;
    // A file that cannot be read among the packaged assets gets this small settings text as its
    // undamaged form.
    const std::string sound =
        readFile(host::packagedAssets() / file).value_or(R"({"LevelComplet": 3, "Date": "1 May"})");
    for (const std::string& bytes : damagedCopiesOf(sound)) {
        SCOPED_TRACE(fmt::format("{} of {} bytes", bytes.size(), sound.size()));
        // Declared before the game, so the folder outlives it.
        const playtest::TemporaryDirectory data;
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the game starts.
        std::ofstream(data.path() / file) << bytes;
        Player game({.dataDirectory = data.path(), .echoErrors = false});
        // The pictures do not matter here; playing to the end without a crash does.
        std::ignore = useIt(game, GetParam().level);
        EXPECT_THAT(game.takeLog(), Contains(HasSubstr(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kVictims));

struct Oversized {
    const char* file;
    int level;  ///< One that uses it; 0 for the menus.
    FileLimit limit;
};

constexpr Oversized kOversized[] = {
    {"Mackup_Body.png", 8, kPictureLimit},
    {"Glitter.plist", 4, kParticlesLimit},
    {"Talking Boy.json", 1, kSkeletonLimit},
    {"Talking Boy.atlas", 2, kSkeletonLimit},
    {"tap.mp3", 0, kEffectLimit},
    {"Haldii.mp3", 5, kMusicLimit},
    {"RockoFLF-Bold.ttf", 1, kFontLimit},
    {"settings.json", 3, kSettingsLimit},
};

void PrintTo(const Oversized& oversized, std::ostream* out) {
    *out << oversized.file;
}

// 2 to the power of 40, which is 1,099,511,627,776 bytes.
constexpr std::uintmax_t kTebibyte = std::uintmax_t{1} << 40;

// Sparse, so that even a file larger than any disk costs nothing to make.
void makeSparse(const std::filesystem::path& path, std::uintmax_t size) {
    std::filesystem::create_directories(path.parent_path());
    // The file has to exist before it can be resized.
    std::ofstream(path).close();
    std::filesystem::resize_file(path, size);
}

class OversizedFile : public testing::TestWithParam<Oversized> {};

TEST_P(OversizedFile, IsNamedOnceAndThePackagedOneOrTheDefaultsStandIn) {
    const auto& [file, level, limit] = GetParam();
    // One game at a time: each makes the director.
    const std::vector<Image> packaged = [&] {
        // The first game is gone when the lambda returns, before the next one is made.
        Player untouched;
        return useIt(untouched, level);
    }();
    // One byte over the limit tests the boundary itself, and the tebibyte shows that the size is
    // refused without reading the content.
    for (const std::uintmax_t size : {limit.bytes + 1, kTebibyte}) {
        SCOPED_TRACE(fmt::format("{} bytes", size));
        const playtest::TemporaryDirectory data;
        makeSparse(data.path() / file, size);
        Player game({.dataDirectory = data.path(), .echoErrors = false});
        const std::vector<Image> shown = useIt(game, level);
        // Once, however often the game asks for the file while it plays.
        EXPECT_THAT(game.takeLog(), Contains(AllOf(HasSubstr(file), HasSubstr(limit.reason()))).Times(1));
        EXPECT_THAT(game.errors(), Each(HasSubstr("larger than")));
        // For settings.json this shows that the game has not saved over the refused file.
        EXPECT_EQ(std::filesystem::file_size(data.path() / file), size) << "it was written over";
        // A stand-in, or nothing, would show instead.
        EXPECT_TRUE(areAlike(shown, packaged)) << "not as with no file in the way";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, OversizedFile, testing::ValuesIn(kOversized));

TEST(OversizedLargePicture, IsNamedOnceAndThePlainOneBesideItStandsIn) {
    const std::string file = "Mackup_Body.png";
    const playtest::TemporaryDirectory data;
    std::filesystem::copy_file(host::packagedAssets() / file, data.path() / file);
    // The plain picture is sound and only its double-sized twin is too large, so the game on the
    // dense screen has something to fall back on in the same folder.
    makeSparse(data.path() / "2x" / file, kTebibyte);
    playtest::Options options = optionsFor(Screen::Dense);
    options.dataDirectory = data.path();
    options.echoErrors = false;
    Player game(options);
    std::ignore = useIt(game, 8);
    // Exactly one error, so the plain picture was not complained about as well.
    EXPECT_THAT(game.errors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("larger than"))));
}

}  // namespace
