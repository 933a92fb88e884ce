/*
 * Evaluates the text of one expression by recursive descent. Every value travels as a string,
 * whether number or colour, and becomes a number where an operator or function asks for one. The
 * parsing methods call one another from whole() down to word(), each cutting what it has read off
 * the front of rest_, so the order of calls is the order of the text. evaluate() rounds the
 * outcome at the very end.
 */
#include "tools/bake/svg/Expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/math/Color.h"
#include "engine/platform/Numbers.h"
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

using Value = std::string;
using Arguments = std::vector<Value>;

// sin and cos take degrees, so sin(90) gives 1.
constexpr double kDegree = std::numbers::pi / 180;
/// Of brackets, signs and calls within one another: far more than any expression needs, and few enough to
/// evaluate by recursion.
constexpr int kDeepestNesting = 64;
const Variables kNamedColours = {{"white", "#ffffff"}, {"black", "#000000"}};

/// At full precision: only the final result is rounded.
Value valueOf(double number) {
    // Catches what arithmetic lets through: 1 / 0 is infinite, and 1 % 0 and sqrt(-1) are not
    // numbers. The format below prints enough digits to read the same double back, so passing
    // values as text loses nothing.
    if (!std::isfinite(number)) fail("an expression has no finite value");
    return fmt::format("{}", number);
}

// Names are looked up first and lead to a hex colour, so the recursion goes one level deep. The
// short form doubles each digit: #f80 becomes ff8800, which is 255, 136, 0.
std::array<int, 3> channelsOf(const Value& colour) {
    if (kNamedColours.contains(colour)) return channelsOf(kNamedColours.at(colour));
    if (!isHexColour(colour, 3) && !isHexColour(colour, 6))
        fail("\"{}\" is not a #rgb or #rrggbb colour", colour);
    const bool brief = isHexColour(colour, 3);
    const auto digits =
        brief ? fmt::format("{0}{0}{1}{1}{2}{2}", colour[1], colour[2], colour[3]) : colour.substr(1);
    const auto rgb = engine::Color::hex(engine::parseNumber<std::uint32_t>(digits, 16).value_or(0));
    return {rgb.r, rgb.g, rgb.b};
}

Value mix(const Value& from, const Value& to, const Value& percent) {
    const auto a = channelsOf(from);
    const auto b = channelsOf(to);
    const auto channel = [&](int i) {
        // A percentage outside 0 to 100 carries on past the end colours, hence the clamp. White
        // mixed half and half with black gives 127.5, rounded to 128, so #808080. The bounds are
        // long because lround() returns long.
        return std::clamp(std::lround(std::lerp(a[i], b[i], toNumber(percent) / 100)), 0L, 255L);
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

// call() compares the argument count with arity before apply runs, so the functions index their
// arguments without checking.
struct Function {
    std::string_view name;
    std::size_t arity;
    Value (*apply)(const Arguments&);
};

constexpr Function kFunctions[] = {
    {"light", 2, [](const Arguments& a) { return mix(a[0], "white", a[1]); }},
    {"dark", 2, [](const Arguments& a) { return mix(a[0], "black", a[1]); }},
    {"mix", 3, [](const Arguments& a) { return mix(a[0], a[1], a[2]); }},
    {"sin", 1, [](const Arguments& a) { return valueOf(std::sin(toNumber(a[0]) * kDegree)); }},
    {"cos", 1, [](const Arguments& a) { return valueOf(std::cos(toNumber(a[0]) * kDegree)); }},
    {"abs", 1, [](const Arguments& a) { return valueOf(std::abs(toNumber(a[0]))); }},
    {"floor", 1, [](const Arguments& a) { return valueOf(std::floor(toNumber(a[0]))); }},
    {"sqrt", 1, [](const Arguments& a) { return valueOf(std::sqrt(toNumber(a[0]))); }},
    {"min", 2, [](const Arguments& a) { return valueOf(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](const Arguments& a) { return valueOf(std::max(toNumber(a[0]), toNumber(a[1]))); }},
};

/// Recursive descent: a sum of products of factors.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    // A value may be complete with text left over, as in 2 3, and that is an error.
    Value whole() {
        auto value = sum();
        skipSpaces();
        if (!rest_.empty()) reject();
        return value;
    }

private:
    // Without an operator the product is handed back untouched, which is how colours and other
    // text get through. Terms add up from the left: 8 - 3 - 2 is 3.
    Value sum() {
        auto value = product();
        while (const char sign = takeOneOf("+-")) {
            const double term = toNumber(product());
            value = valueOf(toNumber(value) + (sign == '+' ? term : -term));
        }
        return value;
    }

    // Works from the left, so 12 / 3 * 2 is 8. The remainder takes the sign of the dividend: -7 %
    // 3 is -1.
    Value product() {
        auto value = factor();
        while (const char sign = takeOneOf("*/%")) {
            const double a = toNumber(value);
            const double b = toNumber(factor());
            if (sign == '*') value = valueOf(a * b);
            if (sign == '/') value = valueOf(a / b);
            if (sign == '%') value = valueOf(std::fmod(a, b));
        }
        return value;
    }

    // Brackets, signs and call arguments all recurse through here, so counting in this one place
    // bounds the whole descent.
    Value factor() {
        if (++nesting_ > kDeepestNesting) fail("an expression nests more than {} deep", kDeepestNesting);
        auto value = innerFactor();
        --nesting_;
        return value;
    }

    Value innerFactor() {
        if (takeOneOf("-")) return valueOf(-toNumber(factor()));
        // The word after the sign is not checked here; channelsOf() rejects a bad colour once a
        // function uses it.
        if (takeOneOf("#")) return "#" + std::string(word());
        if (takeOneOf("(")) return closed(sum());
        // Tested before word(), which would accept digits as part of a name.
        if (rest_.find_first_of("0123456789.") == 0) return number();
        const auto name = word();
        return takeOneOf("(") ? call(name) : variable(name);
    }

    Value number() {
        if (const auto number = engine::takeNumber<double>(rest_)) return valueOf(*number);
        reject();
    }

    [[nodiscard]] Value variable(std::string_view name) const {
        // The scope comes first, so a variable called white hides the colour. A colour name is
        // returned as it is and turned into hex when channelsOf() needs it.
        if (const auto* value = scope_.find(name)) return *value;
        if (!kNamedColours.contains(name)) fail("unknown variable \"{}\"", name);
        return Value(name);
    }

    Value call(std::string_view name) {
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions)) fail("unknown function \"{}\"", name);
        // One argument is read before any comma is looked for, so empty brackets are rejected, in
        // word(), as a missing name.
        Arguments arguments{sum()};
        while (takeOneOf(",")) arguments.push_back(sum());
        if (arguments.size() != function->arity) fail("{} takes {} arguments", name, function->arity);
        return closed(function->apply(arguments));
    }

    Value closed(Value value) {
        if (!takeOneOf(")")) reject();
        return value;
    }

    std::string_view word() {
        // isalnum() is undefined for negative values, so the characters are taken as unsigned.
        // Nothing found means an operand is missing, as at the end of 2 +.
        const auto end =
            std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view word(rest_.begin(), end);
        if (word.empty()) reject();
        rest_.remove_prefix(word.size());
        return word;
    }

    // Returns the sign it consumed, or 0, which callers test as false, and then nothing but spaces
    // has been consumed.
    char takeOneOf(std::string_view signs) {
        skipSpaces();
        if (rest_.find_first_of(signs) != 0) return 0;
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        return sign;
    }

    void skipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    [[noreturn]] void reject() const { fail("cannot read the expression {{{}}}", text_); }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
    int nesting_ = 0;
};

}  // namespace

std::string evaluate(std::string_view expression, const Scope& scope) {
    const auto value = Evaluator(expression, scope).whole();
    const auto number = asNumber(value);
    // Just calculated numbers are rounded. A variable on its own is passed on as written, so 1.50
    // stays 1.50.
    const bool calculated = expression.find_first_of("+-*/%(") != std::string::npos;
    return number && calculated ? toText(*number) : value;
}

}  // namespace bake
