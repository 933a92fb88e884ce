/*
 * Reads SVG path data into polylines that can be asked for a point or direction at a distance
 * along them. PathReader eats the text from the front: read() finds the command, follow() carries
 * it out, and curves and arcs are cut into short lines that all go through lineTo(), which also
 * moves the pen. Polyline keeps the length up to each point beside the point, and pointAt()
 * searches those lengths.
 */
#include "tools/bake/svg/Path.h"

#include <algorithm>
#include <complex>

#include "engine/platform/Numbers.h"
#include "tools/bake/core/Error.h"

namespace bake {
namespace {

constexpr int kCurveSteps = 64;
constexpr float kSamePoint = 1e-3f;
// Polyline drops steps shorter than kSamePoint, so a run that comes back to its start may end
// slightly off it. The wider gap still counts it as closed.
constexpr float kClosingGap = 10 * kSamePoint;

class PathReader {
public:
    explicit PathReader(std::string_view data) : data_(data), rest_(data) {}

    std::vector<Polyline> read() {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) command = take();
            // After a Z the command is 0, so numbers without a letter end in the default case of
            // follow() and are rejected too.
            if (runs_.empty() && std::toupper(command) != 'M') reject();
            follow(command);
            command = implicitAfter(command);
        }
        // close() leaves an empty run behind and a lone move makes one. With these gone, each run
        // has at least two points, as pointAt() requires.
        std::erase_if(runs_, [](const Polyline& run) { return run.length() == 0; });
        return std::move(runs_);
    }

private:
    // Numbers may follow without a new letter. After a move they mean lines: M0 0 10 0 10 10 draws
    // two.
    static char implicitAfter(char command) {
        if (std::toupper(command) == 'Z') return 0;
        if (command == 'M') return 'L';
        return command == 'm' ? 'l' : command;
    }

    void follow(char command) {
        // Lowercase commands count from the pen. This is fixed before any coordinate is read, so
        // all the points of one curve are relative to where it starts.
        origin_ = std::islower(command) ? pen_ : Vec2{};
        const char kind = static_cast<char>(std::toupper(command));
        switch (kind) {
            case 'M': runs_.emplace_back(pen_ = point()); break;
            case 'L': lineTo(point()); break;
            case 'H': lineTo({origin_.x + number(), pen_.y}); break;
            case 'V': lineTo({pen_.x, origin_.y + number()}); break;
            case 'C': cubic(point()); break;
            case 'S': cubic(reflectedControl("CS")); break;
            case 'Q': quadratic(point()); break;
            case 'T': quadratic(reflectedControl("QT")); break;
            case 'A': arc(); break;
            case 'Z': close(); break;
            default: reject();
        }
        // Set after the command has run, because reflectedControl() needs the one before.
        previous_ = kind;
    }

    // The pen goes to the exact point even where Polyline drops the step, so short steps do not
    // add up to an error.
    void lineTo(Vec2 point) { runs_.back().lineTo(pen_ = point); }

    void close() {
        lineTo(runs_.back().start());
        // Drawing may go on after a Z without a new move, and then it starts from here.
        runs_.emplace_back(pen_);
    }

    [[nodiscard]] Vec2 reflectedControl(std::string_view after) const {
        // Mirrors the last control point in the pen: pen 10 0 and control 8 3 give 12 -3. After
        // any other kind of command the pen itself serves.
        return after.find(previous_) == std::string::npos ? pen_ : pen_ * 2 - control_;
    }

    void cubic(Vec2 first) {
        control_ = point();
        curve(pen_, first, control_, point());
    }

    void quadratic(Vec2 control) {
        control_ = control;
        const Vec2 end = point();
        // The same curve as a cubic, whose control points lie two thirds of the way from each end
        // to the single one: ends 0 and 6 with control 3 give 2 and 4.
        curve(pen_, lerp(pen_, control, 2.0f / 3), lerp(end, control, 2.0f / 3), end);
    }

    // The points are copies, since lineTo() moves the pen while the curve still needs its start.
    // The last step has t = 1 and lands on d.
    void curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        for (int step = 1; step <= kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps;
            const Vec2 middle = lerp(b, c, t);
            lineTo(lerp(lerp(lerp(a, b, t), middle, t), lerp(middle, lerp(c, d, t), t), t));
        }
    }

    /// Worked out in the space where the ellipse is a unit circle and the chord's middle is the origin.
    void arc() {
        using Complex = std::complex<double>;
        const double rx = std::abs(number());
        const double ry = std::abs(number());
        // A complex number of length 1: dividing by it turns the ellipse's axes upright, and
        // multiplying turns them back.
        const Complex tilt = std::polar<double>(1, engine::radians(number()));
        const bool large = flag();
        const bool clockwise = flag();
        const Vec2 end = point();
        // Both cases would divide by zero further on.
        if (rx == 0 || ry == 0 || end == pen_) return lineTo(end);

        const Vec2 middle = lerp(pen_, end, 0.5f);
        const Complex half = Complex(pen_.x - middle.x, pen_.y - middle.y) / tilt;
        const Complex unscaled(half.real() / rx, half.imag() / ry);
        // Radii too small to span the chord grow until they do: radius 5 across a gap of 20 gives
        // 10 / 5 = 2, so the arc is drawn with radius 10.
        const double growth = std::max(1.0, std::abs(unscaled));
        const Complex from = unscaled / growth;
        const double reach = std::sqrt(std::max(0.0, 1 / std::norm(from) - 1));
        // The centre lies at right angles to the chord, sqrt(1 - |from|²) from its middle: 0.8
        // when from has length 0.6. The two flags together choose the side.
        const Complex centre = from * Complex(0, large == clockwise ? reach : -reach);
        const double minor = 2 * std::asin(std::min(1.0, std::abs(from)));
        const double sweep = (large ? 2 * std::numbers::pi - minor : minor) * (clockwise ? 1 : -1);
        for (int step = 1; step < 2 * kCurveSteps; ++step) {
            const Complex unit = centre + (from - centre) * std::polar(1.0, sweep * step / (2 * kCurveSteps));
            const std::complex<float> offset(Complex(unit.real() * rx, unit.imag() * ry) * growth * tilt);
            lineTo(middle + Vec2{offset.real(), offset.imag()});
        }
        // The end is added exactly, not computed, so rounding in the arc does not shift what
        // follows.
        lineTo(end);
    }

    // Braces fix the order of evaluation, so x is read before y.
    Vec2 point() { return origin_ + Vec2{number(), number()}; }

    float number() {
        skipSeparators();
        if (rest_.starts_with('+')) take();
        if (const auto number = engine::takeNumber<float>(rest_)) return *number;
        reject();
    }

    // Takes a single digit, because flags may be written without separators: 0110 is the flags 0
    // and 1 and then the number 10.
    bool flag() {
        if (!skipSeparators() || rest_.find_first_of("01") != 0) reject();
        return take() == '1';
    }

    char take() {
        const char letter = rest_.front();
        rest_.remove_prefix(1);
        return letter;
    }

    /// Whether anything is left.
    bool skipSeparators() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return !rest_.empty();
    }

    [[noreturn]] void reject() const {
        fail(R"(cannot read the path "{:.30}" at "{:.20}")", data_, rest_.empty() ? "its end" : rest_);
    }

    std::string_view data_;
    std::string_view rest_;
    std::vector<Polyline> runs_;
    Vec2 pen_;
    Vec2 origin_;
    Vec2 control_;
    char previous_ = 0;
};

}  // namespace

void Polyline::lineTo(Vec2 point) {
    const float step = point.distanceTo(points_.back());
    // The step is measured from the last point kept, so a slow crawl is recorded once it adds up.
    // It also keeps the distances strictly rising, so pointAt() does not divide by zero.
    if (step < kSamePoint) return;
    points_.push_back(point);
    distances_.push_back(length() + step);
}

bool Polyline::closed() const {
    return start().distanceTo(points_.back()) < kClosingGap;
}

Vec2 Polyline::pointAt(double distance) const {
    // A closed run wraps around, for distances down to one length below zero: -5 on a run of 100
    // is 95. An open run stops at its ends.
    distance = closed() ? std::fmod(distance + length(), length()) : std::clamp(distance, 0.0, length());
    // The first and last entries are left out of the search, so there is an entry on both sides of
    // the result. With distances 0, 10, 30, a distance of 15 finds 30 and gives t = 5 / 20.
    const auto next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto index = next - distances_.begin();
    const double t = (distance - next[-1]) / (next[0] - next[-1]);
    return lerp(points_[index - 1], points_[index], static_cast<float>(t));
}

Vec2 Polyline::directionAt(double distance) const {
    // Taken from a short chord around the point, so a corner gives a direction between its two
    // sides. Where the chord vanishes, as at a sharp turn back, the direction is to the right.
    const double reach = std::min(1.0, length() / 100);
    const Vec2 chord = pointAt(distance + reach) - pointAt(distance - reach);
    return chord == Vec2{} ? Vec2{1, 0} : chord / chord.length();
}

std::vector<Polyline> readPath(std::string_view data) {
    return PathReader(data).read();
}

}  // namespace bake
