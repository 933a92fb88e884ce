#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tools/playtest/TemporaryDirectory.h"

/// A shell command running beside the test, with the game's programs on its path and a folder of its own to
/// work in.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the exit status; -1 when a signal ended it, or when it did not end in time.
    int finish();
    [[nodiscard]] pid_t id() const { return id_; }
    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string errors() const;

private:
    playtest::TemporaryDirectory directory_;
    pid_t id_;
    std::optional<int> status_;
};

/// Runs `command` and expects it to fail, saying `complaint` in a single line.
void expectRefusalInOneLine(const std::string& command, const std::string& complaint);

/// Whether `condition` comes true within a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);
