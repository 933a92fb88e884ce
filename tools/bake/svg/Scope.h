#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;
using Names = std::set<std::string, std::less<>>;

/// The variables in force at one element: its own, then those of whatever contains it or refers to it.
class Scope {
public:
    explicit Scope(Variables variables = {}) : own_(std::move(variables)) {}
    /// The names that are looked up in `outer` are added to `borrowed`, if given.
    explicit Scope(const Scope* outer, Names* borrowed = nullptr) : outer_(outer), borrowed_(borrowed) {}

    void set(std::string_view name, std::string value) { own_[std::string(name)] = std::move(value); }

    /// Null when the variable is not set.
    [[nodiscard]] const std::string* find(std::string_view name) const {
        if (const auto found = own_.find(name); found != own_.end()) return &found->second;
        if (borrowed_ && !borrowed_->contains(name)) borrowed_->emplace(name);
        return outer_ ? outer_->find(name) : nullptr;
    }

    [[nodiscard]] Variables all() const {
        auto variables = own_;
        if (outer_) variables.merge(outer_->all());
        return variables;
    }

    /// The text with every {expression} replaced by its value.
    [[nodiscard]] std::string substitute(std::string_view text) const;

private:
    Variables own_;
    const Scope* outer_ = nullptr;
    Names* borrowed_ = nullptr;
};

}  // namespace bake
