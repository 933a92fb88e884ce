#pragma once

#include <functional>

#include "engine/text/Label.h"

// Names and dates come in every length and script; these keep them inside what holds them.

/// Tries scales below 1 for text that does not fit at its own size, and ends with the largest at which
/// `fitsAt` holds, or the smallest that is still legible. The last call is with that scale, so what it set up
/// stays.
void shrinkUntil(const std::function<bool(float scale)>& fitsAt);

/// Sets the label so that its ink lies inside `area` of its parent's space, and leaves it as it is if it
/// already does. Otherwise a text with spaces is broken between its words, onto the two or more lines that
/// let it stand tallest, and then scaled down as far as need be, though not below a size that can be read. A
/// word too long to be read whole is broken over the lines that let its letters stand tallest.
void fitInto(engine::Label* label, const engine::Rect& area);
