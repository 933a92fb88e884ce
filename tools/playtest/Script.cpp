/*
 * Reads a script line by line and plays it on a Game. Each line is split into words and parsed
 * into a closure, which runs only once the whole line has proved valid. Input commands become
 * touches and keys, while queries print one line of JSON. Failures surface as exceptions, to which
 * runScript adds the line number.
 */
#include "tools/playtest/Script.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "Classes/common/LookState.h"
#include "engine/platform/Numbers.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kFarthestPoint = 10'000;
constexpr double kLongestWait = 24 * 60 * 60;
constexpr int kMostSteps = 1'000'000;
// Stays below the finger that Game reserves for tap and drag, so a script cannot take that one.
constexpr int kHighestFinger = 1'000'000;

/// The words of one line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Empty when the line has run out; callers report that as a missing or bad value.
    std::string word() {
        std::string text;
        stream_ >> text;
        return text;
    }

    // Keeps inner spaces, so a file name may contain them, but drops blanks at both ends and the
    // \r of a CRLF line: "shot my pic.png \r" gives "my pic.png".
    std::string rest(const char* meaning) {
        std::string text;
        if (!std::getline(stream_ >> std::ws, text))
            throw std::runtime_error(fmt::format("{} is missing", meaning));
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    template <typename T>
    T number(const char* meaning, T least, T most) {
        const std::string text = word();
        const auto value = engine::parseNumber<T>(text);
        // Both limits are included. A NaN fails the comparisons and is refused like any other bad
        // number.
        if (value && *value >= least && *value <= most) return *value;
        throw std::runtime_error(
            fmt::format("{} must be a number from {} to {}, not \"{}\"", meaning, least, most, text));
    }

    engine::Vec2 point() {
        // Braces evaluate from left to right, so X is taken from the line before Y; function
        // arguments would not promise that.
        return {number("X", -kFarthestPoint, kFarthestPoint), number("Y", -kFarthestPoint, kFarthestPoint)};
    }

    void expectEnd() {
        if (const std::string text = word(); !text.empty())
            throw std::runtime_error("unexpected \"" + text + "\"");
    }

private:
    std::istringstream stream_;
};

/// To a hundredth, and never -0.
double rounded(float value) {
    // -0.004 becomes -0.4, rounds to -0 and stays -0 when divided; adding 0.0 makes it 0.
    return std::round(value * 100.0) / 100 + 0.0;
}

Json describeNodes(const Game& game) {
    Json nodes = Json::array();
    for (const auto& [name, box, opacity, visible, tag] : game.nodes()) {
        // A braced list of plain numbers becomes a JSON array, whereas a list of pairs that start
        // with a string becomes an object, as below.
        const Json corners{rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
        nodes.push_back(
            {{"name", name}, {"box", corners}, {"opacity", opacity}, {"visible", visible}, {"tag", tag}});
    }
    return {{"scene", game.sceneName()}, {"nodes", nodes}};
}

Json describeSkeletons(const Game& game) {
    Json skeletons = Json::array();
    for (const auto& [name, bones] : game.skeletons()) {
        Json described = Json::array();
        for (const auto& [bone, point, rotation] : bones) {
            described.push_back({{"name", bone},
                                 {"x", rounded(point.x)},
                                 {"y", rounded(point.y)},
                                 {"rotation", rounded(rotation)}});
        }
        skeletons.push_back({{"name", name}, {"bones", described}});
    }
    return {{"skeletons", skeletons}};
}

// The look values and the audio come from globals, not from `game`, so it has to be the one now
// running in this process.
Json describeState(Game& game) {
    Json look;
    for (const LookNumber& number : lookNumbers()) look[std::string(number.name)] = number.value;
    look["latkanpos"] = {rounded(latkanpos.x), rounded(latkanpos.y)};
    look["isSoundOnOff"] = isSoundOnOff;
    look["isMusicOnOff"] = isMusicOnOff;
    look["isIphone5"] = isIphone5;
    const engine::Audio& audio = engine::audio();
    return {{"look", look},
            {"completions", game.completions()},
            {"music", audio.currentMusic()},
            {"musicVolume", rounded(audio.musicVolume())},
            {"loops", audio.loopingEffects()}};
}

/// Turns lines into things to do, so that a line is checked to its end before any of it happens.
class Interpreter {
public:
    Interpreter(Game& game, std::ostream& output) : game_(game), output_(output) {}

    void run(const std::string& line) {
        Words words(line);
        const std::string name = words.word();
        // Blank lines and comments do nothing. A # counts only at the start of the first word.
        if (name.empty() || name.starts_with('#')) return;
        const std::function<void()> command = parse(name, words);
        // Must come between parsing and running: "tap 10 20 30" is refused for its "30" before any
        // touch is sent.
        words.expectEnd();
        command();
    }

private:
    std::function<void()> parse(const std::string& name, Words& words) {
        if (name == "tap") return [this, at = words.point()] { game_.tap(at); };
        // finger() is evaluated before touch() is entered, so the ID is read ahead of the point.
        if (name == "down") return touch(&Game::down, finger(words, /*down=*/false), words);
        if (name == "move") return touch(&Game::move, finger(words, /*down=*/true), words);
        if (name == "up") return [this, id = finger(words, /*down=*/true)] { game_.up(id); };
        if (name == "cancel") return [this, id = finger(words, /*down=*/true)] { game_.cancel(id); };
        if (name == "drag") return drag(words);
        if (name == "back") return [this] { game_.back(); };
        return parseControl(name, words);
    }

    /// The commands that are not the player's input.
    std::function<void()> parseControl(const std::string& name, Words& words) {
        if (name == "wait")
            return [this, seconds = words.number("SECONDS", 0.0, kLongestWait)] { game_.wait(seconds); };
        if (name == "level")
            return [this, level = words.number("N", 1, kLevelCount)] { game_.openLevel(level); };
        if (name == "shot") return [this, file = words.rest("FILE")] { shoot(file); };
        if (name == "nodes") return [this] { print(describeNodes(game_)); };
        if (name == "bones") return [this] { print(describeSkeletons(game_)); };
        if (name == "state") return [this] { print(describeState(game_)); };
        throw std::runtime_error("unknown command \"" + name + "\"");
    }

    // `down` is the state the finger must be in already: false to press it, true to move or lift
    // it. Checking while parsing is enough, as nothing else runs before the command does, and it
    // keeps Game's lookups of the finger from throwing.
    int finger(Words& words, bool down) const {
        const int id = words.number("ID", 0, kHighestFinger);
        if (game_.isDown(id) == down) return id;
        throw std::runtime_error(fmt::format("finger {} is {} down", id, down ? "not" : "already"));
    }

    std::function<void()> touch(void (Game::*event)(int, engine::Vec2), int id, Words& words) {
        return [this, event, id, at = words.point()] { (game_.*event)(id, at); };
    }

    std::function<void()> drag(Words& words) {
        // Separate statements keep the words in line order: both points, then the steps in the
        // capture below. At least one step is required, so the finger reaches `to` before it is
        // lifted.
        const engine::Vec2 from = words.point();
        const engine::Vec2 to = words.point();
        return
            [this, from, to, steps = words.number("STEPS", 1, kMostSteps)] { game_.drag(from, to, steps); };
    }

    void shoot(const std::string& file) {
        // writePng reports failure as text; an empty string means the picture was saved.
        if (const std::string failure = game_.screenshot().writePng(file); !failure.empty())
            throw std::runtime_error(fmt::format("cannot save {}: {}", file, failure));
    }

    void print(const Json& value) {
        // Unindented, so each answer is a single line. Invalid UTF-8 is replaced instead of
        // throwing, and the flush lets a program at the other end of a pipe read the answer before
        // it sends its next command.
        output_ << value.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }

    Game& game_;
    std::ostream& output_;
};

}  // namespace

void runScript(Game& game, std::istream& script, std::ostream& output) {
    Interpreter interpreter(game, output);
    std::string line;
    // Counts blank and comment lines too, so the number matches the script. Lines before a bad one
    // have already taken effect.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            interpreter.run(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace playtest
