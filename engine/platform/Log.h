#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// An error is a missing or damaged asset; a warning is trouble with the player's own files or machine.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends every line to `sink` and returns the sink it replaces. At first that is `stderrSink(false)`.
LogSink setLogSink(LogSink sink);

/// A sink that writes warnings and errors to stderr, after "warning: " or "error: ", and the other lines too
/// when `verbose`.
[[nodiscard]] LogSink stderrSink(bool verbose);

/// May be called from any thread.
void logLine(LogLevel level, std::string_view line);

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
