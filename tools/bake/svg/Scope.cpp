/*
 * Expands the {expressions} in a text, each evaluated against the scope; a brace without a partner
 * fails with the whole text quoted.
 */
#include "tools/bake/svg/Scope.h"

#include "tools/bake/core/Error.h"
#include "tools/bake/svg/Expression.h"

namespace bake {

std::string Scope::substitute(std::string_view text) const {
    std::string result(text);
    // Innermost first, so that {colour{i}} picks a variable by number.
    for (auto close = result.find('}'); close != std::string::npos;) {
        const auto open = result.rfind('{', close);
        if (open == std::string::npos) fail("unmatched brace in \"{}\"", text);
        const auto value = evaluate(std::string_view(result).substr(open + 1, close - open - 1), *this);
        result.replace(open, close - open + 1, value);
        // Resumes after the inserted value, so an enclosing brace closes next: with i = 2,
        // {colour{i}} turns into {colour2}.
        close = result.find('}', open + value.size());
    }
    if (result.find('{') != std::string::npos) fail("unmatched brace in \"{}\"", text);
    return result;
}

}  // namespace bake
