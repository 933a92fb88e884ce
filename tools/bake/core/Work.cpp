#include "tools/bake/core/Work.h"

#include <array>

#include "tools/bake/core/Error.h"

namespace bake {
namespace {

struct Limit {
    std::uintmax_t most;
    /// What was asked for too much of, with `most` in place of "{}".
    const char* what;
};

constexpr std::array<Limit, 2> kLimits{{
    {1'000'000, "expands more than {} elements"},
    {4'000'000'000, "makes more than {} samples"},
}};

thread_local std::array<std::uintmax_t, kLimits.size()> spent{};

}  // namespace

void spend(Work work, std::uintmax_t amount) {
    const auto index = static_cast<std::size_t>(work);
    spent[index] += amount;
    if (spent[index] > kLimits[index].most)
        fail("the source {}", fmt::format(fmt::runtime(kLimits[index].what), kLimits[index].most));
}

void startCounting() {
    spent = {};
}

}  // namespace bake
