/*
 * Generates one GL name on construction and deletes it on destruction, through the two functions
 * it is given.
 */
#pragma once

namespace engine {

/// Owns the name of one GL object.
class GlHandle {
public:
    using Generate = void (*)(int, unsigned*);
    using Delete = void (*)(int, const unsigned*);

    GlHandle(Generate generate, Delete destroy) : destroy_(destroy) { generate(1, &name_); }
    // A copy would delete the same name a second time.
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { destroy_(1, &name_); }

    [[nodiscard]] unsigned name() const { return name_; }

private:
    unsigned name_ = 0;
    Delete destroy_;
};

}  // namespace engine
