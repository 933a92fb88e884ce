#pragma once

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <iostream>
#include <stdexcept>
#include <string>

namespace host {

/// Makes each option that takes a value refuse one of the program's own options as that value, so that
/// `--bride --verbose` leaves the bride without a name rather than naming her "--verbose". Call it once every
/// option is added; `parseCommandLine` does.
inline void refuseOptionsAsValues(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_type_size() == 0) continue;
        option->check([&app](const std::string& value) -> std::string {
            const std::string name = value.substr(0, value.find('='));
            if (!name.starts_with('-') || app.get_option_no_throw(name) == nullptr) return "";
            return fmt::format("needs a value, not the option {}", name);
        });
    }
}

/// Parses the command line, and says why in one line, thrown, when it cannot. False when help was asked for,
/// which is then printed.
[[nodiscard]] inline bool parseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    refuseOptionsAsValues(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    return true;
}

}  // namespace host
