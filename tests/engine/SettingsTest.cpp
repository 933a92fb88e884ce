/*
 * Runs the settings store against real files in a temporary directory. A test either writes
 * values, flushes them and opens a second store on the same directory to see what reached the
 * disk, or puts a settings.json there by hand and checks the values read, the bytes left behind
 * and the copies set aside. Log lines gather in one list, which many tests compare whole, so that
 * a repeated message fails them too. The last tests kill a writer or rename files during reads, to
 * catch half-written states.
 */
#include "engine/platform/Settings.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fmt/ranges.h>

#include <atomic>
#include <thread>

#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StoredSettings : public testing::Test {
protected:
    void SetUp() override {
        // The line is copied, since a view does not keep its text alive. The sink points at this
        // fixture, so TearDown has to put the previous one back before the fixture goes.
        previousSink = setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override { setLogSink(previousSink); }

    playtest::TemporaryDirectory directory;
    LogSink previousSink;
    std::vector<std::string> log;
};

TEST_F(StoredSettings, AnyTextAndNumberComesBack) {
    // The NUL is added as a character because a literal taken as a C string would end there.
    // 2147483647 is the largest 32-bit int, which a float cannot hold exactly, so an integer that
    // passed through one would come back changed.
    const std::string text = std::string("मीरा \"%s\"\n\\<&>") + '\0' + " end ";
    Settings written(directory.path());
    written.setText("name", text);
    written.setInteger("count", 2'147'483'647);
    written.setReal("ratio", 0.1f);
    written.flush();

    const Settings read(directory.path());
    EXPECT_EQ(read.text("name"), text);
    EXPECT_EQ(read.integer("count"), 2'147'483'647);
    EXPECT_EQ(read.real("ratio"), 0.1f);
    EXPECT_EQ(read.integer("name"), 0);
    EXPECT_EQ(read.text("missing"), "");
}

TEST_F(StoredSettings, EachDamagedFileIsKeptAside) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"count": 4)", "settings.json.damaged"},
        {"[4]", "settings.json.damaged-2"},
    };
    // The first file breaks off, and the second is whole JSON but no object. Both runs share the
    // directory, so the second copy has to leave the first alone and take the suffix -2.
    for (const auto& [bytes, keptAs] : cases) {
        std::ofstream(directory.path() / "settings.json") << bytes;
        Settings settings(directory.path());
        settings.flush();
        EXPECT_EQ(settings.integer("count"), 0);
        EXPECT_EQ(readFile(directory.path() / keptAs), bytes);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("settings.json is damaged")));
    }
}

TEST_F(StoredSettings, AValueTheGameCannotUseReadsAsTheDefaultAndIsNamedOnce) {
    std::ofstream(directory.path() / "settings.json")
        << R"({"count": 4, "city": "Pune", "flag": true, "list": [1], "written": "5", "words": "five",)"
           R"( "ratio": 0.5})";
    const Settings settings(directory.path());
    EXPECT_EQ(settings.integer("count"), 4);
    EXPECT_EQ(settings.text("city"), "Pune");
    EXPECT_EQ(settings.integer("written"), 5);
    EXPECT_EQ(settings.text("count"), "4");
    EXPECT_EQ(settings.real("ratio"), 0.5f);
    // Reading twice, and flag through two getters, still yields one line for each key: the warning
    // belongs to the key, not to the read.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(settings.integer("words"), 0);
        EXPECT_EQ(settings.integer("flag"), 0);
        EXPECT_EQ(settings.text("flag"), "");
        EXPECT_EQ(settings.text("list"), "");
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("words is not a number"), HasSubstr("flag holds a boolean"),
                                 HasSubstr("list holds an array")));
}

TEST_F(StoredSettings, WhatTheGameDoesNotSetIsWrittenBackAsItWas) {
    // Spellings that parsing and printing again could change: 0.50 would lose its zero, the
    // 30-digit number its last digits, and 1e-400 would become 0. Members that nobody set have to
    // go back as the text they came from.
    const std::string kept[] = {
        R"("Muted": true)",
        R"("none": null)",
        R"("list": [1, "two", {"three": 3.0}])",
        "\"nested\": {\n    \"a\": [ ]\n  }",
        R"("ratio": 0.50)",
        R"("huge": 123456789012345678901234567890)",
        R"("tiny": 1e-400)",
        R"("escaped": "\u00e9\n\ud83d\ude00 \"\\\ud83d\ude00 C:\\ud83d")",
        R"("LevelComplet": 3)",
    };
    // An editor may have begun it with a byte order mark.
    std::ofstream(directory.path() / "settings.json")
        << "\xEF\xBB\xBF{\n  " << fmt::format("{}", fmt::join(kept, ",\n  "))
        << ",\n  \"AdScaleRatio\": 0.25\n}\n";
    Settings settings(directory.path());
    EXPECT_EQ(settings.integer("LevelComplet"), 3);
    // In the last part the first backslash escapes the second, so plain letters follow and not
    // half a surrogate pair. The pair before it comes right after an escaped backslash and still
    // decodes to one character.
    EXPECT_EQ(settings.text("escaped"), "é\n😀 \"\\😀 C:\\ud83d");
    settings.setReal("AdScaleRatio", 1);
    settings.flush();
    settings.flush();

    const std::string written = readFile(directory.path() / "settings.json").value_or("");
    for (const std::string& member : kept) EXPECT_THAT(written, HasSubstr(member));
    EXPECT_THAT(written, HasSubstr(R"("AdScaleRatio": 1)"));
    EXPECT_EQ(Settings(directory.path()).integer("LevelComplet"), 3);
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

// The file as it was is kept, so that a name with a stray byte, which the host then replaces with its own,
// can still be found.
TEST_F(StoredSettings, AValueThatCannotBeReadIsDroppedAloneAndTheFileKeptBeside) {
    // The faults sit in a value, in a key or deep inside a list, where the message names the
    // outermost key. The NUL case needs the s suffix, or the string would end at it.
    const std::pair<std::string, std::string> cases[] = {
        {"\"BrideName\": \"Mee\xffra\"", "BrideName is not valid UTF-8"},
        {"\"Mee\xffra\": \"x\"", "Mee\uFFFDra is not valid UTF-8"},
        {"\"BrideName\": \"Mee\0ra\""s, "BrideName is not valid UTF-8"},
        {R"("BrideName": "\ud83d Raj")", "BrideName holds half a surrogate pair"},
        {R"("GroomName": ["Raj \udc00"])", "GroomName holds half a surrogate pair"},
        {R"("AdScaleRatio": 1e400)", "AdScaleRatio is out of range"},
        {R"("list": [1, {"a": -1e400}])", "list is out of range"},
    };
    const std::filesystem::path file = directory.path() / "settings.json";
    int copy = 0;
    for (const auto& [member, why] : cases) {
        SCOPED_TRACE(member);
        const std::string bytes = "{\"LevelComplet\": 5, " + member + ", \"Date\": \"1 May\"}";
        std::ofstream(file) << bytes;
        // The copies of earlier cases stay in the directory, so the names run from unreadable and
        // unreadable-2 to unreadable-7.
        const std::string keptAs =
            "settings.json.unreadable" + (++copy == 1 ? std::string() : fmt::format("-{}", copy));
        Settings settings(directory.path());
        EXPECT_EQ(settings.integer("LevelComplet"), 5);
        EXPECT_EQ(settings.text("Date"), "1 May");
        EXPECT_EQ(settings.text("BrideName") + settings.text("GroomName") + settings.text("Mee\xffra"), "");
        EXPECT_EQ(settings.integer("AdScaleRatio") + settings.integer("list"), 0);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr(why), HasSubstr("kept as " + keptAs)));
        settings.flush();

        EXPECT_EQ(readFile(directory.path() / keptAs), bytes);
        // With the bad member gone from the file, the next opening has nothing to report.
        EXPECT_THAT(readFile(file).value_or(""), testing::Not(HasSubstr(member)));
        const Settings again(directory.path());
        EXPECT_EQ(again.integer("LevelComplet"), 5);
        EXPECT_EQ(again.text("Date"), "1 May");
        EXPECT_THAT(std::exchange(log, {}), testing::IsEmpty());
    }
}

TEST_F(StoredSettings, AValueItsReaderLeavesOutIsKeptInOneCopyOfTheFile) {
    const std::string bytes = R"({"LevelComplet": 5, "GroomName": "Raj\nKumar", "BrideName": "  "})";
    std::ofstream(directory.path() / "settings.json") << bytes;
    const auto files = [this] {
        return std::distance(std::filesystem::directory_iterator(directory.path()), {});
    };
    Settings settings(directory.path());
    settings.setText("Date", "1 May");
    // Date was set after loading and is not in the file, and missing is nowhere, so leaving them
    // out loses nothing that a copy could save.
    settings.leaveOut("Date");
    settings.leaveOut("missing");
    EXPECT_EQ(files(), 1);
    // Two values go, but the first copy already holds the whole original file, so the second needs
    // none.
    settings.leaveOut("GroomName");
    settings.leaveOut("BrideName");
    EXPECT_EQ(settings.text("GroomName") + settings.text("BrideName") + settings.text("Date"), "");
    settings.flush();

    EXPECT_EQ(readFile(directory.path() / "settings.json.unreadable"), bytes);
    EXPECT_EQ(Settings(directory.path()).integer("LevelComplet"), 5);
    EXPECT_EQ(files(), 2);
    EXPECT_THAT(log, ElementsAre(HasSubstr("kept as settings.json.unreadable")));
}

TEST_F(StoredSettings, AFileWhoseUnreadableValueCannotBeKeptIsNeverWrittenOver) {
    const std::string bytes = R"({"LevelComplet": 5, "BrideName": "\ud83d Raj"})";
    std::ofstream(directory.path() / "settings.json") << bytes;
    // The name that the copy is first written under, with this process's id. A directory there
    // cannot be opened for writing, and the one inside it keeps it from being removed as an empty
    // one.
    const std::filesystem::path blocked =
        directory.path() / fmt::format("settings.json.unreadable.{}.tmp", getpid());
    std::filesystem::create_directories(blocked / "full");
    Settings settings(directory.path());
    settings.setInteger("LevelComplet", 6);
    settings.flush();
    // The new 6 lives on in memory, while the file, the only place that holds the bad value, stays
    // byte for byte.
    EXPECT_EQ(readFile(directory.path() / "settings.json"), bytes);
    EXPECT_EQ(settings.integer("LevelComplet"), 6);
    EXPECT_THAT(log, ElementsAre(HasSubstr("half a surrogate pair"), HasSubstr("nothing will be saved")));
}

// Launch after launch, the same file meets the same fault.
TEST_F(StoredSettings, AFileThatCannotBeReplacedIsKeptInOneCopy) {
    const std::string bytes = R"({"LevelComplet": 5, "BrideName": "\ud83d Raj"})";
    std::ofstream(directory.path() / "settings.json") << bytes;
    // This blocks the temporary file of settings.json itself, so the copy succeeds and only the
    // replacement fails.
    std::filesystem::create_directories(directory.path() / fmt::format("settings.json.{}.tmp", getpid()) /
                                        "full");
    for (int launch = 0; launch < 3; ++launch) {
        Settings settings(directory.path());
        settings.setInteger("LevelComplet", 6);
        settings.flush();
        EXPECT_THAT(std::exchange(log, {}),
                    ElementsAre(HasSubstr("half a surrogate pair"),
                                HasSubstr("kept as settings.json.unreadable"), HasSubstr("cannot write")));
    }
    EXPECT_EQ(readFile(directory.path() / "settings.json"), bytes);
    EXPECT_EQ(readFile(directory.path() / "settings.json.unreadable"), bytes);
    // The file, one copy and the blocking directory. If each launch made a copy of its own, there
    // would be two more.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 3);
}

// Both may be a name that a hand mended in one place and not in the other.
TEST_F(StoredSettings, AKeyGivenTwiceKeepsTheLaterValueAndTheFileBeside) {
    const std::string bytes =
        R"({"LevelComplet": 5, "BrideName": "Sita", "Date": "1 May", "Bride\u004eame": 7})";
    std::ofstream(directory.path() / "settings.json") << bytes;
    Settings settings(directory.path());
    EXPECT_EQ(settings.text("BrideName"), "7");
    EXPECT_EQ(settings.text("Date"), "1 May");
    EXPECT_THAT(log, ElementsAre(HasSubstr("BrideName is given twice"),
                                 HasSubstr("kept as settings.json.unreadable")));
    settings.flush();

    EXPECT_EQ(readFile(directory.path() / "settings.json.unreadable"), bytes);
    const Settings again(directory.path());
    EXPECT_EQ(again.integer("BrideName"), 7);
    EXPECT_EQ(again.integer("LevelComplet"), 5);
    // Still the two lines from the first opening, because the saved file gives the key once.
    EXPECT_EQ(log.size(), 2);
}

// The writer spaces the members out, so a file just under the limit grows past it with a few letters more.
TEST_F(StoredSettings, ASaveThatTheReaderWouldRefuseLeavesTheFileAsItWas) {
    // The text around the letters takes 29 bytes, which leaves the file 11 under the limit. The
    // new member needs more than that even without spaces: 19 bytes and a comma.
    const std::string bytes =
        R"({"LevelComplet":5,"notes":")" + std::string(kSettingsLimit.bytes - 40, 'a') + R"("})";
    ASSERT_LE(bytes.size(), kSettingsLimit.bytes);
    std::ofstream(directory.path() / "settings.json") << bytes;
    Settings settings(directory.path());
    settings.setText("BrideName", "Meera");
    settings.flush();
    settings.flush();
    EXPECT_EQ(settings.text("BrideName"), "Meera");
    // EXPECT_EQ would print both strings on a mismatch, about a megabyte each.
    EXPECT_TRUE(readFile(directory.path() / "settings.json") == bytes) << "it was written over";
    EXPECT_EQ(Settings(directory.path()).integer("LevelComplet"), 5);
    EXPECT_THAT(log,
                ElementsAre(AllOf(HasSubstr("cannot write"), HasSubstr("would be larger than the 1 MiB"))));
}

TEST_F(StoredSettings, AFileKeepsItsPermissions) {
    const std::filesystem::path file = directory.path() / "settings.json";
    std::ofstream(file) << R"({"LevelComplet": 5, "BrideName": "\ud83d Raj"})";
    // A new file gets its mode from the umask, so a file renamed over the old one has this mode
    // only if it is carried over. The bad value brings the copy into being, so that both files can
    // be checked.
    constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::filesystem::permissions(file, kOwnerOnly);
    Settings settings(directory.path());
    settings.setInteger("LevelComplet", 6);
    settings.flush();
    EXPECT_EQ(Settings(directory.path()).integer("LevelComplet"), 6);
    for (const char* name : {"settings.json", "settings.json.unreadable"})
        EXPECT_EQ(std::filesystem::status(directory.path() / name).permissions(), kOwnerOnly) << name;
}

TEST_F(StoredSettings, AFileThatCannotBeReadIsLeftAlone) {
    // A directory exists under the name but cannot be read as a file. That is not treated as
    // damage: nothing is set aside or written over, and two flushes add no second message.
    std::filesystem::create_directory(directory.path() / "settings.json");
    Settings settings(directory.path());
    settings.setInteger("count", 1);
    settings.flush();
    settings.flush();
    EXPECT_EQ(settings.integer("count"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "settings.json"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot read")));
}

TEST_F(StoredSettings, WhatAKilledWriterLeftIsRemoved) {
    // The child ends at once and waitpid reaps it, so its id no longer belongs to a running
    // process. _exit skips the exit handlers and buffers that the child inherited from the test.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const auto temporary = [this](auto writer) {
        return directory.path() / fmt::format("settings.json.{}.tmp", writer);
    };
    // This process has not written yet, so a file with its own id can only come from an earlier
    // process that had the same number.
    const std::filesystem::path left[] = {temporary(gone), temporary(getpid())};
    // These stay: the file of a parent that still runs, one whose middle part is no number, and
    // one that belongs to another file name.
    const std::filesystem::path kept[] = {temporary(getppid()), temporary("x"),
                                          directory.path() / fmt::format("other.json.{}.tmp", gone)};
    for (const auto& path : left) std::ofstream(path) << "{";
    for (const auto& path : kept) std::ofstream(path) << "{";
    const Settings settings(directory.path());
    for (const auto& path : left) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST_F(StoredSettings, AnUnwritableFolderIsMentionedOnce) {
    // /dev/null is no directory, so nothing can be created below it, whoever runs the test.
    Settings settings("/dev/null/nowhere");
    settings.setInteger("count", 1);
    settings.flush();
    settings.flush();
    EXPECT_EQ(settings.integer("count"), 1);
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot write")));
}

TEST_F(StoredSettings, AKillLeavesTheOldValuesOrTheNew) {
    Settings settings(directory.path());
    const auto store = [&settings](int count) {
        settings.setInteger("count", count);
        // The letter follows from the count, 27 giving b for instance, so a file that mixes the
        // values of two saves is caught, unless their counts lie a multiple of 26 apart.
        settings.setText("long", std::string(100'000, static_cast<char>('a' + count % 26)));
        settings.flush();
    };
    // Saved before the first kill, so that there are old values to find even if the writer never
    // finishes a save.
    store(1);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int count = 1;; ++count) store(count);
        }
        // From 1 ms up to about 8 ms in steps of 0.37 ms, so that the kills fall at different
        // points of the writer's work.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + round * 370));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const Settings left(directory.path());
        ASSERT_EQ(left.text("long"),
                  std::string(100'000, static_cast<char>('a' + left.integer("count") % 26)));
    }
}

// A file renamed into place is read as it is, never with the size of the one it replaced.
TEST(StoredFiles, AreReadWholeWhileOthersAreRenamedOverThem) {
    const playtest::TemporaryDirectory directory;
    const std::filesystem::path file = directory.path() / "settings.json";
    // The second is 4096 bytes longer, so a reader that took the size from one file and the bytes
    // from the other would return a cut or wrong text.
    const std::string versions[] = {R"({"LevelComplet": 1})",
                                    std::string(4096, ' ') + R"({"LevelComplet": 2})"};
    std::ofstream(file) << versions[0];
    std::atomic<bool> reading = true;
    std::thread writer([&] {
        for (int round = 0; reading; ++round) {
            const std::filesystem::path next = directory.path() / "next";
            std::ofstream(next) << versions[round % 2];
            std::filesystem::rename(next, file);
        }
    });
    int mismatches = 0;
    for (int read = 0; read < 20'000; ++read) {
        const std::optional<std::string> bytes = readFile(file, kSettingsLimit);
        // A failed read counts as well, since an empty optional differs from both strings.
        mismatches += bytes != versions[0] && bytes != versions[1];
    }
    // Has to come before the join, or the writer would loop for ever.
    reading = false;
    writer.join();
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
