/*
 * Flattens a skeleton's nested elements into lists of statements: for the rig, for the moves that
 * are always on, for the setup and for each animation. The walk hands down a place, which holds
 * the scope, the context, the list to fill and the depth. Grouping tags change their own copy of
 * it, so their siblings see nothing of the change. Any other tag becomes a statement, whose name
 * and attributes are checked only when it is interpreted.
 */
#include "tools/bake/skeleton/Script.h"

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 64;
/// Far longer than any dance; each is keyed at every frame.
constexpr double kLongestAnimation = 600;

// What no reader has taken is left in rest(), so a misspelt attribute is reported and not ignored.
void requireAllTaken(const Element& element, const Attributes& attributes) {
    if (!attributes.rest().empty())
        fail("<{}> has no \"{}\"", element.name(), attributes.rest().front().first);
}

Context nestedIn(Context context, Attributes& attributes) {
    if (const auto figure = attributes.take("figure")) context.prefix = figure->empty() ? "" : *figure + ".";
    // Toggles, so a flip within a flip is the right way round again.
    if (attributes.takeFlag("flip", false)) context.flipped = !context.flipped;
    const double cycles = attributes.takeNumber("cycles", 1);
    if (cycles <= 0) fail("\"cycles\" must be above 0");
    // Lags are fractions of a cycle: 2 cycles with lag 0.25, holding 3 with lag 0.1, give 6 cycles
    // with lag 0.85.
    context.timing = context.timing.nested(cycles, attributes.takeNumber("lag", 0));
    // Read after the timing, so that the gain runs on this element's own cycle. It joins the outer
    // gains and doesn't replace them.
    if (const auto gain = attributes.take("gain")) context.gains.emplace_back(*gain, context.timing);
    return context;
}

class ScriptReader {
public:
    ScriptReader(Sources& sources, Script& script) : sources_(sources), script_(script) {}

    void readSkeleton(const Element& element) {
        Scope scope;
        bindVariables(element, scope, sources_);
        Attributes attributes(element, scope);
        // Taken so that the name is required and doesn't count as left over.
        std::ignore = attributes.takeRequired("name");
        script_.density = static_cast<float>(attributes.takeNumber("density", 1));
        requireAllTaken(element, attributes);
        readChildren(element, {&scope, {}, &script_.rig});
    }

private:
    // Points at scopes and lists that live in the calls above, so it mustn't be kept after the
    // walk.
    struct Place {
        const Scope* scope;
        Context context;
        std::vector<Statement>* statements;
        int depth = 0;
    };

    void readChildren(const Element& parent, const Place& place) {
        for (const auto& child : parent.children()) read(child, place);
    }

    void read(const Element& element, const Place& outer) {
        locating(element, [&] {
            // Ends parts that use themselves, directly or through others, before the recursion can
            // exhaust the stack.
            if (outer.depth > kDeepestNesting) fail("a part refers to itself");
            Scope scope(outer.scope);
            bindVariables(element, scope, sources_);
            Attributes attributes(element, scope);
            const Place place{&scope, nestedIn(outer.context, attributes), outer.statements, outer.depth + 1};
            if (readGroup(element, attributes, place)) return requireAllTaken(element, attributes);
            place.statements->push_back({element, scope.all(), attributes, place.context});
        });
    }

    bool readGroup(const Element& element, Attributes& attributes, Place place) {
        const auto tag = element.name();
        if (tag == "use") {
            read(sources_.resolve(attributes.takeRequired("href"), element.file), place);
        } else if (tag == "both") {
            readBothSides(element, attributes.takeNumber("delay", 0), place);
        } else if (tag == "for") {
            readLoop(element, attributes, place);
        } else if (tag == "animation") {
            readAnimation(element, attributes, place);
        } else if (tag == "always" || tag == "setup") {
            place.statements = tag == "always" ? &script_.always : &script_.setup;
            readChildren(element, place);
        } else if (tag == "part" || tag == "motion") {
            readChildren(element, place);
        } else {
            return false;
        }
        return true;
    }

    void readBothSides(const Element& element, double delay, Place place) {
        readChildren(element, place);
        place.context.flipped = !place.context.flipped;
        // A delay of 0.5 puts the mirrored side half a cycle behind. Gains gathered further out
        // keep the timing they were read with.
        place.context.timing = place.context.timing.nested(1, delay);
        readChildren(element, place);
    }

    void readLoop(const Element& element, Attributes& attributes, Place place) {
        if (attributes.rest().empty()) fail("<for> needs a variable and its values");
        // The first attribute that the context hasn't taken is the loop's variable; a second one
        // would be left over and refused.
        const auto variable = attributes.rest().front().first;
        Scope scope(place.scope);
        place.scope = &scope;
        for (const auto& value : listedValues(attributes.takeRequired(variable))) {
            scope.set(variable, value);
            readChildren(element, place);
        }
    }

    void readAnimation(const Element& element, Attributes& attributes, Place place) {
        Script::Animation animation{attributes.takeRequired("name"),
                                    toNumber(attributes.takeRequired("seconds"))};
        // Written as a negation so that a NaN is refused too.
        if (!(animation.seconds > 0 && animation.seconds <= kLongestAnimation))
            fail("\"seconds\" must be above 0 and at most {}", kLongestAnimation);
        // Set before the children are read, since gains among them copy the timing.
        place.context.timing.seconds = animation.seconds;
        place.statements = &animation.moves;
        readChildren(element, place);
        // The children write through a pointer into this local list, so it can be moved away only
        // after they are read.
        script_.animations.push_back(std::move(animation));
    }

    Sources& sources_;
    Script& script_;
};

}  // namespace

// With prefix "hero." and a flip, "armL" becomes "hero.armR". A name that has a dot keeps its own
// prefix, but its side is still swapped.
std::string Context::qualified(std::string name) const {
    if (flipped && (name.ends_with('L') || name.ends_with('R'))) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name.find('.') == std::string::npos ? prefix + name : name;
}

float Context::gainAt(float seconds) const {
    float product = 1;
    for (const Keys& gain : gains) product *= gain.at(seconds);
    return product;
}

void Statement::interpret(const std::function<void(Statement&)>& read) const {
    locating(element, [&] {
        // Reading takes attributes away, so it works on a copy, and the statement can be
        // interpreted again.
        Statement copy = *this;
        read(copy);
        requireAllTaken(element, copy.attributes);
    });
}

Script::Script(Sources& sources, const Element& skeleton) {
    locating(skeleton, [&] { ScriptReader(sources, *this).readSkeleton(skeleton); });
}

}  // namespace bake
