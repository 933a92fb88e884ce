#pragma once

#include <string>

namespace engine {

/// The application around the game, whose static methods are looked up by name and signature.
/// While one exists it is the process's host.
class Host {
public:
    Host() { current_ = this; }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// Null when the game runs without a host.
    [[nodiscard]] static Host* current() { return current_; }

    /// Calls the method without arguments; false when the host has none of that name and signature.
    virtual bool callStatic(const std::string& name, const std::string& signature) = 0;
    /// The same with one text argument.
    virtual bool callStaticWithText(const std::string& name, const std::string& signature,
                                    const std::string& text) = 0;

private:
    static Host* current_;
};

}  // namespace engine
