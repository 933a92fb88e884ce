#include "engine/platform/ValidUtf8.h"

#include <glib.h>

#include "engine/platform/Owned.h"

namespace engine {

bool isValidUtf8(std::string_view text) {
    // glib stops at a NUL, which is as valid as any other character.
    for (const char* end = nullptr; !g_utf8_validate_len(text.data(), text.size(), &end);) {
        if (*end != '\0') return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    }
    return true;
}

// So the text that glib gives back ends at its own NUL.
std::string withBrokenUtf8Replaced(std::string_view text) {
    const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    return valid.get();
}

}  // namespace engine
