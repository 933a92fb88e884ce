/*
 * Runs the programs through shell commands and checks their exit status, output and complaints.
 * Each Process is finished before its output is read. The scripts for playtest arrive on standard
 * input, which the lone dash selects.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/host/Process.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(CommandLine, WhatCannotWorkGetsOneLineAndAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"vivah --size 768", "--size"},
        {"vivah --size 0x0", "--size"},
        {"vivah --size 1024x768", "taller than wide"},
        {"vivah --size 900x900", "taller than wide"},
        {"env -u HOME -u XDG_DATA_HOME vivah", "--data-dir"},
        {"env -u HOME XDG_DATA_HOME=share vivah", "--data-dir"},
        {"env -u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY vivah --data-dir .", "no display"},
        {"vivah --wedding", "--wedding"},
        {"vivah --bride \"$(printf 'Mee\\377ra')\"", "UTF-8"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY vivah --bride --verbose",
         "--bride: needs a value, not the option --verbose"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY vivah --data-dir --verbose",
         "--data-dir: needs a value, not the option --verbose"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY vivah --groom --date=1",
         "--groom: needs a value, not the option --date"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY vivah", "no display"},
        {"playtest nowhere.txt", "nowhere.txt"},
        {"playtest --data-dir --seed 2 -", "--data-dir: needs a value, not the option --seed"},
        {R"(printf 'wait 1\n\ndance\n' | playtest -)", "line 3: unknown command"},
        {"echo 'tap 1' | playtest -", "line 1: Y must be"},
        {"echo 'wait nan' | playtest -", "line 1: SECONDS must be"},
        {"echo 'level 14' | playtest -", "line 1: N must be"},
        {"echo 'up 2' | playtest -", "line 1: finger 2 is not down"},
        {"echo 'back now' | playtest -", "line 1: unexpected"},
        {"mkfifo pipe; echo 'shot pipe' | playtest -", "line 1: cannot save pipe: "},
        {"mkfifo pipe; ln -s pipe link; echo 'shot link' | playtest -", "line 1: cannot save link: "},
        {"mkdir assets; bake --source assets --output --help",
         "--output: needs a value, not the option --help"},
    };
    for (const auto& [command, complaint] : cases) expectRefusalInOneLine(command, complaint);
}

TEST(CommandLine, PlaytestPrintsTheSceneAndTheState) {
    Process process(R"(printf 'nodes\nwait 2\nstate\n' | playtest --size 576x1024 -)");
    EXPECT_EQ(process.finish(), 0);
    // The nodes are printed before the wait, hence the splash, while the state comes after it and
    // has the title's music. The box is in design units, 768 by 1024, although the window is 576
    // wide.
    EXPECT_THAT(process.output(),
                StartsWith(R"({"scene":"SplashScreen","nodes":[{"name":"Potrait.png",)"
                           R"("box":[0.0,0.0,768.0,1024.0],"opacity":255,"visible":true,"tag":-1}]})"));
    EXPECT_THAT(process.output(), HasSubstr(R"("Hair_No":11,)"));
    EXPECT_THAT(process.output(),
                HasSubstr(R"("completions":0,"music":"Phone cllas.mp3","musicVolume":0.5,"loops":[]})"));
}

// The mother waits in the row with her feet on her place, upright; every dancer and the grandmother are
// listed.
TEST(CommandLine, PlaytestPrintsTheBonesOnTheScreen) {
    Process process(R"(printf 'level 7\nwait 1\nbones\n' | playtest -)");
    EXPECT_EQ(process.finish(), 0);
    EXPECT_THAT(process.output(), StartsWith(R"({"skeletons":[{"name":"Mom.json","bones":[{"name":"root",)"
                                             R"("x":404.97,"y":547.94,"rotation":0.0},{"name":"body",)"));
    // Each name is looked for anywhere in the output, so their order does not matter. A doubled
    // brace in the format stands for a single one.
    for (const char* name : {"Sangeet_Granny", "Sangeet_Men", "SangeetBoy", "Sangeet_Girl"})
        EXPECT_THAT(process.output(), HasSubstr(fmt::format(R"({{"name":"{}.json","bones":[)", name)));
    EXPECT_THAT(process.output(), HasSubstr(R"({"name":"handR","x":)"));
}

TEST(CommandLine, PlaytestPlaysToTheEndAndThenFailsOnAnAssetError) {
    // The junk file in the data folder takes the place of the real picture. The script must still
    // run to its end and print the state; only the exit status and the error output tell of the
    // failure.
    Process process("echo junk >Potrait.png; echo state | playtest --data-dir . -");
    EXPECT_EQ(process.finish(), 1);
    EXPECT_THAT(process.output(), HasSubstr("completions"));
    EXPECT_THAT(process.errors(), HasSubstr("Potrait.png"));
}

TEST(CommandLine, PlaytestDrawsTheSamePictureForTheSameSeed) {
    const auto picture = [](int seed) {
        // The picture is printed only if playtest succeeded, so a status of 0 covers both
        // commands. The doubled backslashes leave the line breaks to the shell's printf.
        Process process(
            fmt::format("printf 'wait 2\\ntap 150 481\\nwait 2\\ntap 384 512\\nwait .2\\nshot a.png\\n' | "
                        "playtest --seed {} - && cat a.png",
                        seed));
        EXPECT_EQ(process.finish(), 0);
        return process.output();
    };
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of two PNG files.
    EXPECT_TRUE(picture(5) == picture(5));
    // A different seed has to change the picture, or the line above would prove nothing about
    // seeds.
    EXPECT_FALSE(picture(5) == picture(6));
}

}  // namespace
