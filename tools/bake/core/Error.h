#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace bake {

/// A fault in the sources. Code that knows only the reason throws with `fail`; `locating` adds the place.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& reason) : runtime_error(reason) {}
    Error(const std::string& place, const std::string& reason)
        : runtime_error(place + ": " + reason), located_(true) {}

    [[nodiscard]] bool located() const { return located_; }

private:
    bool located_ = false;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw Error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Runs `work`; an error that has no place yet gets `source.place()`.
template <class Source, class Work>
decltype(auto) locating(const Source& source, const Work& work) {
    try {
        return work();
    } catch (const Error& error) {
        if (error.located()) throw;
        throw Error(source.place(), error.what());
    }
}

}  // namespace bake
