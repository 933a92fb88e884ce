#pragma once

#include <functional>

#include "engine/text/Label.h"

// Names and dates come in every length and script; these keep them inside what holds them.

/// Tries scales below 1 for text that does not fit at its own size, and ends with the largest at which
/// `fitsAt` holds, or the smallest that is still legible. The last call is with that scale, so what it set up
/// stays.
void shrinkUntil(const std::function<bool(float scale)>& fitsAt);

/// Scales the label down, if need be, until its ink lies inside `area` of its parent's space. Its lines stay
/// as they were broken.
void shrinkInto(engine::Label* label, const engine::Rect& area);
