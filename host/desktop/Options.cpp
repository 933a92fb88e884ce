#include "host/desktop/Options.h"

#include <cstdlib>
#include <iostream>

#include "Classes/common/StoredKeys.h"
#include "engine/text/Utf8.h"
#include "host/SizeOption.h"

namespace host {
namespace fs = std::filesystem;
namespace {

fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

/// Empty when there is no home to keep it in.
fs::path defaultDataDirectory() {
    if (const fs::path data = absolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "vivah";
    const fs::path home = absolutePathIn("HOME");
    return home.empty() ? home : home / ".local/share/vivah";
}

// The scenes are laid out for portrait alone.
void refuseWindowsNotTallerThanWide(const Options& options) {
    if (options.width < options.height || options.width == 0) return;
    throw std::runtime_error(fmt::format(
        "--size {}x{} is not taller than wide: the scenes are laid out for portrait, as 576x1024 is",
        options.width, options.height));
}

void refuseAMissingDataDirectory(const Options& options) {
    if (!options.dataDirectory.empty()) return;
    throw std::runtime_error(
        "neither HOME nor XDG_DATA_HOME is set: say with --data-dir DIR where to keep data");
}

std::string complaintAbout(const std::string& text) {
    if (text.empty()) return "must not be empty";
    if (!engine::isValidUtf8(text)) return "not valid UTF-8";
    if (engine::countLetters(text) > kMostLettersInName)
        return fmt::format("longer than {} letters", kMostLettersInName);
    if (text.size() > kMostBytesInName) return fmt::format("longer than {} bytes", kMostBytesInName);
    return engine::faultOnOneLine(text);
}

void addTextOption(CLI::App& app, const std::string& name, std::optional<std::string>& text,
                   const std::string& help) {
    const auto store = [&text](const std::string& value) { text = value; };
    app.add_option_function<std::string>(
           name, store,
           fmt::format("{}; up to {} letters, remembered for next time", help, kMostLettersInName))
        ->check(complaintAbout);
}

/// `--bride --verbose` leaves the bride without a name, rather than naming her "--verbose".
void refuseOptionsAsValues(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_type_size() == 0) continue;
        option->check([&app](const std::string& value) -> std::string {
            const std::string name = value.substr(0, value.find('='));
            if (!name.starts_with('-') || app.get_option_no_throw(name) == nullptr) return "";
            return fmt::format("needs a value, not the option {}", name);
        });
    }
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options{.dataDirectory = defaultDataDirectory()};
    CLI::App app("Vivah: dress the bride and follow her wedding through thirteen levels.", "vivah");
    addSizeOption(app, options.width, options.height,
                  "The window's size, taller than wide (768x1024, or what fits the display)");
    app.add_option("--data-dir", options.dataDirectory, "Where settings and the shared picture are kept")
        ->type_name("DIR")
        ->check([](const std::string& value) { return value.empty() ? "needs a folder" : ""; });
    addTextOption(app, "--groom", options.groom, "The groom's name");
    addTextOption(app, "--bride", options.bride, "The bride's name");
    addTextOption(app, "--date", options.date, "The wedding date, as it should appear on the invitation");
    app.add_flag("--verbose", options.verbose, "Write the game's log to stderr");
    refuseOptionsAsValues(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    refuseWindowsNotTallerThanWide(options);
    refuseAMissingDataDirectory(options);
    options.dataDirectory = fs::absolute(options.dataDirectory);
    return options;
}

}  // namespace host
