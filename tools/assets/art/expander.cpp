/*
 * Expands a tree of drawing elements into plain ones by walking it recursively. For each element
 * the conditions are tested first, then its text and attributes are filled in, the dice are seeded
 * where asked, and its tag decides whether it loops, binds variables, calls a part or is kept.
 * Variables travel down in a Scope, while the dice and the call counter belong to the Expander and
 * run on from element to element. The order of evaluation therefore affects the random numbers.
 */
#include "assets/art/expander.h"

#include <utility>

#include "assets/art/expression.h"
#include "assets/build.h"

namespace vorthane::assets {
namespace {

// Ends a part that calls itself, which would otherwise recurse without end. Calls nested this deep
// fail even if no part repeats.
constexpr int deepestCall = 40;

// Decides conditions and optional part names. Other words count as set, even \"false\".
bool isSet(const std::string& value) {
    return !value.empty() && value != "-" && value != "0" && value != "none";
}

/// What the elements being expanded can see.
struct Scope {
    Variables variables;
    /// What the caller of the enclosing part wrote between its tags.
    const std::vector<Element>* callerChildren = nullptr;
    int depth = 0;
};

/// The variables that one row of a table sets. A column is "name" or "name=default"; the cell "." takes the default.
Variables readRow(const std::vector<std::string>& columns, const std::vector<std::string>& cells,
                  const Location& where) {
    // Needs at least one cell; expandTable skips blank rows before calling.
    const std::string row = "the row '" + cells.front() + "'";
    if (cells.size() > columns.size()) throw SourceError(where, row + " has too many cells");

    Variables variables;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // With the columns \"x colour=red\", the rows \"5\" and \"5 .\" both give x 5 and colour
        // red. Without an equals sign the position is npos, and substr below takes the whole
        // column as the name.
        const std::size_t equals = columns[i].find('=');
        const bool given = i < cells.size() && cells[i] != ".";
        if (!given && equals == std::string::npos) throw SourceError(where, row + " has no '" + columns[i] + "'");
        variables[columns[i].substr(0, equals)] = given ? cells[i] : columns[i].substr(equals + 1);
    }
    return variables;
}

class Expander {
public:
    explicit Expander(const Parts& parts) : parts_(parts) {}

    void expandChildren(const Element& source, const Scope& scope, std::vector<Element>& out) {
        for (const Element& child : source.children) expand(child, scope, out);
    }

private:
    void expand(const Element& source, const Scope& scope, std::vector<Element>& out) {
        // An unwanted element stops here, so none of its other attributes is worked out or rolls
        // dice.
        if (!isWanted(source, scope)) return;
        Element head = resolveHead(source, scope);
        // Comes after the head is resolved, since the seed may depend on a computed name. The
        // element's own attributes thus still use the earlier dice, and its children the new ones.
        reseed(head);

        // Loops and let get the unexpanded source, because its children must be worked out anew
        // for each set of variables.
        if (head.tag == "each") return expandTable(source, head, scope, out);
        if (head.tag == "repeat") return expandRepeat(source, head, scope, out);
        if (head.tag == "let") return expandWith(head.attributes, source, scope, out);
        if (head.tag == "children") {
            // These were already expanded in the caller's scope, so they are copied as they are. A
            // part may place them more than once.
            if (scope.callerChildren) out.insert(out.end(), scope.callerChildren->begin(), scope.callerChildren->end());
            return;
        }

        // Happens before the part is entered, so what is written between a call's tags sees the
        // caller's variables and not the part's.
        expandChildren(source, scope, head.children);
        if (head.tag == "call") {
            head.tag = head.require("part");
            head.take("part");
            // A part name such as \"none\" or \"-\" draws nothing, which lets a table or parameter
            // leave a part out.
            if (!isSet(head.tag)) return;
            if (!parts_.contains(head.tag)) throw SourceError(head.where, "there is no part '" + head.tag + "'");
        }
        if (parts_.contains(head.tag)) return expandCall(std::move(head), scope, out);
        out.push_back(std::move(head));
    }

    bool isWanted(const Element& source, const Scope& scope) {
        const auto holds = [&](const std::string& condition) {
            return isSet(substitute(source.get(condition), scope.variables, random_, source.where));
        };
        // Both conditions have to agree: an element whose if and unless both hold is dropped.
        return (!source.has("if") || holds("if")) && !holds("unless");
    }

    /// The element without its children, and with all variables filled in.
    Element resolveHead(const Element& source, const Scope& scope) {
        Element head{source.tag, {}, substitute(source.text, scope.variables, random_, source.where), {}, source.where};
        for (const auto& [name, value] : source.attributes) {
            // Already worked out by isWanted; doing it again could roll the dice a second time.
            if (name == "if" || name == "unless") continue;
            head.attributes[name] = substitute(value, scope.variables, random_, source.where);
        }
        return head;
    }

    /// Each picture has dice of its own, so that editing one never changes, or recompiles, its neighbours.
    void reseed(Element& head) {
        if (head.tag == "picture" || head.tag == "skin" || head.tag == "skeleton") {
            random_.seed(Key(head.get("name")).value());
            // Counting restarts with the owner, so the uids of one picture do not depend on the
            // calls made in others.
            calls_ = 0;
            owner_ = head.get("name");
        }
        // Taken off the element so that it becomes neither a variable nor an attribute of the
        // result. The seed is not restored afterwards, so following siblings continue from these
        // dice.
        if (const auto dice = head.take("dice")) random_.seed(Key(*dice).value());
    }

    // The scope is a copy, so the added variables end with these children. Their values were
    // resolved beforehand in the outer scope, so one variable of a let cannot use another of the
    // same let.
    void expandWith(const Variables& added, const Element& source, Scope scope, std::vector<Element>& out) {
        for (const auto& [name, value] : added) scope.variables[name] = value;
        expandChildren(source, scope, out);
    }

    void expandTable(const Element& source, const Element& head, const Scope& scope, std::vector<Element>& out) {
        const std::vector<std::string> columns = splitWords(head.require("of"));
        int index = 0;
        for (const std::string& row : split(head.text, "\n;")) {
            const std::vector<std::string> cells = splitWords(row);
            if (cells.empty()) continue;
            Variables variables = readRow(columns, cells, head.where);
            // Counts from 0 without blank rows. Emplace lets a column called \"row\" keep its own
            // value.
            variables.emplace("row", std::to_string(index++));
            expandWith(variables, source, scope, out);
        }
    }

    void expandRepeat(const Element& source, const Element& head, const Scope& scope, std::vector<Element>& out) {
        const double count = parseNumber(head.require("count"), head.where);
        const double first = head.number("from", 0);
        // A count of 3 from 2 gives 2, 3 and 4. A fraction rounds up, so 2.5 runs three times, and
        // zero or less not at all.
        for (int i = 0; i < count; ++i)
            expandWith({{head.get("as", "i"), formatNumber(first + i)}}, source, scope, out);
    }

    /// Attributes that are no parameters of the part go to a group round its drawing.
    void expandCall(Element call, const Scope& caller, std::vector<Element>& out) {
        if (caller.depth >= deepestCall) throw SourceError(call.where, "the part '" + call.tag + "' calls itself");
        const Element& part = parts_.at(call.tag);

        const std::vector<Element> callerChildren = std::exchange(call.children, {});
        // Starts without the caller's variables: a part sees only its uid and its parameters. The
        // pointer to the children stays valid because the expansion finishes before this function
        // returns.
        Scope scope{.variables = {}, .callerChildren = &callerChildren, .depth = caller.depth + 1};
        scope.variables["uid"] = "u" + Key(owner_).add(std::to_string(calls_++)).text();
        // Take leaves behind just the attributes that the part lacks. A default is used as
        // written, without substitution.
        for (const auto& [name, fallback] : part.attributes) scope.variables[name] = call.take(name).value_or(fallback);

        // If a part knows only \"size\", a call with size and opacity yields a group with the
        // opacity round the shapes; with size alone, the shapes go straight to the output.
        if (call.attributes.empty()) return expandChildren(part, scope, out);
        call.tag = "g";
        expandChildren(part, scope, call.children);
        out.push_back(std::move(call));
    }

    const Parts& parts_;
    std::mt19937 random_;
    std::string owner_;
    int calls_ = 0;
};

}  // namespace

std::vector<Element> expandChildren(const Element& root, const Parts& parts) {
    std::vector<Element> children;
    // A default mt19937 has a fixed seed, so dice rolled outside any named element also repeat
    // from run to run.
    Expander(parts).expandChildren(root, {}, children);
    return children;
}

}  // namespace vorthane::assets
