/*
 * Evaluates the small expressions that layouts carry in braces. `substitute` walks a JSON value
 * and hands the inside of each brace pair to `evaluate`, which runs a one-use recursive descent
 * `Parser` over it. The parser reads straight from the text and computes as it goes, without
 * building a tree. Names are looked up in the caller's scope, and a value stays untouched until an
 * operator needs it as a number.
 */
#include "assets/layout/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace vorthane::assets::layout {
namespace {

// Precedence comes from the nesting of the calls: `sum` asks `product` for its terms, and
// `product` asks `operand`. The text and the scope are only referred to, so both must outlive the
// parser.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    Value parse() {
        Value value = sum();
        // Spaces at the end are already gone, since the last search for an operator skipped them.
        // What is left here is a real leftover, such as the "b" in "a b".
        if (!rest_.empty()) fail("unexpected \"" + std::string(rest_) + '"');
        return value;
    }

private:
    Value sum() {
        Value value = product();
        // Working in a loop groups from the left: 10-4-3 is (10-4)-3 = 3. Without an operator the
        // first value is returned as it is, be it a string, list or object.
        while (const char sign = takeOneOf("+-")) {
            const double right = toNumber(product());
            value = fromNumber(toNumber(value) + (sign == '+' ? right : -right));
        }
        return value;
    }

    Value product() {
        Value value = operand();
        while (const char sign = takeOneOf("*/%")) {
            const double left = toNumber(value);
            const double right = toNumber(operand());
            value = fromNumber(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
        }
        return value;
    }

    Value operand() {
        // The minus applies to the next operand only, and may be repeated: --2 is 2.
        if (takeOneOf("-")) return fromNumber(-toNumber(operand()));
        if (takeOneOf("(")) return sumUpTo(")");

        double number = 0;
        // Tested before `from_chars`, which would otherwise read words such as "inf" and "nan" as
        // numbers.
        const bool isName = !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()));
        if (isName) return named();
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) fail("a name or a number is wanted");
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return fromNumber(number);
    }

    Value named() {
        std::string name;
        for (; !rest_.empty() && (std::isalnum(static_cast<unsigned char>(rest_.front())) || rest_.front() == '_');
             rest_.remove_prefix(1)) {
            name += rest_.front();
        }
        // Without a bracket after them, "sin" and "cos" are ordinary names from the scope. sin(90)
        // turns into half of pi and gives 1.
        if ((name == "sin" || name == "cos") && takeOneOf("(")) {
            const double radians = toNumber(sumUpTo(")")) * std::numbers::pi / 180;
            return fromNumber(name == "sin" ? std::sin(radians) : std::cos(radians));
        }

        const auto variable = scope_.find(name);
        if (variable == scope_.end()) {
            fail(name == "W" || name == "H" ? "the parent has no \"size\"" : "unknown name \"" + name + '"');
        }
        // A pointer steps through nested lists, so that list[1][0] copies only the element it ends
        // at.
        const Value* value = &variable->second;
        while (takeOneOf("[")) {
            const double index = toNumber(sumUpTo("]"));
            if (!value->is_array() || index < 0 || index >= static_cast<double>(value->size())) fail("no such element");
            // A fraction in the index is dropped: list[3/2] reads element 1.
            value = &(*value)[static_cast<std::size_t>(index)];
        }
        return *value;
    }

    Value sumUpTo(std::string_view bracket) {
        Value value = sum();
        if (!takeOneOf(bracket)) fail("a bracket is not closed");
        return value;
    }

    /// Skips spaces, then takes the next character if it is one of these. Zero otherwise.
    char takeOneOf(std::string_view characters) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (rest_.empty() || characters.find(rest_.front()) == std::string_view::npos) return 0;
        return std::exchange(rest_, rest_.substr(1)).front();
    }

    double toNumber(const Value& value) const {
        // Booleans count as 1 and 0 once they are used in arithmetic; alone, they stay booleans.
        if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
        if (!value.is_number()) fail(value.dump() + " is no number");
        return value.get<double>();
    }

    /// Whole numbers are kept whole, so that they read well in names.
    Value fromNumber(double number) const {
        // Dividing by zero gives an infinity or NaN, and so does a remainder by zero give NaN, so
        // one test after the operation catches them.
        if (!std::isfinite(number)) fail("division by zero");
        // 6/2 becomes the integer 3 and is written "3", not "3.0"; 7/2 stays 3.5.
        return number == std::round(number) ? Value(std::llround(number)) : Value(number);
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(reason + " in \"" + std::string(text_) + '"');
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
};

Value substituteInString(std::string_view text, const Scope& scope) {
    // The first closing brace must also be the last character. "{a}" therefore keeps the type of
    // its result, while "{a}{b}" is joined into a string below.
    if (text.starts_with('{') && text.find('}') == text.size() - 1) {
        return evaluate(text.substr(1, text.size() - 2), scope);
    }
    std::string result;
    // With i = 1, "row{i+1}.png" gives "row" and 2, then ".png" is left for the final append.
    // Results are not searched again, so braces inside them stay.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error("a brace is not closed in " + std::string(text));
        const Value value = evaluate(text.substr(open + 1, close - open - 1), scope);
        result.append(text.substr(0, open)).append(value.is_string() ? value.get<std::string>() : value.dump());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope) {
    return Parser(expression, scope).parse();
}

Value substitute(const Value& value, const Scope& scope) {
    if (value.is_string()) return substituteInString(value.get_ref<const std::string&>(), scope);
    Value result = value;
    if (result.is_structured()) {
        // Goes through the values of lists and objects at any depth. The keys of objects are left
        // as written.
        for (Value& element : result) element = substitute(element, scope);
    }
    return result;
}

}  // namespace vorthane::assets::layout
