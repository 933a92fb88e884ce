#pragma once

#include <CLI/CLI.hpp>
#include <charconv>

namespace host {

/// Adds `--size WxH`, which writes to `width` and `height`.
inline void addSizeOption(CLI::App& app, int& width, int& height, const std::string& description) {
    const auto parse = [&width, &height](const std::string& text) {
        constexpr int kSmallest = 64;
        constexpr int kLargest = 8192;
        const char* end = text.data() + text.size();
        const char* cross = std::from_chars(text.data(), end, width = 0).ptr;
        const bool whole = *cross == 'x' && std::from_chars(cross + 1, end, height = 0).ptr == end;
        if (!whole || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
            throw CLI::ValidationError("--size",
                                       "expected WxH, such as 768x1024, with sides from 64 to 8192");
        }
    };
    app.add_option_function<std::string>("--size", parse, description)->type_name("WxH");
}

}  // namespace host
