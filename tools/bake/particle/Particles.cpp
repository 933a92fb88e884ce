/*
 * Turns the rows of the particle files into jobs that write property lists. collectParticles
 * queues one job per row; when it runs, planSystem feeds the row's attributes to a PropertyList,
 * which looks up how to write each one, checks it and appends it, and the finished text becomes
 * the recipe. A texture is looked up in the picture manifest, so its frame count comes from the
 * size stated there, not from an image file.
 */
#include "tools/bake/particle/Particles.h"

#include <algorithm>
#include <sstream>

#include "engine/particles/ParticleRecipe.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

enum class Kind { Texture, Flag, Count, Number, Varied, Pair, Colour };

// A name that is missing here makes add() fail, so a new attribute needs an entry, and a case in
// add() if its kind is new.
const std::map<std::string_view, Kind> kAttributes = {
    {"texture", Kind::Texture},  {"additive", Kind::Flag},       {"alignToMotion", Kind::Flag},
    {"burst", Kind::Count},      {"maxParticles", Kind::Count},  {"duration", Kind::Number},
    {"drag", Kind::Number},      {"emissionRate", Kind::Number}, {"sway", Kind::Number},
    {"swayRate", Kind::Number},  {"fadeIn", Kind::Number},       {"fadeOut", Kind::Number},
    {"life", Kind::Varied},      {"angle", Kind::Varied},        {"speed", Kind::Varied},
    {"startSize", Kind::Varied}, {"endSize", Kind::Varied},      {"rotation", Kind::Varied},
    {"spin", Kind::Varied},      {"offset", Kind::Pair},         {"spread", Kind::Pair},
    {"gravity", Kind::Pair},     {"startColor", Kind::Colour},   {"endColor", Kind::Colour},
};

/// The game refuses a whole file for one number beyond its limit.
double gameNumber(double number) {
    constexpr auto kLargest = engine::ParticleRecipe::kLargestNumber;
    // The comparison is negated so that NaN, which is not <= anything, is refused too.
    if (!(std::abs(number) <= kLargest)) fail("{} is beyond the {} that the game takes", number, kLargest);
    return number;
}

double gameNumber(std::string_view text) {
    return gameNumber(toNumber(text));
}

class PropertyList {
public:
    explicit PropertyList(const Manifest& manifest) : manifest_(manifest) {
        auto root = document_.append_child("plist");
        root.append_attribute("version") = "1.0";
        dictionary_ = root.append_child("dict");
    }

    void add(const std::string& name, const std::string& value) {
        if (!kAttributes.contains(name)) fail("unknown attribute \"{}\"", name);
        switch (kAttributes.at(name)) {
            case Kind::Texture: return addTexture(manifest_.row(value));
            case Kind::Flag: entry(name, toFlag(value) ? "true" : "false"); return;
            case Kind::Count: entry(name, "integer").text() = std::lround(gameNumber(value)); return;
            case Kind::Number: return addNumbers({name}, value);
            case Kind::Varied:
                // A lone number gets a variance of zero: life="2" is read as "2 0" and gives life
                // 2 and lifeVariance 0.
                return addNumbers({name, name + "Variance"}, asNumber(value) ? value + " 0" : value);
            case Kind::Pair: return addNumbers({name + "X", name + "Y"}, value);
            case Kind::Colour: return addColour(name, value);
        }
    }

    [[nodiscard]] Bytes text() const {
        std::ostringstream text;
        document_.save(text);
        return text.str();
    }

private:
    pugi::xml_node entry(const std::string& key, const char* type) {
        // A property list pairs a key with the element right after it, so these two appends must
        // stay together and in this order.
        dictionary_.append_child("key").text() = key.c_str();
        return dictionary_.append_child(type);
    }

    void addTexture(const Row& strip) {
        // Manifest sizes are at least 1, so the height is not zero. A strip of 256 by 64 gives 4
        // frames; one of 64 by 128 leaves a remainder of 64 and fails.
        if (std::fmod(strip.size.width, strip.size.height) != 0)
            fail("{} is not a strip of squares", strip.file);
        entry("texture", "string").text() = strip.file.c_str();
        entry("frames", "integer").text() = std::lround(strip.size.width / strip.size.height);
    }

    void addNumbers(const std::vector<std::string>& keys, const std::string& value) {
        // The keys set how many numbers to ask for, in the same order: offset="3 4" gives offsetX
        // 3 and offsetY 4.
        const auto numbers = toNumbers(value, keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            entry(keys[i], "real").text() = toText(gameNumber(numbers[i])).c_str();
    }

    void addColour(const std::string& key, const std::string& value) {
        if (!isHexColour(value, 8)) fail("\"{}\" is not a #rrggbbaa colour", value);
        entry(key, "string").text() = value.c_str();
    }

    const Manifest& manifest_;
    pugi::xml_document document_;
    pugi::xml_node dictionary_;
};

Recipe planSystem(const Element& row, const Manifest& manifest) {
    PropertyList list(manifest);
    for (const auto attribute : row.node.attributes()) {
        // This attribute names the job's output and is not a property; add() would refuse it as
        // unknown.
        if (attribute != row.node.attribute("file")) list.add(attribute.name(), attribute.value());
    }
    return Recipe::of(list.text());
}

}  // namespace

void collectParticles(Studio& studio, Catalog& catalog) {
    for (const auto& row : studio.sources().rows("*particles.xml", "system")) {
        // The job keeps its own copy of the row but refers to the studio, which must outlive it.
        catalog.jobs.push_back({{std::string(row.required("file"))}, row.place(), [row, &studio] {
                                    return planSystem(row, studio.manifest());
                                }});
    }
}

}  // namespace bake
