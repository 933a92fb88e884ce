/*
 * Adds a command line option that reads a window size and refuses one that is malformed or out of
 * range.
 */
#pragma once

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/platform/Numbers.h"

namespace host {

/// Adds `--size WxH`, which writes to `width` and `height`.
inline void addSizeOption(CLI::App& app, int& width, int& height, const std::string& description) {
    // Holds references to both numbers, so they must live until the command line has been parsed.
    const auto parse = [&width, &height](const std::string& text) {
        constexpr int kSmallest = 64;
        constexpr int kLargest = 8192;
        const std::size_t cross = text.find('x');
        // An unreadable side becomes 0 and fails the range check below, so one error covers both
        // cases: "768" gives 768 and 0.
        width = engine::parseNumber<int>(text.substr(0, cross)).value_or(0);
        height =
            cross == std::string::npos ? 0 : engine::parseNumber<int>(text.substr(cross + 1)).value_or(0);
        if (std::min(width, height) >= kSmallest && std::max(width, height) <= kLargest) return;
        throw CLI::ValidationError(
            "--size",
            fmt::format("expected WxH, such as 768x1024, with sides from {} to {}", kSmallest, kLargest));
    };
    app.add_option_function<std::string>("--size", parse, description)->type_name("WxH");
}

}  // namespace host
