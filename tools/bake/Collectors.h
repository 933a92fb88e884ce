#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/svg/Studio.h"

namespace bake {

/// The jobs of every kind of source. They refer to the studio, which must outlive them.
[[nodiscard]] Catalog collectJobs(Studio& studio);

}  // namespace bake
