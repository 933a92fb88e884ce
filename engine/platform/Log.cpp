#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex sinkMutex;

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
        std::fputs(fmt::format("{}{}\n", level == LogLevel::Info ? "" : "error: ", line).c_str(), stderr);
    };
}

void logLine(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    currentSink()(level, line);
}

}  // namespace engine
