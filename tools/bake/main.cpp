/*
 * Reads the command line and runs one task: drawing a preview, a stack, a strip or a contact
 * sheet, or simply baking files. Strips and sheets go through `bakeFiles` first, because they are
 * drawn from files in the output folder. Faults in single files are printed and turn into a false
 * result, while exceptions travel up to `main`; both end in a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ranges>

#include "host/CommandLine.h"
#include "tools/bake/Collectors.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/Oven.h"
#include "tools/bake/picture/Pictures.h"
#include "tools/bake/picture/Proofs.h"
#include "tools/bake/skeleton/Strip.h"
#include "tools/bake/svg/Attributes.h"

namespace {

using namespace bake;

constexpr int kSlowestShown = 3;

// The values here are the defaults. An empty list means that its option was not given, which is
// how `run` tells what to do.
struct Options {
    std::filesystem::path source = "assets";
    std::filesystem::path output = "build/assets";
    std::vector<std::string> only;
    // Each is the picture to write, then what to show in it.
    std::vector<std::string> sheet;
    std::vector<std::string> preview;
    std::vector<std::string> stack;
    std::vector<std::string> strip;
    std::vector<std::string> settings;
    int frames = 8;
    Framing framing;
};

// The options are bound by reference, so `options` must stay alive until the command line has been
// parsed.
void describe(CLI::App& app, Options& options) {
    app.add_option("--source", options.source, "The folder of sources")->capture_default_str();
    app.add_option("--output", options.output, "The folder to bake into")->capture_default_str();
    app.add_option("--only", options.only, "GLOB...: bake only the matching files");
    // The minimum of two values here and below is relied on later, where the first is taken as the
    // picture to write and the second is read without a check.
    app.add_option("--sheet", options.sheet, "OUT.png GLOB...: bake those and make a contact sheet")
        ->expected(2, -1);
    app.add_option("--preview", options.preview, "OUT.png FILE.svg#ID: draw one element")->expected(2);
    app.add_option("--stack", options.stack, "OUT.png FILE[@X,Y]...: lay pictures on the page")
        ->expected(2, -1);
    app.add_option("--strip", options.strip, "OUT.png SKELETON [ANIMATION]...: bake it and draw its frames")
        ->expected(2, -1);
    app.add_option("--frames", options.frames, "Frames to a row of the strip")->check(CLI::PositiveNumber);
    app.add_option("--set", options.settings, "NAME=VALUE: a variable for the preview");
    app.add_option("--zoom", options.framing.zoom, "Pixels per point")->check(CLI::PositiveNumber);
    app.add_option_function<std::string>(
        "--view", [&](const std::string& view) { options.framing.view = toRect(view); },
        "\"X Y W H\": the part of the preview, stack or strip to show");
}

Variables variablesOf(const std::vector<std::string>& settings) {
    Variables variables;
    for (const auto& setting : settings) {
        // Only the first "=" splits, so "a=b=c" sets a to "b=c". A name given twice keeps its last
        // value.
        const auto equals = setting.find('=');
        if (equals == std::string::npos) fail("--set takes NAME=VALUE, not \"{}\"", setting);
        variables[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    return variables;
}

std::vector<std::string> subjectsOf(const std::vector<std::string>& arguments) {
    return {arguments.begin() + 1, arguments.end()};
}

void save(const Image& image, const std::filesystem::path& path) {
    writeFile(path, image.encodedAs(path));
}

void printAll(std::string_view kind, const std::vector<std::string>& messages) {
    for (const auto& message : messages) fmt::print(stderr, "{}: {}\n", kind, message);
}

Report bakeFiles(Studio& studio, const Options& options, const std::vector<std::string>& globs) {
    // The catalog is a temporary that lives until `runJobs` returns, which is long enough for the
    // tasks that point into it.
    auto report = runJobs(collectJobs(studio), options.output, globs);
    printAll("warning", report.warnings);
    printAll("error", report.errors);
    fmt::print("{} files ready, {} baked now", report.ready.size(), report.baked.size());
    // The report has the slowest first, so taking from the front shows the ones that cost the most
    // time.
    for (const auto& [output, seconds] : report.baked | std::views::take(kSlowestShown)) {
        fmt::print("; {} {:.1f} s", output, seconds);
    }
    fmt::print("\n");
    return report;
}

// The sheet is drawn from whatever is ready, even after errors, but the result is still false
// then.
bool makeSheet(Studio& studio, const Options& options) {
    const auto report = bakeFiles(studio, options, subjectsOf(options.sheet));
    std::vector<std::filesystem::path> files;
    for (const auto& name : report.ready) {
        // The large pictures only repeat the plain ones.
        if (!isLargeFile(name)) files.push_back(options.output / name);
    }
    save(contactSheet(files), options.sheet.front());
    return report.errors.empty();
}

bool makeStrip(Studio& studio, const Options& options) {
    const auto& skeleton = options.strip[1];
    // For the skeleton "hero" this bakes what matches "hero.json". Nothing is drawn after an
    // error, since the strip could show files from an earlier bake.
    if (!bakeFiles(studio, options, {skeleton + ".json"}).errors.empty()) return false;
    // The parentheses matter: with braces this would be a vector of two iterators. It is empty
    // when no animation is named.
    const std::vector animations(options.strip.begin() + 2, options.strip.end());
    save(frameStrip(options.output / skeleton, animations, options.frames, options.framing),
         options.strip.front());
    return true;
}

// Only the first mode that was asked for runs, in the order of these checks, and `--only` has no
// effect beside any of them.
bool run(const Options& options) {
    Studio studio(options.source);
    if (!options.preview.empty()) {
        save(preview(studio, options.preview[1], variablesOf(options.settings), options.framing),
             options.preview[0]);
        return true;
    }
    if (!options.stack.empty()) {
        // Problems in the sources only warn here, and the picture is drawn all the same.
        printAll("warning", studio.manifest().problems);
        save(stack(studio, subjectsOf(options.stack), options.framing), options.stack.front());
        return true;
    }
    if (!options.strip.empty()) return makeStrip(studio, options);
    if (!options.sheet.empty()) return makeSheet(studio, options);
    return bakeFiles(studio, options, options.only).errors.empty();
}

}  // namespace

// The try block is the whole body of the function, so faults from parsing the options are reported
// in the same way as those from the run.
int main(int argc, char** argv) try {
    CLI::App app("Turns the sources in assets/ into the files that the game loads.");
    Options options;
    describe(app, options);
    if (!host::parseCommandLine(app, argc, argv)) return EXIT_SUCCESS;
    return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
