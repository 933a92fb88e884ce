/*
 * Makes a uniquely named folder with mkdtemp, which fills in the XXXXXX in place, and deletes it
 * on destruction.
 */
#include "tools/playtest/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace playtest {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "vivah-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
