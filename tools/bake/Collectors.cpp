#include "tools/bake/Collectors.h"

#include "tools/bake/picture/Pictures.h"

namespace bake {

Catalog collectJobs(Studio& studio) {
    Catalog catalog;
    catalog.attempt([&] { collectPictures(studio, catalog); });
    return catalog;
}

}  // namespace bake
