#pragma once

#include <string_view>

namespace engine {

[[nodiscard]] bool isValidUtf8(std::string_view text);

}  // namespace engine
