#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

struct Options {
    int width = 0;  ///< Of the window; 0 to fit the display.
    int height = 0;
    std::filesystem::path dataDirectory;
    std::optional<std::string> groom;
    std::optional<std::string> bride;
    std::optional<std::string> date;
    bool verbose = false;
};

/// Prints the help and gives nothing for `--help`.
/// Throws `std::runtime_error` with one line for a bad option.
[[nodiscard]] std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace host
