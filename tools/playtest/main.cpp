/*
 * Command-line entry point: parses the options, plays one script from a file or standard input,
 * and turns any standard exception into a message on stderr and a failing exit status.
 */
#include <fstream>
#include <iostream>

#include "host/CommandLine.h"
#include "host/SizeOption.h"
#include "tools/playtest/Script.h"

namespace {

void play(const playtest::Options& options, const std::string& scriptFile) {
    std::ifstream file;
    if (scriptFile != "-") {
        file.open(scriptFile);
        // Opening a directory for reading can succeed on some platforms, so it is ruled out
        // separately.
        if (!file || std::filesystem::is_directory(scriptFile))
            throw std::runtime_error("cannot read " + scriptFile);
    }
    playtest::Game game(options);
    // For "-" the file was never opened, which selects standard input.
    playtest::runScript(game, file.is_open() ? file : std::cin, std::cout);
    // Checked only after the script has ended, so its output is complete even when assets were at
    // fault.
    if (!game.errors().empty())
        throw std::runtime_error(fmt::format("{} asset error(s)", game.errors().size()));
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Options options;
    std::string scriptFile;
    CLI::App app("Plays Vivah from a script, with no window or sound device.");
    host::addSizeOption(app, options.width, options.height, "The screen in pixels (768x1024)");
    app.add_option("--seed", options.seed, "Seeds the game's random numbers (1)")->type_name("N");
    app.add_option("--data-dir", options.dataDirectory, "The writable directory (a temporary one)")
        ->type_name("DIR");
    app.add_option("SCRIPT", scriptFile, "One command a line; - reads standard input")->required();
    // False means there is nothing to play, yet the exit status is still success.
    if (!host::parseCommandLine(app, argc, argv)) return EXIT_SUCCESS;
    play(options, scriptFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
