/*
 * Deletes objects when their last reference goes, and holds new ones in a pool until it is
 * drained.
 */
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& pool() {
    static std::vector<RefPtr<Ref>> objects;
    return objects;
}

}  // namespace

void Ref::release() {
    if (--references_ == 0) delete this;
}

void autorelease(RefPtr<Ref> object) {
    pool().push_back(std::move(object));
}

void drainAutoreleasePool() {
    // The pool is swapped for an empty one first, so a destructor that autoreleases does not add
    // to the list being cleared.
    std::exchange(pool(), {}).clear();
}

}  // namespace engine
