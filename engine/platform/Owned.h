#pragma once

#include <concepts>
#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* pointer) const {
        if constexpr (std::invocable<decltype(Free), T*>) {
            Free(pointer);
        } else {
            Free(&pointer);
        }
    }
};

/// Owns something that a C library wants back through `Free`, which takes the pointer or its address.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace engine
