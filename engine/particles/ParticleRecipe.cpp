/*
 * Turns the text of a particle plist into a `ParticleRecipe`. `Dictionary` loads the XML and
 * indexes its top dictionary by key, and `parse` fills the recipe through its typed getters. An
 * absent key takes a fallback, while a number or colour that is present but does not parse throws,
 * as do broken XML and a missing texture name, so the caller gets a whole recipe or none.
 */
#include "engine/particles/ParticleRecipe.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/platform/Numbers.h"

namespace engine {
namespace {

// Bounds on what a garbled file can ask for.
constexpr float kMostParticles = 2000;
constexpr float kMostFrames = 64;

constexpr float kDefaultParticles = 200;
constexpr float kDefaultSize = 16;

/// The top dictionary of a plist.
class Dictionary {
public:
    explicit Dictionary(std::string_view plist) {
        const pugi::xml_parse_result result = document_.load_buffer(plist.data(), plist.size());
        if (!result) throw std::runtime_error(result.description());
        const pugi::xml_node dict = document_.child("plist").child("dict");
        // A plist puts a value right after its key, so the next sibling is the value. Of a
        // repeated key the last one counts.
        for (const pugi::xml_node key : dict.children("key")) values_[key.text().get()] = key.next_sibling();
    }

    [[nodiscard]] std::string text(const std::string& key) const { return find(key).text().get(); }
    // A boolean is told by its element's name, not by its text. An absent key gives a null node,
    // whose name is empty, and so false.
    [[nodiscard]] bool flag(const std::string& key) const {
        return find(key).name() == std::string_view("true");
    }

    [[nodiscard]] float number(const std::string& key, float fallback = 0) const {
        if (!find(key)) return fallback;
        const auto value = parseNumber<float>(text(key));
        if (!value || std::abs(*value) > ParticleRecipe::kLargestNumber) throw badValue(key);
        return *value;
    }

    // Clamped before the cast, which drops the fraction: a `maxParticles` of 5000 becomes 2000,
    // and 2.7 becomes 2.
    [[nodiscard]] int count(const std::string& key, float fallback, float least, float most) const {
        return static_cast<int>(std::clamp(number(key, fallback), least, most));
    }

    [[nodiscard]] Vec2 vector(const std::string& key) const { return {number(key + "X"), number(key + "Y")}; }

    [[nodiscard]] ParticleRecipe::Range range(const std::string& key, float fallback = 0) const {
        // The fallback is for the mean alone; an absent variance is 0.
        return {number(key, fallback), number(key + "Variance")};
    }

    [[nodiscard]] Color color(const std::string& key, Color fallback) const {
        if (!find(key)) return fallback;
        const std::string digits = text(key);
        const bool wellFormed =
            digits.size() == std::string_view("#rrggbbaa").size() && digits.starts_with('#');
        const auto rgba = wellFormed ? parseNumber<std::uint32_t>(digits.substr(1), 16) : std::nullopt;
        if (!rgba) throw badValue(key);
        // "#ff800040" parses to 0xff800040: the shift leaves the colour 0xff8000, and the cast
        // keeps the low byte, 0x40, as alpha.
        return Color::hex(*rgba >> 8).withAlpha(static_cast<std::uint8_t>(*rgba));
    }

private:
    static std::runtime_error badValue(const std::string& key) {
        return std::runtime_error("bad value for " + key);
    }

    [[nodiscard]] pugi::xml_node find(const std::string& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? pugi::xml_node() : found->second;
    }

    // Owns the tree that the nodes in `values_` point into, so it must live as long as they are
    // used.
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> values_;
};

}  // namespace

ParticleRecipe ParticleRecipe::parse(std::string_view plist) {
    const Dictionary dict(plist);
    if (dict.text("texture").empty()) throw std::runtime_error("it names no texture");
    // Read first, since an absent `endSize` falls back to this mean and an absent `endColor` to
    // this colour.
    const Range startSize = dict.range("startSize", kDefaultSize);
    const Color startColor = dict.color("startColor", kWhite);
    // `frames` is at least 1 because the particle system divides by it. A negative `drag` becomes
    // 0, as it would speed particles up.
    return {
        .texture = dict.text("texture"),
        .frames = dict.count("frames", 1, 1, kMostFrames),
        .additive = dict.flag("additive"),
        .alignToMotion = dict.flag("alignToMotion"),
        .duration = dict.number("duration"),
        .maxParticles = dict.count("maxParticles", kDefaultParticles, 0, kMostParticles),
        .burst = dict.count("burst", 0, 0, kMostParticles),
        .emissionRate = dict.number("emissionRate"),
        .life = dict.range("life", 1),
        .angle = dict.range("angle"),
        .speed = dict.range("speed"),
        .startSize = startSize,
        .endSize = dict.range("endSize", startSize.mean),
        .rotation = dict.range("rotation"),
        .spin = dict.range("spin"),
        .offset = dict.vector("offset"),
        .spread = dict.vector("spread"),
        .gravity = dict.vector("gravity"),
        .drag = std::max(0.0f, dict.number("drag")),
        .sway = dict.number("sway"),
        .swayRate = dict.number("swayRate"),
        .startColor = startColor,
        .endColor = dict.color("endColor", startColor),
        .fadeIn = dict.number("fadeIn"),
        .fadeOut = dict.number("fadeOut"),
    };
}

}  // namespace engine
