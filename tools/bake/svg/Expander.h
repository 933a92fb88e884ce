#pragma once

#include "tools/bake/svg/Attributes.h"
#include "tools/bake/svg/Drawing.h"
#include "tools/bake/svg/Repeats.h"

namespace bake {

class Studio;

/// Writes source elements out as plain SVG.
/// What they refer to becomes a drawing of its own, through the studio.
class Expander {
public:
    Expander(Studio& studio, int depth) : studio_(studio), depth_(depth) {}

    void add(const Element& element, const Scope& outer);
    /// Leaves out the children that only matter when referred to, such as gradients.
    void addChildren(const Element& parent, const Scope& scope);
    void addUse(const Element& target, const Scope& scope);

    [[nodiscard]] Markup finish() { return std::move(markup_); }

private:
    /// The element being written.
    struct Subject {
        const Element& element;
        const Scope& scope;
        Attributes attributes;
    };

    void dispatch(Subject& subject);
    void addPlain(Subject& subject);
    void addRepeat(Subject& subject, const std::vector<Placement>& placements);
    void addLoop(Subject& subject);
    void addMirror(Subject& subject);
    void addTaper(Subject& subject);
    void addFit(Subject& subject);
    void addFlat(Subject& subject);
    void addPicture(Subject& subject);
    void addPose(Subject& subject);
    void addFile(Subject& subject);

    void addInGroup(const Subject& subject, const DrawingPtr& drawing, const std::string& transform = "");
    void open(std::string_view tag, const Subject& subject);
    void close(std::string_view tag);
    [[nodiscard]] std::string linked(std::string_view reference, const Subject& subject);
    [[nodiscard]] std::string withLinkedUrls(std::string value, const Subject& subject);
    [[nodiscard]] std::vector<Polyline> takePath(Subject& subject);
    [[nodiscard]] DrawingPtr childrenOf(const Subject& subject);

    Studio& studio_;
    int depth_;
    Markup markup_;
};

}  // namespace bake
