// The writable directory is searched before the assets, so anything at all may turn up under an asset's name.

#include <fstream>

#include "host/Installation.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

struct Victim {
    const char* file;
    int level;  ///< One that uses it; 0 for the menus.
};

constexpr Victim kVictims[] = {
    {"Mackup_Body.png", 8},      {"intro_1.jpg", 0},       {"Glitter.plist", 4},
    {"Talking Boy.json", 1},     {"Talking Boy.atlas", 2}, {"Talking Boy.png", 1},
    {"Reception.json", 13},      {"Shadi.json", 11},       {"title.mp3", 0},
    {"Haldii.mp3", 5},           {"wedding.m4a", 11},      {"RockoFLF-Bold.ttf", 1},
    {"CHERRYSWASH-BOLD.TTF", 3}, {"settings.json", 3},
};

void PrintTo(const Victim& victim, std::ostream* out) {
    *out << victim.file;
}

/// Empty, cut short early and late, and strewn with wrong bytes.
std::vector<std::string> damagedCopiesOf(const std::string& bytes) {
    std::string garbled = bytes;
    Random random(1);
    for (std::size_t i = 0; i < bytes.size() / 20 + 1; ++i) {
        garbled[random.next() % bytes.size()] = static_cast<char>(random.next());
    }
    return {"", bytes.substr(0, bytes.size() / 50), bytes.substr(0, bytes.size() / 2), garbled};
}

class DamagedFile : public testing::TestWithParam<Victim> {
protected:
    static void useIt(Player& game) {
        game.wait(2);
        if (GetParam().level > 0) game.openLevel(GetParam().level);
        for (const Vec2 point : {Vec2{150, 481}, {384, 512}, {616, 773}, {384, 512}}) {
            game.tap(point);
            game.wait(2);
        }
        std::ignore = game.screenshot();
    }
};

TEST_P(DamagedFile, IsNamedInAnErrorAndDoesNoHarm) {
    const std::string file = GetParam().file;
    const std::string sound =
        readFile(host::packagedAssets() / file).value_or(R"({"LevelComplet": 3, "Date": "1 May"})");
    for (const std::string& bytes : damagedCopiesOf(sound)) {
        SCOPED_TRACE(fmt::format("{} of {} bytes", bytes.size(), sound.size()));
        const playtest::TemporaryDirectory data;
        std::ofstream(data.path() / file) << bytes;
        Player game({.dataDirectory = data.path(), .echoErrors = false});
        useIt(game);
        EXPECT_THAT(game.takeLog(), Contains(HasSubstr(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kVictims));

}  // namespace
