#pragma once

#include <string>
#include <string_view>

#include "tools/bake/svg/Scope.h"

namespace bake {

/// The value of what stands between braces: a variable, arithmetic, or a function of numbers or colours.
[[nodiscard]] std::string evaluate(std::string_view expression, const Scope& scope);

}  // namespace bake
