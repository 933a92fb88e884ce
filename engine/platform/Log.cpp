/*
 * Passes each line to one sink shared by the process. A single mutex is held both while the sink
 * is replaced and while it runs, so lines from several threads take turns, and a sink must not
 * itself log or set the sink.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex sinkMutex;

/// What begins a line of that level on stderr.
std::string_view prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

// Made on first use, so logging works even during static initialisation. Call it with `sinkMutex`
// held.
LogSink& currentSink() {
    static LogSink sink = stderrSink(false);
    return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink(), std::move(sink));
}

LogSink stderrSink(bool verbose) {
    return [verbose](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info && !verbose) return;
        std::fputs(fmt::format("{}{}\n", prefixOf(level), line).c_str(), stderr);
    };
}

void logLine(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    currentSink()(level, line);
}

}  // namespace engine
