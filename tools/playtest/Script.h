#pragma once

#include <iosfwd>

#include "tools/playtest/Game.h"

namespace playtest {

/// Runs each line as it is read. A bad line throws `std::runtime_error` with its number and the reason.
void runScript(Game& game, std::istream& script, std::ostream& output);

}  // namespace playtest
