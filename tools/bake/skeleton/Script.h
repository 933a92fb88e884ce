#pragma once

#include <string>
#include <vector>

#include "tools/bake/core/Sources.h"
#include "tools/bake/skeleton/Keys.h"
#include "tools/bake/svg/Attributes.h"

namespace bake {

/// What the groups around a statement do to it.
struct Context {
    /// "bride." within figure="bride".
    std::string prefix;
    /// Left and right are exchanged.
    bool flipped = false;
    Timing timing;
    std::vector<Keys> gains;

    /// The full name of the bone or slot that is written so here.
    [[nodiscard]] std::string qualified(std::string name) const;
    [[nodiscard]] float side() const { return flipped ? -1 : 1; }
    [[nodiscard]] float gainAt(float seconds) const;
};

/// One bone, slot, picture or move of a description.
struct Statement {
    Element element;
    Variables variables;
    Attributes attributes;
    Context context;

    /// Hands `read` a copy to take attributes from. Faults get its place, and one left untaken is a fault.
    void interpret(const std::function<void(Statement&)>& read) const;
};

/// A <skeleton> with its parts, loops and mirrors written out.
struct Script {
    struct Animation {
        std::string name;
        double seconds = 0;
        std::vector<Statement> moves;
    };

    Script(Sources& sources, const Element& skeleton);

    /// Pixels of the page to a unit of the skeleton.
    float density = 1;
    std::vector<Statement> rig;
    /// Holds in the setup pose and beneath every animation.
    std::vector<Statement> always;
    std::vector<Statement> setup;
    std::vector<Animation> animations;
};

}  // namespace bake
