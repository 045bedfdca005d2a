/*
 * Fills variables and arithmetic into text. The text is scanned for a dollar sign or an opening
 * brace: the first inserts a variable's value as it is, the second has a formula calculated and
 * its result formatted. The calculator eats its formula from the front, so each function continues
 * where the last one stopped. It shares the caller's random generator, which moves on with each
 * rand.
 */
#include "assets/art/expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

namespace vorthane::assets {
namespace {

std::string_view leadingName(std::string_view text) {
    // The lambda takes an unsigned char because isalnum is undefined for negative values, which
    // bytes beyond ASCII could have as plain char.
    return {text.begin(), std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; })};
}

const std::string& lookUp(std::string_view name, const Variables& variables, const Location& where) {
    const auto found = variables.find(std::string(name));
    if (found == variables.end()) throw SourceError(where, "there is no variable '" + std::string(name) + "'");
    return found->second;
}

/// Evaluates by recursive descent, a function for each level of precedence.
class Calculator {
public:
    Calculator(std::string_view formula, const Variables& variables, std::mt19937& random, const Location& where)
        : formula_(formula), rest_(formula), variables_(variables), random_(random), where_(where) {}

    double evaluate() {
        const double value = sum();
        // Anything left over is an error, as in \"1 2\", and so is a division by zero, which gives
        // no finite number. Trailing spaces are already gone, as the search for another operator
        // skips them.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    // Adding up in a loop groups from the left: 8-3-2 is 3, not 7.
    double sum() {
        for (double value = product();;) {
            if (accept('+')) {
                value += product();
            } else if (accept('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                value /= factor();
            } else if (accept('%')) {
                // Fmod keeps the sign of the left side, so -7 % 3 is -1 and not 2.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        // The minus belongs to the one factor behind it, and repeats are allowed: --2 is 2.
        if (accept('-')) return -factor();
        if (accept('(')) {
            const double value = sum();
            if (!accept(')')) fail();
            return value;
        }
        // The failed tests above have skipped leading spaces, so a number starts right here.
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789."));
        rest_.remove_prefix(digits.size());
        if (!digits.empty()) return parseNumber(digits, where_);

        // The dollar sign is optional inside a formula: {$n+1} and {n+1} mean the same.
        accept('$');
        const std::string_view name = leadingName(rest_);
        if (name.empty()) fail();
        rest_.remove_prefix(name.size());
        // An opening bracket makes the name a function. Otherwise it is a variable, whose value
        // has to be a number.
        return accept('(') ? call(name) : parseNumber(lookUp(name, variables_, where_), where_);
    }

    double call(std::string_view name) {
        // At least one argument is needed, as an empty pair of brackets already fails in sum.
        std::vector<double> arguments{sum()};
        while (accept(',')) arguments.push_back(sum());
        if (!accept(')')) fail();

        constexpr double radiansPerDegree = std::numbers::pi / 180;
        const double a = arguments.front();
        const double b = arguments.back();
        if (arguments.size() == 1) {
            if (name == "sin") return std::sin(a * radiansPerDegree);
            if (name == "cos") return std::cos(a * radiansPerDegree);
            if (name == "floor") return std::floor(a);
            if (name == "abs") return std::abs(a);
        } else if (arguments.size() == 2) {
            if (name == "min") return std::min(a, b);
            if (name == "max") return std::max(a, b);
            // The standard distributions differ between libraries; pictures must not.
            if (name == "rand") return std::lerp(a, b, static_cast<double>(random_()) / (std::mt19937::max() + 1.0));
        }
        // Reached by unknown functions and by known ones with the wrong number of arguments.
        fail();
    }

    // Skips spaces even when the symbol isn't there, which other steps rely on.
    bool accept(char symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail() const { throw SourceError(where_, "cannot work out {" + std::string(formula_) + "}"); }

    std::string_view formula_;
    std::string_view rest_;
    const Variables& variables_;
    std::mt19937& random_;
    const Location& where_;
};

/// Removes "{...}" from the front of `text` and returns what is between the braces.
std::string_view takeBraced(std::string_view& text, const Location& where) {
    // The first closing brace ends it, so braces cannot be nested. From \"{a+1}px\" it returns
    // \"a+1\" and leaves \"px\".
    const std::size_t end = text.find('}');
    if (end == std::string_view::npos) throw SourceError(where, "a { is never closed");
    const std::string_view inside = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return inside;
}

}  // namespace

// With n as 4, \"w$n-{n*2}\" becomes \"w4-8\". Inserted values are not scanned again, so a dollar
// sign or brace inside one stays as it is.
std::string substitute(std::string_view text, const Variables& variables, std::mt19937& random, const Location& where) {
    std::string out;
    for (std::size_t mark; (mark = text.find_first_of("${")) != std::string_view::npos;) {
        out += text.substr(0, mark);
        text.remove_prefix(mark);
        if (text.starts_with('{')) {
            out += formatNumber(Calculator(takeBraced(text, where), variables, random, where).evaluate());
            continue;
        }
        text.remove_prefix(1);
        // Braces mark where the name ends: \"${n}px\" uses n, while \"$npx\" looks for a variable
        // npx.
        const bool braced = text.starts_with('{');
        const std::string_view name = braced ? takeBraced(text, where) : leadingName(text);
        if (!braced) text.remove_prefix(name.size());
        out += lookUp(name, variables, where);
    }
    return out.append(text);
}

}  // namespace vorthane::assets
