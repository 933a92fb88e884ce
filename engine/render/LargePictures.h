#pragma once

namespace engine {

// Every picture is also made at twice its size for dense screens, and kept in a folder of this name beside
// the plain one, under the same name. Both have the same size in points.
inline constexpr float kLargePictureScale = 2;
inline constexpr const char* kLargePictureFolder = "2x";

}  // namespace engine
