#pragma once

#include <string>

#include "tools/bake/sound/Signal.h"

namespace bake::sound {

/// Renders recipes: layers of tones, noise and other recipes, each shaped and filtered.
class Synth {
public:
    /// The children of `library` are the sounds that may be named.
    explicit Synth(pugi::xml_node library) : library_(library) {}

    /// `note`, in hertz, is what a tone's "ratio" refers to.
    [[nodiscard]] Signal render(pugi::xml_node layer, double note);
    [[nodiscard]] Signal renderNamed(const std::string& name, double note);

private:
    Signal sourceOf(pugi::xml_node layer, double note);
    Signal group(pugi::xml_node layer, double note);
    Signal tone(pugi::xml_node layer, double note);
    Signal noise(pugi::xml_node layer);
    Signal scatter(pugi::xml_node layer, double note);

    pugi::xml_node library_;
    engine::Random dice_;
    int depth_ = 0;
};

/// Applies the "band", "lowpass" and "highpass" that `layer` asks for.
void applyFilters(Signal& signal, pugi::xml_node layer);

/// The child `<element name="...">` of `parent`. Throws if there is none.
[[nodiscard]] pugi::xml_node childNamed(pugi::xml_node parent, const char* element, const std::string& name);

}  // namespace bake::sound
