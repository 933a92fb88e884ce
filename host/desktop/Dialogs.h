#pragma once

#include <SDL.h>

#include <filesystem>

namespace host {

/// Asks whether to leave the game.
[[nodiscard]] bool confirmExit(SDL_Window* parent);

/// Says where the picture is, and opens it if the player wishes.
void offerPicture(SDL_Window* parent, const std::filesystem::path& picture);

}  // namespace host
