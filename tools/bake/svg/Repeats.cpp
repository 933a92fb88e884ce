/*
 * Works out where repeated copies go, and the outlines of tapered strokes. Each place function
 * takes its options out of the attributes and returns the placements in drawing order. Those along
 * a path or around a centre share fractionOf(), which spreads the copies from 0 to 1, and
 * profileAt(), which turns that fraction into a scale. Tapers use the same profile for their
 * width.
 */
#include "tools/bake/svg/Repeats.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Random.h"
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

using engine::kFullTurn;

constexpr double kSmallestStep = 0.05;
constexpr int kScatterCandidates = 10;
constexpr double kTaperSampleSpacing = 2;
constexpr int kFewestTaperSamples = 24;
constexpr int kMostTaperSamples = 200;

/// A Catmull-Rom curve through evenly spaced values, never below zero.
double profileAt(const std::vector<double>& values, double t) {
    // The curve below needs two values; a single one holds all the way.
    if (values.size() == 1) return values.front();
    const double position = t * static_cast<double>(values.size() - 1);
    // At t = 1 the position is the last index. Holding i one below it keeps i + 1 in range and
    // makes u 1.
    const auto i = std::min(static_cast<std::size_t>(position), values.size() - 2);
    const double u = position - static_cast<double>(i);
    const double b = values[i];
    const double c = values[i + 1];
    // A missing neighbour at either end is put on the straight line through b and c, so two values
    // give an even ramp: 1 and 3 give 2 halfway.
    const double a = i > 0 ? values[i - 1] : 2 * b - c;
    const double d = i + 2 < values.size() ? values[i + 2] : 2 * c - b;
    return std::max(0.0, b + u * (c - a + u * (2 * a - 5 * b + 4 * c - d + u * (3 * (b - c) + d - a))) / 2);
}

// With y pointing down, as in SVG, this is the right-hand side of the direction of travel.
Vec2 normalOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// On a loop the last copy stops one gap short of the first; a lone copy on an open run stands in the middle.
double fractionOf(int index, int count, bool loop) {
    if (loop) return static_cast<double>(index) / count;
    return count == 1 ? 0.5 : progress(index, count);
}

// run points into the caller's path, which has to outlive the stops. The distance is along that
// run, but the fraction is of the run in stopsEvery() and of the whole path in stopsInAll().
struct Stop {
    const Polyline* run;
    double distance;
    double fraction;
};

/// The step is adjusted a little, so that each run ends on a copy.
std::vector<Stop> stopsEvery(double step, const std::vector<Polyline>& path) {
    if (step < kSmallestStep) fail(R"(<along> needs a "count", or a "step" of at least {})", kSmallestStep);
    std::vector<Stop> stops;
    for (const auto& run : path) {
        // An open run has one copy more than it has gaps. For length 100 and step 30 there are
        // three gaps: four copies if open, three if closed.
        const int count = std::max(1, static_cast<int>(std::lround(run.length() / step))) + !run.closed();
        for (int i = 0; i < count; ++i) {
            const double fraction = fractionOf(i, count, run.closed());
            stops.push_back({&run, fraction * run.length(), fraction});
        }
    }
    return stops;
}

// Treats the runs as laid end to end, so the copies are spread over their total length. Needs at
// least one run.
std::vector<Stop> stopsInAll(int count, const std::vector<Polyline>& path) {
    double length = 0;
    for (const auto& run : path) length += run.length();
    std::vector<Stop> stops;
    for (int i = 0; i < count; ++i) {
        const double fraction = fractionOf(i, count, path.back().closed());
        Stop stop{path.data(), fraction * length, fraction};
        // Walks on to the run that holds the distance: with runs of 10 and 30, a distance of 25 is
        // 15 into the second. The last run is not left, even if rounding puts the distance just
        // past its end.
        while (stop.run != &path.back() && stop.distance > stop.run->length())
            stop.distance -= stop.run++->length();
        stops.push_back(stop);
    }
    return stops;
}

Vec2 pointWithin(const engine::Rect& box, engine::Random& dice) {
    // Braces draw x before y, so a seed gives the same points each time.
    return {static_cast<float>(dice.between(box.x, box.right())),
            static_cast<float>(dice.between(box.y, box.top()))};
}

/// Of a few random points, the one farthest from those placed.
/// The box wraps, or points would crowd its edges.
Vec2 roomiestPoint(const std::vector<Placement>& placed, const engine::Rect& box, engine::Random& dice) {
    Vec2 best;
    // Below any real room, so the first candidate is accepted even if it falls on a placed point.
    float bestRoom = -1;
    for (int attempt = 0; attempt < kScatterCandidates; ++attempt) {
        const Vec2 point = pointWithin(box, dice);
        float room = std::numeric_limits<float>::max();
        for (const auto& other : placed) {
            const Vec2 gap{std::abs(point.x - other.position.x), std::abs(point.y - other.position.y)};
            // In a box 100 wide, points at 5 and 95 are 10 apart, not 90. The room is kept
            // squared, which is enough for comparing.
            const Vec2 wrapped{std::min(gap.x, box.width - gap.x), std::min(gap.y, box.height - gap.y)};
            room = std::min(room, wrapped.x * wrapped.x + wrapped.y * wrapped.y);
        }
        if (room > bestRoom) std::tie(best, bestRoom) = std::pair(point, room);
    }
    return best;
}

/// Out along one side, round the tip, back along the other and round the root.
std::string taperedRun(const Polyline& run, const std::vector<double>& widths) {
    // One sample for every 2 units within the limits: a run of 100 gets 50, one of 10 still gets
    // 24.
    const int samples = std::clamp(static_cast<int>(run.length() / kTaperSampleSpacing), kFewestTaperSamples,
                                   kMostTaperSamples);
    std::string outline;
    const auto edgeAt = [&](int sample, float side) {
        const double t = progress(sample, samples);
        // Half the width lies on each side; side is 1 or -1.
        const auto reach = static_cast<float>(side * profileAt(widths, t) / 2);
        const Vec2 point =
            run.pointAt(t * run.length()) + normalOf(run.directionAt(t * run.length())) * reach;
        return fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    };
    // The radius is half the width, so the arc is a half circle between the two edges. A width of
    // 0 gives radius 0, which SVG draws as a straight line, and the end comes to a point.
    const auto cap = [](double width) { return fmt::format("A{0} {0} 0 0 0 ", toText(width / 2)); };
    for (int i = 0; i < samples; ++i) outline += (i == 0 ? "M" : "L") + edgeAt(i, 1);
    for (int i = samples - 1; i >= 0; --i)
        outline += (i == samples - 1 ? cap(widths.back()) : "L") + edgeAt(i, -1);
    return outline + cap(widths.front()) + edgeAt(0, 1) + "Z";
}

}  // namespace

std::string Placement::transform() const {
    // SVG applies these from the right: the copy is scaled and turned about its own origin and
    // then moved, so neither shifts its position.
    return fmt::format("translate({} {}) rotate({}) scale({})", toText(position.x), toText(position.y),
                       toText(rotation), toText(scale));
}

std::vector<Placement> placeAlong(const std::vector<Polyline>& path, Attributes& attributes) {
    const auto stops = attributes.has("count") ? stopsInAll(attributes.takeCount("count"), path)
                                               : stopsEvery(attributes.takeNumber("step", 0), path);
    const bool turn = attributes.takeFlag("turn", true);
    const auto scales = attributes.takeNumbers("scale", {1});
    const auto offset = static_cast<float>(attributes.takeNumber("offset", 0));
    std::vector<Placement> placements;
    for (const auto& [run, distance, fraction] : stops) {
        const Vec2 direction = run->directionAt(distance);
        // A positive offset moves the copy to the right of the direction of travel. Turning lines
        // its x axis up with that direction.
        placements.push_back({run->pointAt(distance) + normalOf(direction) * offset,
                              turn ? engine::degrees(direction.angle()) : 0, profileAt(scales, fraction)});
    }
    return placements;
}

std::vector<Placement> placeAround(Attributes& attributes) {
    const int count = attributes.takeCount("count");
    const Vec2 centre(attributes.takeNumber("cx", 0), attributes.takeNumber("cy", 0));
    const auto radius = static_cast<float>(attributes.takeNumber("radius", 0));
    const double from = attributes.takeNumber("from", 0);
    const double to = attributes.takeNumber("to", from + kFullTurn);
    const bool turn = attributes.takeFlag("turn", true);
    const auto scales = attributes.takeNumbers("scale", {1});
    // A full turn, either way, counts as a loop, or the last copy would land on the first. From
    // -90 to 90, three copies stand at -90, 0 and 90.
    const bool loop = std::abs(std::abs(to - from) - kFullTurn) < 1e-6;
    std::vector<Placement> placements;
    for (int i = 0; i < count; ++i) {
        const double fraction = fractionOf(i, count, loop);
        const auto angle = static_cast<float>(std::lerp(from, to, fraction));
        // Angle 0 is straight up and angles grow clockwise: 90 gives 1 0, to the right.
        const Vec2 outwards{std::sin(engine::radians(angle)), -std::cos(engine::radians(angle))};
        placements.push_back({centre + outwards * radius, turn ? angle : 0, profileAt(scales, fraction)});
    }
    return placements;
}

std::vector<Placement> placeOnGrid(Attributes& attributes) {
    const int columns = attributes.has("cols") ? attributes.takeCount("cols") : 1;
    const int rows = attributes.has("rows") ? attributes.takeCount("rows") : 1;
    // Multiplied in 64 bits, because two large counts could overflow an int before the comparison.
    if (std::int64_t{columns} * rows > kMostRepeats) fail("a grid has at most {} places", kMostRepeats);
    const double dx = attributes.takeNumber("dx", 0);
    const double dy = attributes.takeNumber("dy", 0);
    const double shift = attributes.takeFlag("stagger", false) ? dx / 2 : 0;
    std::vector<Placement> placements;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Goes row by row, which is also the order in which addRepeat() numbers the copies.
            // Staggering moves every second row by half a column: 10 where dx is 20.
            placements.push_back({Vec2(column * dx + row % 2 * shift, row * dy)});
        }
    }
    return placements;
}

std::vector<Placement> placeScattered(Attributes& attributes) {
    const auto box = toRect(attributes.takeRequired("box"));
    const int count = attributes.takeCount("count");
    const auto scales = attributes.takeNumbers("scale", {1});
    const double spin = attributes.takeNumber("spin", 0);
    engine::Random dice(static_cast<std::uint32_t>(std::llround(attributes.takeNumber("seed", 1))));
    std::vector<Placement> placements;
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the draws: point, turn, scale. Another draw, or another order,
        // would move the copies that follow for the same seed. Of the scales, the first and last
        // are the bounds, and a spin of 30 turns by -15 to 15.
        placements.push_back({roomiestPoint(placements, box, dice), dice.between(-spin / 2, spin / 2),
                              dice.between(scales.front(), scales.back())});
    }
    return placements;
}

std::string taperOutline(const std::vector<Polyline>& path, const std::vector<double>& widths) {
    std::string outline;
    // Each run becomes a closed outline of its own and goes through all the widths from start to
    // end.
    for (const auto& run : path) outline += taperedRun(run, widths);
    return outline;
}

double progress(std::size_t index, std::size_t count) {
    // A lone item is at 0, which also avoids dividing by zero. Five items are at 0, 0.25, 0.5,
    // 0.75 and 1.
    return count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0;
}

}  // namespace bake
