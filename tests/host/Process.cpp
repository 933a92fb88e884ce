/*
 * Runs a shell command as a child process whose output and errors go to files in its own folder,
 * and polls for its end, so a test can read what it wrote at any moment.
 */
#include "tests/host/Process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "engine/platform/Files.h"

using namespace std::chrono_literals;

namespace {

pid_t start(const std::string& command, const std::filesystem::path& directory) {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The folders arrive as $1 and $2, so odd characters in them are not parsed as shell code;
    // only the command is.
    const std::string script = fmt::format(
        R"(cd "$1"; PATH="$2:$PATH"; export XDG_DATA_HOME="$1"; exec >output 2>errors; {})", command);
    const pid_t id = fork();
    if (id != 0) return id;
    execlp("sh", "sh", "-c", script.c_str(), "sh", directory.c_str(), programs.c_str(), nullptr);
    // Reached only if sh could not be started; it skips the exit handlers copied from the parent.
    _exit(EXIT_FAILURE);
}

}  // namespace

Process::Process(const std::string& command) : id_(start(command, directory_.path())) {}

Process::~Process() {
    // Once reaped, the id may belong to another process, so it is not signalled.
    if (!status_) kill(id_, SIGTERM);
    if (finish() < 0 && !status_) kill(id_, SIGKILL);
}

int Process::finish() {
    const bool ended = eventually([this] {
        // A child can be reaped only once, so its status is kept for later calls.
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    });
    return ended && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

std::string Process::output() const {
    return engine::readFile(directory_.path() / "output").value_or("");
}

std::string Process::errors() const {
    return engine::readFile(directory_.path() / "errors").value_or("");
}

void expectRefusalInOneLine(const std::string& command, const std::string& complaint) {
    Process process(command);
    EXPECT_EQ(process.finish(), 1) << command;
    EXPECT_THAT(process.errors(), testing::HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}
