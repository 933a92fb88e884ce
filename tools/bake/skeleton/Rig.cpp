/*
 * Builds a skeleton's bones and slots from statements, and gathers the drawings that the slots
 * wear. Statements run in order and look up what earlier ones made, so a bone must precede its
 * children and its slots, and a slot whatever bends or dresses it. Fittings and leaders are kept
 * by slot name while slots are still being inserted, and are written into the skeleton once all
 * statements are done. The lookups at the end also serve code that animates the finished rig.
 */
#include "tools/bake/skeleton/Rig.h"

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/svg/Expander.h"

namespace bake {
namespace {

using engine::indexOf;

/// Descriptions are written with y down, like the drawings; skeletons have y up.
engine::Vec2 takePoint(Statement& statement, std::string_view attribute) {
    const auto point = toNumbers(statement.attributes.takeRequired(attribute), 2);
    // At a side of -1, the written numbers 3 and 5 become (-3, -5).
    return engine::Vec2(point[0] * statement.context.side(), -point[1]);
}

class RigBuilder {
public:
    RigBuilder(Studio& studio, Rig& rig) : studio_(studio), rig_(rig), data_(rig.data) {}

    void add(Statement& statement) {
        const auto tag = statement.element.name();
        if (tag == "bone") return addBone(statement);
        if (tag == "slot") return addSlot(statement);
        if (tag == "bend") return addBend(statement);
        if (tag == "wear") return wear(statement);
        fail("<{}> is no part of a figure", tag);
    }

    void finish() {
        for (auto& slot : data_.slots) {
            // Bends are handed out last, so a bend reaches a slot's pictures whether it was
            // written before or after them.
            for (auto& attachment : slot.attachments) attachment.bends = fittings_.at(slot.name).bends;
            // At rest a slot shows the picture that bears its own name, or nothing if all its
            // pictures have other names.
            slot.setup.attachment = indexOf(slot.attachments, slot.name).value_or(engine::kNoIndex);
            if (leaders_.contains(slot.name))
                slot.leader = indexOf(data_.slots, leaders_.at(slot.name)).value();
        }
    }

private:
    /// What a slot does to every picture that it is given.
    struct Fitting {
        std::string transform;
        DrawingPtr mask;
        std::vector<engine::Bend> bends;
    };

    void addBone(Statement& statement) {
        engine::Bone bone{.name = statement.context.qualified(statement.attributes.takeRequired("name"))};
        if (indexOf(data_.bones, bone.name)) fail("there is a bone \"{}\" already", bone.name);
        // The parent is looked up before this bone is stored, so a parent's index is lower than
        // its child's, and no bone can be its own ancestor.
        if (statement.attributes.has("parent")) bone.parent = takeBone(statement, "parent", data_);
        bone.pivot = takePoint(statement, "at");
        data_.bones.push_back(bone);
    }

    void addSlot(Statement& statement) {
        Attributes& attributes = statement.attributes;
        engine::Slot slot{.name = statement.context.qualified(attributes.takeRequired("name"))};
        if (indexOf(data_.slots, slot.name)) fail("there is a slot \"{}\" already", slot.name);
        // Position in the list is depth, with later slots in front. A new slot goes to the end, or
        // just in front of its model with "like"; "before" and "after" override both.
        auto position = data_.slots.end();
        if (attributes.has("like")) {
            const auto model = takeSlot(statement, "like");
            slot.bone = model->bone;
            // Copies the transform, the mask and the bends gathered so far, but no pictures.
            // Beside "like", a "bone", "transform" or "mask" is left untaken, and the statement is
            // refused for it.
            fittings_[slot.name] = fittings_.at(model->name);
            position = model + 1;
        } else {
            slot.bone = takeBone(statement, "bone", data_);
            fittings_[slot.name] = takeFitting(statement);
        }
        if (attributes.has("before")) position = takeSlot(statement, "before");
        if (attributes.has("after")) position = takeSlot(statement, "after") + 1;
        if (attributes.has("with")) {
            const auto leader = takeSlot(statement, "with");
            // Inserting moves everything from `position` on to the front of the new slot. With
            // slots A, B, C and "after" naming A, B can't lead, but A can.
            if (leader >= position) fail("a slot must stand in front of the one it goes with");
            leaders_[slot.name] = leader->name;
        }
        // Must come last: inserting invalidates the iterators that the lookups above returned.
        data_.slots.insert(position, slot);
    }

    std::vector<engine::Slot>::iterator takeSlot(Statement& statement, std::string_view attribute) {
        const auto name = statement.context.qualified(statement.attributes.takeRequired(attribute));
        const auto index = indexOf(data_.slots, name);
        if (!index) fail("there is no slot \"{}\"", name);
        return data_.slots.begin() + *index;
    }

    Fitting takeFitting(Statement& statement) {
        // SVG applies the rightmost transform first, so the mirroring acts on the drawing after
        // its own transform has placed it.
        Fitting fitting{fmt::format("scale({} 1) {}", statement.context.side(),
                                    statement.attributes.take("transform").value_or("scale(1)"))};
        if (const auto mask = statement.attributes.take("mask")) {
            // Drawn once, with the variables in force at the slot, and shared by every picture
            // that the slot wears.
            fitting.mask = studio_.draw(resolve(*mask, statement), Scope(statement.variables));
        }
        return fitting;
    }

    void addBend(Statement& statement) {
        const engine::Bend bend{takeBone(statement, "bone", data_), takePoint(statement, "from"),
                                takePoint(statement, "to")};
        if (bend.from == bend.to) fail("a bend needs some length");
        for (const int slot : takeSlots(statement, data_))
            fittings_.at(data_.slots[slot].name).bends.push_back(bend);
    }

    void wear(Statement& statement) {
        const auto drawing = takeDrawing(statement);
        const auto name = statement.attributes.take("name");
        for (const int index : takeSlots(statement, data_)) {
            engine::Slot& slot = data_.slots[index];
            // The drawing is expanded once but fitted for each slot, since transforms and masks
            // differ between them.
            const auto placed = fitted(drawing, fittings_.at(slot.name));
            const engine::Attachment attachment{.name = name.value_or(slot.name), .region = placed->id()};
            // A picture of the same name is replaced, so the last statement to dress a slot under
            // that name wins.
            std::erase_if(slot.attachments, [&](const auto& worn) { return worn.name == attachment.name; });
            slot.attachments.push_back(attachment);
            // Keyed by the drawing's id, which the attachment carries as its region, so pictures
            // with equal ids share one entry.
            rig_.drawings[attachment.region] = placed;
        }
    }

    DrawingPtr takeDrawing(Statement& statement) {
        const Scope scope(statement.variables);
        Expander expander(studio_, 0);
        // References are added in the order written, and the element's own children after them.
        for (const auto& reference : split(statement.attributes.take("draw").value_or(""))) {
            expander.addUse(resolve(reference, statement), scope);
        }
        expander.addChildren(statement.element, scope);
        return Drawing::group(expander.finish());
    }

    static DrawingPtr fitted(const DrawingPtr& drawing, const Fitting& fitting) {
        Markup markup;
        const auto mask = fitting.mask ? fmt::format(" mask=\"url({})\"", markup.refer(fitting.mask)) : "";
        markup.text = fmt::format(R"(<g transform="{}"{}>)", fitting.transform, mask);
        markup.use(drawing);
        markup.text += "</g>";
        return Drawing::of(std::move(markup));
    }

    Element resolve(std::string_view reference, const Statement& statement) {
        // A reference is looked up from the file in which its element stands, which can differ
        // from the skeleton's when a part is used from elsewhere.
        return studio_.sources().resolve(reference, statement.element.file);
    }

    Studio& studio_;
    Rig& rig_;
    engine::SkeletonData& data_;
    // Each slot gets its entry when it is added, which the unchecked lookups by name rely on.
    std::map<std::string, Fitting> fittings_;
    /// By name, since slots move as others are put between them.
    std::map<std::string, std::string> leaders_;
};

}  // namespace

Rig::Rig(Studio& studio, const std::vector<Statement>& statements) {
    RigBuilder builder(studio, *this);
    // Each statement is handed over as a copy, and fails if the builder leaves any of its
    // attributes untaken.
    for (const auto& statement : statements) statement.interpret([&](Statement& copy) { builder.add(copy); });
    builder.finish();
}

int takeBone(Statement& statement, std::string_view attribute, const engine::SkeletonData& data) {
    const auto name = statement.context.qualified(statement.attributes.takeRequired(attribute));
    const auto index = indexOf(data.bones, name);
    if (!index) fail("there is no bone \"{}\"", name);
    return *index;
}

// The indices hold only until another slot is inserted.
std::vector<int> takeSlots(Statement& statement, const engine::SkeletonData& data) {
    std::vector<int> slots;
    for (const auto& written : split(statement.attributes.takeRequired("slot"), ",")) {
        const auto glob = statement.context.qualified(written);
        const auto before = slots.size();
        for (int i = 0; i < std::ssize(data.slots); ++i) {
            if (matchesGlob(data.slots[i].name, glob)) slots.push_back(i);
        }
        // Checked for each name in turn, so that one misspelt entry isn't hidden by others that
        // match.
        if (slots.size() == before) fail("there is no slot \"{}\"", glob);
    }
    return slots;
}

}  // namespace bake
