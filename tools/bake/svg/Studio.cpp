/*
 * Expands elements and rows into drawings and remembers those of elements. Drawing an element
 * first tries the remembered variants, then expands it under a scope that notes the outer names it
 * reads, and files the result under those names and their values. Rows are expanded afresh.
 */
#include "tools/bake/svg/Studio.h"

#include "tools/bake/core/Error.h"
#include "tools/bake/svg/Expander.h"

namespace bake {
namespace {

constexpr int kDeepestReference = 64;

// "=" tells an empty value from an unset one: a = "1" with b unset gives "=1", NUL, NUL. Lookups
// through `scope` also note the names in its own `borrowed` set, so a recalled drawing still
// counts among what an enclosing element read.
std::string valuesOf(const Names& names, const Scope& scope) {
    std::string values;
    for (const auto& name : names) {
        if (const auto* value = scope.find(name)) values += "=" + *value;
        values += '\0';
    }
    return values;
}

void checkDepth(int depth) {
    if (depth > kDeepestReference) fail("a drawing refers to itself");
}

}  // namespace

DrawingPtr Studio::draw(const Element& element, const Scope& scope, int depth) {
    if (auto known = recall(element, scope)) return known;
    checkDepth(depth);
    Names read;
    Expander expander(*this, depth + 1);
    expander.add(element, Scope(&scope, &read));
    auto drawing = Drawing::of(expander.finish());
    // Locked only now, so other threads can expand meanwhile. If two expand the same variant,
    // emplace keeps the first and both return it.
    const std::scoped_lock lock(mutex_);
    return drawings_[element.node][read].emplace(valuesOf(read, scope), std::move(drawing)).first->second;
}

DrawingPtr Studio::recall(const Element& element, const Scope& scope) {
    const std::scoped_lock lock(mutex_);
    // Different values can make an element read different names, so one element may have several
    // name sets to try.
    for (const auto& [names, byValues] : drawings_[element.node]) {
        if (const auto found = byValues.find(valuesOf(names, scope)); found != byValues.end())
            return found->second;
    }
    return nullptr;
}

DrawingPtr Studio::draw(const Row& row, int depth) {
    checkDepth(depth);
    const Scope scope(row.variables);
    Expander expander(*this, depth + 1);
    locating(row.element, [&] {
        for (const auto& reference : row.draw)
            expander.addUse(sources_.resolve(reference, row.element.file), scope);
    });
    expander.addChildren(row.element, scope);
    return Drawing::group(expander.finish());
}

}  // namespace bake
