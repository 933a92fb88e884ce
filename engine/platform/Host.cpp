/*
 * Holds the host pointer and clears it when the current host dies.
 */
#include "engine/platform/Host.h"

namespace engine {

Host* Host::current_ = nullptr;

Host::~Host() {
    // A newer host may have taken over, and stays.
    if (current_ == this) current_ = nullptr;
}

}  // namespace engine
