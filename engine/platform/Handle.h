/*
 * Makes one object on construction and deletes it on destruction; ownership passes by move only.
 * The name 0 stands for owning nothing, which is how a moved-from handle skips the delete.
 */
#pragma once

#include <utility>

namespace engine {

/// Owns one OpenGL or OpenAL object, which its library names by a number.
class Handle {
public:
    using Generate = void (*)(int, unsigned*);
    using Delete = void (*)(int, const unsigned*);

    Handle(Generate generate, Delete destroy) : destroy_(destroy) { generate(1, &name_); }
    Handle(const Handle&) = delete;
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)), destroy_(other.destroy_) {}
    Handle& operator=(const Handle&) = delete;
    // Swaps, so the object held before is deleted when `other` dies.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(destroy_, other.destroy_);
        return *this;
    }
    ~Handle() {
        if (name_ != 0) destroy_(1, &name_);
    }

    [[nodiscard]] unsigned name() const { return name_; }

private:
    unsigned name_ = 0;
    Delete destroy_;
};

}  // namespace engine
