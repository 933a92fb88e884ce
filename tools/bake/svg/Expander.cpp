/*
 * Turns source elements into plain SVG text, gathered in markup_. add() binds an element's
 * variables in a fresh scope, collects its attributes and lets dispatch() pick a handler by tag
 * name; handlers come back to add() for the children. A handler takes the attributes meant for
 * itself first, because open() then writes whatever is left onto the tag. Elements that are
 * referred to are drawn through the studio, and the markup receives a reference to the result or a
 * use of it.
 */
#include "tools/bake/svg/Expander.h"

#include <algorithm>

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/skeleton/Skeletons.h"
#include "tools/bake/svg/Studio.h"

namespace bake {
namespace {

/// Of elements expanded within one another on a thread, counting through references: far more than any
/// drawing nests, and few enough for the stack.
constexpr int kDeepestExpansion = 256;
// One count for all the expanders of a thread, since childrenOf() starts another Expander and a
// count kept in each would begin again at zero.
thread_local int expanding = 0;

/// Counts an element in `expanding` while it is expanded.
class Nesting {
public:
    Nesting() {
        // Checked before counting: when a constructor throws, the destructor does not run, so a
        // count already raised would stay raised.
        if (expanding == kDeepestExpansion)
            fail("elements nest more than {} deep, counting those that they refer to", kDeepestExpansion);
        ++expanding;
    }
    // A copy would lower the count twice for one raise.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --expanding; }
};

Names namesIn(std::string_view list) {
    const auto names = split(list);
    return {names.begin(), names.end()};
}

/// What librsvg can draw. It would skip anything else without a word.
const Names kPlainElements = namesIn(R"(
    svg g defs use symbol path rect circle ellipse line polyline polygon text tspan
    linearGradient radialGradient stop pattern clipPath mask marker filter
    feBlend feColorMatrix feComponentTransfer feFuncR feFuncG feFuncB feFuncA feComposite feConvolveMatrix
    feDiffuseLighting feSpecularLighting feDistantLight fePointLight feSpotLight feDisplacementMap feFlood
    feGaussianBlur feImage feMerge feMergeNode feMorphology feOffset feTile feTurbulence)");
// Skipped as children. Those that are also in kPlainElements, such as pattern, are still written
// when add() is given them directly.
const Names kUndrawnElements = namesIn(
    "defs symbol linearGradient radialGradient pattern clipPath mask marker filter palette title desc");
// On a for element these belong to the group around the copies. Any other name is taken for the
// loop variable, so a variable cannot be called color or style.
const Names kGroupAttributes = namesIn(
    "transform opacity fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap "
    "stroke-linejoin stroke-dasharray color filter mask clip-path style");

// addRepeat() deals these out in turn, so a gradient left among them would use up a place and show
// nothing.
std::vector<Element> drawnChildren(const Element& parent) {
    auto children = parent.children();
    std::erase_if(children, [](const Element& child) { return kUndrawnElements.contains(child.name()); });
    return children;
}

/// From the top, clockwise.
std::string ellipseData(Attributes& shape) {
    // r stands in for a missing rx or ry, so one formula serves circles and ellipses. With cx 10,
    // cy 10 and r 5 it gives M10 5, a half arc down by 10, then one back up by 10. Two arcs are
    // needed because an arc that ends where it starts draws nothing.
    const double radius = shape.takeNumber("r", 0);
    const double rx = shape.takeNumber("rx", radius);
    const double ry = shape.takeNumber("ry", radius);
    return fmt::format("M{0} {1}a{2} {3} 0 0 1 0 {4}a{2} {3} 0 0 1 0 -{4}Z", shape.takeNumber("cx", 0),
                       shape.takeNumber("cy", 0) - ry, rx, ry, 2 * ry);
}

/// Only the geometry is read: the shape's paint may need variables that are not set here.
std::string pathDataOf(const Element& shape, const Scope& scope) {
    if (shape.name() != "circle" && shape.name() != "ellipse") return scope.substitute(shape.required("d"));
    Attributes attributes(shape, scope);
    return ellipseData(attributes);
}

}  // namespace

void Expander::add(const Element& element, const Scope& outer) {
    locating(element, [&] {
        const Nesting nesting;
        // A child of the outer scope, so what this element binds ends with it and does not reach
        // its siblings. The binding comes before Attributes, which is given the same scope.
        Scope scope(&outer);
        bindVariables(element, scope, studio_.sources());
        Subject subject{element, scope, Attributes(element, scope)};
        dispatch(subject);
    });
}

void Expander::addChildren(const Element& parent, const Scope& scope) {
    const bool lettering = parent.name() == "text" || parent.name() == "tspan";
    for (const auto node : parent.node.children()) {
        if (node.type() != pugi::node_element) {
            // Text counts within text and tspan alone; elsewhere it is mostly indentation and is
            // dropped. The parser has already decoded entities, so the result is escaped again,
            // after substitution, to cover what the variables bring in.
            if (lettering) markup_.text += xmlEscaped(scope.substitute(node.value()));
        } else if (!kUndrawnElements.contains(std::string_view(node.name()))) {
            // The parent's file goes along, because references are resolved against the file of
            // the element that holds them.
            add({parent.file, node}, scope);
        }
    }
}

void Expander::addUse(const Element& target, const Scope& scope) {
    markup_.use(studio_.draw(target, scope, depth_));
}

// The tags with a meaning of their own are tested before the root, so a file whose root is a for
// element still loops. Any other root becomes a group here, before addPlain() could write it as a
// nested svg.
void Expander::dispatch(Subject& subject) {
    const auto name = subject.element.name();
    if (name == "along") return addRepeat(subject, placeAlong(takePath(subject), subject.attributes));
    if (name == "around") return addRepeat(subject, placeAround(subject.attributes));
    if (name == "grid") return addRepeat(subject, placeOnGrid(subject.attributes));
    if (name == "scatter") return addRepeat(subject, placeScattered(subject.attributes));
    if (name == "for") return addLoop(subject);
    if (name == "mirror") return addMirror(subject);
    if (name == "taper") return addTaper(subject);
    if (name == "fit") return addFit(subject);
    if (name == "flat") return addFlat(subject);
    if (name == "picture") return addPicture(subject);
    if (name == "pose") return addPose(subject);
    if (subject.element.node == subject.element.file->root().node) return addFile(subject);
    addPlain(subject);
}

void Expander::addPlain(Subject& subject) {
    const auto name = subject.element.name();
    if (!kPlainElements.contains(name)) fail("unknown element <{}>", name);
    open(name, subject);
    addChildren(subject.element, subject.scope);
    close(name);
}

// Deals the children out over the placements in turn: five places and two children give 0, 1, 0,
// 1, 0. The copies can read their number as i and their progress from 0 to 1 as t. On a full
// circle of four, t still runs 0, 1/3, 2/3, 1, although the copies stand a quarter turn apart.
void Expander::addRepeat(Subject& subject, const std::vector<Placement>& placements) {
    const auto children = drawnChildren(subject.element);
    if (children.empty()) fail("<{}> has nothing to repeat", subject.element.name());
    open("g", subject);
    Scope scope(&subject.scope);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        scope.set("i", std::to_string(i));
        scope.set("t", toText(progress(i, placements.size())));
        // Compared as text because transform() writes the scale the same way, and a copy whose
        // scale is written as 0 would be invisible. Its index is still used up, so the others keep
        // their child and their i.
        if (toText(placements[i].scale) == "0") continue;
        markup_.text += fmt::format(R"(<g transform="{}">)", placements[i].transform());
        // close() leaves a level, so this group, which does not go through open(), has to enter
        // one itself.
        markup_.enter();
        add(children[i % children.size()], scope);
        close("g");
    }
    close("g");
}

void Expander::addLoop(Subject& subject) {
    const auto& all = subject.attributes.rest();
    // The first attribute that does not belong to the group names the variable, and its value
    // lists what the variable runs through.
    const auto list =
        std::ranges::find_if(all, [](const auto& entry) { return !kGroupAttributes.contains(entry.first); });
    if (list == all.end()) fail("<for> needs a variable and its values");
    // Read before takeRequired() takes the entry that list points to out of the attributes.
    const auto variable = list->first;
    const auto values = listedValues(subject.attributes.takeRequired(variable));
    open("g", subject);
    Scope scope(&subject.scope);
    for (const auto& value : values) {
        scope.set(variable, value);
        // Each value writes out all the children, whereas addRepeat() writes one child for each
        // place.
        addChildren(subject.element, scope);
    }
    close("g");
}

// Draws the children once and uses them twice. The matrix sends a point at x to 2 * axis - x: with
// the axis at 50, 30 lands on 70.
void Expander::addMirror(Subject& subject) {
    const double axis = subject.attributes.takeNumber("x", 0);
    const auto half = childrenOf(subject);
    open("g", subject);
    markup_.use(half);
    markup_.use(half, fmt::format("matrix(-1 0 0 1 {} 0)", 2 * axis));
    close("g");
}

void Expander::addTaper(Subject& subject) {
    const auto widths = subject.attributes.takeNumbers("width", {});
    // profileAt() reads the first width without a check, so an empty list has to stop here.
    if (widths.empty()) fail("<taper> needs \"width\"");
    // takePath() has taken href or d by the time the outline is set as the new d, which open()
    // then writes on the path.
    subject.attributes.set("d", taperOutline(takePath(subject), widths));
    open("path", subject);
    close("path");
}

void Expander::addFit(Subject& subject) {
    const auto box = toRect(subject.attributes.takeRequired("box"));
    addInGroup(subject, Drawing::fitted(childrenOf(subject), box));
}

void Expander::addFlat(Subject& subject) {
    const auto box = toRect(subject.attributes.takeRequired("box"));
    addInGroup(subject, Drawing::flattened(childrenOf(subject), box));
}

void Expander::addPicture(Subject& subject) {
    // This href is a key into the manifest. It has to be taken before the group opens, or open()
    // would resolve it as a reference to an element.
    const auto& row = studio_.manifest().row(subject.attributes.takeRequired("href"));
    const Placement placement{
        Vec2(subject.attributes.takeNumber("x", 0), subject.attributes.takeNumber("y", 0))};
    addInGroup(subject, Drawing::cropped(studio_.draw(row, depth_), row.view, row.size),
               placement.transform());
}

void Expander::addPose(Subject& subject) {
    addInGroup(subject, drawPose(studio_, subject.attributes));
}

/// A whole file is a group: its size and view box are only for viewers.
void Expander::addFile(Subject& subject) {
    open("g", subject);
    addChildren(subject.element, subject.scope);
    close("g");
}

// The element's own attributes go on the outer group, so its transform applies on top of the one
// given for the drawing.
void Expander::addInGroup(const Subject& subject, const DrawingPtr& drawing, const std::string& transform) {
    open("g", subject);
    markup_.use(drawing, transform);
    close("g");
}

// Needs a close() with the same tag, to end the element and leave the level entered here. The tag
// may differ from the element's name, as with the groups.
void Expander::open(std::string_view tag, const Subject& subject) {
    markup_.weight += 1;
    markup_.enter();
    markup_.text.append("<").append(tag);
    for (const auto& [name, value] : subject.attributes.rest()) {
        // An href is a reference as a whole; other values may hold some inside url(). Escaping
        // comes last, so that references are looked up as they were meant.
        const auto plain = name == "href" ? linked(value, subject) : withLinkedUrls(value, subject);
        markup_.text.append(" ").append(name).append("=\"").append(xmlEscaped(plain)).append("\"");
    }
    markup_.text += '>';
}

void Expander::close(std::string_view tag) {
    markup_.text.append("</").append(tag).append(">");
    markup_.leave();
}

// The target is drawn in the scope of the element that refers to it, so it can use the variables
// in force there.
std::string Expander::linked(std::string_view reference, const Subject& subject) {
    const auto target = studio_.sources().resolve(reference, subject.element.file);
    return markup_.refer(studio_.draw(target, subject.scope, depth_));
}

std::string Expander::withLinkedUrls(std::string value, const Subject& subject) {
    constexpr std::string_view kUrl = "url(";
    for (auto start = value.find(kUrl); start != std::string::npos; start = value.find(kUrl, start)) {
        // Moves past the opening bracket, so that just the reference is replaced and the next
        // search goes on from there. A value may hold several.
        start += kUrl.size();
        const auto length = value.find(')', start) - start;
        value.replace(start, length, linked(value.substr(start, length), subject));
    }
    return value;
}

// Takes the path from the element that href names, or else from the subject's own d. Taking href
// also keeps open() from linking it. The result has at least one run, which stopsInAll() relies
// on.
std::vector<Polyline> Expander::takePath(Subject& subject) {
    const auto reference = subject.attributes.take("href");
    const auto source =
        reference ? studio_.sources().resolve(*reference, subject.element.file) : subject.element;
    Scope scope(&subject.scope);
    // The source's own variables are bound in a scope inside the subject's, so its path data can
    // use both.
    if (reference) bindVariables(source, scope, studio_.sources());
    const auto data = reference ? pathDataOf(source, scope) : subject.attributes.takeRequired("d");
    auto path = readPath(data);
    if (path.empty()) fail("the path \"{}\" has no length", data);
    return path;
}

// A separate Expander keeps the children's markup out of this one, so that they can be reused or
// transformed as a single drawing.
DrawingPtr Expander::childrenOf(const Subject& subject) {
    Expander inner(studio_, depth_);
    inner.addChildren(subject.element, subject.scope);
    return Drawing::group(inner.finish());
}

}  // namespace bake
