#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/core/Job.h"

namespace bake {

struct Report {
    struct Timing {
        std::string output;
        double seconds = 0;
    };

    /// Every file that was asked for and is now in place, in the order of the sources.
    std::vector<std::string> ready;
    /// The jobs that had to be run, slowest first.
    std::vector<Timing> baked;
    std::vector<std::string> errors;
    /// Faults in sources that the chosen files do not need.
    std::vector<std::string> warnings;
};

/// Brings the files that match any of the globs up to date, on all cores. With no globs it does so for every
/// file, and removes those it once baked that no longer have a source. Sources that describe no file at all
/// are refused, and the output is left as it is.
[[nodiscard]] Report runJobs(const Catalog& catalog, const std::filesystem::path& output,
                             const std::vector<std::string>& globs = {});

}  // namespace bake
