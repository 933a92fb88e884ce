#pragma once

#include <cstdint>

namespace bake {

/// What making one job's files may take, counted on the thread that does the work. Each limit is far beyond
/// what any source needs, so that a slip fails at once and by name, rather than after minutes or with all the
/// memory there is.
enum class Work { Elements, Samples };

/// Counts `amount` of `work`, and fails once the job has asked for more than its limit.
void spend(Work work, std::uintmax_t amount);

/// Starts the count afresh for the next job on this thread.
void startCounting();

}  // namespace bake
