#include "engine/platform/Settings.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <thread>

#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StoredSettings : public testing::Test {
protected:
    void SetUp() override {
        previousSink = setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override { setLogSink(previousSink); }

    playtest::TemporaryDirectory directory;
    LogSink previousSink;
    std::vector<std::string> log;
};

TEST_F(StoredSettings, AnyTextAndNumberComesBack) {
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
    for (const auto& [bytes, keptAs] : cases) {
        std::ofstream(directory.path() / "settings.json") << bytes;
        Settings settings(directory.path());
        settings.flush();
        EXPECT_EQ(settings.integer("count"), 0);
        EXPECT_EQ(readFile(directory.path() / keptAs), bytes);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("settings.json is damaged")));
    }
}

TEST_F(StoredSettings, ABadValueIsDroppedAloneAndNamed) {
    std::ofstream(directory.path() / "settings.json")
        << "{\"count\": 4, \"name\": \"Mee\xffra\", \"city\": \"Pune\", \"flag\": true, \"list\": [1],\n"
           " \"Mee\xffra\": 1, \"written\": \"5\", \"words\": \"five\", \"ratio\": 0.5}";
    Settings settings(directory.path());
    EXPECT_EQ(settings.integer("count"), 4);
    EXPECT_EQ(settings.text("name"), "");
    EXPECT_EQ(settings.text("city"), "Pune");
    EXPECT_EQ(settings.integer("written"), 5);
    EXPECT_EQ(settings.text("count"), "4");
    EXPECT_EQ(settings.real("ratio"), 0.5f);
    EXPECT_EQ(settings.integer("words"), 0);
    EXPECT_EQ(settings.integer("words"), 0);
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre(HasSubstr("Mee\uFFFDra is not valid UTF-8"), HasSubstr("flag holds a boolean"),
                            HasSubstr("list holds an array"), HasSubstr("name is not valid UTF-8"),
                            HasSubstr("words is not a number")));

    settings.flush();
    const Settings again(directory.path());
    EXPECT_EQ(again.integer("count"), 4);
    EXPECT_EQ(again.text("city"), "Pune");
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(StoredSettings, AFileThatCannotBeReadIsLeftAlone) {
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
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const auto temporary = [this](auto writer) {
        return directory.path() / fmt::format("settings.json.{}.tmp", writer);
    };
    const std::filesystem::path left[] = {temporary(gone), temporary(getpid())};
    const std::filesystem::path kept[] = {temporary(getppid()), temporary("x"),
                                          directory.path() / fmt::format("other.json.{}.tmp", gone)};
    for (const auto& path : left) std::ofstream(path) << "{";
    for (const auto& path : kept) std::ofstream(path) << "{";
    const Settings settings(directory.path());
    for (const auto& path : left) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST_F(StoredSettings, AnUnwritableFolderIsMentionedOnce) {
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
        settings.setText("long", std::string(100'000, static_cast<char>('a' + count % 26)));
        settings.flush();
    };
    store(1);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int count = 1;; ++count) store(count);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + round * 370));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const Settings left(directory.path());
        ASSERT_EQ(left.text("long"),
                  std::string(100'000, static_cast<char>('a' + left.integer("count") % 26)));
    }
}

}  // namespace
