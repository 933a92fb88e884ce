#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"

namespace bake {

/// The contents of a file.
using Bytes = std::string;

/// How to make a job's files from the sources as they are now.
struct Recipe {
    /// A hash of everything the files depend on; they are made again when it changes.
    std::uint64_t key = 0;
    /// A rough guess in seconds, so that the slowest can start first.
    double cost = 0;
    /// The contents of each output, in order.
    std::function<std::vector<Bytes>()> make;

    /// For one file that is as quick to make as to check.
    [[nodiscard]] static Recipe of(const Bytes& contents) {
        return {.key = hashOf(contents), .make = [contents] { return std::vector{contents}; }};
    }
};

/// Files that are made together. `plan` runs on every bake that wants one of them, so it leaves the slow work
/// to the recipe. Both run on any thread, and throw to report a fault.
struct Job {
    std::vector<std::string> outputs;
    /// "file:line" of the source, for messages.
    std::string place;
    std::function<Recipe()> plan;
};

/// What the collectors find in the sources.
struct Catalog {
    std::vector<Job> jobs;
    /// Sources too broken to tell which files they describe.
    std::vector<std::string> problems;

    /// Runs `collect`, noting a fault rather than letting it hide the other sources.
    void attempt(const std::function<void()>& collect) {
        try {
            collect();
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
    }
};

}  // namespace bake
